// The watershed map view's own commands as the main frame routes them: the
// labels, direction arrows, grids, units, background and direction (both
// saved with the project, so they mark it changed), opening projects, return
// periods and the update download, with their check marks and enabling.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QUrl>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/ColourChooser.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/QtTestSupport.h"

namespace {

using namespace map_view_testing;
using namespace watershed_cmd;

// Sends menu and toolbar commands to an open map view and reads back what they changed: check
// marks and enabling, values in the view, document and project, and single pixels of a painted
// image. Each test opens its own view on a project file, so the switches start from their
// defaults. The colour chooser, the URL opener and the status panes are not set on a view but
// through free or static functions. A test that replaces one puts it back or clears it when done,
// or the replacement would still be in force for the next test.
class WatershedViewOptions : public WatershedViewTest {};

TEST_F(WatershedViewOptions, OneLabelOptionAtATimeIsTicked) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    EXPECT_EQ(checked(view, ElementNames), true);
    EXPECT_EQ(view->getLabelKind(), 2);
    EXPECT_FALSE(enabled(view, LegendData));  // no result layer on
    command(view, ElementIds);
    EXPECT_EQ(checked(view, ElementNames), false);
    EXPECT_EQ(checked(view, ElementIds), true);
    // Choosing the ticked option again clears it instead of leaving it on, so the label kind falls
    // from its value to 0 and no option is ticked.
    command(view, ElementIds);
    EXPECT_EQ(checked(view, ElementIds), false);
    EXPECT_EQ(view->getLabelKind(), 0);
    command(view, HillslopeAreas);
    EXPECT_EQ(checked(view, HillslopeAreas), true);
    command(view, ElementNames);
    EXPECT_EQ(checked(view, HillslopeAreas), false);
    EXPECT_EQ(checked(view, ElementNames), true);
    EXPECT_EQ(view->property("helpTopic").toInt(), 131317);
}

TEST_F(WatershedViewOptions, DirectionArrowsAreOnAtTheStartAndFollowTheirSwitches) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    // The channel's own flag is read through its concrete type, so the test sees the switch reach
    // the drawn object and not just the menu's tick.
    auto* c1 = dynamic_cast<CChannelObject*>(view->findObjectByName("C1"));
    ASSERT_TRUE(c1);
    EXPECT_EQ(checked(view, ShowChannelDirection), true);
    EXPECT_EQ(checked(view, ShowHillslopeDirection), true);
    EXPECT_EQ(c1->getShowDirection(), 1);
    command(view, ShowChannelDirection);
    EXPECT_EQ(checked(view, ShowChannelDirection), false);
    EXPECT_EQ(c1->getShowDirection(), 0);
    command(view, ShowHillslopeDirection);
    EXPECT_EQ(checked(view, ShowHillslopeDirection), false);
    look(view, "watershed-no-arrows");
}

