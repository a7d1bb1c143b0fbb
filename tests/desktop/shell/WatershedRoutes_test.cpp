// Every command of the watershed window reached where a user reaches it: the
// main menu with the watershed window active, the watershed toolbar, the map's
// right-click menus of each element and of the empty map, the double clicks
// and the keys; each reaches what it does (a dialog, a mode, a change made).

#include "desktop/shell/WatershedRoutesSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QThread>

#include <set>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/shell/MainMenus.h"
#include "desktop/watershed/state/Decorations.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "desktop/watershed/WatershedCommands.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/qt/RecentFileList.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

using namespace watershed_routes;

namespace {

// Drives the watershed window's commands through menus, toolbar buttons, clicks and keys, and
// checks what came of them. A Route joins a name, a Reach that performs the command and returns an
// empty string on success, and an Arm that is called before the command and returns the Check to
// call after it. The fixture opens the sample watershed and builds such routes, and the tests hand
// lists of them to walk. The routes of a list share one window, so their order matters: a row may
// need the state, the run results or the outline that an earlier row left. A test that moves to
// another watershed has to renew view, kept and edit before it builds more routes.
class WatershedWindowRoutes : public WatershedRoutes {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use view and edit
    // without checking them for null.
    void SetUp() override {
        WatershedRoutes::SetUp();
        ASSERT_TRUE(openWatershed("fernhall-creek.prw"));
        // Short runs, within the years the sample climate holds.
        view->getProject()->runOptions().simulationYears = 2;
        // Taken once the watershed is open, so it counts the windows of the starting state. The
        // rows that open a hillslope window compare against this size plus one.
        kept = frame->mdiArea()->subWindowList();
        // The controller belongs to this one view. The band, measure and scale checks read their
        // state from it, so a test that replaces view must fetch it again or it would watch the
        // wrong window.
        edit = WatershedEditController::of(*view);
    }
    CWaterDoc& doc() const { return *view->getDocument(); }
    // The region exists only after the element has been drawn, so a repaint has to come before
    // this call. The result is a plain point: one stored before an element changes its outline
    // does not follow the change. The element must exist, as the lookup is dereferenced directly.
    QPoint on(const char* element) const { return view->findObjectByName(element)->getRegion().boundingRect().center(); }
    // Computed from the current viewport width, because the icon's place depends on it: with a
    // viewport 1000 wide the point is (516, 46).
    QPoint climateIcon() const { return {view->scrollArea()->viewport()->width() / 2 + 16, 46}; }
    // "&File|&Save" becomes the two captions "&File" and "&Save". Ampersands and trailing blanks
    // are kept, so a path has to match the menu captions character for character.
    static QStringList path(const char* p) { return QString::fromLatin1(p).split(QLatin1Char('|')); }
    // The caption path doubles as the route's name, which lets the menu test look up the paths of
    // the menu resource among the names it walked.
    Route item(const char* p, Arm effect) { return {p, menu(path(p)), std::move(effect)}; }
    // The name is built from the tip alone, without the bar. The toolbar test builds the same
    // "toolbar " name from an action's tip to find its route, so the two spellings must stay
    // equal.
    Route tool(const char* tip, Arm effect, const char* bar = "watershedToolBar") {
        return {std::string("toolbar ") + tip, button(bar, QString::fromLatin1(tip)), std::move(effect)};
    }
    // The point is fixed when the list is built, before its first row runs. That suits elements
    // whose outline no earlier row of the list changes.
    Route onMap(const char* what, QPoint at, const char* p, Arm effect) {
        return {std::string(what) + " menu: " + p, context(at, path(p)), std::move(effect)};
    }
    // The point is worked out when the row is reached, which a row needs if an earlier one in the
    // same list has altered the element's outline.
    Route onMapAt(const char* what, std::function<QPoint()> at, const char* p, Arm effect) {
        return {std::string(what) + " menu: " + p, context(std::move(at), path(p)), std::move(effect)};
    }
    // For a bool, a change is a flip in either direction. Listing the same toggle twice therefore
    // tests both directions and puts the setting back for the rows that follow.
    Arm toggles(std::function<bool()> read) { return changes(std::move(read)); }
    // The side panel's menu item is ticked.
    bool paneShown() const {
        // The tick is held by the action and is brought up to date by this call. Without it the
        // check could read the tick from before the command.
        frame->updateCommandStates();
        return frame->action(cmd::LayoutView)->isChecked();
    }
    // The picture is shown and its menu item ticked.
    bool imageTicked() const {
        frame->updateCommandStates();
        const QAction* a = frame->action(watershed_cmd::UseImage);
        // A picture shown with an unticked item counts as false here, just like no picture at all,
        // so a toggle passes only when picture and tick go on and off together.
        return view->hasBackgroundImage() && a->isCheckable() && a->isChecked();
    }
    // No box, no dialog, no change to keep.
    Arm nothing() {
        // The outer part runs before the command. It clears the modified flag, which an earlier
        // row may have left set, and notes how many unexpected dialogs there have been so far, so
        // that older ones are not blamed on this command. The record is not cleared here: an entry
        // already in it makes the check fail.
        return [this]() -> Check {
            doc().setModifiedFlag(false);
            const int unexpected = modals.unexpected();
            return [this, unexpected]() -> std::string {
                return rec.empty() && !doc().isModified() && modals.unexpected() == unexpected ? "" : "something happened";
            };
        };
    }
    // Checks that a command started a band of the wanted kind and place: channel picks the
    // controller's channel or impoundment band, and code is the place the band must carry, such as
    // 3 for "On Top (Center Inlet)".
    Arm band(bool channel, int code) {
        return holds(
            [this, channel, code] {
                // State and code are read before the click below. The click ends the band, so
                // reading afterwards would find none active, and leaving the click out would carry
                // the band into the next row.
                const bool on = channel ? edit->channelBandActive() : edit->impoundmentBandActive();
                const int got = channel ? edit->channelBand().code : edit->impoundmentBand().code;
                // The band ends outside the window, adding nothing.
                click({2900, 2900});
                return on && got == code;
            },
            "no band");
    }
    // The values the tests rely on are 0 for a rectangle, 1 for a polygon and 2 for a point. The
    // name must be that of a hillslope, since the cast is not checked.
    int hillslopeMode(const char* name) const {
        return dynamic_cast<HillslopeObject*>(view->findObjectByName(name))->getViewMode();
    }
    // Returns a copy, so the outline before a command can be compared with the one after it. An
    // added, removed or moved vertex makes the two vectors differ.
    std::vector<QPoint> corners(const char* name) const;
    // The middle of the outline's first side, and a point just inside a corner.
    QPoint onEdge(const char* name) const;
    QPoint onCorner(const char* name, int corner) const;
    // Selects the element with a click, then the Delete key on the map.
    Route::Reach selectThenDelete(QPoint at) {
        // The key goes straight to the map widget, whatever has the focus. The string returned is
        // empty in any case, so whether the deletion was set off shows only in the route's effect.
        return [this, at]() -> std::string {
            click(at);
            qt_testing::keyClick(map(), Qt::Key_Delete);
            return {};
        };
    }
    // The climate list holds the climate the sample uses, and shows it chosen.
    Arm listsTheSamplesClimate() {
        return [this]() -> Check {
            // Shared between the dialog handler and the check, because both run after this
            // function has returned. The starting text stays in place if no dialog comes or it
            // holds no combo box, and then appears in the failure message.
            auto seen = std::make_shared<std::string>("no climate list");
            modals.then([seen](QWidget* w) {
                if (auto* list = w->findChild<QComboBox*>()) *seen = list->currentText().toStdString();
                // Rejecting the dialog leaves without choosing, so the runs later in the list
                // still use the sample's climate.
                qt_testing::ModalDriver::reject(w);
            });
            return [seen]() -> std::string { return *seen == "fernhall_ridge_in" ? "" : "chosen: " + *seen; };
        };
    }
    WatershedEditController* edit = nullptr;
};

std::vector<QPoint> WatershedWindowRoutes::corners(const char* name) const {
    const QPolygon points = dynamic_cast<HillslopeObject*>(view->findObjectByName(name))->polygon().getPoints();
    return {points.begin(), points.end()};
}

QPoint WatershedWindowRoutes::onEdge(const char* name) const {
    const std::vector<QPoint> c = corners(name);
    // With a first side from (100, 100) to (200, 140) this gives (150, 120). The point lies on the
    // line itself, where a vertex can be added, and not inside the area as on() would give.
    return (c[0] + c[1]) / 2;
}

QPoint WatershedWindowRoutes::onCorner(const char* name, int corner) const {
    const QPoint at = corners(name)[static_cast<std::size_t>(corner)];
    const QPoint centre = on(name);
    // Each bracketed difference is the sign of the way to the centre: 1, 0 or -1. A corner at
    // (100, 100) with the centre at (160, 70) gives (101, 99), one pixel inward on both axes,
    // which keeps the click near the corner but off the outline's outermost point.
    return at + QPoint((centre.x() > at.x()) - (centre.x() < at.x()), (centre.y() > at.y()) - (centre.y() < at.y()));
}

}  // namespace

