// The hillslope layers on the sample watershed's real map state and a fake
// window and side panel: a result layer's values in its legend's units, its
// classes tried in order, its legend rows and the class each hillslope is
// given, built again for new results and new units; the section layers list
// each section once; clearing takes any layer's legend away; and polygons
// over a layer are asked for.

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/drawing/HillslopeLayers.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WatershedUnits.h"
#include "tests/desktop/watershed/TopicFakes.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"

namespace {

namespace rl = result_layers;
using watershed_topic_testing::FakeMapWindow;
using watershed_topic_testing::FakeSidePanel;

class SampleLayersTopic : public watershed_window_testing::WatershedSessionTest {
protected:
    using Layer = WatershedMapState::Layer;

    void SetUp() override {
        WatershedSessionTest::SetUp();
        ASSERT_TRUE(watershed_topic_testing::loadInto(window, net, sample()));
        window.panel = &panel;
        // The window takes the configuration's units: metric in these sessions.
        window.metric = true;
    }
    void giveTheResults() { watershed_window_testing::giveSampleResults(*net); }
    HillslopeObject* hillslope(const std::string& name) const {
        return dynamic_cast<HillslopeObject*>(window.state.findByName(name));
    }
    // The legend rows as colour and name, each once; a repeat fails.
    std::set<std::pair<unsigned, std::string>> listed() const {
        std::set<std::pair<unsigned, std::string>> rows;
        for (int r = 1; r <= panel.legend.rowCount(); ++r)
            rows.insert({panel.legend.row(r).colour, panel.legend.row(r).name});
        EXPECT_EQ(static_cast<size_t>(panel.legend.rowCount()), rows.size());
        return rows;
    }
    // Every section of the sample's hillslopes, as its legend row lists it.
    std::set<std::pair<unsigned, std::string>> sections(bool management) const {
        std::set<std::pair<unsigned, std::string>> all;
        for (const auto& h : net->hillslopes())
            for (const auto& s : management ? h->getProject()->managementBreaks() : h->getProject()->soilBreaks()) {
                const auto c = static_cast<unsigned>(s->color());
                all.insert({(c >> 16 & 0xFFu) | (c & 0xFF00u) | (c & 0xFFu) << 16, s->name()});
            }
        return all;
    }

    // Declared before the window, whose map objects show its elements.
    std::unique_ptr<ProjectNet> net;
    FakeMapWindow window;
    FakeSidePanel panel;
    map_view::LabelOptions labels;
    HillslopeLayers layers{window, window.state, labels};
};

}  // namespace

TEST_F(SampleLayersTopic, HillslopeValuesAreInTheUnitsOfTheLegendsClasses) {
    giveTheResults();
    const WsHillslope& h1 = *net->hillslopes()[0];
    const float tons = watershed_units::kilogramsToTons(1800, false);
    struct Case {
        bool dynamic, metric;
        float sediment, runoff;
    };
    // Equal classes count in the display units; stored limits are metric tonnes.
    for (const Case& c : {Case{true, true, 1.8f, 120}, Case{true, false, tons, h1.summaryValue(1, false)},
                          Case{false, true, 1.8f, 120}, Case{false, false, 1.8f, 120}}) {
        EXPECT_FLOAT_EQ(rl::hillslopeValue(h1, rl::Sediment, c.dynamic, c.metric), c.sediment) << c.dynamic << c.metric;
        EXPECT_FLOAT_EQ(rl::hillslopeValue(h1, rl::Runoff, c.dynamic, c.metric), c.runoff) << c.dynamic << c.metric;
    }
    // The legend's maximum is in the display units.
    EXPECT_FLOAT_EQ(rl::legendMaximum(*net, rl::SoilLoss, true), 4.2f);
    EXPECT_FLOAT_EQ(rl::legendMaximum(*net, rl::SoilLoss, false), watershed_units::kilogramsToTons(4200, false));
    EXPECT_FLOAT_EQ(rl::legendMaximum(*net, rl::Runoff, true), 120);
    EXPECT_EQ(rl::title(rl::Sediment, false), "Sediment Yield (ton/yr)");
}

