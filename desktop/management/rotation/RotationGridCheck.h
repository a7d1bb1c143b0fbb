#pragma once
// The check of the rotation editor's grid before every save: from grid row 2
// down to the first row without date and type, every row needs both, and its
// date must read as month/day/year. Dates are stored into the rows as they are
// read; the row count ends at the first empty grid row.

#include <functional>
#include <optional>
#include <string>

class RotationRowTable;

namespace rotation_rows {

// Month, day and rotation year of a typed date ("5/1/2003" is year 3, "5/1/1995"
// year 95); nothing when it does not read or lies outside the calendar.
struct RowDate {
    int month;
    int day;
    int year;
};
std::optional<RowDate> parseRowDate(const std::string& text);
// A row's date as its Date cell shows it: month/day/year ("%d/%d/%d").
std::string dateText(int month, int day, int year);

// What the check reads of a grid row: its Date cell's text (column 1) and
// whether its Operation Type cell (column 2) holds anything.
struct GridRowCells {
    std::string date;
    bool hasType = false;
};
using GridRowReader = std::function<GridRowCells(int row)>;
// True when every date is valid; the boxes name the grid rows.
bool checkGridDates(const GridRowReader& read, int gridRows, RotationRowTable& table);

}  // namespace rotation_rows