// Walks the menu top to bottom in one session. The rows for result layers, legend data and text
// output stand behind the total run because they need its results, and the pairs for measuring and
// for the toggles depend on being neighbours.
TEST_F(WatershedWindowRoutes, EveryCommandOfTheMainMenuReachesItsEffect) {
    using namespace result_layers;
    // Has to come before the walk, since the Soil Archive Program row expects a program to have
    // been started.
    installExtractor();
    // The grid rows show how rows build on each other: 10 meter turns the grid on, Show Grid turns
    // it off, 1 meter and 25 meter must then be found among the chosen ones, and Remove must leave
    // none. Moving one of them changes what the next starts from.
    const std::vector<Route> routes = {
        item("&File|&Open...", opens("QFileDialog", "Select a project file:")),
        item("&File|&Save", says("Save complete")),
        item("&File|Save &As...", opens("CSaveCheckFileDlg", "Save a TROV Watershed Project")),
        item("&File|Open Watershed Project", opens("QFileDialog", "Select a Watershed Project File:")),
        item("&File|New Watershed Project",
             holds([this] { return frame->mdiArea()->activeSubWindow() != window; }, "no new watershed window")),
        item("&File|Import|Project", opens("QFileDialog", "Select a project zip file:")),
        item("&File|Export|Watershed Project", says("Exporting Project Files")),
        item("&File|&Print...", opens("QPrintDialog")),
        item("&File|Print Pre&view", opens("QPrintPreviewDialog")),
        item("&File|&New", holds([this] { return frame->mdiArea()->activeSubWindow() != window; }, "no new window")),
        item("&Edit|&Undo", nothing()),  // nothing to undo yet; the undo itself has its own test
        item("&View|&Toolbar", toggles([this] { return frame->findChild<QToolBar*>("mainToolBar")->isVisible(); })),
        item("&View|&Toolbar", toggles([this] { return frame->findChild<QToolBar*>("mainToolBar")->isVisible(); })),
        item("&View|&Status Bar", toggles([this] { return frame->statusBar()->isVisible(); })),
        item("&View|&Status Bar", toggles([this] { return frame->statusBar()->isVisible(); })),
        item("&View|&Preferences", opens("COptionProp")),
        item("&View|Watershed Structure", nothing()),
        item("&View|Show Channel Dir", toggles([this] { return view->showsChannelDirection(); })),
        item("&View|Show Hillslope Dir", toggles([this] { return view->showsHillslopeDirection(); })),
        item("&View|Grids|10 meter", holds([this] { return view->gridOptions().shown; }, "no grid")),
        item("&View|Grids|Show Grid", holds([this] { return !view->gridOptions().shown; }, "the grid shows")),
        item("&View|Grids|1 meter", holds([this] { return view->gridOptions().chosen[0]; }, "not 1 m")),
        item("&View|Grids|25 meter", holds([this] { return view->gridOptions().chosen[2]; }, "not 25 m")),
        item("&View|Grids|Remove", holds([this] { return !view->gridOptions().anyChosen(); }, "a grid is left")),
        item("&Options|Zoom In", changes([this] { return view->getZoom(); })),
        item("&Options|Zoom Out", changes([this] { return view->getZoom(); })),
        item("&Options|Element IDs", holds([this] { return view->getLabelKind() == 1; }, "no IDs")),
        item("&Options|Hillslope Areas", holds([this] { return view->getLabelKind() == 6; }, "no areas")),
        item("&Options|Element Names", holds([this] { return view->getLabelKind() == 2; }, "no names")),
        item("&Options|Show Channel Dir", toggles([this] { return view->showsChannelDirection(); })),
        item("&Options|Show Hillslope Dir", toggles([this] { return view->showsHillslopeDirection(); })),
        item("&Options|Hillslope Views|As Polygons", holds([this] { return view->hillslopeViewMode() == 1; }, "")),
        item("&Options|Hillslope Views|As Points", holds([this] { return view->hillslopeViewMode() == 2; }, "")),
        item("&Options|Hillslope Views|As Rectangles", holds([this] { return view->hillslopeViewMode() == 0; }, "")),
        item("&Options|Management Layer", changes([this] { return view->getLayerMode(); })),
        item("&Options|Soil Layer", changes([this] { return view->getLayerMode(); })),
        item("&Options|Use Metric Units", toggles([this] { return view->isMetric(); })),
        item("&Options|Use Metric Units", toggles([this] { return view->isMetric(); })),
        item("&Options|Layout View", toggles([this] { return paneShown(); })),
        item("&Options|Layout View", toggles([this] { return paneShown(); })),
        item("&Tools|Run TROV (Total Watershed)", holds([this] { return view->summaryWindow() != nullptr; }, "no summary")),
        // With results: the result layers, the legend data and the text output.
        item("&Options|Erosion Output Layer", changes([this] { return view->getLayerMode(); })),
        item("&Options|Result Legend|Soil Loss", holds([this] { return view->isResultLayerOn(SoilLoss); }, "off")),
        item("&Options|Result Legend|Sediment", holds([this] { return view->isResultLayerOn(Sediment); }, "off")),
        item("&Options|Result Legend|Runoff", holds([this] { return view->isResultLayerOn(Runoff); }, "off")),
        item("&Options|Legend Data", changes([this] { return view->getLabelKind(); })),
        item("&Tools|Run TROV (Channels Only)", says("Partial TROV Channel Simulation")),
        item("&Tools|TROV Run Options", opens("CRunShedOptions")),
        item("&Tools|TROV Text Output", opens("COutlistDlg")),
        item("&Tools|Measure Distances", holds([this] { return edit->measureMode(); }, "not measuring")),
        item("&Tools|Measure Distances", holds([this] { return !edit->measureMode(); }, "still measuring")),
        item("&Tools|Scale Map",
             both(says("Set Distance Scale"), holds([this] { return edit->scaleFirstPending(); }, "no first point"))),
        item("&Tools|Set Direction", opens("CCompass")),
        item("&Tools|Show Task Selector", opens("CStartScreen")),
        item("&Tools|Return Period Analysis", says("No Data to Display")),
        item("&Tools|Change Background|Use Image", toggles([this] { return imageTicked(); })),
        item("&Tools|Change Background|Use Image", toggles([this] { return imageTicked(); })),
        item("&Tools|Change Background|Color", opens("QColorDialog")),
        item("&Tools|Change Background|Import Image", opens("QFileDialog", "Import Background")),
        item("&Tools|Soil Archive Program", holds([this] { return started(); }, "the extractor did not start")),
        item("&Tools|Hillslope Model Wizard", opens("CProjWizard")),
        item("&Tools|Database Maintenance|Rename/Delete/Edit Entries", says("Warning")),
        item("&Tools|External Programs|Water Balance", says("Water Balance")),
        item("&Window|&Cascade", changes([this] { return window->geometry(); })),
        item("&Window|&Tile", changes([this] { return window->geometry(); })),
        item("&Window|Ne&xt Window", changes([this] { return frame->mdiArea()->activeSubWindow(); })),
        item("&Window|Pre&vious Window", changes([this] { return frame->mdiArea()->activeSubWindow(); })),
        item("&Help|&Help Topics", holds([this] { return !opened.empty() && opened.back().ends_with("index.html"); },
                                         "no help page")),
        item("&Help|Download TROV Data",
             holds([this] { return !opened.empty() && opened.back().ends_with("/updates/"); }, "no download page")),
        item("&Help|&About TROV...", opens("CAboutDlg")),
    };
    walk(routes);

    // Every entry of the menu has its route above.
    std::set<std::string> walked;
    // A set, because some commands are walked twice and count once here.
    for (const Route& r : routes) walked.insert(r.where);
    for (const MenuEntry& e : menuResource(res::WatershedDocument)) {
        // Entries with id 0 are passed over. The recent files, the window list and Exit are
        // reached separately below, the first two because their captions are known only while the
        // program runs.
        if (e.id == 0 || e.id == cmd::FileMru1 || e.id == cmd::WindowList || e.id == cmd::AppExit) continue;
        // The resource path can carry a shortcut after a tab, which the route names leave out:
        // "&File|&Save" followed by a tab and "Ctrl+S" is cut to "&File|&Save".
        const std::string p = QString::fromLatin1(e.path).section(QLatin1Char('\t'), 0, 0).toStdString();
        // A missing route does not stop the loop, so one run names all the entries that lack one.
        EXPECT_TRUE(walked.count(p)) << p << " has no route";
    }

    // The recent files and the open windows by their entries, and Exit last.
    const QString file = "&1 " + QString::fromStdString(app->recentFiles().files().front());
    // The first window in the list is taken because the row below expects the active window to
    // change. It would fail if this window were already the active one.
    const QString first = "&1 " + frame->mdiArea()->subWindowList().front()->windowTitle();
    walk({
        {"a recent file", menu({"&File", file}), holds([this] { return rec.empty(); }, "the file did not open")},
        {"a window of the list", menu({"&Window", first}),
         changes([this] { return frame->mdiArea()->activeSubWindow(); })},
    });
    // Exit hides the frame, so no later step could reach a menu. It is called directly and must
    // return an empty string, which means the entry was found and chosen.
    ASSERT_EQ(menu({"&File", "E&xit"})(), "");
    EXPECT_FALSE(frame->isVisible());
}