TEST_F(SampleLayersTopic, ClassesAreTriedInOrderWithOpenBounds) {
    const std::vector<float> lows = {-1, 0, 5, 10}, highs = {-1, 5, 10, -1};
    gConfiguration->setLegendUserClasses(1, false);
    gConfiguration->setLegendClassCount(1, 4);
    gConfiguration->setShadingClasses(1, lows, highs);
    MapLayerLegend1 legend(1);
    legend.buildClasses(nullptr, 0);
    struct Case {
        float value;
        int matched;  // -1 none
    };
    for (const Case& c : {Case{3, 1}, Case{5, 1}, Case{7.5f, 2}, Case{10, 2}, Case{1e6f, 3}, Case{-2, -1}}) {
        const rl::ClassMatch match = rl::classifyValue(legend, c.value);
        if (c.matched < 0) {
            EXPECT_EQ(match.label, "Not defined") << c.value;
            EXPECT_EQ(match.colour, 0xFFFFFF) << c.value;
        } else {
            EXPECT_EQ(match.label, legend.getClassLabel(c.matched)) << c.value;
            EXPECT_EQ(match.colour, legend.getClassColour(c.matched)) << c.value;
        }
    }
    // Above every bound of closed classes: not defined.
    gConfiguration->setLegendClassCount(1, 2);
    legend.buildClasses(nullptr, 0);
    EXPECT_EQ(rl::classifyValue(legend, 50).label, "Not defined");
}

TEST_F(SampleLayersTopic, TheSoilLossLayerGivesEachHillslopeItsClassAndListsTheClasses) {
    gConfiguration->setLegendUserClasses(0, true);
    giveTheResults();
    layers.toggleSoilLossLegend();
    EXPECT_TRUE(layers.isResultLayerOn(rl::SoilLoss));
    EXPECT_EQ(labels.labelKind, map_view::LegendDataLabel) << "the layer's values are the labels";
    EXPECT_TRUE(panel.legendShown);

    // Classes up to 4.2 t: five of 1 t, a side panel row each under the layer's title.
    const MapLayerLegend1& legend = layers.resultLegend(rl::SoilLoss);
    ASSERT_EQ(legend.getClassCount(), 5);
    ASSERT_EQ(panel.legend.rowCount(), 5);
    EXPECT_EQ(panel.title, "Soil Loss (t/yr)");
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(panel.legend.row(row).name, legend.getClassLabel(row - 1));
        EXPECT_EQ(panel.legend.row(row).colour, static_cast<unsigned>(legend.getClassColour(row - 1)));
    }
    // H1 lost 2.5 t, H3 4.2 t: the third class and the fifth.
    EXPECT_EQ(hillslope("H1")->getLayerValue(), legend.getClassColour(2));
    EXPECT_EQ(hillslope("H3")->getLayerValue(), legend.getClassColour(4));

    // New results come in with a refresh; the layer stays on, its classes built anew.
    watershed_window_testing::giveResults(*net, {"1 120 400 0 100"});
    layers.refreshResultLayer();
    EXPECT_TRUE(layers.isResultLayerOn(rl::SoilLoss));
    EXPECT_EQ(hillslope("H1")->getLayerValue(), rl::classifyValue(layers.resultLegend(rl::SoilLoss), 0.4f).colour);

    // Off again: no legend rows.
    const int repaints = window.repaints;
    layers.toggleSoilLossLegend();
    EXPECT_FALSE(layers.anyResultLayerOn());
    EXPECT_EQ(panel.legend.rowCount(), 0);
    EXPECT_EQ(window.repaints, repaints + 1);
}

TEST_F(SampleLayersTopic, NewUnitsRebuildTheSedimentLegendInThem) {
    gConfiguration->setLegendUserClasses(1, true);
    giveTheResults();
    layers.toggleSedimentLegend();
    const MapLayerLegend1& legend = layers.resultLegend(rl::Sediment);
    const float metricTop = legend.getClassUpper(legend.getClassCount() - 1);
    EXPECT_EQ(panel.title, "Sediment Yield (t/yr)");
    window.metric = false;
    layers.rebuildResultLayer();
    EXPECT_TRUE(layers.isResultLayerOn(rl::Sediment));
    EXPECT_FALSE(layers.isResultLayerOn(rl::SoilLoss));
    EXPECT_FALSE(layers.isResultLayerOn(rl::Runoff));
    EXPECT_EQ(panel.title, "Sediment Yield (ton/yr)");
    EXPECT_FALSE(panel.isMetric());
    // 3.9 t is 4.3 tons: the classes reach further.
    EXPECT_GT(legend.getClassUpper(legend.getClassCount() - 1), metricTop);
}

