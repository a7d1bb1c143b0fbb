#pragma once
// Small fakes of the interfaces the hillslope window hands its topics: the
// profile editing's, the result grids', the input panel's, the printout's, the
// result buttons', the run's and the cover calibration's window. A topic is
// made on a fake and a real project, without the whole window; each fake
// records what the topic asked of it in `calls`, in order.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "desktop/hillslope/calibration/CoverCalibrationCommand.h"
#include "desktop/hillslope/editing/ProfileEditWindow.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"
#include "desktop/hillslope/grids/SectionGridsWindow.h"
#include "desktop/hillslope/inputs/HillslopeInputWindow.h"
#include "desktop/hillslope/print/HillslopePrintWindow.h"
#include "desktop/hillslope/results/HillslopeResultsWindow.h"
#include "desktop/hillslope/run/HillslopeRunWindow.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace hillslope_topic_testing {

using Calls = std::vector<std::string>;

// What every fake window has: the project it was made on (null for none), the
// display units and the calls it records. Each fake holds its own plain widget
// as the window: the widgets a topic made on it then go while the fake is whole.
struct FakeWindowParts {
    explicit FakeWindowParts(project* p) : proj(p) {}

    project* proj;
    bool metricUnits = true;
    Calls calls;
};

// The window the profile is edited in: the picture drawn at the frame of the
// project, the refills and editors an edit calls, and the grids' panel height.
class FakeEditWindow final : public ProfileEditWindow, public FakeWindowParts {
public:
    explicit FakeEditWindow(project* p) : FakeWindowParts(p), picture_(720, 600, QImage::Format_RGB32) {
        widget.resize(picture_.size());
        picture_.fill(Qt::white);
    }

    QWidget& formWidget() override { return widget; }
    project* formProject() const override { return proj; }
    bool painted() const override { return true; }
    QImage* picture() override { return &picture_; }
    QRect drawingFrame() const override { return frame; }
    ProfileViewState profileState() const override {
        return proj ? profile_testing::stateFor(*proj, frame) : ProfileViewState{};
    }
    bool metric() const override { return metricUnits; }
    bool watershedHillslope() const override { return false; }
    bool inputSelectionsShown() const override { return inputSelections; }
    int lowerPanelHeight() const override { return panelHeight; }
    void setLowerPanelHeight(int height) override { panelHeight = height; }
    void invalidate() override {}
    void inputsEdited() override { calls.push_back("inputs edited"); }
    void fillSoilNames() override { calls.push_back("soil names"); }
    void fillManagementNames() override { calls.push_back("management names"); }
    void fillSlopeCombo() override { calls.push_back("slope combo"); }
    void fillClimateCombo() override { calls.push_back("climate combo"); }
    void refreshSegmentLengths() override {}
    void resetExaggeration() override {}
    void takeClimateFile(const std::string&) override {}
    void setHillslopeLength(float) override {}
    void OnClimateDetails() override { calls.push_back("climate editor"); }
    void OnSlopeDetails() override { calls.push_back("slope editor"); }

    QWidget widget;
    QRect frame = profile_testing::kFrame;
    bool inputSelections = false;
    int panelHeight = 150;

private:
    QImage picture_;
};

// The window the result grids are shown in: the flags the test sets, and the
// panel heights asked for and the section grids' clicks handed back.
class FakeGridsWindow final : public SectionGridsWindow, public FakeWindowParts {
public:
    explicit FakeGridsWindow(project* p) : FakeWindowParts(p) {
        QPixmap icon(16, 16);
        icon.fill(Qt::darkBlue);
        editIcon = QIcon(icon);
        widget.resize(1200, 500);
    }

    QWidget& formWidget() override { return widget; }
    project* formProject() const override { return proj; }
    bool metric() const override { return metricUnits; }
    bool runValuesValid() const override { return valuesValid; }
    QIcon sectionEditIcon() const override { return editIcon; }
    bool formPlaced() const override { return placed; }
    void lowerPanelAtLeast(int height) override { calls.push_back(lowerPanelCall(height)); }
    void soilGridClicked(int row, int column) override { calls.push_back("soil grid " + cell(row, column)); }
    void managementGridClicked(int row, int column) override {
        calls.push_back("management grid " + cell(row, column));
    }

    static std::string lowerPanelCall(int height) { return "lower panel at least " + std::to_string(height); }

    QWidget widget;
    QIcon editIcon;
    bool valuesValid = false;
    bool placed = false;

private:
    static std::string cell(int row, int column) { return std::to_string(row) + "," + std::to_string(column); }
};