// Again one session in a fixed order: Clear Layers follows the two rows that turn a layer on, and
// the result buttons follow the run. Unlike the menu, which has an item for each view, the Polygon
// mode button is pressed twice and must go to mode 1 and back to 0.
TEST_F(WatershedWindowRoutes, EveryButtonOfTheToolbarsReachesItsEffect) {
    using namespace result_layers;
    const std::vector<Route> routes = {
        tool("Layout View", toggles([this] { return paneShown(); })),
        tool("Zoom In", changes([this] { return view->getZoom(); })),
        tool("Zoom Out", changes([this] { return view->getZoom(); })),
        tool("Measure Distances", holds([this] { return edit->measureMode(); }, "not measuring")),
        tool("Measure Distances", holds([this] { return !edit->measureMode(); }, "still measuring")),
        tool("Show Grid", toggles([this] { return view->gridOptions().shown; })),
        tool("Polygon mode", holds([this] { return view->hillslopeViewMode() == 1; }, "no polygons")),
        tool("Polygon mode", holds([this] { return view->hillslopeViewMode() == 0; }, "still polygons")),
        tool("Management Layer", changes([this] { return view->getLayerMode(); })),
        tool("Soil Layer", changes([this] { return view->getLayerMode(); })),
        tool("Clear Layers", holds([this] { return view->getLayerMode() == 0; }, "a layer is left")),
        tool("TROV Run Options", opens("CRunShedOptions")),
        tool("Change Climate", listsTheSamplesClimate()),
        tool("Run TROV (Total Watershed)", holds([this] { return view->summaryWindow() != nullptr; }, "no summary")),
        tool("Erosion Output Layer", changes([this] { return view->getLayerMode(); })),
        tool("Soil Loss", holds([this] { return view->isResultLayerOn(SoilLoss); }, "off")),
        tool("Sediment", holds([this] { return view->isResultLayerOn(Sediment); }, "off")),
        tool("Runoff", holds([this] { return view->isResultLayerOn(Runoff); }, "off")),
        tool("TROV Text Output", opens("COutlistDlg")),
        // The main toolbar's buttons that serve a watershed.
        tool("Save", says("Save complete"), "mainToolBar"),
        tool("Use Metric Units", toggles([this] { return view->isMetric(); }), "mainToolBar"),
        tool("Print", opens("QPrintDialog"), "mainToolBar"),
    };
    walk(routes);
    // Every button of the watershed toolbar has its route above.
    std::set<std::string> walked;
    for (const Route& r : routes) walked.insert(r.where);
    // Only the watershed toolbar is checked for completeness. The main toolbar's rows are a
    // selection, and a button of that bar without a route is not reported.
    for (const int id : toolbarResource(res::WatershedDocument))
        if (id != 0) {
            // The tip is read from the live action, so a changed tip makes the route both
            // unreachable by its old name and missing here.
            const std::string where = "toolbar " + frame->action(id)->toolTip().toStdString();
            EXPECT_TRUE(walked.count(where)) << where << " has no route";
        }
}

