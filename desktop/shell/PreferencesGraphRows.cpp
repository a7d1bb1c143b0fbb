/*
 * Turns the groups and variables of a graph parameter file into a flat list of rows, and walks
 * such rows back to store their checks. The rows read back carry no ids: storeGraphOptions finds
 * each variable by position, so the rows must keep the order graphOptionRows gave them.
 */
#include "desktop/shell/PreferencesGraphRows.h"

#include "engine/config/session/Configuration.h"
#include "engine/projects/hillslope/GraphParFile.h"

std::vector<GraphOptionRow> graphOptionRows(const GraphParFile& file, int maxRows) {
    std::vector<GraphOptionRow> rows;
    if (!file.isLoaded()) return rows;
    // Tested before each row is added: with maxRows 4, a first group of three variables fills the
    // list and the second group gets no marker.
    const auto full = [&] { return static_cast<int>(rows.size()) >= maxRows; };
    for (int g = 0; g < file.groupCount() && !full(); ++g) {
        rows.push_back({true, file.groupName(g).value_or(""), kGroupMarker, 0});
        for (int k = 0; k < file.variableCount(g) && !full(); ++k)
            rows.push_back({false, file.variableName(g, k).value_or(""), file.variableUnits(g, k).value_or(""),
                            file.variableId(g, k)});
    }
    return rows;
}

void storeGraphOptions(const GraphParFile& file, const std::vector<GraphRowState>& rows, Configuration& configuration) {
    // Starts at -1 so that the first marker row makes it group 0.
    int group = -1;
    int k = 0;
    for (const GraphRowState& row : rows) {
        if (row.units == kGroupMarker) {
            ++group;
            k = 0;
            continue;
        }
        // Rows before the first group, or beyond a group's variables, name no variable.
        if (group >= 0 && k < file.variableCount(group)) configuration.setGraphicsOption(file.variableId(group, k), row.checked);
        ++k;
    }
}
