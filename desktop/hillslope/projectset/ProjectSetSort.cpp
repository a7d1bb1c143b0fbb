/*
 * Turns the texts of one result column into numbers and records the swaps that order them, so the
 * caller can repeat the same swaps on its grid rows.
 */
#include "desktop/hillslope/projectset/ProjectSetSort.h"

#include "engine/config/text/TextScanner.h"

namespace project_set {

double sortValue(std::string_view text) { return scanDouble(text).value_or(kNoNumber); }

std::vector<std::pair<int, int>> sortExchanges(std::vector<double> values) {
    std::vector<std::pair<int, int>> exchanges;
    const int n = static_cast<int>(values.size());
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (values[static_cast<size_t>(j)] < values[static_cast<size_t>(i)]) {
                // Values 3, 1, 2 give the exchanges (0,1) and (1,2).
                std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
                exchanges.emplace_back(i, j);
            }
    return exchanges;
}

}  // namespace project_set
