/*
 * Turns the frost settings into text and back, with one number scanner behind both load and
 * isWellFormed. The scanner only collects and counts; each caller decides which counts it accepts.
 * Numbers carry no labels, so the order in text() and the order of assignment in load must change
 * together.
 */
#include "engine/projects/hillslope/FrostSettings.h"

#include <array>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// Numbers are read one after the other, as the model reads them; line breaks
// only separate the two groups by convention.
struct FrostNumbers {
    std::array<int, 3> ints{};
    std::array<float, 6> floats{};
    int intCount = 0;
    int floatCount = 0;
};

// Stops at the first number that cannot be read, so the counts tell how far the text was usable.
// Fewer than three integers leaves floatCount at 0, and anything after the sixth float is not
// looked at.
FrostNumbers scanNumbers(std::string_view text) {
    FrostNumbers n;
    TextScanner in(text);
    for (; n.intCount < 3; ++n.intCount) {
        const auto v = in.readInt();
        if (!v) return n;
        n.ints[static_cast<std::size_t>(n.intCount)] = *v;
    }
    for (; n.floatCount < 6; ++n.floatCount) {
        const auto v = in.readFloat();
        if (!v) break;
        n.floats[static_cast<std::size_t>(n.floatCount)] = *v;
    }
    return n;
}

}  // namespace

std::string FrostSettings::path() { return Directories::join(gDirectories.getRunsDir(), "/frost.txt"); }

FrostSettings FrostSettings::load(const std::string& path) {
    const auto text = trov::readWholeFile(path);
    if (!text) return {};
    const FrostNumbers n = scanNumbers(*text);
    if (n.intCount < 3) {
        trov::showErrorBox("Error reading winter customization file, will use default settings",
                           "Error in line 1 of frost.txt");
        return {};
    }
    // Four floats are the older form and six the current one. Five are refused, since one of the
    // land-use limits would be left without a value.
    if (n.floatCount != 6 && n.floatCount != 4) {
        trov::showErrorBox("Error reading winter customization file, will use default settings.",
                           "Error in line 2 of frost.txt");
        return {};
    }
    FrostSettings s;
    s.redistribution = n.ints[0];
    s.topLayers = n.ints[1];
    s.bottomLayers = n.ints[2];
    s.snowFactor = n.floats[0];
    s.residueFactor = n.floats[1];
    s.soilFactor = n.floats[2];
    s.cropLimit = n.floats[3];
    if (n.floatCount == 4) {
        trov::showInfoBox("Older frost setting",
                          "Will use the same lower hydraulic conductivity limit for frozen soil in forest, pasture "
                          "and cropland.");
        // The fourth number replaces the forest default too: a file with 0.00002 there gives
        // 0.00002 for forest, not 0.5.
        s.pastureLimit = s.forestLimit = s.cropLimit;
    } else {
        s.pastureLimit = n.floats[4];
        s.forestLimit = n.floats[5];
    }
    return s;
}

// Six decimals bound what survives a save and load: the default limit 0.00001 is written as
// 0.000010, but 0.0000004 would become 0.000000.
std::string FrostSettings::text() const {
    return trov::strprintf("%d %d %d\n", redistribution, topLayers, bottomLayers) +
           trov::strprintf("%f %f %f %.6f %.6f %.6f\n", static_cast<double>(snowFactor),
                           static_cast<double>(residueFactor), static_cast<double>(soilFactor),
                           static_cast<double>(cropLimit), static_cast<double>(pastureLimit),
                           static_cast<double>(forestLimit));
}

bool FrostSettings::save(const std::string& path) const {
    if (trov::writeFileSafely(path, text())) return true;
    trov::showErrorBox("Could not open file for writing", path);
    return false;
}

bool FrostSettings::remove(const std::string& path) {
    // With an error code passed in, filesystem failures come back as a result instead of an
    // exception.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    return std::filesystem::remove(path, ec);
}

bool FrostSettings::isWellFormed(std::string_view text) {
    const FrostNumbers n = scanNumbers(text);
    return n.intCount == 3 && n.floatCount >= 4;
}
