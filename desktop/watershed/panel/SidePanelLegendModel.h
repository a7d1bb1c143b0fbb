#pragma once
// The side panel's legend grid as a read-only table over the legend's rows:
// once titled, the header row reads "Legend" and the title; each row below
// that the legend lists shows its colour as a swatch and its name. The grid
// keeps the number of rows it was given, header row included, whatever the
// legend lists.

#include <string_view>

#include "desktop/watershed/state/WatershedLegend.h"
#include "desktop/watershed/panel/SidePanelGridModel.h"

class SidePanelLegendModel : public SidePanelGridModel {
    Q_OBJECT
public:
    SidePanelLegendModel(int rows, QObject* parent = nullptr);

    // As WatershedLegend::selectRow.
    bool selectRow(int row, unsigned colour, std::string_view name, bool check);
    void clear();
    void setTitle(std::string_view title);
    // At least the header row.
    void setGridRowCount(int rows);

    const WatershedLegend& legend() const { return legend_; }
    int rowCount(const QModelIndex& parent = {}) const override;

    // A colour value (blue<<16 | green<<8 | red) as a colour.
    static QColor colourOf(unsigned value);

protected:
    QString cellText(int row, int column) const override;
    QColor cellColour(int row, int column) const override;

private:
    bool listed(int row) const { return row >= 1 && row <= legend_.rowCount(); }

    WatershedLegend legend_;
    int rows_;
    bool titled_ = false;
};
