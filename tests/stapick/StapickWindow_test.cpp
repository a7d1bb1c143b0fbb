// The program's window on the converted real map data, driven by mouse events,
// the toolbar and the station dialog; OK writes the result file, Cancel nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/HelpTopics.h"
#include "stapick/CMapToolBar.h"
#include "stapick/CPluvexDlg.h"
#include "stapick/CStapickApp.h"
#include "stapick/CStapickView.h"
#include "platform/qt/QtTestSupport.h"
#include "support/SaveFault.h"
#include "tests/stapick/StapickFixture.h"
#include "tests/platform/qt/KeyHook.h"

namespace {

using namespace stapick_testing;

class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { qt_testing::application(); }
};

// With TROV_GRAB_DIR set, saves the window there as "<name>.png", to look at.
void grabToDir(QWidget& w, const std::string& name) {
    const char* dir = std::getenv("TROV_GRAB_DIR");
    if (!dir) return;
    w.show();
    w.grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}
using qt_testing::ModalDriver;
using C = CMapToolBar::Command;

class StapickWindow : public WindowTest {
protected:
    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> a = {"-DataDir", installedMapData().string(), "-stations", "cli_stat_2015.txt",
                                      "-OutFile", (out.path() / "TrovClimate.txt").string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void moveTo(CStapickView& v, QPoint at) {
        mouse(v.viewport(), QEvent::MouseMove, at);
        QApplication::processEvents();
    }
    // A press on the box's arrow, as the mouse opens its list.
    static void openList(QComboBox* box) {
        mouse(box, QEvent::MouseButtonPress, {box->width() - 6, box->height() / 2});
        QApplication::processEvents();
    }
    fs::path result() const { return out.path() / "TrovClimate.txt"; }
    std::string told() const {
        std::string all;
        for (const auto& e : rec.entries()) all += e.caption + ": " + e.text + "\n";
        return all;
    }

    testing_support::TempDir out;
    trov::RecordingReporter rec;
};

TEST_F(StapickWindow, StartsAtTheStateAndPicksItsStations) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({"-wndtitle", "Trov Map stapick (2015 Stations)", "-size", "500", "400",
                                       "-state", "IN", "-EnInterpolation"}))) << told();
    CMainFrame& frame = *app.mainFrame();
    CStapickView& view = *app.view();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "Trov Map stapick (2015 Stations)");
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
    EXPECT_EQ(frame.size(), QSize(500, 500));  // the frame is never smaller than 500 by 500
    EXPECT_TRUE(view.showsCountyLines());
    EXPECT_TRUE(view.showsStations());
    EXPECT_EQ(frame.toolBar()->stateBox()->currentText(), "IN ( Indiana )");
    EXPECT_GT(view.mapViewport().value(), 5.0f);
    EXPECT_EQ(frame.toolBar()->scaleBox()->currentText().toStdString(),
              trov::strprintf("%.1f%%", static_cast<double>(view.mapViewport().value() * 100)));
    // A button's prompt goes and the idle prompt comes back.
    frame.statusBar()->showMessage("Zoom In");
    frame.statusBar()->clearMessage();
    EXPECT_EQ(frame.statusBar()->currentMessage(), CMainFrame::kIdlePrompt);
    EXPECT_TRUE(frame.toolBar()->action(C::kCountyLines)->isChecked());
    grabToDir(frame, "stapick_indiana");

    // The hover box: armed by the first move, then the county and state under the pointer.
    const QPoint tippecanoe = view.clientPointOf(-86.80f, 40.35f);
    moveTo(view, tippecanoe);
    EXPECT_FALSE(view.hoverBoxShown());
    moveTo(view, tippecanoe);
    ASSERT_TRUE(view.hoverBoxShown());
    EXPECT_TRUE(view.hoverBoxText().endsWith("\n Tippecanoe, IN")) << view.hoverBoxText().toStdString();
    // On the station Fernhall Ridge.
    moveTo(view, view.clientPointOf(-86.92f, 40.42f));
    EXPECT_TRUE(view.hoverBoxText().startsWith(" CLIMATE STATION\n -86.920,40.420\n FERNHALL RIDGE IN--120784"))
        << view.hoverBoxText().toStdString();
    grabToDir(frame, "stapick_hover");

    // A double-click, Cancel: no file, no cross.
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<CPluvexDlg*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->stationListBox()->count(), 2);
        EXPECT_TRUE(dlg->interpolateButton()->isEnabled());
        dlg->reject();
    });
    // Between Fernhall Ridge and Ashcombe.
    const QPoint between = view.clientPointOf(-86.7f, 39.8f);
    mouse(view.viewport(), QEvent::MouseButtonDblClick, between);
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_FALSE(fs::exists(result()));
    EXPECT_FALSE(view.pickedPoint());

    // Again, interpolate, OK: the file, and the program ends.
    driver.then([&frame](QWidget* w) {
        auto* dlg = qobject_cast<CPluvexDlg*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Climate Station");
        dlg->stationListBox()->setCurrentRow(0);
        EXPECT_TRUE(dlg->candidates()[0].station->selected);
        EXPECT_TRUE(dlg->candidates()[1].station->candidate);
        grabToDir(*dlg, "stapick_dialog");
        grabToDir(frame, "stapick_marks");
        dlg->interpolateButton()->click();
        dlg->okButton()->click();
    });
    mouse(view.viewport(), QEvent::MouseButtonDblClick, between);
    EXPECT_EQ(driver.unexpected(), 0);
    ASSERT_TRUE(fs::exists(result()));
    const std::string text = testing_support::readText(result());
    const auto lines = QString::fromStdString(text).split('\n');
    ASSERT_EQ(lines.size(), 4) << text;
    EXPECT_TRUE(lines[0].endsWith(", IN, 2")) << text;
    EXPECT_TRUE(lines[1].endsWith(", 0.500,FERNHALL RIDGE IN") || lines[1].endsWith(", 0.500,ASHCOMBE IN")) << text;
    EXPECT_TRUE(lines[2].endsWith(", 0.500,FERNHALL RIDGE IN") || lines[2].endsWith(", 0.500,ASHCOMBE IN")) << text;
    EXPECT_TRUE(lines[3].isEmpty());
    for (const auto* s : app.document().stationList()) EXPECT_FALSE(s->candidate || s->selected);
    QApplication::processEvents();
    EXPECT_FALSE(frame.isVisible());
}

