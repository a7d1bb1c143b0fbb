// The section commands of the Edit and context menus, acting on the hovered
// or selected item, and the clicks in the section grids.

#include <QDialog>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/Units.h"
#include "desktop/hillslope/editing/ProfileEditController.h"
#include "desktop/hillslope/editing/SectionClipboard.h"
#include "desktop/hillslope/profile/ProfileEdit.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

using hillslope_tables::SegmentKind;

namespace {

std::string sectionFolder(SegmentKind kind) {
    return kind == SegmentKind::Soil ? gDirectories.soilsDir() : gDirectories.getManagementsDir();
}

}  // namespace

void ProfileEditController::refill(SegmentKind kind) {
    kind == SegmentKind::Soil ? window_.fillSoilNames() : window_.fillManagementNames();
}

// The hovered section wins over the selected one. The result can be -1, as deleteSection leaves
// both indices at that value, so lookups have to allow for it.
int ProfileEditController::markedIndex(SegmentKind kind) const {
    return edit_.isHovered(itemOf(kind)) ? profile_.hoveredIndex : edit_.selectedIndex;
}

// A soil section marked wins over a management section.
std::optional<SegmentKind> ProfileEditController::markedSection() const {
    if (edit_.marksSoil()) return SegmentKind::Soil;
    if (edit_.marksManagement()) return SegmentKind::Management;
    return std::nullopt;
}

void ProfileEditController::OnViewEdit() {
    if (!window_.formProject()) return;
    if (edit_.marksClimate()) return window_.OnClimateDetails();
    if (edit_.marksSlope()) return window_.OnSlopeDetails();
    // Management is tried before soil, and the first marked kind ends the command, so one call
    // opens one editor.
    for (const SegmentKind kind : {SegmentKind::Management, SegmentKind::Soil}) {
        if (!(kind == SegmentKind::Soil ? edit_.marksSoil() : edit_.marksManagement())) continue;
        // The section editors work on the hovered section, so a section that is only selected has
        // to be made the hovered one first.
        profile_.hoveredIndex = markedIndex(kind);
        return kind == SegmentKind::Soil ? editSoilSection() : editManagementSection();
    }
}

// Returns the removed section, and with it the ownership: OnCut puts it on the clipboard, while
// OnDeleteSection drops the result, which destroys it. Null means nothing was removed, either
// because it is the last section of its kind or because the user said no.
std::unique_ptr<ProfileBreak> ProfileEditController::deleteSection(SegmentKind kind) {
    project* p = window_.formProject();
    BreakList& list = profile_edit::sections(*p, kind);
    if (list.size() == 1) {
        trov::showErrorBox("Warning", profile_edit::onlyOneSectionText(kind));
        return nullptr;
    }
    // Taken before the question opens, so hover changes meanwhile cannot point the removal at
    // another section.
    const int index = markedIndex(kind);
    if (!trov::askYesNo("Delete", profile_edit::deleteQuestion(kind))) return nullptr;
    auto removed = kind == SegmentKind::Soil ? p->removeSoilBreak(index) : p->removeManagementBreak(index);
    (kind == SegmentKind::Soil ? edit_.soilSelected : edit_.managementSelected) = false;
    // The removal shifts the sections behind it, so an old index could name a different one; both
    // are made invalid until the next hover or click.
    edit_.selectedIndex = profile_.hoveredIndex = -1;
    if (edit_.isHovered(itemOf(kind))) edit_.hovered = ProfileItem::None;
    refill(kind);
    window_.inputsEdited();
    return removed;
}

void ProfileEditController::OnDeleteSection() {
    if (!window_.formProject()) return;
    if (edit_.marksManagement()) deleteSection(SegmentKind::Management);
    if (edit_.marksSoil()) deleteSection(SegmentKind::Soil);
}

void ProfileEditController::OnCut() {
    SectionClipboard& clipboard = SectionClipboard::instance();
    // The earlier cut is emptied before anything is checked, so it is gone even when this cut is
    // then refused or nothing is marked.
    clipboard.emptyCut();
    project* p = window_.formProject();
    if (!p) return;
    const std::optional<SegmentKind> kind = markedSection();
    if (!kind) return;
    // Looked up before the removal to be compared with what was removed. Afterwards only the
    // address is compared; the pointer must not be followed, since the section then belongs to
    // removed.
    const ProfileBreak* found = profile_edit::sectionAt(*p, *kind, markedIndex(*kind));
    auto removed = deleteSection(*kind);
    if (!removed) return;
    if (removed.get() != found) trov::showInfoBox("Cut/Paste", profile_edit::kCutError);
    clipboard.putCut(*kind, std::move(removed));
}