TEST_F(WatershedWindowRoutes, EveryItemOfTheMapsMenusAndEveryDoubleClickReachesItsEffect) {
    // Fixed spots in the sample's drawing: two on the channels C1 and C2, and one where no element
    // lies. They hold only for this layout at the starting zoom, which is why Undo Zoom comes
    // directly after the Zoom In row.
    const QPoint c1(310, 350), c2(420, 200), empty(150, 560);
    // Both centres are taken before the first row runs. The vertex rows and View As Rect look up
    // their points on reaching them instead, because the rows before them have changed H1's
    // outline.
    const QPoint h1 = on("H1"), i1 = on("I1");
    // Finds the channel again on each call, so it gives the length at that moment and not the one
    // at the start of the test.
    const auto length = [this](const char* name) { return view->findObjectByName(name)->getChannel()->length(); };
    // The Delete rows check that the question names the element. H1, C1 and I1 are used again
    // further down, so deleting H1 and I1 must not go through here. Both rows that open a
    // hillslope window expect exactly one window more than at the start, so no extra window may
    // still be open when the second is reached.
    walk({
        onMap("climate", climateIcon(), "View/Edit", opens("CClidlg")),
        onMap("climate", climateIcon(), "Import", says("Select a climate file:")),
        onMap("hillslope", h1, "Import Hillslope", says("Import Hillslope")),
        onMap("hillslope", h1, "View/Edit",
              holds([this] { return frame->mdiArea()->subWindowList().size() == kept.size() + 1; }, "no window")),
        onMap("hillslope", h1, "Delete", says("H1")),
        onMap("hillslope", h1, "Change Length", opens("CSectLenDlg", "Change Hillslope Length")),
        onMap("hillslope", h1, "Change Width", opens("CSectLenDlg", "Change Hillslope Width")),
        onMap("hillslope", h1, "View As Polygon", holds([this] { return hillslopeMode("H1") == 1; }, "")),
        onMapAt("hillslope", [this] { return onEdge("H1"); }, "View As Polygon|Add Vertex",
                changes([this] { return corners("H1"); })),
        onMapAt("hillslope", [this] { return onCorner("H1", 1); }, "View As Polygon|Deletet Vertex",
                changes([this] { return corners("H1"); })),
        onMap("hillslope", h1, "View As Point", holds([this] { return hillslopeMode("H1") == 2; }, "not a point")),
        onMapAt("hillslope", [this] { return on("H1"); }, "View As Rect",
                holds([this] { return hillslopeMode("H1") == 0; }, "")),
        onMap("channel", c1, "Import Channel", opens("CImpoundListDlg")),
        onMap("channel", c1, "Import Soil", says("Select a soil file:")),
        onMap("channel", c1, "Import Slope", says("Select a slope file:")),
        onMap("channel", c1, "View/Edit", opens("CChanEditor")),
        onMap("channel", c2, "Delete", says("C2")),
        onMap("channel", c1, "Change Length", opens("CSectLenDlg", "Change Channel Length")),
        onMap("channel", c1, "Change Width", opens("CSectLenDlg", "Change Channel Width")),
        onMap("channel", c1, "Add Hillslope|On Downstream Left", opens("CHillNew")),
        onMap("channel", c1, "Add Channel|On Top (Center Inlet)", band(true, 3)),
        onMap("channel", c1, "Add Channel|On Top (Left Inlet)", band(true, 2)),
        onMap("channel", c1, "Add Channel|On Bottom (Outlet)", band(true, 8)),
        onMap("channel", c1, "Add Impoundment|On Downstream Left", band(false, 2)),
        onMap("channel", c1, "Add Impoundment|On Bottom (Outlet)", band(false, 8)),
        onMap("impoundment", i1, "Import Impoundment", opens("CImpoundListDlg")),
        onMap("impoundment", i1, "View/Edit", opens("CImpoundDlg")),
        onMap("impoundment", i1, "Delete", says("I1")),
        onMap("the empty map", empty, "Show Channel Dir", toggles([this] { return view->showsChannelDirection(); })),
        onMap("the empty map", empty, "Show Hillslope Dir", toggles([this] { return view->showsHillslopeDirection(); })),
        onMap("the empty map", empty, "Grids|1 meter", holds([this] { return view->gridOptions().chosen[0]; }, "")),
        onMap("the empty map", empty, "Grids|10 meter", holds([this] { return view->gridOptions().chosen[1]; }, "")),
        onMap("the empty map", empty, "Grids|25 meter", holds([this] { return view->gridOptions().chosen[2]; }, "")),
        onMap("the empty map", empty, "Grids|Remove", holds([this] { return !view->gridOptions().anyChosen(); }, "")),
        {"Options > Zoom In, then the empty map's Undo Zoom", menu({"&Options", "Zoom In"}),
         changes([this] { return view->getZoom(); })},
        onMap("the empty map", empty, "Undo Zoom", holds([this] { return view->getZoom() == 1.0f; }, "zoomed")),
        // Double clicks and keys on the map.
        {"double click on the climate", doubleClick(climateIcon()), opens("CClidlg")},
        {"double click on the compass", doubleClick(map_decorations::kCompassCentre), opens("CCompass")},
        {"double click on a hillslope", doubleClick(h1),
         holds([this] { return frame->mdiArea()->subWindowList().size() == kept.size() + 1; }, "no window")},
        {"double click on a channel", doubleClick(c1), opens("CChanEditor")},
        {"Delete on a hillslope", selectThenDelete(h1), says("H1")},
    });
    // The length and width dialogs were opened above but nothing was accepted in them, so C1 must
    // still have the length it has in the sample.
    EXPECT_DOUBLE_EQ(length("C1"), 200.0);
}


