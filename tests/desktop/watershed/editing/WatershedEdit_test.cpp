// Editing on the sample watershed's map with the mouse: selection and the
// outlet drag, channels and impoundments placed with their rubber band, the
// context menu under the pointer, measuring through the final box, the map
// widget at its zoom, rescaling, outline corners and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "tests/desktop/watershed/WatershedEditTestSupport.h"
#include "desktop/common/CAskOptionDialog.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"

namespace {

using namespace watershed_edit_testing;
using Kind = trov::RecordingReporter::Kind;

// Sends mouse and key events at map pixels and compares three things afterwards: the edit
// controller's state, the map objects with their links, and the engine's network in metres. At the
// opening scale one pixel is one metre, so a point such as (310, 400) can be read as either. Hit
// areas and device points follow the painting, which is why a repaint often stands between an edit
// and the next gesture. Yes/No answers and dialog handlers are set up before the click that needs
// them, since that click returns only when they have been used.
TEST_F(WatershedEdit, ClicksSelectAndOnlyTheOutletIsDraggedWithWhatHangsOnIt) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    click(kOnC2);
    EXPECT_EQ(view->getSelectedObject(), named(view, "C2"));
    // C2 is already selected here, so this press would start a move if any selected channel could
    // be moved.
    press(kOnC2);
    EXPECT_FALSE(edit->moveActive()) << "only the outlet moves as a whole";
    release(kOnC2);
    click(kEmpty);
    EXPECT_EQ(view->getSelectedObject(), nullptr);
    // A second click on the empty map covers the case with no selection left to clear.
    click(kEmpty);
    EXPECT_EQ(view->getSelectedObject(), nullptr);
    EXPECT_FALSE(docOf(view).isModified());

    click(kOnC1);
    ASSERT_EQ(view->getSelectedObject(), named(view, "C1"));
    press(kOnC1);
    ASSERT_TRUE(edit->moveActive());
    move(kOnC1 + QPoint(20, 10), Qt::LeftButton);
    move(kOnC1 + QPoint(30, 20), Qt::LeftButton);
    // The offset counts from the press, not from the last move: after (20, 10) and (30, 20) it is
    // (30, 20), not their sum.
    EXPECT_EQ(edit->moveOffset(), QPoint(30, 20));
    look(view, "map-outlet-drag");
    release(kOnC1 + QPoint(30, 20));
    EXPECT_FALSE(edit->moveActive());
    float x = 0, y = 0;
    net.findChannel("C1")->getHead(x, y);
    // The head started at (310, 400); the drag of (30, 20) puts it at (340, 420).
    EXPECT_FLOAT_EQ(x, 340);
    EXPECT_FLOAT_EQ(y, 420);
    net.findChannel("C2")->getHead(x, y);
    // C2 was not dragged itself. Its head sits on C1's tail, so it goes from (310, 200) to about
    // (340, 220) with the outlet.
    EXPECT_NEAR(x, 340, 1);
    EXPECT_NEAR(y, 220, 1);
    EXPECT_TRUE(docOf(view).isModified());
    map->repaint();
    move(kOnC2 + QPoint(30, 20));
    EXPECT_EQ(edit->hoveredObject(), named(view, "C2"));
    EXPECT_EQ(edit->hoverLabel().substr(0, 2), "C2");
    // On the soil layer a hillslope's label names its soils.
    view->onDocumentCommand(CWaterView::SoilLayerCode);
    map->repaint();
    // The centre is taken after the repaint, since H3 was carried along by the drag and its old
    // region no longer fits.
    const QPoint onH3 = named(view, "H3")->getRegion().boundingRect().center();
    move(onH3);
    EXPECT_EQ(edit->hoveredObject(), named(view, "H3"));
    EXPECT_EQ(edit->hoverLabel().substr(0, 3), "H3-");
    EXPECT_EQ(view->feedback().hoverText().toStdString(), edit->hoverLabel());
    EXPECT_EQ(edit->hoverLabel().find(".sol"), std::string::npos) << "base names only";
}

