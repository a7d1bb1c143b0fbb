#pragma once
// The comment lines of a set file, kept where they stood while the window's
// rows are added, removed and sorted. Each block (its lines with their line
// ends) stands before the row of its place; sorting moves projects, not
// places, so a heading stays on top. The last block follows every row.

#include <string>
#include <vector>

namespace project_set {

class SetComments {
public:
    // One block a row and one after them all: as many as rows + 1 (missing
    // ones are empty).
    void assign(std::vector<std::string> blocks, int rows);
    // Rows appended after the last: they stand before the last block.
    void addRows(int count);
    // Rows first to last (0-based) removed: their comments pass to the row
    // that follows, so none is lost.
    void removeRows(int first, int last);
    // One a row, then the last block.
    const std::vector<std::string>& blocks() const { return blocks_; }

private:
    std::vector<std::string> blocks_{std::string()};
};

}  // namespace project_set
