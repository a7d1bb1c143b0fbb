#pragma once
// The OPSBANK management editor's rows without the grid: one record of cell
// texts per data row (grid rows 1 to 499) and the row commands on them
// (insert, delete, copy, paste, change of year, insertion of another
// management). A row is filled when its date is not empty; the management's
// events are the rows before the first empty one. Commands take grid rows as
// the user selected them; refusals are shown through the reporter and change
// nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OpsbankRotation;

// One row's cells as texts, and what the row's operation holds that no cell
// shows: whether it kills the crop and its STIR value.
struct OpsbankRowRecord {
    std::string date;
    bool interval = false;
    std::string operation;
    std::string crop;
    std::string residue;
    std::string residueAmount;
    std::string yield;
    std::string yieldUnit;
    bool killCrop = false;
    float stir = 0;

    bool filled() const { return !date.empty(); }
    bool operator==(const OpsbankRowRecord&) const = default;
};

// The text without blanks at either end.
std::string trimBlanks(std::string_view text);
// A whole number not below 0, blanks allowed around it and nothing else.
std::optional<int> readWholeNumber(std::string_view text);

// A row date "m/d/y" read from the end (the text after the last "/" is the
// year): month 1 to 12, day 1 to 31, year 1 to maxYear; nothing otherwise.
struct OpsbankRowDate {
    int month = 1;
    int day = 1;
    int year = 1;
    std::string text() const;  // "%d/%d/%d"
};
std::optional<OpsbankRowDate> readOpsbankRowDate(const std::string& text, int maxYear = 200);

class OpsbankRowTable {
public:
    static constexpr int kDataRows = 499;

    OpsbankRowTable();

    // Grid rows 1 to kDataRows.
    OpsbankRowRecord& row(int gridRow) { return rows_[static_cast<std::size_t>(gridRow - 1)]; }
    const OpsbankRowRecord& row(int gridRow) const { return rows_[static_cast<std::size_t>(gridRow - 1)]; }
    // The first data row with an empty date; kDataRows + 1 when every row is filled.
    int firstEmptyRow() const;
    int filledRowCount() const { return firstEmptyRow() - 1; }

    // The management's events as rows, from row 1 on; the rest emptied.
    void load(const OpsbankRotation& management);
    static std::vector<OpsbankRowRecord> rowsOf(const OpsbankRotation& management);

    // Row r is doubled: it and the filled rows below it move down by one.
    bool insertRow(int r);
    // Rows a to b go; the rows below move up and empty rows fill the end.
    bool deleteRows(int a, int b);
    // The filled rows of a to b replace the copy buffer.
    bool copy(int a, int b);
    // The copy buffer goes below row r, the filled rows below r moving down.
    bool paste(int r);
    // Adds the difference to the year of every dated row of a to b.
    bool changeYear(int a, int b, int difference);
    // Another management's events go in for the selection a to b: at row b,
    // or at the first empty row when that comes first, the filled rows from
    // there on moving down. Row 1 holds the initial conditions: a selection
    // that starts there is refused.
    bool insertRows(int a, int b, const std::vector<OpsbankRowRecord>& records);
    const std::vector<OpsbankRowRecord>& copyBuffer() const { return buffer_; }

private:
    // Rows at to the last filled one move down by n into empty rows; false
    // (after the box) when the grid has no room for them.
    bool openRows(int at, int n);

    std::vector<OpsbankRowRecord> rows_;
    std::vector<OpsbankRowRecord> buffer_;
};
