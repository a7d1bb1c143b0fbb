// Every command of the hillslope window reached where a user reaches it: the
// main menu with the hillslope window active, the main toolbar and the
// window's own buttons, the drawing's right-click menus over the climate, the
// slope and each kind of section, double clicks and keys on the drawing; each
// reaches what it does (a dialog, a box, a mode, a change made).

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>

#include <set>

#include "tests/desktop/common/ExportAgainChecks.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/profile/ProfileEditState.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/editing/SectionClipboard.h"
#include "desktop/shell/MainMenus.h"
#include "desktop/shell/ShellRoutesSupport.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/Document.h"
#include "platform/qt/RecentFileList.h"

using namespace shell_routes;
using hillslope_tables::SegmentKind;

namespace {

// Opens a hillslope project in a maximized window and builds the routes that the tests walk. A
// Route has a name, a Reach that makes the user's gesture and returns an empty string or the
// reason it failed, and an Arm. The Arm records the state before the gesture and returns a Check,
// which compares afterwards and again answers with an empty string or a reason.
class HillslopeWindowRoutes : public ShellRoutes {
protected:
    // The section clipboard and the external tools are shared instances that outlive a test, so
    // they are emptied here and again in TearDown; a section copied in one test would otherwise
    // still be there in the next.
    void SetUp() override {
        ShellRoutes::SetUp();
        SectionClipboard::instance().clear();
        ExternalTools::instance().reset();
        trov::qt::Document* doc =
            app->OpenDocumentFile((install / "data" / "projects" / "concave-three-soils.prj").string());
        // A document that did not open, or one with another kind of view, leaves view null. The
        // fatal assertion in SetUp then keeps the test body from running, so the routes use view
        // without checking it.
        view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
        ASSERT_TRUE(view);
        window = frame->mdiArea()->activeSubWindow();
        // Maximized before the repaint, so that the hit regions belong to the window's final size.
        window->showMaximized();
        QCoreApplication::processEvents();
        view->repaint();  // the bands' hit regions come from their draw
        kept = frame->mdiArea()->subWindowList();
        // Short runs, within the years the sample climate holds.
        prj().setSimulationYears(2);
    }
    void TearDown() override {
        // An open project set window is closed before the shell it belongs to is taken down.
        if (projDlg* set = projDlg::current()) set->closeWindow();
        SectionClipboard::instance().clear();
        ExternalTools::instance().reset();
        ShellRoutes::TearDown();
    }
    void walk(const std::vector<Route>& routes) {
        // Two hooks go with the routes. The first empties the recorded boxes, so that a check is
        // not met by those of an earlier route. The second closes a project set window, settles
        // the shell and repaints, which brings the hit regions up to date for the next search on
        // the drawing.
        route_table::walk(routes, [this] { rec.clear(); },
                          [this] {
                              if (projDlg* set = projDlg::current()) set->closeWindow();
                              settle();
                              view->repaint();
                          });
    }

    project& prj() const { return *view->getProject(); }
    // The menu path doubles as the route's name; the completeness check in the main menu test
    // relies on that.
    Route item(const char* p, Arm effect) { return {p, menu(route_table::path(p)), std::move(effect)}; }
    Route tool(const QString& tip, Arm effect) {
        return {"toolbar " + tip.toStdString(), button("mainToolBar", tip), std::move(effect)};
    }
    // The button is found by the tooltip of the id's action, so action and toolbar button must
    // show the same one.
    Route tool(int id, Arm effect) { return tool(frame->action(id)->toolTip(), std::move(effect)); }
    // A button of the window's form, found by its control when it is pressed.
    Route formButton(int control, const char* caption, Arm effect) {
        return {std::string("button ") + caption,
                [this, control]() -> std::string {
                    auto* b = window->findChild<QAbstractButton*>(res::controlName(control));
                    if (!b) return "no button";
                    // The press goes by the text the button shows at that moment; caption just
                    // names the route in messages.
                    return route_table::press(window, b->text())();
                },
                std::move(effect)};
    }

