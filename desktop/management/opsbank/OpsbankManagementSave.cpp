/*
 * Checks the editor's rows and writes them as a management file. saveManagement first runs the
 * checks, then builds the new state in a copy, saves that copy and moves it into the caller's
 * management when the write has succeeded. Each failure shows one message and returns false with
 * the caller's management unchanged. Table rows count from 1, events from 0.
 */
#include "desktop/management/opsbank/OpsbankManagementSave.h"

#include "desktop/common/WriteFailureReason.h"
#include "desktop/management/opsbank/OpsbankRowTable.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace opsbank_save {

namespace {

// The management's stored date has four digits for the year.
constexpr int kLargestYear = 9999;
// Stored for an amount or yield cell left empty, which keeps it apart from a typed 0.
constexpr float kUnset = -999.0f;

float cellNumber(const std::string& text) {
    return text.empty() ? kUnset : scanFloat(text).value_or(0.0f);
}

// A typed amount that does not read would be saved as 0: the row's first one is refused.
std::optional<std::string> amountRefusal(const OpsbankRowRecord& row, int r) {
    const std::pair<const std::string*, const char*> cells[] = {{&row.residueAmount, "Residue Amt (lb/ac)"},
                                                                {&row.yield, "Yield"}};
    // An empty cell passes because it means no amount was given. Residue is tested before yield,
    // so its message wins when both are unreadable.
    for (const auto& [text, column] : cells)
        if (!text->empty() && !scanFloat(*text))
            return trov::strprintf("Row %d, %s: Please enter a number.", r, column);
    return std::nullopt;
}

// The checks that need no change of the management; true when all pass.
bool rowsPass(const OpsbankRowTable& rows, const std::string& path, const std::string& contourYears) {
    if (trov::isReadOnlyFile(path)) {
        trov::showErrorBox("Warning",
                           "Current management file is read-only from TROV distribution.\nUse Save-As button to save "
                           "to a new file or Cancel to exit.");
        return false;
    }
    const int filled = rows.filledRowCount();
    // Exactly kMaxEvents rows are accepted. This comes before the row loops, so an overfull table
    // is reported before a bad date in it.
    if (filled > OpsbankRotation::kMaxEvents) {
        trov::showErrorBox("Too many operations",
                           trov::strprintf("A management holds at most %d operations; rows 1 to %d are filled.\n"
                                           "Delete rows before saving.",
                                           OpsbankRotation::kMaxEvents, filled));
        return false;
    }
    for (int r = 1; r <= filled; ++r) {
        if (!readOpsbankRowDate(rows.row(r).date, kLargestYear)) {
            trov::showErrorBox("Management schedule not correct",
                               trov::strprintf("Error in Row: %d, date not valid", r));
            return false;
        }
    }
    // A second loop, so dates in all rows are checked first: a bad date in row 5 is reported
    // before a bad amount in row 2.
    for (int r = 1; r <= filled; ++r) {
        if (const auto refusal = amountRefusal(rows.row(r), r)) {
            trov::showErrorBox("Management schedule not correct", *refusal);
            return false;
        }
    }
    if (!contourYears.empty() && !contourYearsValid(contourYears)) {
        trov::showErrorBox("Contour year input error",
                           "Contour years must be specified as a series of years sperated by commas. For example, "
                           "1,3 to indicate contours are only applied in years 1 and 3.");
        return false;
    }
    return true;
}

}  // namespace

// Takes whole numbers separated by commas. "1,3" reads "1", then "3", and passes; "1,,3" passes
// too, since empty items are skipped, but "1," is refused by the first test. Empty text is valid.
bool contourYearsValid(std::string_view text) {
    if (!text.empty() && text.back() == ',') return false;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (!item.empty() && !readWholeNumber(item)) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

OpsbankEventRow eventOf(const OpsbankRowRecord& row) {
    OpsbankEventRow e;
    e.date = row.date;
    e.interval = row.interval;
    e.operationName = row.operation;
    if (!row.crop.empty()) e.cropName = row.crop;
    if (!row.residue.empty()) e.residueName = row.residue;
    e.residueAmount = cellNumber(row.residueAmount);
    // The flag follows whether the cell has text, not its value: a typed "0" sets it with an
    // amount of 0, an empty cell clears it and stores kUnset. beginGrowth follows the yield cell
    // in the same way.
    e.addResidue = !row.residueAmount.empty();
    e.yield = cellNumber(row.yield);
    e.beginGrowth = !row.yield.empty();
    e.yieldUnit = row.yieldUnit;
    e.killCrop = row.killCrop;
    e.stir = row.stir;
    return e;
}

bool saveManagement(OpsbankRotation& management, const OpsbankRowTable& rows, const OpsbankEditorValues& values,
                    const std::string& path) {
    // Trimmed before the checks, so a box holding just blanks counts as empty, and the text
    // checked is the text stored.
    const std::string contourYears = trimBlanks(values.contourYears);
    if (!rowsPass(rows, path, contourYears)) return false;
    OpsbankRotation changed = management;
    // The events are rebuilt from the table, so those of deleted rows must not stay behind.
    changed.clearEvents();
    for (int r = 1; r <= rows.filledRowCount(); ++r) changed.setEvent(r - 1, eventOf(rows.row(r)));
    changed.setContours(values.contours);
    changed.setManagementName(values.description);
    changed.setContourYears(contourYears);
    if (!changed.saveJson(path)) {
        trov::showErrorBox("Error", saveFailedText(path));
        return false;
    }
    // Reached after a successful write, so the management in memory changes together with the
    // file.
    management = std::move(changed);
    return true;
}

}  // namespace opsbank_save
