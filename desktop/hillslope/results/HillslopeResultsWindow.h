#pragma once
// What the result buttons need of the hillslope window: the project, the
// widget their windows belong to (its top-level window carries the Tools
// menu), the units and whether the last run's outputs are the project's.

class QWidget;
class project;

class HillslopeResultsWindow {
public:
    virtual ~HillslopeResultsWindow() = default;

    // The owner of the result windows.
    virtual QWidget& formWidget() = 0;
    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    virtual bool metric() const = 0;
    virtual bool resultsValid() const = 0;
};
