// The layers on the watershed map's hillslopes as the window shows them: the
// commands with their check marks and enabling, the shading painted, the
// side panel's legend grid, and the hillslope views with their question.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/QtTestSupport.h"

namespace {

using namespace map_view_testing;
namespace rl = result_layers;

// Opens the sample in a real window, sends it menu commands, then reads check marks, the side
// panel's legend and the pixel at kInsideH1.
class WatershedLayers : public WatershedViewTest {
protected:
    // A view that did not open is passed on as null, so the caller's ASSERT_TRUE stops the test
    // before anything uses it.
    CWaterView* openWithResults() {
        CWaterView* view = open(sample());
        if (view) giveSampleResults(*view->getProject());
        return view;
    }
    // Gives null both for an unknown name and for an element that is no hillslope.
    static HillslopeObject* hillslopeObject(CWaterView* view, const char* name) {
        return dynamic_cast<HillslopeObject*>(view->findObjectByName(name));
    }
    static const CLayoutView& panel(CWaterView* view) { return *view->getLayoutView(); }
    // Inside H1 (head 300,300, pointing left, 200 across), away from its label and arrows.
    static constexpr QPoint kInsideH1{262, 240};
};

TEST_F(WatershedLayers, TheSoilLossLayerShadesEachHillslopeAndListsItsClasses) {
    gConfiguration->setLegendUserClasses(0, true);
    CWaterView* view = openWithResults();
    ASSERT_TRUE(view);
    // The unshaded colour, kept to show that the layer changes it and that switching off brings it
    // back.
    const QRgb before = rgb(paint(view), kInsideH1);
    ASSERT_TRUE(command(view, cmd::SoilLoss));
    EXPECT_EQ(checked(view, cmd::SoilLoss), true);
    EXPECT_EQ(checked(view, cmd::SedimentYield), false);
    // Turning the layer on also switches the labels to the layer's values, so the label menu's
    // mark must be on legend data and not on names.
    EXPECT_EQ(view->getLabelKind(), 7);
    EXPECT_EQ(checked(view, watershed_cmd::LegendData), true);
    EXPECT_EQ(checked(view, watershed_cmd::ElementNames), false);

    // The side panel lists the layer's five classes under its title.
    const MapLayerLegend1& legend = view->resultLegend(rl::SoilLoss);
    // The largest loss is 4.2 t and a class spans 1 t: four classes would end at 4 t, so a fifth
    // is needed.
    ASSERT_EQ(legend.getClassCount(), 5);
    EXPECT_EQ(panel(view).legend().rowCount(), 5);
    EXPECT_EQ(panel(view).legend().title(), "Soil Loss (t/yr)");
    // H1 lost 2.5 t: the third class's shade, its value its label.
    const QImage shaded = paint(view);
    // Classes count from 0, so 2.5 t, between 2 t and 3 t, is index 2. fromRef brings the legend's
    // colour into the form of a painted pixel.
    EXPECT_EQ(rgb(shaded, kInsideH1), fromRef(legend.getClassColour(2)));
    // Without this, a class colour equal to the plain fill would let the check above pass with no
    // shading at all.
    EXPECT_NE(rgb(shaded, kInsideH1), before);
    // With the side panel's legend pane switched on, as a user looks at it.
    for (QCheckBox* box : view->getLayoutView()->findChildren<QCheckBox*>())
        if (box->text() == "Legend" && !box->isChecked()) box->click();
    look(view, "watershed-soil-loss-layer");

    // New results come in with a refresh; the layer stays on.
    giveResults(*view->getProject(), {"1 120 400 0 100"});
    view->refreshResultLayers();
    EXPECT_EQ(checked(view, cmd::SoilLoss), true);
    std::string label;
    int colour = 0;
    // H1's new loss of 400 kg is 0.4 t. Its class is looked up in the refreshed legend, because
    // the classes are built again with the results.
    CWaterView::classifyValue(view->resultLegend(rl::SoilLoss), 0.4f, label, colour);
    EXPECT_EQ(rgb(paint(view), kInsideH1), fromRef(colour));

    // Off again: no legend, the plain hillslope.
    command(view, cmd::SoilLoss);
    EXPECT_EQ(checked(view, cmd::SoilLoss), false);
    EXPECT_EQ(panel(view).legend().rowCount(), 0);
    EXPECT_EQ(rgb(paint(view), kInsideH1), before);
}

TEST_F(WatershedLayers, SwitchingUnitsRebuildsTheSedimentLegendInTheNewUnits) {
    gConfiguration->setLegendUserClasses(1, true);
    CWaterView* view = openWithResults();
    // The test has to start in metric: OptionMetric only toggles, so a single command then leads
    // to English units.
    ASSERT_TRUE(view && view->isMetric());
    command(view, cmd::SedimentYield);
    command(view, cmd::OptionMetric);
    // The view and its document each answer for the units, and one command must reach both.
    EXPECT_FALSE(view->isMetric());
    EXPECT_FALSE(docOf(view).isMetric());
    EXPECT_EQ(checked(view, cmd::OptionMetric), false);
    // The legend is rebuilt without toggling its layer off or turning on another.
    EXPECT_EQ(checked(view, cmd::SedimentYield), true);
    EXPECT_EQ(checked(view, cmd::SoilLoss), false);
    EXPECT_EQ(checked(view, cmd::Runoff), false);
    EXPECT_EQ(panel(view).legend().title(), "Sediment Yield (ton/yr)");
    EXPECT_FALSE(panel(view).isMetric());
    command(view, cmd::OptionMetric);
}

TEST_F(WatershedLayers, ClearLayersTakesTheLegendAwayWithTheLayer) {
    CWaterView* view = openWithResults();
    ASSERT_TRUE(view);
    // The side panel's legend pane switched on, as a user looks at it.
    for (QCheckBox* box : view->getLayoutView()->findChildren<QCheckBox*>())
        if (box->text() == "Legend" && !box->isChecked()) box->click();
    // Looked up anew at each call, since the panel makes the grid only when it is first needed.
    const auto legendGrid = [view] {
        return view->getLayoutView()->findChild<QTableView*>(res::controlName(CLayoutView::LegendGrid));
    };
    const QRgb plain = rgb(paint(view), kInsideH1);
    // Two section layers and two result layers go through the same round. Each round ends with no
    // layer on, so the next command turns its layer on from the plain map.
    for (int layer : {cmd::ManagementLayer, cmd::SoilLayer, cmd::SoilLoss, cmd::Runoff}) {
        SCOPED_TRACE(layer);
        ASSERT_TRUE(command(view, layer));
        ASSERT_GT(panel(view).legend().rowCount(), 0);
        // isVisibleTo asks whether the grid would show if the panel did, so the answer does not
        // hang on the window being on screen.
        ASSERT_TRUE(legendGrid() && legendGrid()->isVisibleTo(view->getLayoutView()));
        ASSERT_TRUE(command(view, cmd::NoLayers));
        EXPECT_EQ(checked(view, cmd::NoLayers), true);
        EXPECT_EQ(checked(view, layer), false);
        EXPECT_EQ(panel(view).legend().rowCount(), 0);
        // The grid stays in the panel and is only hidden, so it can still be asked here.
        EXPECT_FALSE(legendGrid()->isVisibleTo(view->getLayoutView()));
        EXPECT_EQ(rgb(paint(view), kInsideH1), plain);
    }
}

TEST_F(WatershedLayers, ManagementAndSoilLayersShadeTheHillslopesAndListTheirSections) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    command(view, cmd::ManagementLayer);
    // The layer modes read in these tests are 0 for none, 1 for managements, 2 for soils and 3 for
    // erosion.
    EXPECT_EQ(view->getLayerMode(), 1);
    EXPECT_EQ(checked(view, cmd::ManagementLayer), true);
    EXPECT_EQ(checked(view, cmd::NoLayers), false);
    EXPECT_EQ(panel(view).legend().title(), "Managements");
    EXPECT_GT(panel(view).legend().rowCount(), 0);
    const project& h1 = *view->getProject()->hillslopes()[0]->getProject();
    std::set<QRgb> h1Colours;
    // Section colours are already in the pixel's byte order, unlike legend colours, so dropping
    // the top byte is enough to compare them.
    for (const auto& s : h1.managementBreaks()) h1Colours.insert(static_cast<QRgb>(s->color()) & 0xFFFFFFu);
    // H1 may have several managements, and the shade at the point has only to be one of theirs.
    EXPECT_TRUE(h1Colours.count(rgb(paint(view), kInsideH1)));
    look(view, "watershed-management-layer");

