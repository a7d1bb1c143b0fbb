// What the watershed map does when it is clicked and left: an impoundment's
// double click finds its record by its key, an element moved or dragged
// answers where it was drawn last, measuring keeps its fixed segments, the
// hover label and the status panes go when the pointer or the focus goes,
// Set Direction and Scale Map are edits that closing asks about, and the side
// panel shows the record an impoundment was given.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "tests/desktop/watershed/WatershedEditTestSupport.h"
#include "desktop/climate/stations/CClimateSelectDlg.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/editors/CCompass.h"
#include "desktop/map/editors/CImpoundListDlg.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/WsImpoundment.h"

namespace {

using namespace watershed_edit_testing;
using Kind = trov::RecordingReporter::Kind;

constexpr QPoint kInI1(536, 200);

class WatershedClicks : public WatershedEdit {
protected:
    bool hits(CWaterView* view, const std::string& name, QPoint p) {
        return named(view, name)->hitTest(p.x(), p.y(), MapSurface(nullptr, MapTransform()));
    }
    bool boxed(const std::string& caption, const std::string& text) const {
        for (const auto& e : reporter.entries())
            if (e.kind == Kind::Info && e.caption == caption && e.text == text) return true;
        return false;
    }
};

TEST_F(WatershedClicks, AnImpoundmentsDoubleClickFindsItsRecordByTheKeyItKeeps) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    WsImpoundment& i1 = *named(view, "I1")->getImpoundment();
    ASSERT_TRUE(WsImpoundment::definitionName(i1.definition())) << "the sample names a record by its key";
    doubleClick(kInI1);
    EXPECT_FALSE(boxed(i1.definition(), "Impoundmet record not found"));
    EXPECT_TRUE(reporter.entries().empty());
    i1.setDefinition("NO_SUCH_KEY");
    doubleClick(kInI1);
    EXPECT_TRUE(boxed("NO_SUCH_KEY", "Impoundmet record not found"));
}

TEST_F(WatershedClicks, AMovedOrDraggedElementAnswersWhereItWasDrawnLast) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    // The outlet dragged 40 px to the right.
    click(kOnC1);
    press(kOnC1);
    move(kOnC1 + QPoint(20, 0), Qt::LeftButton);
    release(kOnC1 + QPoint(40, 0));
    map->repaint();
    EXPECT_TRUE(hits(view, "C1", kOnC1 + QPoint(40, -50)));
    EXPECT_FALSE(hits(view, "C1", kOnC1 + QPoint(0, -50)));
    click(kEmpty);
    click(kOnC1 + QPoint(40, -50));
    EXPECT_EQ(view->getSelectedObject(), named(view, "C1"));

    // The impoundment's tail handle dragged on: the triangle grows to it.
    map->repaint();
    MapObject* i1 = named(view, "I1");
    const QPoint inI1 = i1->getRegion().boundingRect().center();
    click(inI1);
    ASSERT_EQ(view->getSelectedObject(), i1);
    map->repaint();
    const QPoint tail = i1->getSecondDevicePoint();
    press(tail);
    ASSERT_TRUE(edit->handleDragActive());
    release(tail + QPoint(30, 0));
    map->repaint();
    EXPECT_TRUE(hits(view, "I1", tail + QPoint(20, 0)));
    click(kEmpty);
    click(tail + QPoint(20, 0));
    EXPECT_EQ(view->getSelectedObject(), i1);
}

TEST_F(WatershedClicks, MeasuringKeepsTheFixedSegmentsOnTheMap) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    const QImage plain = map->grab(QRect(600, 500, 300, 300)).toImage();
    ASSERT_TRUE(view->onCommand(cmd::Measure));
    click({700, 700});
    click({800, 700});
    move({800, 600}, Qt::LeftButton);
    const QImage measuring = map->grab(QRect(600, 500, 300, 300)).toImage();
    // Offsets in the grab: the fixed segment (700..800, 700) and the one to the cursor (800, 700..600).
    EXPECT_NE(measuring.pixel(150, 200), plain.pixel(150, 200)) << "the fixed segment stays";
    EXPECT_NE(measuring.pixel(200, 150), plain.pixel(200, 150)) << "the segment to the cursor";
    look(view, "map-measure-two-segments");
    doubleClick({800, 600});
    EXPECT_EQ(map->grab(QRect(600, 500, 300, 300)).toImage().pixel(150, 200), plain.pixel(150, 200));
}