// OK that cannot save the result keeps the dialog and the result saved before,
// and the box names the step that failed and why.
TEST_F(StapickWindow, AResultThatCannotBeSavedIsToldAndTheOldOneStays) {
    testing_support::writeText(out.path() / "afile", "");
    const fs::path underFile = out.path() / "afile/TrovClimate.txt";
    struct Case {
        std::string step, namePart;
        fs::path file;
        std::string text;
    };
    const Case cases[] = {
        {"write", "TrovClimate", result(),
         "Can't save file trovclimate.txt\nCould not write " + result().string() + ": Input/output error"},
        {"sync", "TrovClimate", result(),
         "Can't save file trovclimate.txt\nCould not sync " + result().string() + ": Input/output error"},
        {"rename", "TrovClimate", result(),
         "Can't save file trovclimate.txt\nCould not replace " + result().string() + ": Input/output error"},
        {"", "", underFile,
         "Can't open file trovclimate.txt\nCould not create a temporary file in " + underFile.parent_path().string() +
             ": Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        testing_support::writeText(result(), "the result saved before\n");
        rec.clear();
        CStapickApp app;
        ASSERT_TRUE(app.InitInstance(args({"-state", "IN", "-OutFile", c.file.string()}))) << told();
        CStapickView& view = *app.view();
        QApplication::processEvents();
        const testing_support::ScopedSaveFault fault(c.step, c.namePart);
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* dlg = qobject_cast<CPluvexDlg*>(w);
            ASSERT_TRUE(dlg);
            dlg->okButton()->click();
            EXPECT_TRUE(dlg->isVisible());  // the user may cancel or try again
            dlg->reject();
        });
        mouse(view.viewport(), QEvent::MouseButtonDblClick, view.clientPointOf(-86.7f, 39.8f));
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(testing_support::readText(result()), "the result saved before\n");
        ASSERT_EQ(rec.errors().size(), 1u) << told();
        EXPECT_EQ(rec.errors()[0].caption, "Error");
        EXPECT_EQ(rec.errors()[0].text, c.text);
        QApplication::processEvents();
        EXPECT_TRUE(app.mainFrame()->isVisible());
        for (const auto& entry : fs::directory_iterator(out.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".TrovClimate")) << entry.path();
    }
}