    // ---- places on the drawing ----
    QPoint inBand(bool soil, std::size_t i) const {
        // The index is used as it is, so i must name a band that the last draw produced.
        const ProfileResult& r = view->profileResult();
        const ProfileBand& band = (soil ? r.soilBands : r.managementBands)[i];
        const QRect box = band.region.boundingRect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // Scans down a line one third into the band's box, because a band need not fill its
            // bounding box. A box starting at x 100 with a width of 300 is searched at x 200. The
            // first point inside is moved 2 pixels down, away from the edge. Without a hit the
            // result is the point (0, 0).
            const QPoint at(box.left() + box.width() / 3, y);
            if (band.region.containsPoint(at, Qt::OddEvenFill)) return at + QPoint(0, 2);
        }
        return {};
    }
    // A point of the slope band where the pointer rests on the slope.
    QPoint onSlope() {
        // Lying inside the region does not settle it: the pointer is moved to the point and the
        // view's own hover state decides, as it would for a user. The search therefore leaves the
        // pointer on the point it returns.
        const QPolygon& region = view->profileResult().slopeRegion;
        const QRect box = region.boundingRect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QPoint at(box.center().x(), y);
            if (!region.containsPoint(at, Qt::OddEvenFill)) continue;
            move(at);
            if (view->editState().hovered == ProfileItem::Slope) return at;
        }
        return {};
    }
    // The climate icon: the first point along its row where the pointer rests on it.
    QPoint onClimate() {
        // Goes along y = 30 in steps of 4 pixels, so the icon must cross that row and be at least
        // 4 pixels wide there to be found for certain.
        for (int x = 0; x < view->width(); x += 4) {
            move({x, 30});
            if (view->editState().hovered == ProfileItem::Climate) return {x, 30};
        }
        return {};
    }
    // A point near the corner that the routes take as free of items; the pointer is parked here
    // between a selection and a command.
    QPoint onNothing() const { return {4, 4}; }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::NoButton) {
        // Qt reports the buttons still down: the pressed one for a press or a double click, none
        // after a release or in a plain move.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : b;
        QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), b, held, Qt::NoModifier);
        // sendEvent delivers at once, so the view has handled the event when this returns.
        QApplication::sendEvent(view, &e);
    }
    void move(QPoint at) { mouse(QEvent::MouseMove, at); }
    void click(QPoint at) {
        // The move comes first, so that the view's hover state matches the point about to be
        // pressed.
        move(at);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        // Redrawn at once, so that the next search works on regions that reflect the new
        // selection.
        view->repaint();
    }

    // ---- where a user reaches a command on the drawing ----
    // The item at the end of the caption path in the menu of a right click at the point, the
    // pointer moved over the drawing, then into the menu and onto the item.
    Route::Reach context(std::function<QPoint()> where, const QStringList& path) {
        // where() is called when the route is walked and not when the list is built, so the point
        // fits the drawing as earlier routes left it.
        return [this, where, path]() -> std::string {
            return route_table::pointInContextMenu(view, where(), path);
        };
    }
    Route onDrawing(const char* what, std::function<QPoint()> where, const char* p, Arm effect) {
        return {std::string(what) + " menu: " + p, context(std::move(where), route_table::path(p)), std::move(effect)};
    }
    Route::Reach doubleClick(std::function<QPoint()> where) {
        return [this, where]() -> std::string {
            const QPoint at = where();
            click(at);
            // Qt's order for a double click is press, release, double click, release; click() has
            // supplied the first pair.
            mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
            return {};
        };
    }
    // A click selects what is under the pointer, then the key goes to the window.
    Route::Reach selectThen(std::function<QPoint()> where, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, where, k, modifiers]() -> std::string {
            click(where());
            // With the pointer off the items, the key has to act on the selection and cannot pass
            // by acting on whatever is hovered.
            move(onNothing());
            // Focus is set explicitly, so the key does not depend on what the click did to it.
            view->setFocus();
            return key(k, modifiers)();
        };
    }
    // A click selects what is under the pointer, then the menu entry.
    Route::Reach selectThenMenu(std::function<QPoint()> where, const char* p) {
        return [this, where, p]() -> std::string {
            click(where());
            move(onNothing());
            return menu(route_table::path(p))();
        };
    }

    // ---- what a command does ----
    Arm toggles(std::function<bool()> read) { return changes(std::move(read)); }
    Arm clipboardHolds(SegmentKind kind, bool cut) {
        // Kind and cut flag must both match. An empty clipboard fails the check before its section
        // would be read.
        return holds(
            [kind, cut] {
                const auto held = SectionClipboard::instance().peek();
                return held && held->kind == kind && SectionClipboard::instance().holdsCut() == cut;
            },
            "the clipboard holds no such section");
    }
    // No box, no dialog, no change to keep.
    Arm nothing() {
        return [this]() -> Check {
            // The modified flag and the number of unexpected dialogs are compared with their
            // values before the command. The reporter must simply be empty, which works because
            // walk clears it.
            const int unexpected = modals.unexpected();
            const bool modified = view->isViewModified();
            return [this, unexpected, modified]() -> std::string {
                return rec.empty() && view->isViewModified() == modified && modals.unexpected() == unexpected
                           ? ""
                           : "something happened";
            };
        };
    }
    // A change of the count in either direction passes: Insert Break raises it, Cut lowers it.
    Arm soils() { return changes([this] { return prj().soilSectionCount(); }); }
    Arm managements() { return changes([this] { return prj().managementSectionCount(); }); }
    Arm newWindow() {
        // Compared with the window opened in SetUp, so that window has to be the active one before
        // the command for the check to mean something.
        return holds([this] { return frame->mdiArea()->activeSubWindow() != window; }, "no new window");
    }
    // A page given to the desktop whose address ends so.
    Arm page(std::string ending = {}) {
        return [this, ending]() -> Check {
            // Counting first keeps a page opened by an earlier route from passing. With the
            // default ending a new page of whatever address will do, because a string always ends
            // with the empty string.
            const std::size_t before = opened.size();
            return [this, before, ending]() -> std::string {
                if (opened.size() > before && opened.back().ends_with(ending)) return {};
                return "no page opened" + (opened.empty() ? std::string() : ", last " + opened.back());
            };
        };
    }
    Arm helpPage() { return page("index.html"); }
    Arm ran() {
        return [this]() -> Check {
            return [this]() -> std::string {
                // resultsValid alone decides. The recorded boxes go into the failure text, so that
                // a run that stopped shows what it told the user.
                if (view->resultsValid()) return {};
                std::string seen = "no results;";
                for (const auto& e : rec.entries()) seen += " [" + e.caption + ": " + e.text + "]";
                return seen;
            };
        };
    }
    // The clipboard's text is replaced.
    Arm copiesText() {
        return [] () -> Check {
            // A known text goes in first, so that a copy that does nothing is noticed; the check
            // asks no more than that the text differs.
            QGuiApplication::clipboard()->setText("before");
            return [] () -> std::string {
                return QGuiApplication::clipboard()->text() != "before" ? "" : "nothing copied";
            };
        };
    }
    // Asked whether to delete the section, the answer is yes.
    Arm yesTo(Arm effect) {
        return [this, effect]() -> Check {
            // The answer is queued while arming, before the command can ask for it; then the inner
            // effect records its own starting state.
            rec.answerYesNo(true);
            return effect();
        };
    }
    // The file of the section becomes that of the first of its kind.
    Arm takesFirstFile(SegmentKind kind, int index) {
        // The section's file is read through the project when the check runs, not while arming.
        // Index 0 is the section that was copied, so the two sections must start with different
        // files for equality to show a paste.
        const auto file = [this, kind](int i) {
            return (kind == SegmentKind::Soil ? prj().soilBreakAt(i) : prj().managementBreakAt(i))->file();
        };
        return holds([file, index] { return file(index) == file(0); }, "not pasted");
    }
    // Copy in the drawing's menu of the first section of the kind, then the command.
    Route::Reach afterCopy(SegmentKind kind, Route::Reach then) {
        return [this, kind, then]() -> std::string {
            // Copies section 0 through its context menu. If that fails, its reason is returned and
            // the second gesture is not made. Otherwise the pointer leaves the items first, so the
            // next gesture does not start on the copied section.
            const std::string why = context([this, kind] { return inBand(kind == SegmentKind::Soil, 0); }, {"Copy"})();
            move(onNothing());
            return why.empty() ? then() : why;
        };
    }

    CHollinView* view = nullptr;
};

}  // namespace