TEST_F(WatershedClicks, TheHoverLabelAndThePanesGoWhenThePointerOrTheFocusGoes) {
    std::vector<std::string> said;
    CWaterView::StatusPanes panes;
    panes.coordinates = [&said](const QString&, const QString&) { said.push_back("xy"); };
    panes.scale = [&said](float perPixel, bool) { said.push_back(perPixel < 0 ? "no scale" : "scale"); };
    panes.hideCoordinates = [&said] { said.push_back("no xy"); };
    CWaterView::setStatusPanes(panes);
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    const auto hovering = [&] {
        move(kOnC2);
        return !view->feedback().hoverText().isEmpty();
    };
    ASSERT_TRUE(hovering());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(map, &leave);
    EXPECT_TRUE(view->feedback().hoverText().isEmpty()) << "the pointer left the map";

    // The pointer goes to the map's menu.
    ASSERT_TRUE(hovering());
    bool labelWhileMenu = true;
    rightPress(kOnC2);
    QTimer::singleShot(0, [&] {
        labelWhileMenu = !view->feedback().hoverText().isEmpty();
        if (QWidget* menu = QApplication::activePopupWidget()) qt_testing::keyClick(menu, Qt::Key_Escape);
    });
    send(QEvent::MouseButtonRelease, kOnC2, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(labelWhileMenu);

    // A rubber band takes the label's place.
    click(kOnC1);
    ASSERT_TRUE(hovering());
    ASSERT_TRUE(edit->onCommand(map_menu::ChannelChannelOutlet));
    EXPECT_TRUE(view->feedback().hoverText().isEmpty());
    click({2900, 2900});  // outside the window: the band ends, nothing is added

    // The focus goes: the label and the X and Y panes go; the scale goes only
    // when another window of the frame takes it, not a window of its own (a
    // run's progress, the summary, a box) over the map that stays active.
    for (const auto& [why, scaleGoes] : {std::pair{Qt::MouseFocusReason, true}, std::pair{Qt::TabFocusReason, true},
                                         std::pair{Qt::ActiveWindowFocusReason, false}}) {
        said.clear();
        ASSERT_TRUE(hovering());
        QFocusEvent out(QEvent::FocusOut, why);
        QApplication::sendEvent(map, &out);
        EXPECT_TRUE(view->feedback().hoverText().isEmpty());
        std::vector<std::string> wanted{"xy", "no xy"};
        if (scaleGoes) wanted.push_back("no scale");
        EXPECT_EQ(said, wanted) << why;
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(map, &in);
        EXPECT_EQ(said.back(), "scale");
    }
    // The map's own menu keeps them.
    said.clear();
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(map, &popup);
    EXPECT_TRUE(said.empty());
    // A map that closes takes its scale away.
    frameOf(view)->closeWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "no scale");
    CWaterView::setStatusPanes({});
}

TEST_F(WatershedClicks, SetDirectionAndScaleMapAreEditsThatClosingAsksAbout) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    docOf(view).setModifiedFlag(false);
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* compass = qobject_cast<CCompass*>(w);
            ASSERT_TRUE(compass);
            const QPoint at = compass->centre() + QPoint(20, 0);
            QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(compass->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(compass, &e);
            compass->setButton()->click();
        });
        doubleClick({40, 40});  // the compass
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_NEAR(view->getProject()->orientation(), 90.0f, 0.5f);
    EXPECT_TRUE(docOf(view).isModified());

    docOf(view).setModifiedFlag(false);
    ASSERT_TRUE(docOf(view).onCommand(map_menu::ScaleMap) || view->onCommand(map_menu::ScaleMap));
    click({100, 700});
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            dialog->lengthEdit()->setText("200");
            dialog->accept();
        });
        click({200, 700});
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_FLOAT_EQ(view->getMetresPerPixel(), 2.0f);
    EXPECT_TRUE(docOf(view).isModified());
    EXPECT_TRUE(closingAsks(view));
}

