#pragma once
// The operation types of the rotation editor: the default names by code, the
// names the configuration shows for them, and the code a type text stands for.
// Cropland codes are 0-26 (99 unknown); rangeland rows store 0-5, which the
// editor handles as 27-32.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rotation_types {

inline constexpr int kRangelandOffset = 27;
inline constexpr int kCroplandCount = 27;
inline constexpr int kRangelandCount = 6;
inline constexpr int kRangelandInitial = kRangelandOffset + 5;

// "Tillage" ... "+Graze by Amount" (codes 0-26) and "Plant Community" ... "Initial Conditions".
std::string_view croplandDefaultName(int code);
std::string_view rangelandDefaultName(int rangelandCode);

// Default names of types added after management version 98.4 begin with '+'.
inline bool isNewerTypeText(std::string_view text) { return !text.empty() && text.front() == '+'; }

class OperationTypeNames {
public:
    // Reads the display names and visible types of the configuration.
    explicit OperationTypeNames(bool cropland);

    bool cropland() const { return cropland_; }
    // The text a row of this stored type shows; empty for an unknown code.
    std::string displayName(int storedType) const;
    // The drop-down entries of the Operation Type column.
    const std::vector<std::string>& visibleNames() const { return visible_; }
    // The editor code (cropland 0-26, 99 unknown; rangeland 27-31) of a type text;
    // nothing for an empty text, and on rangeland for a text of no mapped type.
    std::optional<int> codeForText(std::string_view text) const;

private:
    bool cropland_;
    std::vector<std::string> croplandNames_;
    std::vector<std::string> rangelandNames_;
    std::vector<std::string> visible_;
};

}  // namespace rotation_types
