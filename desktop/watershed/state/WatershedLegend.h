#pragma once
// The rows of the side panel's legend: a colour and a name per row, filled by
// the map's result and management layers one row at a time, with a title in
// the header row.

#include <string>
#include <string_view>
#include <vector>

class WatershedLegend {
public:
    // Colours are colour values as the profile keeps them: blue<<16 | green<<8 | red.
    static constexpr unsigned kEmptyColour = 0xC8FFFF;  // red 255, green 255, blue 200

    struct Row {
        unsigned colour = 0;
        std::string name;
    };

    // With check: false (and nothing changed) when a row already lists the
    // name (trimmed, any case) with that colour. Otherwise the row (from 1) is
    // written and becomes the last one; true.
    bool selectRow(int row, unsigned colour, std::string_view name, bool check);
    void clear();
    void setTitle(std::string_view title) { title_ = std::string(title); }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row 1 to rowCount().
    const Row& row(int row) const { return rows_.at(static_cast<size_t>(row - 1)); }
    const std::string& title() const { return title_; }

private:
    std::vector<Row> rows_;
    std::string title_;
};