TEST_F(HillslopeWindowRoutes, EveryCommandOfTheMainMenuReachesItsEffect) {
    // Done before the walk, so that the Soil Archive Program entry has a program to start.
    installExtractor();
    // A function and not a point, because the bands shift when sections change. It takes the
    // second soil, since the first is the source of the paste.
    const auto soilOne = [this] { return inBand(true, 1); };
    const auto edit = [this, soilOne](const char* p, Arm effect) {
        // The wording matters: what follows ", then " must be the exact menu path, because the
        // check after the walk cuts it out of the name.
        return Route{std::string("click a soil, then ") + p, selectThenMenu(soilOne, p), std::move(effect)};
    };
    // The order of the list matters. External Programs comes before Run and Return Period Analysis
    // after it, since their boxes depend on whether a run has been made. Settings toggled in pairs
    // are back where they began for the routes that follow. Paste precedes Cut, and Delete and
    // Import click the second soil band again after the cut, so the project must still have one
    // then.
    const std::vector<Route> routes = {
        item("&File|&New", newWindow()),
        item("&File|&Open...", opens("QFileDialog", "Select a project file:")),
        item("&File|&Save", holds([this] { return !view->isViewModified() && rec.empty(); }, "not saved")),
        item("&File|Save &As...", opens("CSaveCheckFileDlg", "Save a TROV project")),
        item("&File|Open Project Set", opens("QFileDialog", "Select a TROV Project Set:")),
        item("&File|New Project Set", holds([] { return projDlg::current() != nullptr; }, "no project set window")),
        item("&File|Open Watershed", opens("QFileDialog", "Select a Watershed Project File:")),
        item("&File|New Watershed",
             holds([this] { return frame->mdiArea()->activeSubWindow()->findChild<CWaterView*>() != nullptr; },
                   "no watershed window")),
        item("&File|Import|Project", opens("QFileDialog", "Select a project zip file:")),
        item("&File|Import|Data Zip File", opens("QFileDialog")),
        item("&File|Export|Hillslope Project", says("Exporting Project Files")),
        item("&File|&Print...", opens("QPrintDialog")),
        item("&File|Print Pre&view", opens("QPrintPreviewDialog")),
        // The Edit menu acts on the section a click selected.
        edit("&Edit|&Copy", clipboardHolds(SegmentKind::Soil, false)),
        {"copy the first soil, click a soil, then &Edit|&Paste",
         afterCopy(SegmentKind::Soil, selectThenMenu(soilOne, "&Edit|&Paste")), takesFirstFile(SegmentKind::Soil, 1)},
        edit("&Edit|Cu&t", yesTo(both(soils(), clipboardHolds(SegmentKind::Soil, true)))),
        edit("&Edit|&Delete", says("Delete")),
        edit("&Edit|&Import", says("Select a soil file:")),
        item("&Edit|Copy Results", copiesText()),
        item("&View|&Toolbar", toggles([this] { return frame->findChild<QToolBar*>("mainToolBar")->isVisible(); })),
        item("&View|&Toolbar", toggles([this] { return frame->findChild<QToolBar*>("mainToolBar")->isVisible(); })),
        item("&View|&Status Bar", toggles([this] { return frame->statusBar()->isVisible(); })),
        item("&View|&Status Bar", toggles([this] { return frame->statusBar()->isVisible(); })),
        item("&View|&Preferences", opens("COptionProp")),
        item("&Option|Use Metric Units", toggles([this] { return view->isMetric(); })),
        item("&Option|Use Metric Units", toggles([this] { return view->isMetric(); })),
        item("&Option|Input Selections", toggles([this] { return view->inputSelectionsShown(); })),
        item("&Option|Input Selections", toggles([this] { return view->inputSelectionsShown(); })),
        // Before a run the tools are not loaded yet, and the entry says so.
        item("&Tools|External Programs|Water Balance", says("Tools")),
        item("&Option|Run", ran()),
        item("&Option|Winter Processes", opens("CWinterProcDlg2")),
        item("&Option|Alternate Hourly Seepage", opens("QMessageBox")),
        item("&Tools|Show Task Selector", opens("CStartScreen")),
        item("&Tools|Add Climate Location", opens("CClimWizard")),
        item("&Tools|Climate PAR Editor", opens("QFileDialog")),
        item("&Tools|Text to GDS Convertor", opens("QFileDialog")),
        item("&Tools|Breakpoint Climate File Check",
             both(says("Breakpoint Climate Graphs"), opens("QFileDialog", "Select a breakpoint climate file:"))),
        item("&Tools|Climate file builder", opens("CClidlg")),
        item("&Tools|Cover Calibration", opens("CFSCalDlg")),
        // The two years run are too few for return periods.
        item("&Tools|Return Period Analysis", says("No Data to Display")),
        item("&Tools|Soil Archive Program", holds([this] { return started(); }, "the extractor did not start")),
        item("&Tools|Import Soil Data (GLEBA 2002 QEST)", opens("QFileDialog")),
        item("&Tools|Database Maintenance|Rename/Delete/Edit Entries", says("Warning")),
        item("&Tools|Database Maintenance|Export Crop Records", opens("QFileDialog")),
        item("&Tools|Database Maintenance|Export Operations Records", opens("QFileDialog")),
        item("&Window|&Cascade", changes([this] { return window->geometry(); })),
        item("&Window|&Tile", changes([this] { return window->geometry(); })),
        item("&Window|Ne&xt Window", changes([this] { return frame->mdiArea()->activeSubWindow(); })),
        item("&Window|Pre&vious Window", changes([this] { return frame->mdiArea()->activeSubWindow(); })),
        item("&Help|&Help Topics", helpPage()),
        item("&Help|&Trov Online Interfaces", page()),
        item("&Help|TROV Home Page", page()),
        item("&Help|Check for Updates", says("TROV Update Check")),
        item("&Help|&About TROV...", opens("CAboutDlg")),
    };
    walk(routes);

    // Every entry of the menu has its route above (the Edit entries after a click).
    std::set<std::string> walked;
    for (const Route& r : routes) {
        // "click a soil, then &Edit|&Copy" keeps what follows the 7 characters of ", then ",
        // giving "&Edit|&Copy". A name without that phrase is a menu path already. Entries toggled
        // twice collapse into one in the set.
        const auto then = r.where.find(", then ");
        walked.insert(then == std::string::npos ? r.where : r.where.substr(then + 7));
    }
    for (const MenuEntry& e : menuResource(res::HillslopeDocument)) {
        // Entries without a command id, the recent files, the window list and Exit need no route.
        // A new menu entry with another id fails this test until a route is listed above.
        if (e.id == 0 || e.id == cmd::FileMru1 || e.id == cmd::WindowList || e.id == cmd::AppExit) continue;
        // A shortcut written after a tab is cut off, so an entry "&Edit|&Copy" followed by a tab
        // and Ctrl+C is looked up as "&Edit|&Copy".
        const std::string p = QString::fromLatin1(e.path).section(QLatin1Char('\t'), 0, 0).toStdString();
        EXPECT_TRUE(walked.count(p)) << p << " has no route";
    }
}