// Runs the same change twice, undone once from the menu and once by the key. The second pass
// starts from 200 again only because the first undo restored it.
TEST_F(WatershedWindowRoutes, ChangeLengthIsUndoneByEditUndoAndByCtrlZ) {
    const QPoint c1(310, 350);
    // Held by reference, so the readings below show the channel as it stands after each change and
    // undo.
    const WsChannel& channel = *view->findObjectByName("C1")->getChannel();
    for (const auto& undo : {menu(path("&Edit|&Undo")), key(Qt::Key_Z, Qt::ControlModifier)}) {
        // Answers and dialog handlers are queued before the command, because the dialogs run
        // inside it and control returns only when they have closed. The handlers are used in the
        // order they were added: first the length dialog, then the question about the hillslope.
        rec.answerYesNo(true);  // to keep the new length
        modals.then([](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            dialog->lengthEdit()->setText("150");
            dialog->accept();
        });
        // Whether the hillslope beside it follows: no.
        modals.then(qt_testing::ModalDriver::reject);
        // The first call builds the route's Reach and the trailing parentheses carry it out. The
        // same holds for undo() below, which can therefore be used as a ready-made action.
        ASSERT_EQ(context(c1, {"Change Length"})(), "");
        // The first pair of parentheses arms the effect and the second checks it. Both come after
        // the command here, so this looks at what the record already holds.
        EXPECT_EQ(says("Keep Setting?")()(), "");
        // Typed in the unit the window shows.
        ASSERT_NEAR(channel.length(), view->isMetric() ? 150.0f : 45.72f, 0.01f);
        // The length change has marked the document. With the flag cleared, finding it set further
        // down shows that the undo marks the document by itself.
        doc().setModifiedFlag(false);
        ASSERT_EQ(undo(), "");
        EXPECT_NEAR(channel.length(), 200.0f, 0.01f);
        EXPECT_TRUE(doc().isModified());
        // Only the last change is undone, once.
        rec.clear();
        // The first undo set the flag, so it is cleared once more. If it stays clear, the second
        // undo found nothing to take back.
        doc().setModifiedFlag(false);
        ASSERT_EQ(undo(), "");
        EXPECT_FALSE(doc().isModified());
    }
}

