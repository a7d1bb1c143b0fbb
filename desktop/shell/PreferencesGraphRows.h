#pragma once
// The rows of the Graphics page: a row per group of "wgr.par" followed by a
// row per variable of the group, and the walk back from the rows to the
// graphics option letters.

#include <string>
#include <vector>

class Configuration;
class GraphParFile;

struct GraphOptionRow {
    bool group = false;
    std::string name;
    std::string units;  // "----" on a group row
    int id = 0;         // the variable's option index
};

inline constexpr const char* kGroupMarker = "----";

// The rows of the file, at most maxRows; a group whose variables do not all fit is cut short.
std::vector<GraphOptionRow> graphOptionRows(const GraphParFile& file, int maxRows);

// One row of the grid as it is read back: its units text and its check.
struct GraphRowState {
    std::string units;
    bool checked = false;
};

// A marker row starts the next group; every other row stores its check at the id
// of that group's next variable.
void storeGraphOptions(const GraphParFile& file, const std::vector<GraphRowState>& rows, Configuration& configuration);
