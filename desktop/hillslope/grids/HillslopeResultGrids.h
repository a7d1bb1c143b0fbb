#pragma once
// The hillslope form's result grids as read-only tables over their models,
// without headers of their own: a model's first row (and a section grid's
// first column) are the grid's fixed cells, counted in its rows and columns.

#include <QTableView>

#include "platform/qt/ModelTable.h"

class HillslopeSegmentModel;
class HillslopeSummaryModel;

// The summary of the last run: a few cells that only show, painted from the model
// (the window opens with it, and an item view of its own cost more than the cells).
class HillslopeSummaryGrid : public trov::qt::ModelTable {
    Q_OBJECT
public:
    explicit HillslopeSummaryGrid(QWidget* parent = nullptr);
    HillslopeSummaryModel& summary() const { return *summary_; }
    // Each column as wide as its contents.
    void fitColumns() { resizeColumnsToContents(); }

private:
    HillslopeSummaryModel* summary_;
};

// The soil or the management sections with the run's averages; the header row
// wraps and stays in sight when the sections scroll.
class HillslopeSegmentGrid : public QTableView {
    Q_OBJECT
public:
    explicit HillslopeSegmentGrid(QWidget* parent = nullptr);
    HillslopeSegmentModel& segments() const { return *segments_; }
    // The copy of the header row laid over the top of the sections.
    QTableView* frozenHeaderRow() const { return frozen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void placeFrozenRow();

    HillslopeSegmentModel* segments_;
    QTableView* frozen_;
};