// The window the input selections sit in, shown with them.
class FakeInputWindow final : public HillslopeInputWindow, public FakeWindowParts {
public:
    explicit FakeInputWindow(project* p) : FakeWindowParts(p) { widget.resize(400, 500); }

    QWidget& formWidget() override { return widget; }
    project* formProject() const override { return proj; }
    bool metric() const override { return metricUnits; }
    bool inputSelectionsShown() const override { return true; }
    bool generatorWindowShown() const override { return false; }
    void inputsEdited() override { calls.push_back("inputs edited"); }
    void markModified() override { calls.push_back("modified"); }
    void resetExaggeration() override { calls.push_back("exaggeration"); }
    void refreshSegmentLengths() override { calls.push_back("lengths"); }
    void setSummaryTitles() override { calls.push_back("summary titles"); }
    void invalidate() override {}
    void OnSlopeDetails() override { calls.push_back("slope editor"); }

    QWidget widget;
};

// The window a project is printed from, over real result grids in a fake
// grids window: the printout's lengths refreshed there.
class FakePrintWindow final : public HillslopePrintWindow {
public:
    explicit FakePrintWindow(project* p) : form(p), grids(form) {}

    project* formProject() const override { return form.formProject(); }
    bool metric() const override { return form.metricUnits; }
    bool resultsStale() const override { return stale; }
    QString printTitle() const override { return QStringLiteral("three soils"); }
    QWidget& formWidget() override { return form.widget; }
    void refreshSegmentLengths() override {
        calls.push_back("lengths");
        grids.refreshSegmentLengths();
    }
    const HillslopeSegmentModel& soilRows() override { return grids.soilGrid().segments(); }
    const HillslopeSegmentModel& managementRows() override { return grids.managementGrid().segments(); }
    const HillslopeSummaryModel& summaryRows() const override { return grids.summaryGrid().summary(); }

    FakeGridsWindow form;
    HillslopeSectionGrids grids;
    bool stale = false;
    Calls calls;
};

// The window the result buttons open their windows from, its last run not the project's.
class FakeResultsWindow final : public HillslopeResultsWindow, public FakeWindowParts {
public:
    explicit FakeResultsWindow(project* p) : FakeWindowParts(p) {}

    QWidget& formWidget() override { return widget; }
    project* formProject() const override { return proj; }
    bool metric() const override { return metricUnits; }
    bool resultsValid() const override { return false; }

    QWidget widget;
};

// The window a project is run from: the output buttons it was last told to
// show, and its own graphics window.
class FakeRunWindow final : public HillslopeRunWindow, public FakeWindowParts {
public:
    explicit FakeRunWindow(project* p) : FakeWindowParts(p) {}

    QWidget& formWidget() override { return widget; }
    project* formProject() const override { return proj; }
    bool showModelWindow() const override { return modelWindow; }
    void showOutputButtons(const HillslopeOutputButtons& shown) override { buttons = shown; }
    void forgetSoilLoss() override { calls.push_back("forget soil loss"); }
    void clearRunValues() override { calls.push_back("clear values"); }
    void showRunValues() override { calls.push_back("show values"); }
    GraphOutputHolder& graphHolder() override { return holder; }
    void invalidate() override { calls.push_back("invalidate"); }
    void buildToolsMenu() override { calls.push_back("tools menu"); }
    void inputsEdited() override { calls.push_back("inputs edited"); }
    void showSummaryTitles() override { calls.push_back("summary titles"); }

    // The graphs the graphics window was handed.
    int graphFiles() { return holder.window().browser().fileCount(); }

    QWidget widget;
    bool modelWindow = false;
    std::optional<HillslopeOutputButtons> buttons;
    GraphOutputHolder holder;
};

// The window Cover Calibration is opened from: its run is recorded and, with
// no model behind it, leaves no results.
class FakeCalibrationWindow final : public CoverCalibrationWindow, public FakeWindowParts {
public:
    explicit FakeCalibrationWindow(project* p) : FakeWindowParts(p) {}

    project* formProject() const override { return proj; }
    QWidget& formWidget() override { return widget; }
    bool runForCalibration() override {
        calls.push_back("run");
        return false;
    }
    void calibrationKept() override { calls.push_back("calibration kept"); }
    void calibrationUndone() override { calls.push_back("calibration undone"); }
    void fillManagementNames() override { calls.push_back("management names"); }

    QWidget widget;
};

}  // namespace hillslope_topic_testing
