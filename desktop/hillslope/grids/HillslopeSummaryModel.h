#pragma once
// The summary grid of the hillslope form as a read-only table: the fixed first
// row (the simulation's title, "Value", "Units") over the four results, each
// with its title, value and units. It has no cells until its titles are first set.

#include <array>

#include "desktop/hillslope/grids/HillslopeGridModel.h"
#include "desktop/hillslope/tables/HillslopeTables.h"

class HillslopeSummaryModel : public HillslopeGridModel {
    Q_OBJECT
public:
    using Titles = std::array<QString, hillslope_tables::kSummaryRows>;
    // One text for each of rows 1 to 4.
    using Column = std::array<QString, hillslope_tables::kSummaryRows - 1>;

    explicit HillslopeSummaryModel(QObject* parent = nullptr);

    void setTitles(const Titles& titles);
    void setValues(const Column& values);
    void setUnits(const Column& units);
    void clearValues() { setValues({}); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    QString cellText(int row, int column) const override;

private:
    Titles titles_;
    Column values_;
    Column units_;
};