TEST_F(HillslopeWindowRoutes, EveryButtonOfTheToolbarAndOfTheWindowReachesItsEffect) {
    const auto soilOne = [this] { return inBand(true, 1); };
    // Input Selections is pressed three times: the pair puts the panel back as it was, and the
    // third press must leave it shown for the details buttons. That works if the panel starts
    // hidden. Run comes before the text output and graph buttons, which show what the run
    // produced.
    walk({
        tool(cmd::FileNew, newWindow()),
        tool(cmd::FileOpen, opens("QFileDialog", "Select a project file:")),
        tool(cmd::FileSave, holds([this] { return !view->isViewModified() && rec.empty(); }, "not saved")),
        tool(cmd::OptionMetric, toggles([this] { return view->isMetric(); })),
        tool(cmd::OptionMetric, toggles([this] { return view->isMetric(); })),
        tool(cmd::Preferences, opens("COptionProp")),
        tool(cmd::InputSelections, toggles([this] { return view->inputSelectionsShown(); })),
        tool(cmd::InputSelections, toggles([this] { return view->inputSelectionsShown(); })),
        tool(cmd::FilePrint, opens("QPrintDialog")),
        tool(cmd::HelpFinder, helpPage()),
        // The window's own buttons; those of the results after the run.
        // The input panel's buttons, with the panel shown.
        tool(cmd::InputSelections, holds([this] { return view->inputSelectionsShown(); }, "no panel")),
        formButton(CHollinView::ClimateDetailsButton, "Climate Details", opens("CClidlg")),
        formButton(CHollinView::SlopeDetailsButton, "Slope Details", opens("CSpetdlg1")),
        formButton(CHollinView::RunOptionsButton, "Run Options", opens("CRslpdlg")),
        formButton(CHollinView::RunButton, "Run", ran()),
        formButton(CHollinView::TextOutputButton, "Text Output", opens("COutlistDlg")),
        formButton(CHollinView::SoilLossGraphButton, "Soil Loss Graph", route_table::shows("CSoilLossDlg")),
        formButton(CHollinView::GraphicalOutputButton, "Graphical Output", route_table::shows("CGraphDlg1")),
    });
    // The section buttons act on the section a click selected.
    const auto selectThenTool = [this, soilOne](int id) {
        // Does for a toolbar button what selectThenMenu does for a menu entry. The click on the
        // soil and the tooltip lookup both wait until the route is walked.
        return [this, soilOne, id]() -> std::string {
            click(soilOne());
            move(onNothing());
            return button("mainToolBar", frame->action(id)->toolTip())();
        };
    };
    const auto onTool = [this, selectThenTool](int id, Arm effect) {
        return Route{"click a soil, then the toolbar's " + frame->action(id)->toolTip().toStdString(),
                     selectThenTool(id), std::move(effect)};
    };
    // A second walk over the same window, with the run and the panel of the first behind it. Paste
    // again precedes Cut, and the routes after the cut need a second soil band to click.
    walk({
        onTool(cmd::EditCopy, clipboardHolds(SegmentKind::Soil, false)),
        {"copy the first soil, click a soil, then the toolbar's Paste",
         afterCopy(SegmentKind::Soil, selectThenTool(cmd::EditPaste)), takesFirstFile(SegmentKind::Soil, 1)},
        onTool(cmd::EditCut, yesTo(both(soils(), clipboardHolds(SegmentKind::Soil, true)))),
        onTool(cmd::DeleteSection, says("Delete")),
        onTool(cmd::ImportInput, says("Select a soil file:")),
        onTool(cmd::ViewEditInput, opens("CSoildlg")),
    });
    // Every button of the toolbar has its route above.
    const std::set<int> covered = {cmd::FileNew,     cmd::FileOpen,        cmd::FileSave,  cmd::OptionMetric,
                                   cmd::Preferences, cmd::InputSelections, cmd::FilePrint, cmd::HelpFinder,
                                   cmd::EditCopy,    cmd::EditPaste,       cmd::EditCut,   cmd::DeleteSection,
                                   cmd::ImportInput, cmd::ViewEditInput};
    // An id of 0 stands for no command and has no action to look up, so it is passed over.
    for (const int id : toolbarResource(res::MainFrame)) {
        if (id != 0) {
            EXPECT_TRUE(covered.count(id)) << frame->action(id)->toolTip().toStdString() << " has no route";
        }
    }
}

