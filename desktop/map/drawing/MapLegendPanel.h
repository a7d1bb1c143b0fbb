#pragma once
// What a layer legend needs of the watershed side panel: its unit flag and
// the rows of its legend grid. The side panel (CLayoutView) lies above the map
// in the layers, so the legend writes through this interface, which the panel
// takes on; LegendPanelFor wraps any other panel with the same operations.

#include <string_view>

class MapLegendPanel {
public:
    virtual ~MapLegendPanel() = default;
    virtual bool isMetric() const = 0;
    // Rows of the grid, the header row included.
    virtual void setGridRowCount(int rows) = 0;
    // Writes the name and colour (0x00BBGGRR) into the row; with unique,
    // nothing is written and false returned when a row already lists them.
    virtual bool selectLegendRow(int row, unsigned colour, std::string_view text, bool unique) = 0;
    virtual void redrawGrid() = 0;
};

// Any panel with those four operations (the side panel's names).
template <class Panel>
class LegendPanelFor : public MapLegendPanel {
public:
    explicit LegendPanelFor(Panel& panel) : panel_(panel) {}
    bool isMetric() const override { return panel_.isMetric(); }
    void setGridRowCount(int rows) override { panel_.setGridRowCount(rows); }
    bool selectLegendRow(int row, unsigned colour, std::string_view text, bool unique) override {
        return panel_.selectLegendRow(row, colour, text, unique);
    }
    void redrawGrid() override { panel_.redrawGrid(); }

private:
    Panel& panel_;
};
