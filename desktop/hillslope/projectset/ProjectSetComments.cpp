/*
 * Keeps one block more than there are rows through loading, adding and removing, so there is
 * always a block after the last row to take comments in.
 */
#include "desktop/hillslope/projectset/ProjectSetComments.h"

#include <algorithm>

namespace project_set {

void SetComments::assign(std::vector<std::string> blocks, int rows) {
    blocks_ = std::move(blocks);
    blocks_.resize(static_cast<size_t>(std::max(rows, 0)) + 1);
}

void SetComments::addRows(int count) {
    if (count > 0) blocks_.insert(blocks_.end() - 1, static_cast<size_t>(count), std::string());
}

void SetComments::removeRows(int first, int last) {
    const int rows = static_cast<int>(blocks_.size()) - 1;
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    if (first > last) return;
    std::string passed;
    for (int i = first; i <= last; ++i) passed += blocks_[static_cast<size_t>(i)];
    // Removing rows 1 and 2 puts blocks 1 and 2, in that order, ahead of what block 3 already
    // holds.
    blocks_[static_cast<size_t>(last) + 1].insert(0, passed);
    blocks_.erase(blocks_.begin() + first, blocks_.begin() + last + 1);
}

}  // namespace project_set