void ProfileEditController::OnCopy() {
    SectionClipboard& clipboard = SectionClipboard::instance();
    clipboard.emptyCut();
    const project* p = window_.formProject();
    if (!p) return;
    // Goes through both kinds, so with one of each marked both are put, the soil last. Only the
    // section's file is handed over, not its length or position.
    for (const SegmentKind kind : {SegmentKind::Management, SegmentKind::Soil}) {
        const bool marked = kind == SegmentKind::Soil ? edit_.marksSoil() : edit_.marksManagement();
        if (const ProfileBreak* s = marked ? profile_edit::sectionAt(*p, kind, markedIndex(kind)) : nullptr)
            clipboard.putCopy(kind, s->file());
    }
}

void ProfileEditController::sectionFileTaken(SegmentKind kind) {
    (kind == SegmentKind::Soil ? edit_.soilSelected : edit_.managementSelected) = false;
    refill(kind);
    window_.inputsEdited();
}

// index counts from 0 while the project's setters count from 1, so the first section, index 0, is
// set as 1. On failure the message is shown and the selection stays; only a loaded file clears it,
// refills the names and marks the inputs as edited.
bool ProfileEditController::takeSectionFile(SegmentKind kind, int index, const std::string& path) {
    project* p = window_.formProject();
    if (kind == SegmentKind::Soil) {
        if (!p->setSoilFile(path, index + 1)) {
            trov::showErrorBox("Error", profile_edit::kCouldNotLoadSoil);
            return false;
        }
    } else if (!p->setManagementFile(path, index + 1)) {
        trov::showErrorBox("Error", p->takeErrorMessage());
        return false;
    }
    sectionFileTaken(kind);
    return true;
}

void ProfileEditController::OnPaste() {
    project* p = window_.formProject();
    if (!p) return;
    const std::optional<SegmentKind> kind = markedSection();
    SectionClipboard& clipboard = SectionClipboard::instance();
    // Only looks at the entry; it is taken further down, once every check has passed, so a paste
    // refused here does not use it up.
    const auto held = clipboard.peek();
    // Sections of different kinds are not pasted.
    if (!kind || !held || held->kind != *kind) return;
    const int index = markedIndex(*kind);
    const ProfileBreak* target = profile_edit::sectionAt(*p, *kind, index);
    // Pasting the file a section already has would change nothing, so the inputs are not marked as
    // edited.
    if (!target || target->file() == held->file) return;
    const auto entry = clipboard.take();
    takeSectionFile(*kind, index, entry->file);
}

void ProfileEditController::chooseSectionFile(SegmentKind kind, int index) {
    const project* p = window_.formProject();
    const bool soil = kind == SegmentKind::Soil;
    // The first management section decides which files are offered for every management section:
    // *.mgt when it uses a management file, otherwise *.rot, also when there is no first section.
    const ProfileBreak* first = p->managementBreakAt(0);
    const char* mask = soil ? "*.sol" : (first && first->isMgtFile() ? "*.mgt" : "*.rot");
    const std::string folder = sectionFolder(kind);
    const auto chosen =
        trov::reporter().chooseDataFile({folder, mask, soil ? "Select a soil file:" : "Select a rotation file:"});
    // The chooser gives a name inside the folder, so the path is joined here before loading.
    if (chosen) takeSectionFile(kind, index, trov::joinPath(folder, *chosen));
}

void ProfileEditController::OnImport() {
    project* p = window_.formProject();
    if (!p) return;
    if (edit_.marksClimate()) {
        const std::string folder = gDirectories.climateGeneratorDir();
        const auto chosen = trov::reporter().chooseDataFile({folder, "*.cli", "Select a climate file:"});
        // Cancelling the climate choice leaves the whole command, so the items tested further down
        // are not offered.
        if (!chosen) return;
        window_.takeClimateFile(trov::joinPath(folder, *chosen));
        edit_.climateSelected = false;
        window_.inputsEdited();
        window_.fillClimateCombo();
    }
    if (edit_.marksSoil()) chooseSectionFile(SegmentKind::Soil, markedIndex(SegmentKind::Soil));
    if (edit_.marksManagement()) chooseSectionFile(SegmentKind::Management, markedIndex(SegmentKind::Management));
    if (edit_.marksSlope()) {
        const std::string folder = gDirectories.getSlopesDir();
        const auto chosen = trov::reporter().chooseDataFile({folder, "*.slp", "Select a slope file:"});
        if (!chosen) return;
        // The slope is loaded before anything on screen changes. If it cannot be read, the
        // selection, the exaggeration and the combo stay as they are.
        if (!p->loadProfile(trov::joinPath(folder, *chosen))) {
            trov::showErrorBox("Error", profile_edit::kCouldNotLoadSlope);
            return;
        }
        edit_.slopeSelected = false;
        window_.resetExaggeration();
        window_.refreshSegmentLengths();
        window_.inputsEdited();
        window_.fillSlopeCombo();
    }
}

