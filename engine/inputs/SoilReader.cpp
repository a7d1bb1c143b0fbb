// Reading a soil file: version, comments, description, the element line, the
// layers in the layout of the version, the restricting layer and the colour.

#include <algorithm>
#include <cstdio>

#include "engine/inputs/InputText.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr std::size_t kSoilReaderMaxLineLength = 255;

}  // namespace

void soil::readFile(const std::string& path) {
    // The scan below leaves these untouched when the first line has no number. Such a file counts
    // as version 0.0: no description line, no restricting layer line and six-value layers.
    versionMajor_ = 0;
    versionMinor_ = 0;
    const std::string resolved = input_text::locateFile(path);
    const std::string caption = trov::strprintf("Error in soil file: %s", resolved.c_str());
    if (!input_text::fitsField(resolved, kMaxPathLength)) {
        trov::showErrorBox(caption, trov::strprintf("The file name is longer than %zu characters.", kMaxPathLength));
        return;
    }
    using Reader = input_text::BoundedLineReader;
    Reader in(resolved, kSoilReaderMaxLineLength, Reader::LongLines::Stop);
    if (!in.isOpen()) return;
    // Set only once the file is open, so a path that is too long or cannot be opened is not taken
    // over.
    path_ = resolved;

    std::string line;
    bool tooLong = false;
    // Gives false both at the end of the file and for a line over the limit. The second case is
    // reported here and sets tooLong, so callers can tell the two apart and not report twice.
    auto next = [&]() {
        const Reader::Status status = in.next(line);
        if (status == Reader::Status::TooLong) {
            tooLong = true;
            trov::showErrorBox(caption, trov::strprintf("Line %d is longer than %zu characters.", in.lineNumber(),
                                                        kSoilReaderMaxLineLength));
        }
        return status == Reader::Status::Line;
    };

    if (!next()) return;
    // The layout codes stand without a minor number, which stays 0. Other first lines are split at
    // the point: "2006.2" gives major 2006 and minor 2.
    if (line.starts_with("7777"))
        versionMajor_ = kSoilLayout10;
    else if (line.starts_with("7778"))
        versionMajor_ = kSoilLayout11;
    else if (line.starts_with("7779") && forms().soils.readsLayout7779)
        versionMajor_ = kSoilLayout10b;
    else
        std::sscanf(line.c_str(), "%d.%d", &versionMajor_, &versionMinor_);

    // Leaves the first line without a leading '#' in line; the next step uses that line and must
    // not read another first.
    do {
        if (!next()) return;
    } while (line.starts_with('#'));

    if (soilHasDescriptionLine(versionMajor_, versionMinor_)) {
        description_ = line;
        if (!next()) return;
    } else {
        description_ = "soil";
    }
    // The element count is scanned only to reach the line flag after it; one element line is read
    // whatever the count says.
    int elements = 0;
    std::sscanf(line.c_str(), "%d %d", &elements, &lineFlag_);

    if (!next()) return;
    // A missing quote passes npos on to the next search, so one test of textureOpen covers all
    // three. For 'Loam A' 'SIL' 2 the quotes are at 0, 7, 9 and 13, and rest is 14, where the
    // numbers begin.
    const std::size_t nameOpen = line.find('\'');
    const std::size_t nameClose = nameOpen == std::string::npos ? nameOpen : line.find('\'', nameOpen + 1);
    const std::size_t textureOpen = nameClose == std::string::npos ? nameClose : line.find('\'', nameClose + 1);
    if (textureOpen == std::string::npos) {
        trov::showErrorBox(caption, trov::strprintf("Missing soil name or texture on line %d.", in.lineNumber()));
        return;
    }
    // A texture without its closing quote runs to the first blank.
    std::size_t textureEnd = line.find('\'', textureOpen + 1);
    std::size_t rest = textureEnd + 1;
    if (textureEnd == std::string::npos) {
        // Without a blank either, the end is the line's size; rest then points at the terminating
        // null and no numbers are scanned.
        textureEnd = std::min(line.find(' ', textureOpen + 1), line.size());
        rest = textureEnd;
    }
    copyBounded(name_, std::string_view(line).substr(nameOpen + 1, nameClose - nameOpen - 1), kMaxNameLength,
                "soil name");
    copyBounded(texture_, std::string_view(line).substr(textureOpen + 1, textureEnd - textureOpen - 1),
                kMaxTextureLength, "texture");
    int layerCount = 0;
    // A 7778 line ends after the critical shear, so the effective conductivity keeps its start
    // value.
    std::sscanf(line.c_str() + rest, "%d %f %f %f %f %f %f", &layerCount, &albedo_, &initialSaturation_,
                &interrillErodibility_, &rillErodibility_, &criticalShear_, &effectiveConductivity_);

    for (int k = 0; k < layerCount; ++k) {
        if (!next()) {
            // Layers read before the gap stay in layers_, so the layer count is what was read, not
            // what the line announced.
            if (!tooLong) trov::showErrorBox(caption, "Missing some layer information.");
            return;
        }
        soilLayer layer;
        const int scanned = layer.read(line, versionMajor_);
        // Only numbered versions are checked for a full line; a short line under a layout code is
        // kept without a report.
        if (!isSoilLayoutCode(versionMajor_) && scanned != soilLayer::valueCount(versionMajor_))
            trov::showErrorBox(caption, "Missing some layer information.");
        layers_.push_back(layer);
    }

    if (soilHasRestrictingLine(versionMajor_, versionMinor_) && next()) {
        if (std::sscanf(line.c_str(), "%d %d %f %f", &restrictingInUse_, &restrictingKind_, &restrictingValue_,
                        &restrictingConductivity_) != 4) {
            // A partial scan has already changed some of the four fields, so all of them go back
            // to their start values.
            setRestrictingLayer(0, 0, 1.0f, 0);
            if (versionMajor_ == 2006) trov::showErrorBox(caption, "Incorrect restricting layer data.");
        }
    }
    if (tooLong) return;
    int red = 0, green = 0, blue = 0;
    // Scanned into locals first, so a missing or incomplete colour line leaves the colour as it
    // was.
    if (next() && std::sscanf(line.c_str(), "%d %d %d", &red, &green, &blue) == 3) setColor(red, green, blue);
}
