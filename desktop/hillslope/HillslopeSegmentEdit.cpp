/*
 * Brackets the soil and management dialogs of a hillslope segment: a begin function finds the
 * segment under the mouse, and the matching finish function applies the result. The outcome tells
 * the caller whether to mark the project changed and whether to refill the names shown.
 */
#include "desktop/hillslope/HillslopeSegmentEdit.h"

#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace hillslope_tables {

ProfileBreak* beginSoilEdit(project& p, int hoveredIndex) { return p.soilBreakAt(hoveredIndex); }

SegmentEditOutcome finishSoilEdit(project& p, int hoveredIndex, bool savedAsNewFile, bool accepted,
                                  const soil* dialogSoil) {
    SegmentEditOutcome outcome;
    // Saving as a new file counts even when the dialog is then cancelled, so this comes before the
    // test of `accepted`.
    if (savedAsNewFile) outcome = {true, true};
    if (!accepted) return outcome;
    outcome.markChanged = true;
    const ProfileBreak* segment = p.soilBreakAt(hoveredIndex);
    // The same soil object means that the segment already has what the dialog edited, so no file
    // is loaded.
    if (!segment || !dialogSoil || dialogSoil == segment->getSoil()) return outcome;
    // setSoilFile counts segments from 1 while the hovered index starts at 0, so index 0 is passed
    // as 1.
    if (p.setSoilFile(dialogSoil->getPath(), hoveredIndex + 1))
        outcome.refillNames = true;
    else
        trov::showErrorBox("Error", "Could not load soil file");
    return outcome;
}

std::optional<ManagementEditStart> beginManagementEdit(project& p, int hoveredIndex) {
    ProfileBreak* segment = p.managementBreakAt(hoveredIndex);
    if (!segment) return std::nullopt;
    return ManagementEditStart{segment, segment->file(), segment->isMgtFile()};
}

SegmentEditOutcome finishManagementEdit(const ManagementEditStart& start, bool accepted) {
    SegmentEditOutcome outcome;
    outcome.refillNames = accepted;
    // Judged by the file name and not by `accepted`: a changed name marks the project even after a
    // cancel. The segment must still exist here, as `start` holds only a pointer to it.
    outcome.markChanged = start.segment && start.segment->file() != start.fileBefore;
    return outcome;
}

}  // namespace hillslope_tables