void ProfileEditController::changeSectionLength(SegmentKind kind) {
    project* p = window_.formProject();
    BreakList& list = profile_edit::sections(*p, kind);
    // Uses the hovered section alone, without falling back to the selected one. The range check
    // covers the -1 left by a deletion as well as an index past the end.
    const int index = profile_.hoveredIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    const char* label = kind == SegmentKind::Soil ? "Soil section" : "Management section";
    const float length = list[static_cast<std::size_t>(index)]->length();
    const bool metric = window_.metric();
    // The dialog gets 0 for metric and 1 otherwise. Stored lengths are in metres, so the starting
    // value is converted to feet when the window is not metric.
    CSectLenDlg dialog(metric ? 0 : 1, &window_.formWidget());
    dialog.setTitle(label);
    dialog.setLength(metric ? length : metersToFeet(length),
                     profile_edit::largestSectionLength(list, index, p->profile() ? p->profile()->getLength() : 0),
                     label);
    if (dialog.exec() != QDialog::Accepted) return;
    ProfileBreak::setLengthKeepTotal(list, static_cast<std::size_t>(index), dialog.getLength());
    refill(kind);
    window_.inputsEdited();
}

// Acts on the hovered item only; a selected slope or section is not enough. Nothing happens over
// the climate or an empty place, or over the slope while no profile is loaded.
void ProfileEditController::OnChangeLength() {
    project* p = window_.formProject();
    if (!p) return;
    if (edit_.isHovered(ProfileItem::Management)) return changeSectionLength(SegmentKind::Management);
    if (edit_.isHovered(ProfileItem::Soil)) return changeSectionLength(SegmentKind::Soil);
    if (!edit_.isHovered(ProfileItem::Slope) || !p->profile()) return;
    constexpr float kLongestSlope = 10000;
    const float length = p->profile()->getLength();
    const bool metric = window_.metric();
    CSectLenDlg dialog(metric ? 0 : 1, &window_.formWidget());
    dialog.setTitle("Slope length");
    dialog.setLength(metric ? length : metersToFeet(length), kLongestSlope, "Slope length");
    if (dialog.exec() != QDialog::Accepted) return;
    window_.setHillslopeLength(dialog.getLength());
    window_.inputsEdited();
}

void ProfileEditController::OnInsertBreak() {
    project* p = window_.formProject();
    if (!p) return;
    if (!profile_edit::canInsertBreak(*p)) {
        trov::showErrorBox(profile_edit::kTooManyBreaksCaption, profile_edit::kTooManyBreaks);
        return;
    }
    // The place comes from the last point hovered on a band, not from the pointer now: the pointer
    // has since moved to the menu entry, and contextMenu puts bandPoint back before the command
    // runs.
    const float at = profile_.distanceAt(edit_.bandPoint.x());
    if (edit_.isHovered(ProfileItem::Soil)) {
        p->splitSoilBreak(at);
        edit_.soilSelected = false;
        window_.fillSoilNames();
    } else if (edit_.isHovered(ProfileItem::Management)) {
        p->splitManagementBreak(at);
        edit_.managementSelected = false;
        window_.fillManagementNames();
    } else {
        // Nothing was split, so the inputs must not be marked as edited.
        return;
    }
    window_.inputsEdited();
}

void ProfileEditController::sectionGridClick(SegmentKind kind, int row, int column) {
    project* p = window_.formProject();
    // Row 0 is the grid's heading, so row 1 is section 0.
    if (!p || row < 1) return;
    // Set before the editors open, as they take their section from the hovered index; a click in
    // the grid thus stands in for hovering over the drawing.
    profile_.hoveredIndex = row - 1;
    if (column == hillslope_tables::kEditColumn)
        kind == SegmentKind::Soil ? editSoilSection() : editManagementSection();
    else if (column == hillslope_tables::kFileChoiceColumn && profile_edit::sectionAt(*p, kind, row - 1))
        chooseSectionFile(kind, row - 1);
}