    // Off and on again.
    command(view, cmd::ManagementLayer);
    EXPECT_EQ(view->getLayerMode(), 0);
    command(view, cmd::ManagementLayer);
    EXPECT_EQ(view->getLayerMode(), 1);

    // Sent while the management layer is on: the soil layer replaces it with no clearing between,
    // as only one layer mode holds at a time.
    command(view, cmd::SoilLayer);
    EXPECT_EQ(view->getLayerMode(), 2);
    EXPECT_EQ(checked(view, cmd::ManagementLayer), false);
    EXPECT_EQ(checked(view, cmd::SoilLayer), true);
    EXPECT_EQ(panel(view).legend().title(), "Soils");
    EXPECT_GT(panel(view).legend().rowCount(), 0);
    look(view, "watershed-soil-layer");

    command(view, cmd::NoLayers);
    EXPECT_EQ(view->getLayerMode(), 0);
    EXPECT_EQ(checked(view, cmd::NoLayers), true);
}

TEST_F(WatershedLayers, PolygonsWithALayerOnAreAskedForAndThePolygonSwitchGoesBack) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    // This flag turns on the question asked before polygons are shown over a layer.
    gConfiguration->setOptionFlag(2, true);
    command(view, cmd::SoilLayer);
    qt_testing::ModalDriver modal;
    // The answer is set before the command is sent, because the dialog holds the command up until
    // it is closed.
    modal.then([](QWidget* w) {
        EXPECT_TRUE(w->findChild<QLabel*>());
        qt_testing::ModalDriver::reject(w);
    });
    command(view, watershed_cmd::ViewPolygons);
    EXPECT_EQ(modal.handled(), 1);
    // Refusing leaves the view mode at 0, rectangles; 1 is polygons and 2 is points.
    EXPECT_EQ(view->hillslopeViewMode(), 0);
    EXPECT_EQ(checked(view, watershed_cmd::ViewRectangles), true);

    modal.then(qt_testing::ModalDriver::accept);
    command(view, watershed_cmd::ViewPolygons);
    EXPECT_EQ(view->hillslopeViewMode(), 1);
    EXPECT_EQ(checked(view, watershed_cmd::ViewPolygons), true);
    // The toolbar switch follows the view mode even when polygons were chosen from the menu.
    EXPECT_EQ(checked(view, cmd::PolygonMode), true);
    EXPECT_EQ(hillslopeObject(view, "H1")->getViewMode(), HillslopeObject::kPolygon);
    look(view, "watershed-polygons");

    // Points, then the toolbar switch to polygons and back to points.
    command(view, watershed_cmd::ViewPoints);
    EXPECT_EQ(hillslopeObject(view, "H2")->getViewMode(), HillslopeObject::kPoint);
    look(view, "watershed-points");
    command(view, cmd::PolygonMode);
    EXPECT_EQ(view->hillslopeViewMode(), 1);
    command(view, cmd::PolygonMode);
    // Back to 2 and not to 0: the switch remembers the last mode that was not polygons.
    EXPECT_EQ(view->hillslopeViewMode(), 2);
    // The soil layer is still on when the switch goes to polygons, yet no third answer was set, so
    // the switch must not ask.
    EXPECT_EQ(modal.unexpected(), 0);
}

