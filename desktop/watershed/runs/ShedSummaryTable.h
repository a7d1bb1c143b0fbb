#pragma once
// The cells of the Watershed Summary grid: the outlet values, then one row
// per hillslope, channel and impoundment under their headers, in the units
// asked for, with the row numbers in the first column. A watershed with a
// center pivot is not run as a watershed: its grid holds the fields that ran
// on their own, per unit area, and a note says why.

#include <array>
#include <string>
#include <vector>

class ProjectNet;

struct ShedSummaryRow {
    bool header = false;  // drawn as a fixed cell, bold italic
    std::array<std::string, 9> cells;
};

class ShedSummaryTable {
public:
    static constexpr int kColumns = 9;
    static constexpr int kExtraRows = 15;
    static constexpr int kFirstHillslopeRow = 5;

    // Row 0 is the fixed row; the rows after the last section stay empty.
    static std::vector<ShedSummaryRow> build(const ProjectNet& watershed, bool metric);
    static int rowCount(const ProjectNet& watershed);
    // Column 0 is 25 pixels, columns 1 to 7 are 120; the last one takes what
    // a client wider than 960 pixels leaves, else 120.
    static int columnWidth(int column, int clientWidth);
    // The words shown above the grid; empty when the grid needs none.
    static std::string note(const ProjectNet& watershed);
    // "Watershed Summary - <project name> - <climate station>".
    static std::string title(const ProjectNet& watershed);
};
