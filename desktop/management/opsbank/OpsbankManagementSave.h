#pragma once
// Saving the OPSBANK management editor's rows into its management: every check
// comes first (read-only file, number of operations, dates, contour years),
// then the rows, contouring, description and contour years go into a copy of
// the management, which is written; the caller's management takes the copy
// only when the file was written. Refusals and failures are shown through
// the reporter.

#include <string>
#include <string_view>

#include "engine/inputs/OpsbankRotation.h"

class OpsbankRowTable;
struct OpsbankRowRecord;

// The texts beside the grid.
struct OpsbankEditorValues {
    std::string contours;
    std::string description;
    std::string contourYears;
};

namespace opsbank_save {

// Years separated by commas ("1,3"), blanks allowed around each; empty items
// are skipped, a trailing comma is not allowed. The text comes trimmed.
bool contourYearsValid(std::string_view text);

// One filled row as an event of the management.
OpsbankEventRow eventOf(const OpsbankRowRecord& row);

// True when the file at the path was written; the management then holds the
// rows and its path is the path.
[[nodiscard]] bool saveManagement(OpsbankRotation& management, const OpsbankRowTable& rows,
                                  const OpsbankEditorValues& values,
                    const std::string& path);

}  // namespace opsbank_save
