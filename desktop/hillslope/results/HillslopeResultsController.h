#pragma once
// The result buttons of the hillslope window (Text Output, Graphical Output,
// Soil Loss Graph, Return Periods) and its external programs, each on the
// files of the project's last run. It keeps the view's graphics-output holder
// and its one soil loss graph.

#include <QPointer>

#include <memory>

#include "desktop/hillslope/results/HillslopeResultsWindow.h"

class CSoilLossDlg;
class GraphOutputHolder;

class HillslopeResultsController {
public:
    explicit HillslopeResultsController(HillslopeResultsWindow& window);
    ~HillslopeResultsController();
    HillslopeResultsController(const HillslopeResultsController&) = delete;
    HillslopeResultsController& operator=(const HillslopeResultsController&) = delete;

    GraphOutputHolder& graphHolder() { return *graphHolder_; }

    void OnTextOutput();
    void OnGraphicalOutput();
    void OnSoilLossGraph();
    void OnReturnPeriods();
    // The Tools submenu is filled at the first run; each tool runs on the last run's files.
    void buildToolsMenu();
    void OnExternalTool(int tool);

private:
    HillslopeResultsWindow& window_;
    std::unique_ptr<GraphOutputHolder> graphHolder_;
    // At most one soil loss graph per view.
    QPointer<CSoilLossDlg> soilLossDlg_;
};