TEST_F(WatershedLayers, ResultLayersErosionAndReturnPeriodsNeedARun) {
    CWaterView* view = open(withoutPivot());
    ASSERT_TRUE(view);
    for (int id : {cmd::SoilLoss, cmd::SedimentYield, cmd::Runoff, cmd::Shading}) EXPECT_FALSE(enabled(view, id)) << id;
    // Managements come from the project's own input, so their layer needs no run.
    EXPECT_TRUE(enabled(view, cmd::ManagementLayer));
    ProjectNet& net = *view->getProject();
    net.runOptions().simulationYears = 2;
    docOf(view).OnRunTotalWatershed();
    // Everything below depends on the run, so a failed one ends the test here.
    ASSERT_TRUE(docOf(view).hasRunResults());
    for (int id : {cmd::SoilLoss, cmd::SedimentYield, cmd::Runoff, cmd::Shading}) EXPECT_TRUE(enabled(view, id)) << id;
    command(view, cmd::Shading);
    EXPECT_EQ(view->getLayerMode(), 3);
    EXPECT_EQ(checked(view, cmd::Shading), true);
    look(view, "watershed-erosion-layer");
    // Polygons show no erosion shading (and ask first when the warning is on).
    gConfiguration->setOptionFlag(2, false);
    command(view, watershed_cmd::ViewPolygons);
    // Erosion shading was on when the view changed, so the command must lose its mark as well as
    // become disabled.
    EXPECT_FALSE(enabled(view, cmd::Shading));
    EXPECT_EQ(checked(view, cmd::Shading), false);

    // Return periods want more than three years, even with the event output there.
    testing_support::writeText(net.eventFileName(true), "events\n");
    // The event file now exists, so the number of years alone decides: 3 is still refused and 4 is
    // the first to pass.
    net.runOptions().simulationYears = 3;
    // Drops whatever was reported earlier, so that the one entry counted next comes from this
    // command.
    reporter.clear();
    command(view, cmd::ReturnPeriods);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "No Data to Display");
    net.runOptions().simulationYears = 4;
    // The first notice has to go, or the check for an empty list would fail on it.
    reporter.clear();
    command(view, cmd::ReturnPeriods);
    EXPECT_TRUE(reporter.entries().empty());
}

}  // namespace