TEST_F(WatershedEdit, AChannelOnTheLeftInletNeedsOneClickAndHangsOnTheChannel) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    MapObject* c1 = named(view, "C1");
    click(kOnC1);
    // A No adds nothing.
    ASSERT_TRUE(edit->onCommand(map_menu::ChannelChannelLeft));
    EXPECT_TRUE(edit->channelBandActive());
    // The band starts at C1's tail, the inlet end, so only the far end is left to click.
    EXPECT_EQ(edit->channelBand().start, c1->getSecondDevicePoint());
    // The answer is set before the click because the question comes up while the click is being
    // handled.
    reporter.answerYesNo(false);
    click({200, 120});
    EXPECT_EQ(net.channelCount(), 2);
    // A No ends the band as well, so the command has to be given again below.
    EXPECT_FALSE(edit->channelBandActive());

    ASSERT_TRUE(edit->onCommand(map_menu::ChannelChannelLeft));
    move({220, 130});
    move({200, 120});
    EXPECT_TRUE(view->feedback().hasBand());
    look(view, "map-channel-band");
    qt_testing::ModalDriver driver;
    // Rejecting the editor only closes it: the channel was added before it opened, and the count
    // of 3 below shows that it stays.
    driver.then(qt_testing::ModalDriver::reject);  // the channel editor opens on the new channel
    reporter.answerYesNo(true);
    click({200, 120});
    ASSERT_EQ(net.channelCount(), 3);
    EXPECT_FALSE(view->feedback().hasBand());
    WsChannel* c3 = net.lastChannel();
    // It took the view's defaults for new channels (those of the channel last edited).
    EXPECT_EQ(c3->definitionName(), view->channelDefaults().definition);
    EXPECT_EQ(c3->soilName(), view->channelDefaults().soil);
    EXPECT_EQ(c3->profileFileName(), view->channelDefaults().slope);
    // New objects go to the front of the view's list, while the network hands out its newest
    // channel as the last.
    MapObject* fresh = view->getFirstObject();
    EXPECT_EQ(fresh->getChannel(), c3);
    // C2 already holds the other channel place of C1, so the new one is found in the second link.
    EXPECT_EQ(c1->getChannelLink2(), fresh);
    EXPECT_EQ(fresh->getDownstream(), c1);
    EXPECT_EQ(view->getSelectedObject(), fresh);
    EXPECT_TRUE(docOf(view).isModified());
    float x = 0, y = 0;
    c3->getHead(x, y);
    // The head is the downstream end: it lies on C1's tail at (310, 200), and the clicked point
    // (200, 120) is the far end.
    EXPECT_FLOAT_EQ(x, 310);
    EXPECT_FLOAT_EQ(y, 200);
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(WatershedEdit, AChannelBelowTheOutletBecomesTheOutletAndShiftClicksDoNotPlaceIt) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    MapObject* c1 = named(view, "C1");
    click(kOnC1);
    ASSERT_TRUE(edit->onCommand(map_menu::ChannelChannelOutlet));
    // For a channel below the outlet the band starts at C1's head, the opposite end from an inlet.
    EXPECT_EQ(edit->channelBand().start, QPoint(310, 400));
    click({310, 550}, Qt::ShiftModifier);
    EXPECT_TRUE(edit->channelBandActive()) << "not a plain left click";
    EXPECT_EQ(net.channelCount(), 2);
    qt_testing::ModalDriver driver;
    driver.then(qt_testing::ModalDriver::reject);
    reporter.answerYesNo(true);
    click({310, 550});
    ASSERT_EQ(net.channelCount(), 3);
    MapObject* outlet = view->getOutletObject();
    // Compared with c1 too, because an outlet that had not changed would also be non-null.
    ASSERT_TRUE(outlet && outlet != c1);
    EXPECT_TRUE(outlet->isOutlet());
    EXPECT_FALSE(c1->isOutlet());
    EXPECT_EQ(outlet->getTopLink(), c1);
    float x = 0, y = 0;
    outlet->getChannel()->getHead(x, y);
    // Here the clicked point is the head, as the new channel runs downstream from C1: from y 400
    // to y 550, a length of 150.
    EXPECT_FLOAT_EQ(y, 550);
    EXPECT_NEAR(outlet->getChannel()->length(), 150, 0.5);
}

