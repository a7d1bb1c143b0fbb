#pragma once
// The hillslope form's result grids as read-only tables over their models,
// without headers of their own: a model's first row (and a section grid's
// first column) are the grid's fixed cells, counted in its rows and columns.

#include <QTableView>

class HillslopeSegmentModel;
class HillslopeSummaryModel;

// The summary of the last run.
class HillslopeSummaryGrid : public QTableView {
    Q_OBJECT
public:
    explicit HillslopeSummaryGrid(QWidget* parent = nullptr);
    HillslopeSummaryModel& summary() const { return *summary_; }
    // Each column as wide as its contents. Qt repaints resized columns a moment
    // later, after a first paint that already had them: a grid not yet shown is
    // sized without that second paint.
    void fitColumns();

private:
    HillslopeSummaryModel* summary_;
};

// The soil or the management sections with the run's averages; the header row wraps.
class HillslopeSegmentGrid : public QTableView {
    Q_OBJECT
public:
    explicit HillslopeSegmentGrid(QWidget* parent = nullptr);
    HillslopeSegmentModel& segments() const { return *segments_; }

private:
    HillslopeSegmentModel* segments_;
};
