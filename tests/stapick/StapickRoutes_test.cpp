// Every command of the picker's window reached where a user reaches it: each
// toolbar button clicked, each toolbar list chosen from, the keys typed into
// the window, the double click on the map; then the station dialog's buttons
// and keys. Each route names what it must do and the test checks it did.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "stapick/CMapToolBar.h"
#include "stapick/CPluvexDlg.h"
#include "stapick/CStapickApp.h"
#include "stapick/CStapickView.h"
#include "tests/stapick/StapickFixture.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using namespace stapick_testing;
using StapickRouteCommand = CMapToolBar::Command;

using route_table::Arm;
using route_table::Check;
using route_table::Route;

// A click, and what it set going.
void stapickRouteClick(QWidget* w) {
    // Events the click has queued are handled before returning, so a check can follow at once.
    route_table::mouseClick(w);
    QApplication::processEvents();
}

// Counts the paints of a widget.
class StapickRoutePaints : public QObject {
public:
    explicit StapickRoutePaints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets the widget handle the event as usual; the filter only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

class StapickRoutes : public testing::Test {
protected:
    static void SetUpTestSuite() { qt_testing::application(); }

    // Starts a new program on the fixture's result path, with the extra arguments last. A failed
    // ASSERT here leaves only this function, not the test that called it.
    void start(const std::vector<std::string>& more = {"-state", "IN", "-EnInterpolation"}) {
        std::vector<std::string> a = {"-DataDir", installedMapData().string(), "-stations", "cli_stat_2015.txt",
                                      "-OutFile", result().string()};
        a.insert(a.end(), more.begin(), more.end());
        // The new program is built before the assignment destroys the one from an earlier call,
        // which matters to the dialog test, where start runs once per route.
        app = std::make_unique<CStapickApp>();
        ASSERT_TRUE(app->InitInstance(a)) << told();
        QApplication::processEvents();
        // Kept for readsAgain, which expects exactly this scale after Ctrl+N.
        startScale = scale();
    }
    std::string told() const {
        std::string all;
        for (const auto& e : rec.entries()) all += e.caption + ": " + e.text + "\n";
        return all;
    }
    CMainFrame& frame() const { return *app->mainFrame(); }
    CStapickView& view() const { return *app->view(); }
    CMapToolBar& bar() const { return *frame().toolBar(); }
    float scale() const { return app->view()->mapViewport().value(); }
    fs::path result() const { return out.path() / "TrovClimate.txt"; }
    // The point between the stations Fernhall Ridge and Ashcombe.
    QPoint between() const { return view().clientPointOf(-86.7f, 39.8f); }

    // ---- where a user reaches a command ----
    Route::Reach button(StapickRouteCommand c) {
        // Works on the button the toolbar made for the action instead of triggering the action, so
        // a hidden or greyed button fails the route. An empty string means the command was
        // reached; other text says why not.
        return [this, c]() -> std::string {
            auto* b = qobject_cast<QAbstractButton*>(bar().widgetForAction(bar().action(c)));
            if (!b || !b->isVisible()) return "no button";
            if (!b->isEnabled()) return "greyed";
            stapickRouteClick(b);
            return {};
        };
    }
    // The row of a toolbar list, chosen in its dropped list with the keys.
    Route::Reach listRow(QComboBox* box, int row) {
        return [box, row]() -> std::string {
            // Six pixels in from the right edge, at half height, is on the arrow. An editable box
            // would take a press further left as a click in its text.
            const QPoint arrow(box->width() - 6, box->height() / 2);
            route_table::mouseEvent(box, QEvent::MouseButtonPress, arrow);
            QApplication::processEvents();
            QAbstractItemView* list = box->view();
            if (!list->window()->isVisible()) return "no list";
            // Setting the current row only moves the highlight; the Return below makes the choice
            // and must also close the list.
            list->setCurrentIndex(box->model()->index(row, 0));
            qt_testing::keyClick(list, Qt::Key_Return);
            QApplication::processEvents();
            return list->window()->isVisible() ? "the list stayed open" : "";
        };
    }
    Route::Reach key(int k, Qt::KeyboardModifiers modifiers) {
        return [this, k, modifiers]() -> std::string {
            // Focus goes to the map first, so the key does not depend on the widget an earlier
            // route left focused.
            view().setFocus();
            route_table::typeKey(&frame(), k, modifiers);
            return {};
        };
    }
    Route::Reach doubleClick(std::function<QPoint()> at) {
        // The point is worked out when the route runs, not when the table is built, since its
        // place in the window changes with the scale and the state shown.
        return [this, at]() -> std::string {
            route_table::mouseEvent(view().viewport(), QEvent::MouseButtonDblClick, at());
            route_table::mouseEvent(view().viewport(), QEvent::MouseButtonRelease, at());
            QApplication::processEvents();
            return {};
        };
    }