// On a new watershed every place is free: the adding items the sample fills.
TEST_F(WatershedWindowRoutes, ANewWatershedOffersEveryAddingItemAndEachReachesItsEffect) {
    ASSERT_EQ(menu(path("&File|New Watershed Project"))(), "");
    // Searched within the active window, so the new watershed's window must have become the active
    // one; the sample's window is still open beside it.
    auto* fresh = frame->mdiArea()->activeSubWindow()->findChild<CWaterView*>();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->objects().empty());
    // click, mouse, context and map all work through view, so it has to point at the new window
    // before the first click, or the clicks would land on the sample's map.
    view = fresh;
    window = frame->mdiArea()->activeSubWindow();
    window->showMaximized();
    QCoreApplication::processEvents();
    kept = frame->mdiArea()->subWindowList();
    // The controller from SetUp belongs to the sample's view and would report no band or pending
    // point for this one.
    edit = WatershedEditController::of(*view);
    const QPoint empty(500, 300);
    const auto pending = [this](bool channel) {
        return holds(
            [this, channel] {
                // Read before the clicks, since the first click uses up the pending state. The
                // second ends the band, so the next row starts with no adding under way, and the
                // list of objects must still be empty.
                const bool on = channel ? edit->addChannelPending() : edit->addImpoundmentPending();
                click({500, 300});
                click({2900, 2900});  // outside the window: the band ends, nothing is added
                return on && view->objects().empty();
            },
            "no first point pending");
    };
    walk({
        onMap("the empty map", empty, "Add Impoundment", pending(false)),
        onMap("the empty map", empty, "Add Channel", pending(true)),
    });
    // The outlet impoundment, from (300, 500) up to (300, 440).
    ASSERT_EQ(context(empty, {"Add Impoundment"})(), "");
    // The question comes up inside the second click, so its answer has to be waiting before it.
    // The two clicks are the ends of the impoundment: the first fixes (300, 500), the second
    // completes it at (300, 440).
    rec.answerYesNo(true);  // "Add impoundment here?"
    click({300, 500});
    click({300, 440});
    ASSERT_EQ(view->objects().size(), 1u);
    // Searches from the newest entry back, since entries of other kinds may follow the question.
    // It gives "caption: text", or an empty string if nothing was asked, which then fails the
    // comparison.
    const auto lastQuestion = [this] {
        for (auto e = rec.entries().rbegin(); e != rec.entries().rend(); ++e)
            if (e->kind == trov::RecordingReporter::Kind::Question) return e->caption + ": " + e->text;
        return std::string();
    };
    EXPECT_EQ(lastQuestion(), "Add Impoundment: Add impoundment here?");
    map()->repaint();
    // Read after the repaint, because a newly added element gets its region when it is drawn.
    const QPoint i1 = on("I1");
    // These rows start bands on I1 but complete none, so its places are still free when the real
    // channel is added afterwards.
    walk({
        onMap("impoundment", i1, "Add Hillslope", opens("CHillNew")),
        onMap("impoundment", i1, "Add Channel|On Top (Center Inlet)", band(true, 3)),
        onMap("impoundment", i1, "Add Channel|On Top (Left Inlet)", band(true, 2)),
        onMap("impoundment", i1, "Add Channel|On Top (Right Inlet)", band(true, 1)),
        onMap("impoundment", i1, "Add Channel|On Bottom (Outlet)", band(true, 8)),
        onMap("impoundment", i1, "Change Height", nothing()),
        onMap("impoundment", i1, "Change Base", nothing()),
        onMap("the empty map", empty, "Add Hillslope", nothing()),
    });
    // A channel on its top, up to (300, 250).
    ASSERT_EQ(context(i1, {"Add Channel", "On Top (Center Inlet)"})(), "");
    rec.answerYesNo(true);  // "Add channel here?"
    // The editor opens by itself once the channel is added. Rejecting it closes the editor but
    // keeps the channel, as the count of two objects below confirms.
    modals.then(qt_testing::ModalDriver::reject);  // the new channel's editor
    // One click is enough here: the band already starts at the impoundment's top, so only the far
    // end is missing.
    click({300, 250});
    ASSERT_EQ(view->objects().size(), 2u);
    EXPECT_EQ(lastQuestion(), "Add Channel: Add channel here?");
    map()->repaint();
    const QPoint c1 = on("C1");
    // The blank at the end of "On Downstream Right " and "On Top " is part of the caption and must
    // stay, because the path is compared as written.
    walk({
        onMap("channel", c1, "Add Hillslope|On Top", opens("CHillNew")),
        onMap("channel", c1, "Add Hillslope|On Downstream Right", opens("CHillNew")),
        onMap("channel", c1, "Add Impoundment|On Downstream Right ", band(false, 1)),
        onMap("channel", c1, "Add Channel|On Top (Right Inlet)", band(true, 1)),
        onMap("channel", c1, "Add Impoundment|On Top ", band(false, 3)),
    });
}