TEST_F(WatershedEdit, DraggingAnEndWithAHillslopeBesideAsksOnceWhetherItTakesTheLength) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    MapObject* c1 = named(view, "C1");
    // Flag 0 makes the drag ask about the hillslope's length; flag 1, used further down, gives the
    // answer when it does not ask.
    gConfiguration->setOptionFlag(0, true);
    click(kOnC1);
    map->repaint();
    const QPoint tail = c1->getSecondDevicePoint();
    ASSERT_EQ(tail, QPoint(310, 200));
    qt_testing::ModalDriver driver;
    // A single handler is queued for two moves and a release, so a question at each move would
    // show up as unexpected.
    driver.then([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<CAskOptionDialog*>(w));
        qt_testing::ModalDriver::accept(w);
    });
    press(tail);
    ASSERT_TRUE(edit->handleDragActive());
    EXPECT_EQ(view->getSelectedObject(), c1) << "a handle keeps the selection";
    // The end goes up by 30 and then to 50 above where it was pressed; the release is at the same
    // place as the last move.
    move(tail + QPoint(0, -30), Qt::LeftButton);
    move(tail + QPoint(0, -50), Qt::LeftButton);
    look(view, "map-handle-drag");
    release(tail + QPoint(0, -50));
    EXPECT_EQ(driver.handled(), 1);
    // Moves are dropped until the map has been painted again.
    EXPECT_EQ(view->redrawHint(), 4);
    // The cursor point serves as a probe: a move that is handled would change it, and this one
    // comes before the repaint.
    const QPoint before = edit->cursorMapPoint();
    move(kOnC2);
    EXPECT_EQ(edit->cursorMapPoint(), before);
    // The head stays at y 400 and the tail goes from 200 to 150, so the length grows from 200 to
    // 250.
    EXPECT_NEAR(net.findChannel("C1")->length(), 250, 1);
    // The dialog was accepted, so H1 takes the new length of its channel.
    EXPECT_NEAR(net.findHillslope("H1")->base(), 250, 1);
    float x = 0, y = 0;
    net.findChannel("C2")->getHead(x, y);
    EXPECT_NEAR(y, 150, 1) << "what hangs on the tail follows it";
    EXPECT_TRUE(docOf(view).isModified());

    // Not asking: the keep-length option decides, without a question.
    gConfiguration->setOptionFlag(0, false);
    gConfiguration->setOptionFlag(1, true);
    // This paint lets the mouse work again and brings the tail's device point up to date for the
    // next drag.
    map->repaint();
    const QPoint end = c1->getSecondDevicePoint();
    press(end);
    ASSERT_TRUE(edit->handleDragActive());
    release(end + QPoint(0, -20));
    // Still 1, the count from the first drag: this one asked nothing.
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_NEAR(net.findChannel("C1")->length(), 270, 1);
    // The channel grew by another 20 to 270, but with flag 1 set the hillslope keeps its 250.
    EXPECT_NEAR(net.findHillslope("H1")->base(), 250, 1);
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(WatershedEdit, AnImpoundmentOnTheDownstreamLeftIsLinkedButNotSelected) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    auto* c1 = named(view, "C1");
    click(kOnC1);
    ASSERT_TRUE(edit->onCommand(map_menu::ChannelImpoundmentLeft));
    EXPECT_TRUE(edit->impoundmentBandActive());
    // The start is read from the band rather than written out, so the test depends only on the
    // distance of 40 pixels.
    const QPoint start = edit->impoundmentBand().start;
    move(start + QPoint(40, 0));
    EXPECT_TRUE(view->feedback().hasBand());
    look(view, "map-impoundment-band");
    reporter.answerYesNo(true);
    click(start + QPoint(40, 0));
    ASSERT_EQ(net.impoundmentCount(), 2);
    WsImpoundment* i2 = net.lastImpoundment();
    MapObject* fresh = view->getFirstObject();
    EXPECT_EQ(fresh->getImpoundment(), i2);
    // The left command fills the link that getRightLink returns; the two names do not match, so
    // check both when changing either.
    EXPECT_EQ(c1->getRightLink(), fresh);
    EXPECT_EQ(fresh->getDownstream(), c1);
    // A new channel becomes the selection, but after an impoundment the channel it was added to
    // stays selected.
    EXPECT_EQ(view->getSelectedObject(), c1);
    EXPECT_FALSE(view->feedback().hasBand());
}