TEST_F(HillslopeWindowRoutes, EveryItemOfTheDrawingsMenusAndEveryDoubleClickReachesItsEffect) {
    const auto climate = [this] { return onClimate(); };
    const auto slope = [this] { return onSlope(); };
    // Soil and management both use the second band, because the paste routes copy from the first
    // one of the kind.
    const auto soil = [this] { return inBand(true, 1); };
    const auto management = [this] { return inBand(false, 1); };
    // Builds the paste route for either kind: copy section 0, then Paste in the menu over the
    // given point, then compare the files of sections 1 and 0. The point must therefore lie in
    // section 1.
    const auto pasted = [this](SegmentKind kind, std::function<QPoint()> at) {
        const char* what = kind == SegmentKind::Soil ? "soil" : "management";
        return Route{std::string("copy the first ") + what + ", then " + what + " menu: Paste",
                     afterCopy(kind, context(std::move(at), {"Paste"})), takesFirstFile(kind, 1)};
    };
    // For soils and managements Insert Break comes before Cut, so a section is added before one is
    // taken away. Over the climate and the slope the same item must change nothing. The double
    // clicks and keys come last and work on the sections that remain, with Ctrl+X after the other
    // keys that need a soil.
    walk({
        onDrawing("climate", climate, "View/Edit", opens("CClidlg")),
        onDrawing("climate", climate, "Import", says("Select a climate file:")),
        onDrawing("climate", climate, "Insert Break", nothing()),
        onDrawing("slope", slope, "View/Edit", opens("CSpetdlg1")),
        onDrawing("slope", slope, "Import", says("Select a slope file:")),
        onDrawing("slope", slope, "Change Length", opens("CSectLenDlg")),
        onDrawing("slope", slope, "Insert Break", nothing()),
        onDrawing("soil", soil, "View/Edit", opens("CSoildlg")),
        onDrawing("soil", soil, "Copy", clipboardHolds(SegmentKind::Soil, false)),
        pasted(SegmentKind::Soil, soil),
        onDrawing("soil", soil, "&Delete", says("Delete")),
        onDrawing("soil", soil, "Import", says("Select a soil file:")),
        onDrawing("soil", soil, "Change Length", opens("CSectLenDlg")),
        onDrawing("soil", soil, "Insert Break", soils()),
        onDrawing("soil", soil, "Cut", yesTo(both(soils(), clipboardHolds(SegmentKind::Soil, true)))),
        onDrawing("management", management, "View/Edit", opens("manEditDlg")),
        onDrawing("management", management, "Copy", clipboardHolds(SegmentKind::Management, false)),
        pasted(SegmentKind::Management, management),
        onDrawing("management", management, "&Delete", says("Delete")),
        onDrawing("management", management, "Import", says("Select a rotation file:")),
        onDrawing("management", management, "Change Length", opens("CSectLenDlg")),
        onDrawing("management", management, "Insert Break", managements()),
        onDrawing("management", management, "Cut",
                  yesTo(both(managements(), clipboardHolds(SegmentKind::Management, true)))),
        {"double click on the climate", doubleClick(climate), opens("CClidlg")},
        {"double click on the slope", doubleClick(slope), opens("CSpetdlg1")},
        {"double click on a soil", doubleClick(soil), opens("CSoildlg")},
        {"double click on a management", doubleClick(management), opens("manEditDlg")},
        // Keys on the drawing act on the section a click selected.
        {"click a soil, then Ctrl+C", selectThen(soil, Qt::Key_C, Qt::ControlModifier),
         clipboardHolds(SegmentKind::Soil, false)},
        {"copy the first soil, click a soil, then Ctrl+V",
         afterCopy(SegmentKind::Soil, selectThen(soil, Qt::Key_V, Qt::ControlModifier)),
         takesFirstFile(SegmentKind::Soil, 1)},
        {"click a soil, then Delete", selectThen(soil, Qt::Key_Delete), says("Delete")},
        {"click a soil, then Ctrl+X", selectThen(soil, Qt::Key_X, Qt::ControlModifier),
         yesTo(both(soils(), clipboardHolds(SegmentKind::Soil, true)))},
        {"F1 on the window", selectThen([this] { return onNothing(); }, Qt::Key_F1), page()},
    });
}

