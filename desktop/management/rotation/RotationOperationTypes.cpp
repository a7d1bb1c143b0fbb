/*
 * Translates between operation type codes and the names shown for them, for cropland or rangeland.
 * An OperationTypeNames object takes its names once, when it is built, from the configuration or,
 * without one, from the default tables. displayName turns a code into a name, and codeForText
 * finds a code by comparing the text with those same names, so the two agree on whatever names
 * were loaded.
 */
#include "desktop/management/rotation/RotationOperationTypes.h"

#include <array>
#include <sstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/RotationEditing.h"

namespace rotation_types {

namespace {

// The position in the table is the code, so entries must not be reordered: 0 is "Tillage" and 26
// is "+Graze by Amount".
constexpr std::array<std::string_view, kCroplandCount> kCroplandDefaults{
    "Tillage",
    "Plant - Annual",
    "Plant - Perennial",
    "Harvest - Annual",
    "Cut - Perennial",
    "Kill - Perennial",
    "Residue Addition",
    "Residue Removal",
    "Start Contouring",
    "Stop Contouring",
    "Start Irrigation Schedule",
    "Stop Irrigation",
    "Start Grazing Schedule",
    "Stop Grazing",
    "Herbicide Application",
    "Burning",
    "Silage",
    "Shredding/Cutting",
    "Initial Conditions",
    "Irrigate",
    "NO-OP",
    "+Cut Leave - Perennial",
    "+Cut - Annual",
    "+Cut Leave - Annual",
    "+Graze Perennial",
    "+Residue Stand+Flat Removal",
    "+Graze by Amount"};

constexpr std::array<std::string_view, kRangelandCount> kRangelandDefaults{
    "Plant Community", "Start Grazing Schedule", "Stop Grazing", "Herbicide Application", "Burning",
    "Initial Conditions"};

// The order in which a typed text is matched (the initial conditions cannot be chosen).
constexpr std::array<int, 26> kCroplandMatchOrder{0,  1,  2,  3,  4,  5,  6,  7,  15, 17, 18, 8,  9,
                                                  10, 11, 12, 13, 14, 16, 19, 20, 21, 22, 23, 24, 25};
constexpr int kGrazeByAmount = 26;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::string_view croplandDefaultName(int code) {
    // A code outside the table gives an empty view.
    return code >= 0 && code < kCroplandCount ? kCroplandDefaults[static_cast<size_t>(code)] : std::string_view{};
}

std::string_view rangelandDefaultName(int rangelandCode) {
    return rangelandCode >= 0 && rangelandCode < kRangelandCount ? kRangelandDefaults[static_cast<size_t>(rangelandCode)]
                                                                 : std::string_view{};
}

OperationTypeNames::OperationTypeNames(bool cropland) : cropland_(cropland) {
    if (gConfiguration) {
        gConfiguration->getOperationTypeNames(croplandNames_, rangelandNames_);
        visible_ = splitLines(gConfiguration->listVisibleOperationTypes(cropland ? 1 : 0));
        return;
    }
    for (std::string_view name : kCroplandDefaults) croplandNames_.emplace_back(name);
    for (std::string_view name : kRangelandDefaults) rangelandNames_.emplace_back(name);
    // Without a configuration there is no list of visible types, so all names of the chosen land
    // use count as visible.
    visible_ = cropland ? croplandNames_ : rangelandNames_;
}

std::string OperationTypeNames::displayName(int storedType) const {
    const std::vector<std::string>& names = cropland_ ? croplandNames_ : rangelandNames_;
    // For rangeland this is the plain table index, without the kRangelandOffset that codeForText
    // adds.
    return storedType >= 0 && storedType < static_cast<int>(names.size()) ? names[static_cast<size_t>(storedType)]
                                                                          : std::string();
}

std::optional<int> OperationTypeNames::codeForText(std::string_view text) const {
    // An empty text must stop here, since displayName gives an empty string for a code without a
    // name and the two would match.
    if (text.empty()) return std::nullopt;
    if (cropland_) {
        // The first match wins, so if two codes share a name, their order in kCroplandMatchOrder
        // decides, not the lower code.
        for (int code : kCroplandMatchOrder)
            if (text == displayName(code)) return code;
        // Grazing by amount has a row of its own and a parameter dialog; without
        // it here such rows would turn unknown and be dropped at the next save.
        if (text == displayName(kGrazeByAmount)) return kGrazeByAmount;
        return kNoOperationRow;
    }
    // The loop leaves out the last code, "Initial Conditions" in the defaults. An unknown text
    // gives no code here, unlike cropland, where it gives kNoOperationRow.
    for (int code = 0; code < kRangelandCount - 1; ++code)
        if (text == displayName(code)) return code + kRangelandOffset;
    return std::nullopt;
}

}  // namespace rotation_types
