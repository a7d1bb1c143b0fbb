/*
 * Handles what happens before and after a segment's soil or management editor runs. The begin
 * functions find the hovered segment, and for management also copy its paths; the finish functions
 * compare that with the state afterwards and return what the view must refill and mark. The
 * ManagementEditStart holds a plain pointer to the segment, so the segment must outlive the
 * editor.
 */
#include "desktop/hillslope/tables/HillslopeSegmentEdit.h"

#include "engine/inputs/OpsbankRotation.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace hillslope_tables {

ProfileBreak* beginSoilEdit(project& p, int hoveredIndex) { return p.soilBreakAt(hoveredIndex); }

SegmentEditOutcome finishSoilEdit(project& p, int hoveredIndex, bool savedAsNewFile, bool accepted,
                                  const soil* dialogSoil) {
    SegmentEditOutcome outcome;
    // A Save As counts even when the dialog is then cancelled, because the file has already been
    // written.
    if (savedAsNewFile) outcome = {true, true};
    if (!accepted) return outcome;
    outcome.markChanged = true;
    const ProfileBreak* segment = p.soilBreakAt(hoveredIndex);
    // Comparing pointers is enough: if the dialog still holds the segment's own soil object, there
    // is no other file to read in.
    if (!segment || !dialogSoil || dialogSoil == segment->getSoil()) return outcome;
    // The lookup above counts segments from 0, while setSoilFile counts from 1.
    if (p.setSoilFile(dialogSoil->getPath(), hoveredIndex + 1))
        outcome.refillNames = true;
    else
        trov::showErrorBox("Error", "Could not load soil file");
    return outcome;
}

std::optional<ManagementEditStart> beginManagementEdit(project& p, int hoveredIndex) {
    ProfileBreak* segment = p.managementBreakAt(hoveredIndex);
    if (!segment) return std::nullopt;
    const OpsbankRotation* json = segment->opsbankRotation();
    return ManagementEditStart{segment, segment->file(), segment->isMgtFile(),
                               json ? json->getPath() : std::string()};
}

SegmentEditOutcome finishManagementEdit(const ManagementEditStart& start, bool accepted) {
    SegmentEditOutcome outcome;
    outcome.refillNames = accepted;
    // The editor ends with OK only when it wrote the rotation the section holds (Save keeps
    // its file, Save As may give it another): either way the project's management changed.
    outcome.markChanged = accepted || (start.segment && start.segment->file() != start.fileBefore);
    return outcome;
}

SegmentEditOutcome finishOpsbankEdit(const ManagementEditStart& start, bool accepted) {
    SegmentEditOutcome outcome{accepted, accepted};
    const OpsbankRotation* json = start.segment ? start.segment->opsbankRotation() : nullptr;
    // An unchanged path or one that is not a management file leaves the segment's file alone, and
    // only OK decides the outcome.
    if (!json || json->getPath() == start.jsonPathBefore || !ProfileBreak::isMgtPath(json->getPath()))
        return outcome;
    start.segment->setFile(json->getPath());
    return {true, true};
}

}  // namespace hillslope_tables
