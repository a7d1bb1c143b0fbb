#pragma once
// Small fakes of the interfaces the watershed window hands its topics: the
// map window, the map's edit window, the program's document windows, the side
// panel and the run window. A topic is made on a fake and a real map state,
// without the whole window; each fake records what the topic asked of it.
// A project is laid out in a fake's map state as the window lays it out.

#include <QAction>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/MapObjectFactory.h"
#include "desktop/watershed/elements/DocumentWindows.h"
#include "desktop/watershed/panel/SidePanel.h"
#include "desktop/watershed/runs/WatershedRunWindow.h"
#include "desktop/watershed/state/WatershedLegend.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace watershed_topic_testing {

// The side panel as the topics see it: what it shows now, and each call in order.
class FakeSidePanel final : public SidePanel {
public:
    bool isMetric() const override { return metric; }
    void setGridRowCount(int count) override { gridRows = count; }
    // The rows as the real panel keeps them: a name listed with its colour once.
    bool selectLegendRow(int row, unsigned colour, std::string_view text, bool unique) override {
        return legend.selectRow(row, colour, text, unique);
    }
    void redrawGrid() override { calls.push_back("redrawGrid"); }
    void showComponentDetails(std::optional<SidePanelElement> element) override {
        calls.push_back(element ? "details" : "no details");
    }
    void plotSlopeProfile() override { calls.push_back("profile"); }
    void showBriefResults(const SidePanelElement&) override { calls.push_back("brief results"); }
    void enableSummaryButton(bool enable) override { summaryEnabled = enable; }
    void clearLegend() override {
        legend.clear();
        title.clear();
        calls.push_back("clearLegend");
    }
    void setLegendTitle(std::string_view text) override { title = text; }
    void showLegendPane(bool show = true) override { legendShown = show; }
    void setMetric(bool m) override { metric = m; }

    bool metric = false;
    bool legendShown = false;
    std::optional<bool> summaryEnabled;
    std::string title;
    int gridRows = 0;
    WatershedLegend legend;
    std::vector<std::string> calls;
};

// The map window over a real map state, with the fake panel or none; `Base`
// is the map window or one of the interfaces built on it.
template <class Base>
class FakeMapWindowOf : public Base {
public:
    using RedrawHint = MapWindow::RedrawHint;

    QWidget& viewWidget() override { return widget; }
    ProjectNet* getProject() const override { return project; }
    const WatershedMapState& mapState() const override { return state; }
    bool isMetric() const override { return metric; }
    void requestRedraw(RedrawHint hint) override { redraws.push_back(hint); }
    void repaintMap() override { ++repaints; }
    void markChanged() override { ++changes; }
    void updateLayoutView() override { ++layoutUpdates; }
    SidePanel* getLayoutView() const override { return panel; }
    QString documentTitle() const override { return QStringLiteral("fake"); }
    void hideScale() const override {}

    WatershedMapState state;
    FakeSidePanel* panel = nullptr;
    ProjectNet* project = nullptr;
    bool metric = false;
    QWidget widget;
    std::vector<RedrawHint> redraws;
    int repaints = 0;
    int changes = 0;
    int layoutUpdates = 0;
};

using FakeMapWindow = FakeMapWindowOf<MapWindow>;

// The window as the map's mouse, keys and menus see it: its commands come
// from a table the test fills; the feedback drawings are counted.
class FakeMapEditWindow final : public FakeMapWindowOf<MapEditWindow> {
public:
    QWidget* mapWidget() const override { return &const_cast<QWidget&>(widget); }
    QScrollArea* scrollArea() const override { return nullptr; }
    RedrawHint redrawHint() const override { return MapWindow::RedrawAll; }
    // The window's zoom is its map state's.
    void setZoom(float z) override {
        zoom = z;
        state.setZoom(z);
    }
    void rescaleMap(float measured, float wanted) override { rescales.emplace_back(measured, wanted); }
    void showScale() const override {}
    void hideCoordinates() const override {}
    void drawHoverLabel(QPoint, const QString& text) override { hoverLabels.push_back(text.toStdString()); }
    void drawFeedbackRect(std::optional<QRect>) override { ++feedback; }
    void drawFeedbackOutline4(std::optional<std::array<QPoint, 4>>) override { ++feedback; }
    void drawChannelRubberBand(QPoint, QPoint) override { ++feedback; }
    void drawImpoundmentRubberBand(QPoint, QPoint) override { ++feedback; }
    void setFeedbackPen(QColor) override {}
    bool showsChannelDirection() const override { return false; }
    bool showsHillslopeDirection() const override { return false; }
    int hillslopeViewMode() const override { return 0; }
    const map_view::GridOptions& gridOptions() const override { return grid; }
    const ChannelDefaults& channelDefaults() const override { return channel; }
    void setSelectedObject(MapObject* object) override { state.select(object); }
    const WatershedCommandTable& commands() const override { return table; }
    bool onCommand(int id) override {
        ownCommands.push_back(id);
        return false;
    }
    void deleteSelectedObject() override {}
    void addVertex(QPoint) override {}
    QAction* frameEntry(int id) const override {
        const auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second.get();
    }

    WatershedCommandTable table;
    // The frame's entries the test made, by command id.
    std::map<int, std::unique_ptr<QAction>> entries;
    map_view::GridOptions grid;
    ChannelDefaults channel;
    float zoom = 1;
    // Each rescale asked for: the measured length and the wanted one, in metres.
    std::vector<std::pair<float, float>> rescales;
    int feedback = 0;
    std::vector<std::string> hoverLabels;
    std::vector<int> ownCommands;
};

// Reads the project and lays out the fake's real map state from it as the
// window does on opening; false (the map left empty) when it does not read whole.
template <class Base>
bool loadInto(FakeMapWindowOf<Base>& window, std::unique_ptr<ProjectNet>& net, const std::string& path) {
    window.state.clearObjects();
    window.project = nullptr;
    net = std::make_unique<ProjectNet>(path);
    if (!net->isReadWhole()) return false;
    window.project = net.get();
    window.state.setMetresPerPixel(net->scale() > 0 ? net->scale() : 1.0f);
    map_objects::addWatershed(window.state, *net);
    return true;
}

// The window as the run commands see it; each call recorded in order.
class FakeRunWindow final : public WatershedRunWindow {
public:
    QAction* activeRunCommand() const override { return run.get(); }
    void installExternalProgramsMenu() override { calls.push_back("programs"); }
    void showWatershedSummary() override { calls.push_back("show summary"); }
    void closeWatershedSummary() override { calls.push_back("close summary"); }
    void refreshResultLayers() override { calls.push_back("layers"); }
    SidePanel* getLayoutView() const override { return panel; }
    std::optional<SidePanelElement> outletElement() const override { return outlet; }

    std::unique_ptr<QAction> run;
    FakeSidePanel* panel = nullptr;
    std::optional<SidePanelElement> outlet;
    std::vector<std::string> calls;
};

// The program's document windows with none open; opening records the path
// and fails.
class FakeDocumentWindows final : public DocumentWindows {
public:
    trov::qt::MdiChildFrame* find(const std::string& path) const override {
        asked.push_back(path);
        return nullptr;
    }
    trov::qt::Document* open(const std::string& path) override {
        opened.push_back(path);
        return nullptr;
    }
    trov::qt::MdiChildFrame* ownFrame() const override { return nullptr; }
    CHollinDoc::WatershedClosed watershedOwner() const override { return {}; }

    mutable std::vector<std::string> asked;
    std::vector<std::string> opened;
};

}  // namespace watershed_topic_testing
