#pragma once
// The profile edits that need no window: moving a break, the longest length a
// section may be given, the element limit of Insert Break, which context menu
// entries are grayed, and the messages of the section commands.

#include <array>
#include <optional>

#include "desktop/hillslope/profile/ProfileEditState.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/projects/hillslope/ProfileBreak.h"

class project;

namespace profile_edit {

using hillslope_tables::SegmentKind;

// A project may have at most this many overland flow elements.
inline constexpr int kMaxElements = 10;

inline constexpr const char* kInvalidBreak = "This position is invalid to insert break line.";
inline constexpr const char* kTooManyBreaks = "Only 10 unique management and soil combinations are allowed";
inline constexpr const char* kTooManyBreaksCaption = "Too many breaks";
inline constexpr const char* kCouldNotLoadSoil = "Could not load soil file";
inline constexpr const char* kCouldNotLoadSlope = "Could not load slope file";
inline constexpr const char* kCutError = "Error in cut operation";

// The texts of the delete question and of the refusal for the last section of a kind.
const char* onlyOneSectionText(SegmentKind kind);
const char* deleteQuestion(SegmentKind kind);

BreakList& sections(project& p, SegmentKind kind);
const BreakList& sections(const project& p, SegmentKind kind);
// The section of the kind at a 0-based index; null when there is none.
ProfileBreak* sectionAt(const project& p, SegmentKind kind, int index);

// Moves the end of section `index` to `distance` (metres from the top); the
// next section (or, for the last one, the previous) takes up the difference,
// so the total stays. False, and nothing changes, when the distance is not
// strictly inside (minimum, maximum).
bool dropBreak(BreakList& list, int index, float distance, float minimum, float maximum);

// The longest length (m) Change Length offers for a section: its own and its
// neighbour's but one metre (the next one, or the previous for the last), or
// the profile's length for the only section.
float largestSectionLength(const BreakList& list, int index, float profileLength);

// Insert Break is allowed while the project has fewer than kMaxElements elements.
bool canInsertBreak(project& p);

// The context menu's entries by position, and which are grayed.
enum MenuPosition {
    ViewEditItem = 0,
    CopyItem = 2,
    CutItem = 3,
    DeleteItem = 4,
    ImportItem = 5,
    PasteItem = 6,
    ChangeLengthItem = 8,
    InsertBreakItem = 9,
    MenuItemCount = 10,
};
// clipboardKind: the kind of section Paste would insert, if any; selected: the
// item a click selected, which the commands take when nothing is hovered.
std::array<bool, MenuItemCount> grayedMenuItems(ProfileItem hovered, int soilSections, int managementSections,
                                                std::optional<SegmentKind> clipboardKind,
                                                ProfileItem selected = ProfileItem::None);

}  // namespace profile_edit
