#pragma once
// The runner's answer for a watershed project: one JSON object "RESULTS" with
// the outlet's values and one object per channel, impoundment and hillslope,
// in English units (acres, cubic feet, tons, inches, feet), converted from the
// metric values the watershed summary left in the project and its elements.

#include <ostream>

class ProjectNet;

// The hillslopes carry their numbers (1, 2, 3 ... in list order) from the run.
void writeWatershedResultFile(std::ostream& out, const ProjectNet& watershed);