TEST_F(WatershedViewOptions, OneGridSpacingAtATimeDrawnInMapPixels) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    // On a plain black ground the pixel checks are exact: silver where a line runs, 0 between the
    // lines. The scale is fixed too, because the distance between lines is the spacing divided by
    // the metres per pixel.
    view->setBackgroundColour(0);
    view->setMetresPerPixel(2);
    EXPECT_FALSE(enabled(view, GridRemove));
    command(view, Grid1m);
    EXPECT_EQ(checked(view, Grid1m), true);
    EXPECT_EQ(checked(view, ShowGrid), true);
    command(view, Grid10m);
    EXPECT_EQ(checked(view, Grid1m), false);
    EXPECT_EQ(checked(view, Grid10m), true);
    EXPECT_FLOAT_EQ(docOf(view).gridSpacing(), 10);
    EXPECT_TRUE(enabled(view, GridRemove));
    // 10 m at 2 m a pixel: a line every 5 map pixels.
    const QImage grid = paint(view);
    const QRgb silver = qRgb(192, 192, 192) & 0xFFFFFFu;
    // Lines fall on multiples of 5. The first point has x = 650 and lies on an upright line, the
    // second has y = 475 and lies on a level one, and (652, 472) is a multiple of 5 in neither
    // direction, so the ground shows.
    EXPECT_EQ(rgb(grid, {650, 472}), silver);
    EXPECT_EQ(rgb(grid, {652, 475}), silver);
    EXPECT_EQ(rgb(grid, {652, 472}), 0u);
    look(view, "watershed-grid");
    // The toolbar's switch hides and shows the chosen grid.
    command(view, ShowGrid);
    EXPECT_EQ(rgb(paint(view), {650, 472}), 0u);
    // The grid is shown again first, so that the ticks lost in the next step come from choosing 10
    // m a second time and not from this switch.
    command(view, ShowGrid);
    // The same spacing again takes the grid away; Remove clears every choice.
    command(view, Grid10m);
    EXPECT_EQ(checked(view, Grid10m), false);
    EXPECT_EQ(checked(view, ShowGrid), false);
    // Another spacing is chosen so that Remove has something to clear; with no grid chosen it is
    // disabled, as at the start.
    command(view, Grid25m);
    command(view, GridRemove);
    EXPECT_EQ(checked(view, Grid25m), false);
    EXPECT_EQ(checked(view, ShowGrid), false);
    EXPECT_FALSE(enabled(view, GridRemove));
}

TEST_F(WatershedViewOptions, BackgroundColourAndDirectionMarkTheProjectChanged) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    EXPECT_FALSE(docOf(view).isModified());
    const ColourChooser previous = setColourChooser([](const QColor&, QWidget*) { return QColor(10, 120, 40); });
    command(view, BackgroundColour);
    setColourChooser(previous);
    EXPECT_TRUE(docOf(view).isModified());
    // View and project keep the colour with blue in the high byte: red 10, green 120, blue 40
    // become 0x28, 0x78, 0x0A. The painted pixel further down is in Qt's order, red first, so it
    // is compared with qRgb instead.
    EXPECT_EQ(view->getBackgroundColour(), 0x28780Au);
    EXPECT_EQ(view->getProject()->backgroundColour(), 0x28780Au);
    EXPECT_FALSE(view->getProject()->backgroundImagePath());
    EXPECT_EQ(rgb(paint(view), {650, 470}), qRgb(10, 120, 40) & 0xFFFFFFu);

    // A second project with a document of its own, still unmodified, shows that the direction
    // alone sets the changed mark.
    CWaterView* other = open(withoutPivot("turned.prw"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(docOf(other).isModified());
    // The compass points up, then right.
    EXPECT_EQ(rgb(paint(other), {40, 20}), 0xFFFF00u);
    other->setDirection(90);
    EXPECT_TRUE(docOf(other).isModified());
    EXPECT_FLOAT_EQ(other->getProject()->orientation(), 90);
    const QImage turned = paint(other);
    EXPECT_EQ(rgb(turned, {60, 40}), 0xFFFF00u);
    EXPECT_NE(rgb(turned, {40, 20}), 0xFFFF00u);
    // 400 is refused outright and not wrapped round to 40, so the 90 set before stays.
    other->setDirection(400);  // ignored
    EXPECT_FLOAT_EQ(other->getProject()->orientation(), 90);
    look(other, "watershed-compass-east");
}

TEST_F(WatershedViewOptions, UseImageTakesThePictureOffTheMapAndBack) {
    CWaterView* pictured = open(sample());
    ASSERT_TRUE(pictured && pictured->hasBackgroundImage());
    EXPECT_EQ(checked(pictured, UseImage), true);
    // One pixel of the picture is remembered, to prove at the end that the same picture came back
    // and not just the tick.
    const QRgb picture = rgb(paint(pictured), {100, 100});
    command(pictured, UseImage);
    EXPECT_FALSE(pictured->hasBackgroundImage());
    EXPECT_EQ(checked(pictured, UseImage), false);
    // The project stores no colour beside its picture: the map turns white, and
    // the hillslopes keep their fills (red taken out of the white).
    EXPECT_EQ(pictured->getBackgroundColour(), 0xFFFFFFu);
    const QImage plain = paint(pictured);
    EXPECT_EQ(rgb(plain, {100, 100}), 0xFFFFFFu);
    // Counts the pixels that are exactly cyan, which is white 0xFFFFFF without its red byte. The
    // comparison adds 1 or 0 for each pixel. A lower bound is enough, as the exact number depends
    // on the hillslopes' outlines.
    int filled = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) filled += rgb(plain, {x, y}) == 0x00FFFFu;
    EXPECT_GT(filled, 500);
    command(pictured, UseImage);
    EXPECT_TRUE(pictured->hasBackgroundImage());
    EXPECT_EQ(checked(pictured, UseImage), true);
    EXPECT_EQ(rgb(paint(pictured), {100, 100}), picture);
}

