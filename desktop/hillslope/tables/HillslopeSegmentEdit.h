#pragma once
// The steps around the soil and management editors of one segment that need
// no editor: finding the hovered segment, and after the editor closed, taking
// its soil into the segment and telling the view what to refill and mark.
// The view opens the editor between begin and finish.

#include <optional>
#include <string>

class ProfileBreak;
class project;
class soil;

namespace hillslope_tables {

// What the view does after an editor closed; it always clears the segment's
// selection and repaints.
struct SegmentEditOutcome {
    bool refillNames = false;  // rewrite the names of that grid
    bool markChanged = false;  // set the three change flags (project, results, document)
};

// ---- soil ----

// The soil segment at the hovered (0-based) index; nothing when there is none
// (the editor is not opened).
ProfileBreak* beginSoilEdit(project& p, int hoveredIndex);

// After CSoildlg: savedAsNewFile when its Save As wrote the soil under another
// file; accepted for OK; dialogSoil the dialog's current soil. When that is
// another soil object than the segment's, its file is read into the segment
// (project::setSoilFile); a file that cannot be read shows "Could not load soil
// file" ("Error") and the segment keeps its soil.
SegmentEditOutcome finishSoilEdit(project& p, int hoveredIndex, bool savedAsNewFile, bool accepted,
                                  const soil* dialogSoil);

// ---- management ----

// The management segment at the hovered index and a copy of its file path, taken
// before the editor may save it under another file; nothing when there is none.
struct ManagementEditStart {
    ProfileBreak* segment = nullptr;
    std::string fileBefore;
    bool isJson = false;  // open CRotable3 on its OPSBANK rotation, else manEditDlg
    std::string jsonPathBefore;  // the OPSBANK rotation's own path
};
std::optional<ManagementEditStart> beginManagementEdit(project& p, int hoveredIndex);

// After the editor: OK (a Save of the section's rotation) refills the names and marks the
// project changed, as does a file path that changed.
SegmentEditOutcome finishManagementEdit(const ManagementEditStart& start, bool accepted);

// After CRotable3, which saves the segment's OPSBANK rotation in place: OK is a
// changed management. When it was saved under another ".mgt" file (Save As,
// also before a Cancel) the segment takes that file, since the rotation it
// holds is now that file's.
SegmentEditOutcome finishOpsbankEdit(const ManagementEditStart& start, bool accepted);

}  // namespace hillslope_tables