TEST_F(StapickWindow, ZoomsUndoRedoAndToggles) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({}))) << told();
    CMainFrame& frame = *app.mainFrame();
    CStapickView& view = *app.view();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), "stapick");
    grabToDir(frame, "stapick_us");
    CMapToolBar& bar = *frame.toolBar();
    EXPECT_FALSE(bar.action(C::kUndo)->isEnabled());
    bar.action(C::kZoomIn)->trigger();
    bar.action(C::kZoomIn)->trigger();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.5625f);
    EXPECT_EQ(bar.scaleBox()->currentText(), "156.2%");
    bar.action(C::kUndo)->trigger();
    bar.action(C::kUndo)->trigger();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.0f);
    EXPECT_FALSE(bar.action(C::kUndo)->isEnabled());
    EXPECT_TRUE(bar.action(C::kRedo)->isEnabled());
    bar.action(C::kRedo)->trigger();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.25f);
    // Ctrl+Z typed over the map is the same Undo.
    QApplication::setActiveWindow(&frame);
    view.setFocus();
    qt_handleKeyEvent(frame.windowHandle(), QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    qt_handleKeyEvent(frame.windowHandle(), QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.0f);
    bar.action(C::kRedo)->trigger();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.25f);

    // The boxes: 1000% is scale 10; DC zooms to the District of Columbia.
    bar.scaleBox()->setCurrentIndex(5);
    emit bar.scaleBox()->activated(5);
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 10.0f);
    bar.stateBox()->setCurrentIndex(6);
    emit bar.stateBox()->activated(6);
    EXPECT_GT(view.mapViewport().value(), 100.0f);
    bar.selectState("wy");
    EXPECT_EQ(bar.stateBox()->currentText(), "WY ( Wyoming )");

    // A dragged rectangle zooms; one dragged upward does not.
    view.zoomToScale(1.0f);
    const float before = view.mapViewport().value();
    mouse(view.viewport(), QEvent::MouseButtonPress, {200, 200});
    mouse(view.viewport(), QEvent::MouseButtonRelease, {150, 150});
    EXPECT_FLOAT_EQ(view.mapViewport().value(), before);
    mouse(view.viewport(), QEvent::MouseButtonPress, {100, 100});
    mouse(view.viewport(), QEvent::MouseMove, {200, 150});
    mouse(view.viewport(), QEvent::MouseButtonRelease, {200, 150});
    EXPECT_GT(view.mapViewport().value(), before * 3);

    bar.action(C::kStateLines)->trigger();
    EXPECT_FALSE(view.showsStateLines());
    EXPECT_FALSE(bar.action(C::kStateLines)->isChecked());
    bar.action(C::kStations)->trigger();
    EXPECT_TRUE(bar.action(C::kStations)->isChecked());

    // Without state lines shown a state still answers the hover; no county without county lines.
    view.zoomToState("ne");
    const QPoint lincoln = view.clientPointOf(-98.5f, 41.5f);
    moveTo(view, lincoln);
    moveTo(view, lincoln);
    EXPECT_TRUE(view.hoverBoxText().startsWith(" -98.5")) << view.hoverBoxText().toStdString();
    EXPECT_TRUE(view.hoverBoxText().endsWith(", NE"));
    EXPECT_FALSE(view.hoverBoxText().contains('\n'));
    EXPECT_EQ(view.currentState(), "NE");

    // Ctrl+N reads the data again, once, with a fresh history.
    const size_t stations = app.document().stationList().size();
    app.OnFileNew();
    EXPECT_EQ(app.document().stationList().size(), stations);
    EXPECT_EQ(app.document().stateList().size(), 49u);
    EXPECT_FALSE(view.canUndo());
}

TEST_F(StapickWindow, NoStationNearNoOkAndMissingDataEndsTheStart) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({"-state", "NV"}))) << told();
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<CPluvexDlg*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->stationListBox()->count(), 0);
        EXPECT_FALSE(dlg->okButton()->isEnabled());
        EXPECT_FALSE(dlg->interpolateButton()->isEnabled());
        dlg->reject();
    });
    mouse(app.view()->viewport(), QEvent::MouseButtonDblClick, app.view()->clientPointOf(-117.0f, 39.0f));
    EXPECT_EQ(driver.handled(), 1);

    // The test program has no help folder beside it; the current folder stays.
    const fs::path before = fs::current_path();
    app.openHelpTopic(CStapickView::kHelpContext);
    EXPECT_TRUE(rec.hasError("Error: Help not found", "Could not find Help file: "));
    EXPECT_EQ(fs::current_path(), before);

    // With the help there but no program to show it: the opener's one box, not a missing help.
    const fs::path help = trov::qt::helpFolder();
    ASSERT_FALSE(fs::exists(help));
    fs::create_directories(help);
    testing_support::writeText(help / "index.html", "<html></html>\n");
    const trov::qt::UrlOpener previous = trov::qt::setUrlOpener([](const QUrl&) { return false; });
    rec.clear();
    app.openHelpTopic(CStapickView::kHelpContext);
    trov::qt::setUrlOpener(previous);
    fs::remove_all(help);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Open");

    CStapickApp broken;
    EXPECT_FALSE(broken.InitInstance({"-DataDir", out.path().string()}));
    EXPECT_TRUE(hasMapFileBox(rec, "Error", "Can't open file mapdata.idx"));
}

