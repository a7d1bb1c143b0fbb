#pragma once
// The texts of the side panel's details grid for the element selected on the
// map: the size row, and one of three tables (managements, soils, results),
// in metric or English units; and the three lines of the brief results of
// the watershed's outlet.

#include <array>
#include <string>
#include <utility>
#include <vector>

struct SidePanelElement;

namespace element_details {

enum class Table { Managements = 1, Soils = 2, Results = 3 };

// Rows of the grid: row 0 the header, row 1 the size, the tables below.
inline constexpr int kGridRows = 33;
inline constexpr int kFirstTableRow = 2;

using Row = std::pair<std::string, std::string>;

struct SizeRow {
    // Header of the value column: the hillslope's project; empty for the others.
    std::string header;
    Row row;
};

// Nothing selected (or a pivot) gives empty texts.
SizeRow sizeRow(const SidePanelElement* element, bool metric);

struct TableTexts {
    std::string header;  // "Management", "Soils" or "Results"
    // Rows from kFirstTableRow on, at most up to the grid's last row.
    std::vector<Row> rows;
};
// Without an element only the header.
TableTexts tableTexts(const SidePanelElement* element, Table table, bool metric);

// The three summary lines for the outlet element.
std::array<std::string, 3> briefResultLines(const SidePanelElement& outlet, bool metric);

}  // namespace element_details
