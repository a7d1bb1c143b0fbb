/*
 * Fills the legend row by row, cutting the list at the row written last.
 */
#include "desktop/watershed/state/WatershedLegend.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view trimmed(std::string_view s) {
    // The cast matters: isspace is undefined for negative char values.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool WatershedLegend::selectRow(int row, unsigned colour, std::string_view name, bool check) {
    if (row < 1) return false;
    // Looks through all rows before the resize, including those it would drop.
    if (check && std::ranges::any_of(rows_, [&](const Row& r) { return r.colour == colour && sameName(r.name, name); }))
        return false;
    // Writing row 2 of 5 drops rows 3 to 5; writing row 4 after row 1 leaves rows 2 and 3 blank
    // with colour 0.
    rows_.resize(static_cast<size_t>(row));
    rows_.back() = Row{colour, std::string(name)};
    return true;
}

void WatershedLegend::clear() { rows_.clear(); }
