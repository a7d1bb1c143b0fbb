/*
 * Reads a channel record's body from a record file and writes it in two layouts. readBody fills
 * four codes, thirteen values and the management path, line by line; print writes the same lines
 * in the same grouping, while writeChannelInput writes the watershed input with one code a line
 * and no path. The grouping of the values into 2, 5, 3 and 3 is spelled out in all three methods,
 * so a change to one has to be carried to the others.
 */
#include "engine/config/records/ChannelDB.h"

#include "engine/config/text/NumberLines.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

using namespace number_lines;

ChannelDB::ChannelDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 10) {}

namespace {

std::span<const float> values(const std::array<float, ChannelRecord::kValueCount>& v, size_t first, size_t count) {
    return std::span<const float>(v).subspan(first, count);
}

// The management line: the text between the first two double quotes (an unclosed
// one runs to the end of the line); without a quote, the first word.
std::optional<std::string> managementText(std::string_view line) {
    const size_t open = line.find('"');
    if (open != std::string_view::npos) {
        // For "a b.rot" quoted at the start of the line, open is 0 and close is 8, so 7 characters
        // are taken from position 1 and the blank inside survives.
        const size_t close = line.find('"', open + 1);
        return std::string(
            line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    }
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = line.find_first_of(" \t", start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace

void ChannelRecord::readBody(LineSource& source) {
    RecordBodyReader in(source, "Channel", *this);
    auto& v = channelValue;
    in.readLine({&channelShape, &controlStructure, &frictionMethod, &channelReserved});
    in.readLine({&v[0], &v[1]});
    in.readLine({&v[2], &v[3], &v[4], &v[5], &v[6]});
    in.readLine({&v[7], &v[8], &v[9]});
    in.readLine({&v[10], &v[11], &v[12]});
    const std::optional<std::string> line = in.line();
    if (!line) return;
    // An empty pair of quotes counts as a text and gives an empty path; only an empty line or one
    // of blanks and tabs is a fault.
    if (std::optional<std::string> text = managementText(*line))
        managementPath = std::move(*text);
    else
        in.fault("the management file is missing");
}

void ChannelRecord::print(std::ostream& out) const {
    printComments(out);
    out << trov::strprintf("%d %d %d %d\n", channelShape, controlStructure, frictionMethod, channelReserved);
    out << joinFloats(formatPlain, values(channelValue, 0, 2)) << '\n';
    out << joinFloats(formatPlain, values(channelValue, 2, 5)) << '\n';
    out << joinFloats(formatPlain, values(channelValue, 7, 3)) << '\n';
    out << joinFloats(formatPlain, values(channelValue, 10, 3)) << '\n';
    // The quotes are written even when there is no management, so that readBody finds a text on
    // this line and reports no fault.
    out << '"' << managementPath.value_or(std::string()) << "\"\n\n";
}

// The key, name and comment lines stay the target's own. A source without a management clears the
// target's path.
void ChannelRecord::copyParametersFrom(const ChannelRecord& source) {
    channelShape = source.channelShape;
    controlStructure = source.controlStructure;
    frictionMethod = source.frictionMethod;
    channelReserved = source.channelReserved;
    channelValue = source.channelValue;
    managementPath = source.managementPath;
}

void ChannelRecord::writeChannelInput(std::ostream& out) const {
    printComments(out);
    // The fourth line is a literal 0, whatever channelReserved holds.
    out << trov::strprintf("%d\n%d\n%d\n0\n", channelShape, controlStructure, frictionMethod);
    out << joinFloats(formatFixed5, values(channelValue, 0, 2)) << '\n';
    out << joinFloats(formatFixed5, values(channelValue, 2, 5)) << '\n';
    out << joinFloats(formatFixed5, values(channelValue, 7, 3)) << '\n';
    // Values 11 to 13 describe the rating curve.
    if (controlStructure == 4) out << joinFloats(formatFixed5, values(channelValue, 10, 3)) << '\n';
}