TEST_F(WatershedEdit, TheFirstChannelOfAnEmptyWatershedTakesTwoClicksAndIsTheOutlet) {
    const std::string header = testing_support::readText(sample());
    const std::string path = projects() + "/empty.prw";
    // Keeps what stands before the channel section, so the network opens with no elements. If that
    // text were not found, the whole sample would be written and the Add Channel check below would
    // fail.
    testing_support::writeText(path, header.substr(0, header.find("Channels {")));
    CWaterView* view = open(path);
    ASSERT_TRUE(view);
    // The file is opened by its path here, not through openMap, so the controller and the map
    // widget that the mouse helpers use are set by hand.
    edit = WatershedEditController::of(*view);
    map = view->mapWidget();
    const auto items = menuAt(kEmpty);
    ASSERT_TRUE(items.count(map_menu::ViewAddChannel));
    EXPECT_TRUE(items.at(map_menu::ViewAddChannel));
    ASSERT_TRUE(edit->onCommand(map_menu::ViewAddChannel));
    EXPECT_TRUE(edit->addChannelPending());
    // There is no channel to start from, so the command only waits: the first click gives the
    // start and the second places the channel.
    EXPECT_FALSE(edit->channelBandActive());
    click({100, 100});
    EXPECT_TRUE(edit->channelBandActive());
    qt_testing::ModalDriver driver;
    driver.then(qt_testing::ModalDriver::reject);
    reporter.answerYesNo(true);
    click({100, 250});
    ProjectNet& net = *view->getProject();
    ASSERT_EQ(net.channelCount(), 1);
    ASSERT_TRUE(view->getOutletObject());
    EXPECT_EQ(view->getOutletObject()->getChannel(), net.firstChannel());
    // From (100, 100) to (100, 250) is 150 pixels, and so 150 metres.
    EXPECT_NEAR(net.firstChannel()->length(), 150, 0.5);
    EXPECT_FALSE(menuAt(kEmpty).at(map_menu::ViewAddChannel)) << "once there is an outlet";
}

TEST_F(WatershedEdit, TheContextMenusOfferOnlyTheFreePlaces) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    using namespace map_menu;
    struct Case {
        QPoint at;
        int id;
        bool enabled;
    };
    // The region comes from the last paint, so its centre is a point that really hits I1.
    const QPoint onI1 = named(view, "I1")->getRegion().boundingRect().center();
    // The menu under the pointer is the element's, grayed by its free places.
    const Case cases[] = {
        // C1: the outlet; channel 1 (C2) and a hillslope at input 1 (H1).
        {kOnC1, ChannelChannelOutlet, true},       {kOnC1, ChannelChannelRight, false},
        {kOnC1, ChannelHillslopeLeft, true},
        // C2: an impoundment on top, so no inlet at all; not the outlet.
        {kOnC2, ChannelChannelCentre, false},      {kOnC2, ChannelHillslopeLeft, true},
        // I1: a hillslope on top.
        {onI1, ImpoundmentHillslope, false},       {onI1, ImpoundmentChannelOutlet, false},
        // The empty map of a watershed with an outlet.
        {kEmpty, ViewAddChannel, false},           {kEmpty, ViewAddImpoundment, false},
        {kEmpty, UndoZoom, true},
    };
    for (const Case& c : cases) {
        const auto items = menuAt(c.at);
        // Looked up with count first, since at() throws on an id the menu lacks and would hide
        // which case failed.
        ASSERT_TRUE(items.count(c.id)) << c.at.x() << "," << c.at.y() << " " << c.id;
        EXPECT_EQ(items.at(c.id), c.enabled) << c.at.x() << "," << c.at.y() << " " << c.id;
    }
    map->repaint();
    move({40, 40});
    // The compass takes the hover in its corner of the map, and a right press there builds no menu
    // at all.
    EXPECT_TRUE(edit->hoverCompass());
    rightPress({40, 40});
    EXPECT_EQ(edit->buildContextMenu(), nullptr);
    // On the empty map the menu opens at the release; Undo Zoom there.
    edit->zoomIn();
    map->repaint();
    // One step in had made the zoom 1.25; choosing the entry brings it back to 1.
    rightClickChoosing(kEmpty, "Undo Zoom");
    EXPECT_FLOAT_EQ(view->getZoom(), 1.0f);
}

