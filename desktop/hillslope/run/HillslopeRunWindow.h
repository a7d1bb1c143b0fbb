#pragma once
// What a hillslope run needs of the window it runs from: the project, the
// widget its boxes and progress window belong to, how the model is shown, and
// what the window shows of the outcome (the output buttons, the grids' run
// values, the coloured profile, the graphics window, the Tools menu).

class GraphOutputHolder;
class QWidget;
class project;

// The output buttons' states after a run.
struct HillslopeOutputButtons {
    bool textOutput = false;
    bool graphicalOutput = false;
    bool soilLossGraph = false;
    bool returnPeriods = false;
};

class HillslopeRunWindow {
public:
    virtual ~HillslopeRunWindow() = default;

    // The parent of the run's boxes, progress window and dialogs.
    virtual QWidget& formWidget() = 0;
    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    // The model's console in a window of its own instead of the progress window.
    virtual bool showModelWindow() const = 0;

    // The Run button is pressable again and the output buttons take these states.
    virtual void showOutputButtons(const HillslopeOutputButtons& buttons) = 0;
    // The profile is no longer coloured by an earlier run's soil loss.
    virtual void forgetSoilLoss() = 0;
    // The grids' values of an earlier run go; then the grids show the run state.
    virtual void clearRunValues() = 0;
    virtual void showRunValues() = 0;
    // The graphics-output window of the view, which takes a completed run's graphs.
    virtual GraphOutputHolder& graphHolder() = 0;
    // The picture is drawn again at the next paint.
    virtual void invalidate() = 0;
    // The Tools > External Programs submenu, filled at the first run.
    virtual void buildToolsMenu() = 0;
    // The run options changed the project's inputs; the summary takes their titles.
    virtual void inputsEdited() = 0;
    virtual void showSummaryTitles() = 0;
};