// The state list drops 100 pixels below its box and scrolls to the chosen
// state; the scale list is shorter than that. Keys choose a row there.
TEST_F(StapickWindow, TheBoxesDropOneHundredPixels) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({"-state", "IN"}))) << told();
    CMapToolBar& bar = *app.mainFrame()->toolBar();
    QApplication::processEvents();
    const float before = app.view()->mapViewport().value();
    for (QComboBox* box : {bar.scaleBox(), bar.stateBox()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        openList(box);
        QApplication::processEvents();
        QAbstractItemView* list = box->view();
        QWidget* popup = list->window();
        ASSERT_TRUE(popup->isVisible());
        EXPECT_NEAR(popup->y(), box->mapToGlobal(QPoint(0, box->height())).y(), 1);  // below the box
        EXPECT_LE(popup->height(), 100);
        EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
        if (box == bar.stateBox()) {
            EXPECT_EQ(popup->height(), 100);
            EXPECT_TRUE(list->verticalScrollBar()->isVisible());
            grabToDir(*popup, "stapick_state_list");
        }
        qt_testing::keyClick(list, Qt::Key_Down);
        qt_testing::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(popup->isVisible());
    }
    EXPECT_EQ(bar.stateBox()->currentText(), "KS ( Kansas )");
    EXPECT_NE(app.view()->mapViewport().value(), before);
}

// Typed text that chose a row or none, or that the user left, gives way to
// the scale in use.
TEST_F(StapickWindow, TheScaleBoxShowsTheScaleInUse) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({}))) << told();
    CMapToolBar& bar = *app.mainFrame()->toolBar();
    CStapickView& view = *app.view();
    QComboBox* box = bar.scaleBox();
    QApplication::processEvents();
    const auto type = [&](const QString& text, bool enter) {
        box->setFocus();
        box->lineEdit()->selectAll();
        qt_testing::keyClicks(box->lineEdit(), text);
        if (enter) qt_testing::keyClick(box->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    type("250%", true);  // no row: refused
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 1.0f);
    EXPECT_EQ(box->currentText(), "100.0%");
    type("200%", true);  // a row's text: that row
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 2.0f);
    EXPECT_EQ(box->currentText(), "200.0%");
    type("x", false);  // then a row from the list
    openList(box);
    QApplication::processEvents();
    box->view()->setCurrentIndex(box->model()->index(5, 0));
    qt_testing::keyClick(box->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 10.0f);
    EXPECT_EQ(box->currentText(), "1000.0%");
    type("abc", false);  // then a click on the map, which takes the focus
    ASSERT_TRUE(view.focusPolicy() & Qt::ClickFocus);
    view.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(view.mapViewport().value(), 10.0f);
    EXPECT_EQ(box->currentText(), "1000.0%");
    type("abc", false);  // then Zoom Out
    bar.action(C::kZoomOut)->trigger();
    EXPECT_EQ(box->currentText(), "800.0%");
}

// A size beyond the screen gives a window as large as the screen, not one
// whose frame and map run off it.
TEST_F(StapickWindow, ASizeBeyondTheScreenIsBoundedToIt) {
    CStapickApp app;
    ASSERT_TRUE(app.InitInstance(args({"-size", "100000", "100000"}))) << told();
    CMainFrame& frame = *app.mainFrame();
    QApplication::processEvents();
    const QRect screen = frame.screen()->availableGeometry();
    EXPECT_EQ(frame.frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(frame.frameGeometry().size(), screen.size());
    EXPECT_LE(app.view()->viewport()->width(), screen.width());
}

// Damaged map data ends the start with a box naming the file: no map is shown
// as if it were whole.
TEST_F(StapickWindow, DamagedMapDataEndsTheStart) {
    MapFiles files;
    files.addState("IN", "18", {record("\"IN\",\"US\",5", square(-88, 38, 3))},
                   {record("\"18\",\"Tippecanoe\",5", square(-87, 40, 1))});
    files.addState("IA", "19", {}, {});  // cut off after Indiana
    files.write();
    CStapickApp app;
    EXPECT_FALSE(app.InitInstance({"-DataDir", files.dir().string()}));
    ASSERT_EQ(rec.entries().size(), 1u) << told();
    EXPECT_TRUE(hasMapFileBox(rec, "Error", "bad data\n" + (files.dir() / "states.bin").string() + " is damaged: "))
        << told();
    EXPECT_FALSE(app.mainFrame() && app.mainFrame()->isVisible());
}

}  // namespace