TEST_F(WatershedEdit, MeasuringATriangleEndsInTheBoxWithItsArea) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    view->onCommand(cmd::Measure);
    EXPECT_EQ(view->commandChecked(cmd::Measure), true);
    click({700, 700});
    move({800, 700}, Qt::LeftButton);
    // With one fixed point the status line gives only the length of the open segment; the area
    // joins it once there are three points.
    EXPECT_EQ(services.statusTexts.back(), "100.00 meters");
    look(view, "map-measure-band");
    click({800, 700});
    click({800, 600});
    move({700, 700});
    // The segment from (800, 600) back to the start is 100 times the root of 2, or 141.42. The two
    // sides of 100 enclose 100 * 100 / 2 = 5000.
    EXPECT_EQ(services.statusTexts.back(), "141.42 meters, Area is 5000.00 m^2");
    doubleClick({700, 700});
    EXPECT_FALSE(edit->measureMode());
    EXPECT_EQ(docOf(view).commandChecked(cmd::Measure), false);
    ASSERT_FALSE(reporter.entries().empty());
    const auto& box = reporter.entries().back();
    EXPECT_EQ(box.kind, Kind::Info);
    EXPECT_EQ(box.caption, "Distance Measure");
    // The total adds the closing segment to the two fixed ones: 100 + 100 + 141.42.
    EXPECT_EQ(box.text, "Total distance is   341.42 meters\nArea is    5000.00 m^2");
    EXPECT_FALSE(docOf(view).isModified());
}

TEST_F(WatershedEdit, TheMapWidgetAndItsObjectsFollowTheZoom) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    for (int i = 0; i < 9; ++i) edit->zoomIn();
    const float largest = view->getZoom();
    EXPECT_NEAR(largest, std::pow(1.25f, 9.0f), 1e-4);
    // The width is cut, not rounded: 1.25 to the ninth is about 7.45058, and 3000 times that is
    // 22351.74, which gives 22351.
    EXPECT_EQ(map->width(), static_cast<int>(std::trunc(3000 * static_cast<double>(largest))));
    edit->undoZoom();
    edit->zoomOut();
    // Undo goes straight back to 1 from nine steps in, so one step out is 1 / 1.25 = 0.8. Undoing
    // a single step would leave a far larger zoom.
    EXPECT_FLOAT_EQ(view->getZoom(), 0.8f);
    EXPECT_EQ(map->width(), 2400);
    // The objects follow: C1's head is at 0.8 of its metres.
    map->repaint();
    // The head at (310, 400) is drawn at 0.8 of that: (248, 320).
    EXPECT_EQ(named(view, "C1")->getFirstDevicePoint(), QPoint(248, 320));
}

TEST_F(WatershedEdit, ScaleMapTakesTwoClicksAndTheTrueLength) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ASSERT_TRUE(edit->onCommand(map_menu::ScaleMap));
    ASSERT_FALSE(reporter.entries().empty());
    EXPECT_EQ(reporter.entries().back().caption, "Set Distance Scale");
    EXPECT_EQ(reporter.entries().back().text, "Click two points on watershed window");
    click({100, 700});
    EXPECT_TRUE(edit->scaleSecondPending());
    move({200, 700}, Qt::LeftButton);
    // The line still counts in the old scale here, one metre to a pixel; the new scale comes only
    // with the dialog.
    EXPECT_EQ(services.statusTexts.back(), "100.00 meters");
    qt_testing::ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CSectLenDlg*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Change Distance Scale");
        // The dialog opens with the measured length, and the ratio of the typed length to it sets
        // the scale: 200 / 100 gives 2 metres per pixel.
        EXPECT_EQ(dialog->lengthEdit()->text(), "100");
        dialog->lengthEdit()->setText("200");
        dialog->accept();
    });
    click({200, 700});
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_FALSE(edit->scaleFirstPending() || edit->scaleSecondPending());
    EXPECT_FLOAT_EQ(view->getMetresPerPixel(), 2.0f);
    EXPECT_FLOAT_EQ(view->getProject()->scale(), 2.0f);
    EXPECT_EQ(services.statusTexts.back(), "For Help, press F1");
    map->repaint();
    // Elements keep their metres and are drawn smaller: (310, 400) metres at 2 metres per pixel is
    // pixel (155, 200), and the length below is still 200.
    EXPECT_EQ(named(view, "C1")->getFirstDevicePoint(), QPoint(155, 200));
    EXPECT_NEAR(view->getProject()->findChannel("C1")->length(), 200, 0.01);
}

