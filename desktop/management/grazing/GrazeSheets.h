#pragma once
// The period grids of the grazing editors as texts: a grazing record's
// periods shown in metric or English units, and typed rows stored back. Cell
// c of a row is grid column c (column 0 numbers the rows and is not read).

#include <QStringList>

#include <optional>
#include <string>

#include "desktop/management/records/RecordCells.h"

class GrazeRecord;

namespace graze_sheet {

inline constexpr int kRows = 20;
inline constexpr int kColumns = 7;

// Cropland: begin and end date, animals, field size, body weight, digestibility.
QStringList croplandHeaders(bool metric);
CellRows croplandRows(const GrazeRecord& record, bool metric);
// The message refusing the first period cell typed over (compared with what
// the record shows) that does not read; none when every such cell reads.
std::optional<std::string> croplandRefusal(const GrazeRecord& record, const CellRows& rows, bool metric);
// The rows up to the first with an empty cell become the periods (landuse 1);
// cells left as the record shows them keep their stored values.
void storeCroplandRows(GrazeRecord& record, const CellRows& rows, bool metric);
// The field size and body weight texts of a stored period.
std::string fieldSizeText(const GrazeRecord& record, int period, bool metric);
std::string bodyWeightText(const GrazeRecord& record, int period, bool metric);

// Rangeland: grazing dates, feeding dates, animals, body weight.
QStringList rangelandHeaders(bool metric);
CellRows rangelandRows(const GrazeRecord& record, bool metric);
// The 1-based number of the first row, before the first empty one, with some
// but not all of its considered cells filled (the feeding dates are not
// considered when feeding is not allowed).
std::optional<int> incompleteRangelandRow(const CellRows& rows, bool feeding);
std::optional<std::string> rangelandRefusal(const GrazeRecord& record, const CellRows& rows, bool metric,
                                            bool feeding);
// The complete rows become the periods (landuse 2); without feeding the
// feeding dates are the grazing dates.
void storeRangelandRows(GrazeRecord& record, const CellRows& rows, bool metric, bool feeding);

// Pasture area shown in ha (metric) or acres, and back to m2.
float pastureForDisplay(float squareMetres, bool metric);
float pastureInputToM2(float shown, bool metric);

}  // namespace graze_sheet