TEST_F(WatershedViewOptions, UnitsFollowInTheDocumentTheHillslopesAndTheScale) {
    std::vector<std::pair<float, bool>> scales;
    // Only the scale pane is given a callback. It holds a reference to the local vector, so the
    // panes must be cleared before the test returns.
    CWaterView::setStatusPanes({{}, [&](float perPixel, bool metric) { scales.emplace_back(perPixel, metric); }, {}});
    CWaterView* view = open(sample());
    ASSERT_TRUE(view && view->isMetric());
    // Anything reported while the project opened is dropped, so the entries checked below come
    // from the units command.
    scales.clear();
    command(view, cmd::OptionMetric);
    EXPECT_FALSE(view->isMetric());
    EXPECT_FALSE(docOf(view).isMetric());
    EXPECT_FALSE(HillslopeObject::isMetricUnits());
    EXPECT_FALSE(view->getLayoutView()->isMetric());
    ASSERT_FALSE(scales.empty());
    EXPECT_FALSE(scales.back().second);
    // The hillslopes share one static units flag, so switching back also leaves it metric for
    // whatever runs next.
    command(view, cmd::OptionMetric);
    EXPECT_TRUE(HillslopeObject::isMetricUnits());
    CWaterView::setStatusPanes({});
}

TEST_F(WatershedViewOptions, ProjectsOpenThroughTheApplication) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    command(view, NewWatershedProject);
    EXPECT_TRUE(services.openedDocuments.empty());
    EXPECT_EQ(services.templatesUsed, std::vector<std::string>{gDirectories.getProjectsDir() + "/default.prw"});

    // The answer to the file dialog is queued before the command is sent, because the command does
    // not return until the dialog has closed.
    qt_testing::ModalDriver modal;
    modal.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Select a Watershed Project File:");
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(sample()));
    });
    command(view, OpenWatershedProject);
    ASSERT_EQ(services.openedDocuments.size(), 1u);
    EXPECT_EQ(services.openedDocuments[0], sample());
}

TEST_F(WatershedViewOptions, ReturnPeriodsNeedARunAndDownloadOpensTheUpdatePage) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    // Cleared so that entry 0 below is the message of this command.
    reporter.clear();
    command(view, cmd::ReturnPeriods);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "No Data to Display");
    EXPECT_EQ(reporter.entries()[0].text,
              "Return period analysis only available after a TROV run longer than 4 years with Return Period "
              "Summary selected.");

    std::vector<QUrl> opened;
    // Records the address instead of starting a browser, and returns true to report that it was
    // opened.
    const trov::qt::UrlOpener previous = trov::qt::setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    command(view, DownloadData);
    trov::qt::setUrlOpener(previous);
    const auto url = gConfiguration->getUrl("trov-updates");
    // The configuration may have no address under this key. Then nothing may be opened, and the
    // comparison of the address is left out.
    ASSERT_EQ(opened.size(), url ? 1u : 0u);
    if (url) {
        EXPECT_EQ(opened[0].toString().toStdString(), *url);
    }
}

}  // namespace