    // ---- what a command does ----
    Arm scales(float factor) {
        // Like the other arms, this works in two stages: the outer function notes the state before
        // the command, and the check it returns compares the state after it. The tolerance follows
        // the scale: from 4.0 with factor 1.25 the result must lie within 0.0004 of 5.0.
        return [this, factor]() -> Check {
            const float before = scale();
            return [this, before, factor]() -> std::string {
                if (std::abs(scale() - before * factor) < 1e-4f * before) return {};
                return "scale " + std::to_string(scale()) + " after " + std::to_string(before);
            };
        };
    }
    // A step taken first (not through the route) and the scale before it back afterwards.
    Arm undoes(std::function<void()> step) {
        return [this, step]() -> Check {
            // Read before the step, so an undo that does nothing fails: after a zoom in the scale
            // would still be 1.25 times this value.
            const float before = scale();
            step();
            return [this, before]() -> std::string {
                return std::abs(scale() - before) < 1e-4f * before ? std::string()
                                                                   : "scale " + std::to_string(scale());
            };
        };
    }
    Arm toggles(StapickRouteCommand c, std::function<bool()> shown) {
        return [this, c, shown]() -> Check {
            const bool before = shown();
            return [this, c, shown, before]() -> std::string {
                // Two separate faults are told apart: the view did not change, or it changed and
                // the button's tick does not agree with it.
                if (shown() == before) return "nothing changed";
                if (bar().action(c)->isChecked() != shown()) return "the button's tick is wrong";
                return {};
            };
        };
    }
    Arm choosesScale(float wanted) {
        return [this, wanted]() -> Check {
            return [this, wanted]() -> std::string {
                // An exact comparison is possible because the scale is set from the list and not
                // multiplied up; 4.0 has an exact float value.
                return scale() == wanted ? std::string() : "scale " + std::to_string(scale());
            };
        };
    }
    Arm zoomsToState(const QString& row) {
        return [this, row]() -> Check {
            const float before = scale();
            return [this, row, before]() -> std::string {
                // The box must show the chosen row and the scale must differ from before. Where
                // the map is centred is not checked.
                if (bar().stateBox()->currentText() != row) return "shows " + bar().stateBox()->currentText().toStdString();
                return scale() != before ? std::string() : "the map did not zoom";
            };
        };
    }
    Arm repaints() {
        return [this]() -> Check {
            // Shared ownership keeps the counter, and with it the event filter, alive from the arm
            // to the check.
            auto paints = std::make_shared<StapickRoutePaints>(view().viewport());
            // Paints still waiting from earlier routes are let through and then dropped from the
            // count, so only those the command causes remain.
            QApplication::processEvents();
            paints->count = 0;
            return [paints]() -> std::string {
                QApplication::processEvents();
                return paints->count > 0 ? std::string() : "no repaint";
            };
        };
    }
    Arm tells(const std::string& caption) {
        return [this, caption]() -> Check {
            // Emptied first, so that a box told by an earlier route cannot pass for this one.
            rec.clear();
            return [this, caption]() -> std::string {
                for (const auto& e : rec.entries())
                    if (e.caption == caption) return {};
                return "no box \"" + caption + "\"";
            };
        };
    }
    // Ctrl+N: the data read again, with a fresh history on the command line's state.
    Arm readsAgain() {
        return [this]() -> Check {
            // Two zooms in and one undo leave steps both to undo and to redo, at a scale 1.25
            // times the one before. With the county lines off as well, a Ctrl+N that did nothing
            // would fail the check.
            view().OnZoomIn();
            view().OnZoomIn();
            view().OnUndo();
            if (view().showsCountyLines()) view().OnShowCountyLines();
            const size_t stations = app->document().stationList().size();
            return [this, stations]() -> std::string {
                if (view().canRedo() || scale() != startScale) return "the history was kept";
                if (!view().showsCountyLines()) return "not the start's view";
                // A reading that added to the old list instead of replacing it would show here as
                // a larger count.
                return app->document().stationList().size() == stations ? std::string() : "stations changed";
            };
        };
    }
    // The station dialog of the point comes up with the stations around it; closed with Cancel.
    Arm opensStationDialog() {
        return [this]() -> Check {
            // Stays "no dialog" unless the driver's step runs. It is shared because that step,
            // called while the dialog is up, and the later check both use it.
            auto seen = std::make_shared<std::string>("no dialog");
            driver.then([seen](QWidget* w) {
                auto* dlg = qobject_cast<CPluvexDlg*>(w);
                if (!dlg)
                    *seen = w->metaObject()->className();
                else if (dlg->windowTitle() != "Climate Station" || dlg->stationListBox()->count() != 2)
                    *seen = "a dialog without the two stations";
                else
                    seen->clear();
                // Even a wrong dialog is closed, since an open modal one would keep the double
                // click from returning.
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            });
            return [seen] { return *seen; };
        };
    }
    Arm closes() {
        return [this]() -> Check {
            return [this]() -> std::string { return frame().isVisible() ? "the window stayed" : ""; };
        };
    }