// File > Export > Hillslope Project twice: the second asks before replacing the first zip
// (No keeps it and asks nothing more), and each box after an export says where the zip is.
TEST_F(HillslopeWindowRoutes, ExportingTwiceAsksBeforeReplacingTheZipAndNamesIt) {
    // The save comes first and must succeed, so the export starts from a saved project; the clear
    // below drops whatever box the save recorded.
    ASSERT_EQ(menu(route_table::path("&File|&Save"))(), "");
    const std::string archive = (install / "data" / "projects" / "concave-three-soils.zip").string();
    // A zip already there would make the first export ask about replacing it, and the count of two
    // boxes below would no longer hold.
    ASSERT_FALSE(fs::exists(archive));
    rec.clear();
    rec.answerYesNo(false);  // without the climate file
    EXPECT_EQ(menu(route_table::path("&File|Export|Hillslope Project"))(), "");
    // Exactly two boxes belong to the first export: the question answered with No, then the
    // message that gives the path of the zip.
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[0].caption, "Exporting Project Files");
    EXPECT_EQ(rec.entries()[1].text, "Hillslope Exported to .zip file\n" + archive);
    // The callback repeats the same menu command while the first zip is still in place. The zip's
    // path and the closing text go along, so the shared check can compare them with what the
    // second export says.
    expectExportAgainAsks(
        rec, [this] { EXPECT_EQ(menu(route_table::path("&File|Export|Hillslope Project"))(), ""); }, archive,
        "Hillslope Exported to .zip file\n" + archive, true);
}