// The center pivot's menu.
TEST_F(WatershedWindowRoutes, ThePivotsMenuReachesItsEffects) {
    // openWatershed replaces view and window itself; kept and edit still refer to the first
    // watershed until they are renewed below.
    ASSERT_TRUE(openWatershed("kestrel-farm.prw"));
    kept = frame->mdiArea()->subWindowList();
    edit = WatershedEditController::of(*view);
    MapObject* pivot = nullptr;
    // Picks the object by its type code, so the test does not depend on the pivot's name. With
    // several of them the last one would be used.
    for (const auto& o : view->objects())
        if (o->getTypeCode() == 'p') pivot = o.get();
    ASSERT_TRUE(pivot);
    // A point of the circle that no field covers.
    const QRect box = pivot->getRegion().boundingRect();
    // A null point, (0, 0), means that nothing has been found yet. Both loops test it, so the
    // search ends at the first free point.
    QPoint at;
    // Goes column by column from the left edge of the bounding box. QRect's right and bottom are
    // the last pixels inside it, hence the comparison with <=.
    for (int x = box.left(); x <= box.right() && at.isNull(); ++x)
        for (int y = box.top(); y <= box.bottom() && at.isNull(); ++y) {
            // The box also covers corners outside the circle, so the point must lie in the pivot's
            // own region. It must lie in no other object's region either, because a click there
            // could bring up that object's menu instead.
            bool free = pivot->getRegion().contains(QPoint(x, y));
            for (const auto& o : view->objects())
                if (o.get() != pivot && o->getRegion().contains(QPoint(x, y))) free = false;
            if (free) at = QPoint(x, y);
        }
    ASSERT_FALSE(at.isNull());
    // Delete is expected to do nothing, and the last row depends on that, as it clicks the pivot
    // again at the same point.
    walk({
        onMap("center pivot", at, "View/Edit", nothing()),
        onMap("center pivot", at, "Change Size", opens("CSectLenDlg", "Change Pivot Radius")),
        onMap("center pivot", at, "Delete", nothing()),
        onMap("center pivot", at, "Add Hillslope", nothing()),
    });
}