TEST_F(WatershedEdit, AnOutlineVertexIsDraggedStoredOrTakenBackWithTheRightButton) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    // Outlines have corners to drag only in the polygon view, so the mode is switched and painted
    // before H2 is looked at.
    view->onCommand(watershed_cmd::ViewPolygons);
    map->repaint();
    auto* h2 = dynamic_cast<HillslopeObject*>(named(view, "H2"));
    ASSERT_TRUE(h2 && h2->getViewMode() == HillslopeObject::kPolygon);
    click(h2->getRegion().boundingRect().center());
    ASSERT_EQ(view->getSelectedObject(), h2);
    map->repaint();
    // A copy by value: it keeps the old corner although the drag changes the object's own polygon.
    const QPolygon before = h2->polygon().getPoints();
    const QPoint corner = before.front();
    const QPoint dragged = corner + QPoint(-12, -9);
    move(corner);
    press(corner);
    ASSERT_EQ(h2->polygon().getEditMode(), CHillPolygon::kEditing);
    move(dragged, Qt::LeftButton);
    release(dragged);
    EXPECT_EQ(h2->polygon().getEditMode(), 0);
    EXPECT_TRUE(h2->polygon().getPoints().contains(dragged));
    // The old corner must be gone as well, or the drag would have added a point instead of moving
    // one.
    EXPECT_FALSE(h2->polygon().getPoints().contains(corner));
    EXPECT_TRUE(docOf(view).isModified());
    // The outline has reached the engine's hillslope too, not just the drawn object.
    EXPECT_GT(h2->getHillslope()->polygonPointCount(), 3);

    // The right button in the middle of a vertex drag takes the outline back.
    map->repaint();
    // Taken after the first drag, so the right button has to bring back that result and not the
    // outline as opened.
    const QPolygon stored = h2->polygon().getPoints();
    press(dragged);
    move(dragged + QPoint(-20, 0), Qt::LeftButton);
    // Both buttons are reported as held, because the left one was never released: the right press
    // arrives in mid-drag.
    send(QEvent::MouseButtonPress, dragged + QPoint(-20, 0), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(h2->polygon().getEditMode(), 0);
    EXPECT_EQ(h2->polygon().getPoints(), stored);
}

TEST_F(WatershedEdit, KeysScrollTheMapAndDeleteTheSelection) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    QScrollBar* across = view->scrollArea()->horizontalScrollBar();
    QScrollBar* down = view->scrollArea()->verticalScrollBar();
    // End and Home move both scroll bars at once, while an arrow key moves one bar by a single
    // step.
    qt_testing::keyClick(map, Qt::Key_End);
    EXPECT_EQ(across->value(), across->maximum());
    EXPECT_EQ(down->value(), down->maximum());
    qt_testing::keyClick(map, Qt::Key_Home);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(down->value(), 0);
    qt_testing::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(down->value(), down->singleStep());
    qt_testing::keyClick(map, Qt::Key_Right);
    EXPECT_EQ(across->value(), across->singleStep());
    // Back to the top left corner, undoing the two arrow steps before the mouse is used again.
    qt_testing::keyClick(map, Qt::Key_Home);
    map->repaint();

    ProjectNet& net = *view->getProject();
    // The count is taken before the deletion, so the check does not depend on how many hillslopes
    // the sample has.
    const int hillslopes = net.hillslopeCount();
    click(named(view, "H3")->getRegion().boundingRect().center());
    ASSERT_EQ(view->getSelectedObject(), named(view, "H3"));
    // Delete asks first, and this Yes lets it go through.
    reporter.answerYesNo(true);
    qt_testing::keyClick(map, Qt::Key_Delete);
    EXPECT_EQ(net.hillslopeCount(), hillslopes - 1);
    // The element must be gone from the view as well as from the network, whose count was checked
    // above.
    EXPECT_EQ(named(view, "H3"), nullptr);
}

}  // namespace
