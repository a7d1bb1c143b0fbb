#pragma once
// The grids of the irrigation editor as values: the four layouts (depletion
// level or fixed date, stationary or furrow, and the daily event layouts),
// their columns and headers, the rows a layout keeps in SI units while
// another is shown, and the store of kept rows into a record. Row 0 of the
// cell rows is the grid's first data row; cell 0 is the "Num" column.

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "desktop/management/records/RecordCells.h"

class DailyIrrRecord;
class IrrRecord;

namespace irr_sheet {

// A layout: system index 0 stationary, 1 furrow; schedule index 0 depletion
// level, 1 fixed date (the daily layouts count as fixed date).
struct Layout {
    int system = 0;
    int schedule = 0;
    bool daily = false;
    bool furrow() const { return system == 1; }
    bool depletion() const { return schedule == 0 && !daily; }
};

// Data rows of the layout's grid and of its kept rows.
int capacity(const Layout& layout);
// Grid columns, "Num" included.
int columnCount(const Layout& layout);
QStringList headers(const Layout& layout, bool english);

// One kept cell: a number in SI units or a day of the year, else the text as typed.
struct KeptCell {
    std::optional<double> value;
    std::string text;
};
struct KeptRows {
    std::vector<std::vector<KeptCell>> rows;
    // Minimum and maximum depth (m) of the depletion layouts; unset when never filled.
    std::optional<double> minDepth;
    std::optional<double> maxDepth;
};

// The leading complete rows of the grid, read in the units shown, and the depth box texts.
KeptRows keep(const Layout& layout, const CellRows& rows, bool english, const std::string& minDepth,
              const std::string& maxDepth);
// The kept rows as cell texts in the units wanted.
CellRows restore(const Layout& layout, const KeptRows& kept, bool english);
// "%.3g" depth box texts; empty when never kept.
std::string depthText(std::optional<double> metres, bool english);

// What a record holds, in its own layout.
Layout layoutOf(const IrrRecord& record);
Layout layoutOf(const DailyIrrRecord& record);
KeptRows rowsOf(const IrrRecord& record);
KeptRows rowsOf(const DailyIrrRecord& record);

// The kept rows become the record's rows in the layout; a value that did not
// read leaves the record's value as it was.
void store(IrrRecord& record, const Layout& layout, const KeptRows& kept);
void store(DailyIrrRecord& record, const Layout& layout, const KeptRows& kept);

// The record's row count the change test compares with (events for fixed-date furrow).
int shownRowCount(const IrrRecord& record);
int shownRowCount(const DailyIrrRecord& record);
// Rows from the first while column 1 is filled, up to limit.
int filledRowCount(const CellRows& rows, int limit);

}  // namespace irr_sheet