TEST_F(WatershedClicks, AClimatePickedInChangeClimateIsAnEditThatClosingAsksAboutAndCancelTakesBack) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    const fs::path climates = gDirectories.climatesDir();
    fs::copy_file(climates / "millbrook_bp_ia.cli", climates / "another_station.cli");
    // Another climate than the one the watershed has, then OK (or Cancel).
    bool ok = true;
    const auto pick = [&ok](QWidget* w) {
        auto* dialog = qobject_cast<CClimateSelectDlg*>(w);
        ASSERT_TRUE(dialog);
        auto* list = dialog->findChild<QComboBox*>();
        ASSERT_TRUE(list && list->count() > 1);
        // Picked as a user picks: the list's own choice, as a click on an entry makes it.
        const int other = (list->currentIndex() + 1) % list->count();
        list->setCurrentIndex(other);
        emit list->activated(other);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    };
    // Opened and closed without a pick: nothing to keep.
    docOf(view).setModifiedFlag(false);
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CClimateSelectDlg*>(w));
            qobject_cast<QDialog*>(w)->reject();
        });
        ASSERT_TRUE(docOf(view).onCommand(watershed_cmd::ChangeClimate));
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_FALSE(docOf(view).isModified());
    const std::string before = view->getProject()->climateFileName();
    const std::string station = view->getProject()->getClimate()->getStation();
    // Picked, then Cancel: the watershed keeps the climate it had.
    ok = false;
    {
        qt_testing::ModalDriver driver;
        driver.then(pick);
        ASSERT_TRUE(docOf(view).onCommand(watershed_cmd::ChangeClimate));
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_EQ(view->getProject()->climateFileName(), before);
    EXPECT_EQ(view->getProject()->getClimate()->getStation(), station);
    EXPECT_FALSE(docOf(view).isModified());
    ok = true;
    {
        qt_testing::ModalDriver driver;
        driver.then(pick);
        ASSERT_TRUE(docOf(view).onCommand(watershed_cmd::ChangeClimate));
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_NE(view->getProject()->climateFileName(), before);
    EXPECT_TRUE(docOf(view).isModified());
    EXPECT_TRUE(closingAsks(view));
}

TEST_F(WatershedClicks, TheSidePanelShowsTheRecordAnImpoundmentIsGiven) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    CLayoutView* panel = view->getLayoutView();
    ASSERT_TRUE(panel);
    const auto shown = [panel] {
        auto* grid = panel->findChild<QTableView*>(res::controlName(CLayoutView::DetailsGrid));
        return grid ? grid->model()->index(1, 1).data().toString().toStdString() : std::string("no grid");
    };
    click(kInI1);
    ASSERT_EQ(shown(), "FPOND1_I1");
    const std::string before = WsImpoundment::definitionName("FPOND1").value_or("");
    {
        qt_testing::ModalDriver driver;
        driver.then([&before](QWidget* w) {
            auto* dialog = qobject_cast<CImpoundListDlg*>(w);
            ASSERT_TRUE(dialog);
            // Another record than the one the sample gives it.
            for (int row = 0; row < dialog->list()->count(); ++row) {
                dialog->list()->setCurrentRow(row);
                if (dialog->list()->currentItem()->text().toStdString() != before) break;
            }
            dialog->accept();
        });
        rightClickChoosing(kInI1, "Import Impoundment");
        EXPECT_EQ(driver.handled(), 1);
    }
    const std::string now = view->findObjectByName("I1")->getImpoundment()->definition();
    ASSERT_NE(now, "FPOND1");
    EXPECT_EQ(shown(), now + "_I1");
}

}  // namespace
