/*
 * Works out profile edits on section lists, indexes and metres, and leaves asking the user and
 * repainting to the caller. The texts and section lookups treat Soil as one case and any other
 * kind as management. sections() hands out the project's own list by reference, so a dropBreak on
 * it changes the project directly.
 */
#include "desktop/hillslope/profile/ProfileEdit.h"

#include "engine/projects/hillslope/Project.h"

namespace profile_edit {

const char* onlyOneSectionText(SegmentKind kind) {
    return kind == SegmentKind::Soil ? "Only one soil section,can't be deleted!"
                                     : "Only one management section,can't be deleted!";
}

const char* deleteQuestion(SegmentKind kind) {
    return kind == SegmentKind::Soil ? "Delete Soil section?" : "Delete Management section?";
}

BreakList& sections(project& p, SegmentKind kind) {
    return kind == SegmentKind::Soil ? p.soilBreaks() : p.managementBreaks();
}

const BreakList& sections(const project& p, SegmentKind kind) {
    return kind == SegmentKind::Soil ? p.soilBreaks() : p.managementBreaks();
}

ProfileBreak* sectionAt(const project& p, SegmentKind kind, int index) {
    return kind == SegmentKind::Soil ? p.soilBreakAt(index) : p.managementBreakAt(index);
}

bool dropBreak(BreakList& list, int index, float distance, float minimum, float maximum) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
    if (distance <= minimum || distance >= maximum) return false;
    // breakAt is where the section ends now, the sum of the lengths down to it. Both branches come
    // to length + distance - breakAt: with lengths 30, 40 and 30 and the second break dropped at
    // 60, breakAt is 70 and the section becomes 40 - 10 = 30.
    float breakAt = 0;
    for (int i = 0; i <= index; ++i) breakAt += list[static_cast<std::size_t>(i)]->length();
    const ProfileBreak& moved = *list[static_cast<std::size_t>(index)];
    const float length = breakAt > distance ? moved.length() - (breakAt - distance) : moved.length() + (distance - breakAt);
    ProfileBreak::setLengthKeepTotal(list, static_cast<std::size_t>(index), length);
    return true;
}

float largestSectionLength(const BreakList& list, int index, float profileLength) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
    const auto at = static_cast<std::size_t>(index);
    // With lengths 30, 40 and 30 the first section may grow to 40 + 30 - 1 = 69, which leaves its
    // neighbour one metre.
    if (at + 1 < list.size()) return list[at + 1]->length() + list[at]->length() - 1;
    if (list.size() == 1) return profileLength;
    return list[at - 1]->length() + list[at]->length() - 1;
}

// The project is not const because the elements are counted through buildOfeTable. Nine elements
// still allow a break, ten do not.
bool canInsertBreak(project& p) { return p.buildOfeTable() < kMaxElements; }

std::array<bool, MenuItemCount> grayedMenuItems(ProfileItem hovered, int soilSections, int managementSections,
                                                std::optional<SegmentKind> clipboardKind, ProfileItem selected) {
    // Positions 1 and 7 have no name in MenuPosition and are never grayed here.
    std::array<bool, MenuItemCount> grayed{};
    // With the pointer on no item the commands take the selection, Change Length
    // and Insert Break excepted (they act only under the pointer); with no
    // selection either, nothing is offered.
    const ProfileItem marked = hovered != ProfileItem::None ? hovered : selected;
    if (marked == ProfileItem::None) {
        for (const int item : {ViewEditItem, CopyItem, CutItem, DeleteItem, ImportItem, PasteItem, ChangeLengthItem,
                               InsertBreakItem})
            grayed[static_cast<std::size_t>(item)] = true;
        return grayed;
    }
    if (hovered == ProfileItem::None) grayed[ChangeLengthItem] = grayed[InsertBreakItem] = true;
    switch (marked) {
        // Climate falls through to the entries Slope grays, so neither can be cut, deleted or
        // copied.
        case ProfileItem::Climate: grayed[ChangeLengthItem] = true; [[fallthrough]];
        case ProfileItem::Slope: grayed[CutItem] = grayed[DeleteItem] = grayed[CopyItem] = true; break;
        case ProfileItem::Management:
        case ProfileItem::Soil: {
            const bool soil = hovered == ProfileItem::Soil;
            if ((soil ? soilSections : managementSections) == 1)
                grayed[CutItem] = grayed[DeleteItem] = grayed[ChangeLengthItem] = true;
            break;
        }
        case ProfileItem::None: break;
    }
    // An empty clipboardKind equals neither kind, so Paste is grayed when there is nothing to
    // insert, and over the climate or the slope whatever the clipboard holds.
    const bool pasteFits = (marked == ProfileItem::Soil && clipboardKind == SegmentKind::Soil) ||
                           (marked == ProfileItem::Management && clipboardKind == SegmentKind::Management);
    grayed[PasteItem] = !pasteFits;
    return grayed;
}

}  // namespace profile_edit