// With TROV_GRAB_DIR set: the frame with the watershed window, its Edit menu and the background submenu.
TEST_F(WatershedWindowRoutes, Look) {
    // The size is set before the grab so that the picture does not depend on the size the frame
    // opened with. Nothing in this test judges the pictures; it fails only if a menu cannot be
    // found.
    frame->resize(1200, 800);
    desktop_testing::grabToDir(*frame, "watershed-frame");
    for (const QStringList& p : {QStringList{"&Edit"}, QStringList{"&Tools", "Change Background"}}) {
        QAction* a = entry(p);
        ASSERT_TRUE(a && a->menu()) << p.join("|").toStdString();
        // The menu is drawn without having been popped up by a click, so it is first given the
        // size its entries need.
        a->menu()->adjustSize();
        desktop_testing::grabToDir(*a->menu(), "watershed-menu-" + p.back().toStdString());
        a->menu()->hide();
    }
}

// Import Hillslope from the hillslope's menu onto its open window with unsaved edits: the
// window's own question comes, and Cancel keeps the window, its project and its edits.
TEST_F(WatershedWindowRoutes, ImportHillslopeOntoAWindowWithEditsAsksAndCancelKeepsThem) {
    // Opens the hillslope's window by the same route a user takes, then lets pending events run
    // before the window is looked up.
    ASSERT_EQ(context(on("H1"), path("View/Edit"))(), "");
    QCoreApplication::processEvents();
    WsHillslope& element = *view->getProject()->findHillslope("H1");
    CHollinView* hillslope = nullptr;
    ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element), &hillslope));
    // The pointers to the view and its project are kept for comparison at the end: finding the
    // same ones again shows that the window was neither reopened nor given another project.
    project* edited = hillslope->getProject();
    edited->setSimulationYears(7);
    // Marks the window's document as changed, which is what makes it ask before it gives up its
    // project. The 7 years set above are the edit whose survival is tested.
    hillslope->GetDocument()->setModifiedFlag(true);
    // Opening the hillslope made its window the active one, so the watershed has to be brought
    // back before its map is used.
    frame->mdiArea()->setActiveSubWindow(window);
    doc().setModifiedFlag(false);
    const std::string label = element.fileLabel();

    rec.clear();
    // The file is chosen in advance, so the import gets past its file question and reaches the
    // open window.
    rec.answerFile("concave-three-soils.prj");
    std::vector<std::string> asked;
    // The text is stored before the button is pressed, since the box closes on Cancel. Comparing
    // the whole vector later also catches the case where no box came and it stayed empty.
    modals.then([&asked](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        asked.push_back(box->text().toStdString());
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(context(on("H1"), path("Import Hillslope"))(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to TROV project?"});
    EXPECT_TRUE(modals.idle());
    EXPECT_TRUE(rec.errors().empty());
    CHollinView* now = nullptr;
    // Looked up by the element's current path, so this would also fail if the cancelled import had
    // already pointed the element at another file.
    ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element), &now));
    EXPECT_EQ(now, hillslope);
    EXPECT_EQ(now->getProject(), edited);
    EXPECT_EQ(edited->simulationYears(), 7);
    EXPECT_TRUE(now->GetDocument()->isModified());
    EXPECT_EQ(element.fileLabel(), label);
    EXPECT_FALSE(doc().isModified());
}

// File > Print... to a printer that cannot print says so; Cancel in the dialog says nothing.
TEST_F(WatershedWindowRoutes, AFailedPrintFromTheFileMenuIsTold) {
    print_testing::ScriptedPrintChooser chooser;
    const testing_support::TempDir dir;
    // The folder inside the temporary directory is not created, so the print file cannot be opened
    // and printing fails after the dialog was accepted.
    chooser.answerOk(QString::fromStdString((dir.path() / "no-such-folder" / "print.pdf").string()));
    rec.clear();
    EXPECT_EQ(menu(path("&File|&Print..."))(), "");
    QCoreApplication::processEvents();
    // Shows that the chooser was really asked once, so the error below comes from printing and not
    // from a command that stopped earlier.
    EXPECT_EQ(chooser.dialogs(), 1);
    const std::string text = "Could not print \"" + view->documentTitle().toStdString() +
                             "\".\nThe printer could not start the document or failed while printing.";
    EXPECT_TRUE(rec.hasError("Print", text)) << (rec.empty() ? std::string() : rec.entries().back().text);
    // One entry in all: the failure is told once, and no second message goes with it.
    EXPECT_EQ(rec.entries().size(), 1u);
    rec.clear();
    // The record was cleared just before, so the error of the first attempt cannot be taken for a
    // message about the cancelled one.
    chooser.answerCancel();
    EXPECT_EQ(menu(path("&File|&Print..."))(), "");
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec.empty());
}