    void walk(const std::vector<Route>& routes) {
        // The function handed over fails the test when a dialog step is still waiting, so it
        // cannot be carried over to a dialog of a later route.
        route_table::walk(routes, nullptr, nullptr,
                          [this] { EXPECT_TRUE(driver.idle()) << "a dialog waited for did not come up"; });
    }

    // Members are destroyed in reverse order: the program goes first, then the driver, the
    // reporter and last the folder that holds the result.
    testing_support::TempDir out;
    trov::RecordingReporter rec;
    qt_testing::ModalDriver driver;
    std::unique_ptr<CStapickApp> app;
    float startScale = 0;
};

TEST_F(StapickRoutes, EveryButtonKeyAndTheDoubleClickOfTheWindowReachesItsEffect) {
    // Must come before the table, whose rows already ask the toolbar for its list boxes while
    // being built.
    start();
    using C = StapickRouteCommand;
    // The routes share one window and their order counts. Undo leaves the step that Redo then
    // takes; State Line is clicked twice to go off and on again; Ctrl+N brings back Indiana before
    // the double click needs its two stations; Exit closes the window and so comes last.
    const std::vector<Route> routes = {
        {"toolbar Zoom In", button(C::kZoomIn), scales(1.25f)},
        {"toolbar Zoom Out", button(C::kZoomOut), scales(1 / 1.25f)},
        {"toolbar scale list: 400%", listRow(bar().scaleBox(), 2), choosesScale(4.0f)},
        {"toolbar state list: KS", listRow(bar().stateBox(), 14), zoomsToState("KS ( Kansas )")},
        {"toolbar Undo", button(C::kUndo), undoes([this] { view().OnZoomIn(); })},
        {"toolbar Redo", button(C::kRedo), scales(1.25f)},
        {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier), undoes([this] { view().OnZoomOut(); })},
        {"toolbar Show State Line", button(C::kStateLines), toggles(C::kStateLines, [this] { return view().showsStateLines(); })},
        {"toolbar Show State Line again", button(C::kStateLines), toggles(C::kStateLines, [this] { return view().showsStateLines(); })},
        {"toolbar Show County Lines", button(C::kCountyLines), toggles(C::kCountyLines, [this] { return view().showsCountyLines(); })},
        {"toolbar Show Climate Station", button(C::kStations), toggles(C::kStations, [this] { return view().showsStations(); })},
        {"toolbar Refresh Window", button(C::kRefresh), repaints()},
        // The test program has no help beside it: the box says so.
        {"toolbar Help", button(C::kHelp), tells("Error: Help not found")},
        {"Ctrl+N", key(Qt::Key_N, Qt::ControlModifier), readsAgain()},
        {"double click on the map", doubleClick([this] { return between(); }), opensStationDialog()},
        {"toolbar Exit", button(C::kExit), closes()},
    };
    walk(routes);
    // The only dialog of the walk was cancelled, so no result may have been written.
    EXPECT_FALSE(fs::exists(result()));
    EXPECT_EQ(driver.unexpected(), 0);
}

