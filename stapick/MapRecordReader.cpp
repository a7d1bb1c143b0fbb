/*
 * Loads one state's outlines and counties by seeking to an index offset and then alternating
 * between a text header line and a block of binary points. Each pass of the loops reads the
 * points, hands them to the state and fetches the next header, until the records of that state
 * end. The streams are shared with the caller and keep their position and error flags between
 * calls. Damage is shown in a box and returned as false.
 */
#include "stapick/MapRecordReader.h"

#include <cstring>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "stapick/MapDataFormats.h"

namespace {

// Leaves the stream at the start. A failed tellg() gives size 0, so readPoints() then refuses
// records that announce points.
std::uintmax_t sizeOf(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    return size < 0 ? 0 : static_cast<std::uintmax_t>(size);
}

}  // namespace

MapRecordReader::MapRecordReader(std::string statesPath, std::ifstream& states, std::string countiesPath,
                                 std::ifstream& counties, const stapick::MapScale* view)
    : states_{std::move(statesPath), states, sizeOf(states)},
      counties_{std::move(countiesPath), counties, sizeOf(counties)},
      view_(view) {}

bool MapRecordReader::nextLine(File& file, std::string& line) {
    line.clear();
    // Taken before the read, so that error messages can name the byte where the record starts.
    file.lineAt = static_cast<long long>(file.in.tellg());
    if (!std::getline(file.in, line)) return false;
    return !(line.empty() || line == "\r");
}

// Little-endian 32-bit floats, longitude and latitude by turns.
MapRecordReader::Points MapRecordReader::readPoints(File& file, long count, std::vector<float>& out) const {
    // tellg() gives -1 when the header line ran into the end of the file without a newline; that
    // counts as Short below.
    const std::streamoff at = file.in.tellg();
    // A point takes 8 bytes. The count is checked before memory is reserved for it, and by
    // dividing the bytes left rather than multiplying the count, which could overflow: 100 bytes
    // hold 12 points, so 13 is Short.
    if (at < 0 || count < 0 || static_cast<std::uintmax_t>(at) > file.size ||
        static_cast<std::uintmax_t>(count) > (file.size - static_cast<std::uintmax_t>(at)) / 8)
        return Points::Short;
    std::vector<unsigned char> bytes(static_cast<size_t>(count) * 8);
    if (!file.in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Points::Short;
    out.assign(static_cast<size_t>(count) * 2, 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char* b = &bytes[i * 4];
        // Built by shifts, so the result does not depend on the machine's byte order.
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        std::memcpy(&out[i], &bits, sizeof bits);
    }
    // A point off the earth would leave the map units' range.
    for (size_t i = 0; i + 1 < out.size(); i += 2)
        if (!stapick::isOnEarth(out[i], out[i + 1])) return Points::OffTheEarth;
    return Points::Ok;
}

void stapick::mapFileBox(const std::string& caption, const std::string& text) { trov::showInfoBox(caption, text); }

// Returns false in every case, so a caller can report and fail in one statement.
bool MapRecordReader::damaged(const File& file, const std::string& why) {
    stapick::mapFileBox("Error", trov::strprintf("bad data\n%s is damaged: %s.", file.path.c_str(), why.c_str()));
    return false;
}

// The count appears in the message for Short only.
bool MapRecordReader::pointsDamaged(const File& file, Points fault, const std::string& record, long count) {
    return damaged(file, fault == Points::Short
                             ? trov::strprintf("%s announces %ld points, the file ends before them", record.c_str(), count)
                             : trov::strprintf("%s holds a point off the earth", record.c_str()));
}

// Reads until the file ends, an empty or unreadable header line comes, or the code changes.
// Outlines added before a damaged record stay in the state, so the caller has to heed a false
// result.
bool MapRecordReader::outlines(CMapUSState& state, long offset) {
    File& f = states_;
    // An earlier read may have hit the end of the file, and seekg() does nothing while the fail
    // flag is set.
    f.in.clear();
    f.in.seekg(offset);
    std::string line;
    // The first record belongs to the state whatever code it carries.
    std::optional<stapick::OutlineHeader> header;
    if (nextLine(f, line)) header = stapick::parseOutlineHeader(line);
    std::vector<float> points;
    while (header) {
        const std::string record = trov::strprintf("the outline of %s at byte %lld", state.code().c_str(), f.lineAt);
        if (const Points p = readPoints(f, header->pointCount, points); p != Points::Ok)
            return pointsDamaged(f, p, record, header->pointCount);
        state.addOutlinePairs(points, CMapPolygon::kState, view_);
        if (!nextLine(f, line)) break;
        header = stapick::parseOutlineHeader(line);
        if (header && !stapick::sameIgnoringCase(header->stateCode, state.code())) break;
    }
    // Catches an offset that does not point at a readable header.
    if (state.outlines().empty())
        return damaged(f, trov::strprintf("it holds no outline of %s at byte %ld", state.code().c_str(), offset));
    return true;
}

// Like outlines(), but the first record has to match too, and keys are compared with case.
bool MapRecordReader::counties(CMapUSState& state, long offset) {
    File& f = counties_;
    f.in.clear();
    f.in.seekg(offset);
    std::string line;
    // A state whose first record carries another key has no counties; no record there is damage.
    stapick::CountyHeader h;
    if (nextLine(f, line)) h = stapick::splitCountyHeader(line);
    if (!h.whole)
        return damaged(f, trov::strprintf("it holds no county record of %s at byte %ld", state.code().c_str(), offset));
    std::vector<float> points;
    // A county key begins with the state's key: "36001" belongs to "36".
    while (h.whole && h.key.substr(0, 2) == state.countyKey()) {
        const std::string record =
            trov::strprintf("the county %s of %s at byte %lld", h.name.c_str(), state.code().c_str(), f.lineAt);
        if (const Points p = readPoints(f, h.pointCount, points); p != Points::Ok)
            return pointsDamaged(f, p, record, h.pointCount);
        state.addCountyPairs(h.name, h.key, points, view_);
        if (!nextLine(f, line)) break;
        // A line that is not a whole header ends the loop without being reported; the counties
        // read so far stand.
        h = stapick::splitCountyHeader(line);
    }
    return true;
}
