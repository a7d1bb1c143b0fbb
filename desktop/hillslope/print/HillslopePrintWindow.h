#pragma once
// What the printout of a hillslope project needs of its window: the project
// and its display units, whether the inputs changed after the last run, the
// document's title, the preview's parent, and the result grids as the form
// shows them.

#include <QString>

class HillslopeSegmentModel;
class HillslopeSummaryModel;
class QWidget;
class project;

class HillslopePrintWindow {
public:
    virtual ~HillslopePrintWindow() = default;

    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    virtual bool metric() const = 0;
    // The inputs changed after the run the grids' values came from.
    virtual bool resultsStale() const = 0;
    // The print job's name and the footer's text.
    virtual QString printTitle() const = 0;
    virtual QWidget& formWidget() = 0;
    // Rewrites the section grids' lengths and headers in the display units.
    virtual void refreshSegmentLengths() = 0;
    // The grids' cells; the section grids are made when first asked for.
    virtual const HillslopeSegmentModel& soilRows() = 0;
    virtual const HillslopeSegmentModel& managementRows() = 0;
    virtual const HillslopeSummaryModel& summaryRows() const = 0;
};