// The station dialog: what each of its buttons and keys does, on a fresh window each.
TEST_F(StapickRoutes, EachButtonAndKeyOfTheStationDialogReachesItsEffect) {
    using Act = std::function<void(CPluvexDlg&)>;
    struct DialogRoute {
        std::string where;
        std::vector<std::string> state;  // the command line's state and point, so a place with no station
        Act act;
        int resultLines;  // station lines of the result file; -1 for none written
        bool dialogStays;
    };
    // Gives back an act that types the key when called, so a key and a button fit the same table
    // column.
    const auto press = [](int k) {
        return [k](CPluvexDlg& dlg) { route_table::typeKey(&dlg, k); };
    };
    const auto cancelButton = [](CPluvexDlg& dlg) {
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == "Cancel") stapickRouteClick(b);
    };
    const auto okButton = [](CPluvexDlg& dlg) { stapickRouteClick(dlg.okButton()); };
    const DialogRoute routes[] = {
        {"OK", {"-state", "IN", "-EnInterpolation"}, okButton, 1, false},
        {"Enter", {"-state", "IN", "-EnInterpolation"}, press(Qt::Key_Return), 1, false},
        {"Interpolate, then OK", {"-state", "IN", "-EnInterpolation"},
         [](CPluvexDlg& dlg) {
             stapickRouteClick(dlg.interpolateButton());
             stapickRouteClick(dlg.okButton());
         },
         2, false},
        {"Cancel", {"-state", "IN", "-EnInterpolation"}, cancelButton, -1, false},
        {"Escape", {"-state", "IN", "-EnInterpolation"}, press(Qt::Key_Escape), -1, false},
        // No station near: OK is grey and Enter does nothing; only Cancel leaves.
        {"Enter with no station", {"-state", "NV"}, press(Qt::Key_Return), -1, true},
    };
    for (const DialogRoute& r : routes) {
        SCOPED_TRACE(r.where);
        // Every route writes to the same path; a file left by the one before would spoil the
        // checks for none written.
        fs::remove(result());
        start(r.state);
        // The second argument is the state's code, so it tells which point to double click.
        const bool nevada = r.state[1] == "NV";
        const QPoint at = nevada ? view().clientPointOf(-117.0f, 39.0f) : between();
        bool stayed = false;
        // The locals are captured by reference, which holds because the step runs inside the
        // double click below, while they still exist.
        driver.then([&](QWidget* w) {
            auto* dlg = qobject_cast<CPluvexDlg*>(w);
            ASSERT_TRUE(dlg);
            dlg->show();
            r.act(*dlg);
            // Whether the act closed the dialog has to be read before the reject, which closes it
            // in any case so that the double click can return.
            stayed = dlg->isVisible();
            if (stayed) dlg->reject();
        });
        route_table::mouseEvent(view().viewport(), QEvent::MouseButtonDblClick, at);
        QApplication::processEvents();
        EXPECT_TRUE(driver.idle());
        EXPECT_EQ(stayed, r.dialogStays);
        if (r.resultLines < 0) {
            EXPECT_FALSE(fs::exists(result()));
            EXPECT_TRUE(frame().isVisible());  // back on the map, to pick again
        } else {
            const auto lines = QString::fromStdString(testing_support::readText(result())).split('\n');
            // Besides the station lines there is the heading line and the empty piece after the
            // last line break: one station gives 3 pieces, two give 4.
            ASSERT_EQ(lines.size(), r.resultLines + 2);
            EXPECT_TRUE(lines[0].endsWith(QString(", IN, %1").arg(r.resultLines))) << lines[0].toStdString();
            EXPECT_FALSE(frame().isVisible());  // OK ends the program
        }
        // However the dialog was left, by OK or Cancel, no station may keep its mark on the map.
        for (const auto* s : app->document().stationList()) EXPECT_FALSE(s->candidate || s->selected);
    }
    EXPECT_EQ(driver.unexpected(), 0);
}

// A station chosen in the dialog's list by the keys is ringed on the map.
TEST_F(StapickRoutes, ARowChosenByKeysRingsItsStation) {
    start();
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<CPluvexDlg*>(w);
        ASSERT_TRUE(dlg);
        QListWidget* list = dlg->stationListBox();
        list->setFocus();
        qt_testing::keyClick(list, Qt::Key_Down);
        qt_testing::keyClick(list, Qt::Key_Down);
        // Settles the row before the marks are compared, so that keys the list ignored are not
        // reported as a wrong ring.
        ASSERT_EQ(list->currentRow(), 1);
        // Goes through all candidates, so the station of the row must be marked and the others
        // must not. The " (" after the name keeps a name that merely begins a longer one from
        // matching that row.
        for (const CSelCliStation& c : dlg->candidates())
            EXPECT_EQ(c.station->selected, list->currentItem()->text().startsWith(QString::fromStdString(c.text + " (")))
                << c.text;
        dlg->reject();
    });
    route_table::mouseEvent(view().viewport(), QEvent::MouseButtonDblClick, between());
    EXPECT_TRUE(driver.idle());
}

}  // namespace