TEST_F(SampleLayersTopic, ClearingTakesTheLegendAwayWithAnyLayer) {
    giveTheResults();
    struct Case {
        const char* what;
        std::function<void(HillslopeLayers&)> toggle;
    };
    const Case cases[] = {
        {"management", [](HillslopeLayers& l) { l.toggleManagementLayer(); }},
        {"soil", [](HillslopeLayers& l) { l.toggleSoilLayer(); }},
        {"soil loss", [](HillslopeLayers& l) { l.toggleSoilLossLegend(); }},
        {"runoff", [](HillslopeLayers& l) { l.toggleRunoffLegend(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.toggle(layers);
        ASSERT_GT(panel.legend.rowCount(), 0);
        ASSERT_TRUE(panel.legendShown);
        layers.clearLayers();
        EXPECT_EQ(window.state.layer(), Layer::None);
        EXPECT_FALSE(layers.anyResultLayerOn());
        EXPECT_EQ(panel.legend.rowCount(), 0);
        EXPECT_FALSE(panel.legendShown);
    }
}

TEST_F(SampleLayersTopic, TheSectionLayersListEachSectionOnce) {
    layers.toggleManagementLayer();
    EXPECT_EQ(window.state.layer(), Layer::Management);
    EXPECT_EQ(panel.title, "Managements");
    EXPECT_EQ(listed(), sections(true));
    // H1 shows its first management's colour.
    const auto& first = *net->hillslopes()[0]->getProject()->managementBreaks().front();
    EXPECT_TRUE(listed().count({static_cast<unsigned>(hillslope("H1")->getLayerValue()), first.name()}));

    // Off and on again: the same rows.
    layers.toggleManagementLayer();
    EXPECT_EQ(window.state.layer(), Layer::None);
    layers.toggleManagementLayer();
    EXPECT_EQ(listed(), sections(true));

    // The soil layer takes the management layer's place, rows and all.
    layers.toggleSoilLayer();
    EXPECT_EQ(window.state.layer(), Layer::Soil);
    EXPECT_EQ(panel.title, "Soils");
    EXPECT_EQ(listed(), sections(false));
}

TEST_F(SampleLayersTopic, PolygonsOverALayerAreAskedForAndPolygonModeGoesBack) {
    gConfiguration->setOptionFlag(2, true);
    layers.toggleSoilLayer();
    qt_testing::ModalDriver modal;
    modal.then([](QWidget* w) {
        EXPECT_TRUE(w->findChild<QLabel*>());
        qt_testing::ModalDriver::reject(w);
    });
    layers.setHillslopeViews(HillslopeObject::kPolygon);
    EXPECT_EQ(modal.handled(), 1);
    EXPECT_EQ(layers.hillslopeViewMode(), HillslopeObject::kRectangle);
    EXPECT_EQ(hillslope("H1")->getViewMode(), HillslopeObject::kRectangle);

    modal.then(qt_testing::ModalDriver::accept);
    layers.setHillslopeViews(HillslopeObject::kPolygon);
    EXPECT_EQ(layers.hillslopeViewMode(), HillslopeObject::kPolygon);
    EXPECT_EQ(hillslope("H1")->getViewMode(), HillslopeObject::kPolygon);

    // Points need no question; Polygon Mode goes to polygons and back to the mode last chosen.
    layers.setLastNonPolygonMode(HillslopeObject::kPoint);
    layers.setHillslopeViews(HillslopeObject::kPoint);
    EXPECT_EQ(hillslope("H2")->getViewMode(), HillslopeObject::kPoint);
    layers.togglePolygonMode();
    EXPECT_EQ(layers.hillslopeViewMode(), HillslopeObject::kPolygon);
    layers.togglePolygonMode();
    EXPECT_EQ(layers.hillslopeViewMode(), HillslopeObject::kPoint);
    EXPECT_EQ(modal.handled(), 2);
    EXPECT_EQ(modal.unexpected(), 0);
}
