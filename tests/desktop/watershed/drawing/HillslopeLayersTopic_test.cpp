// The hillslope layers on a fake window and a real map state: what each layer
// command leaves in the map state and shows in the side panel, and that with
// no side panel the layers still change and the map is drawn anew.

#include <gtest/gtest.h>

#include <functional>

#include "desktop/watershed/drawing/HillslopeLayers.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/watershed/TopicFakes.h"

namespace {

using watershed_topic_testing::FakeMapWindow;
using watershed_topic_testing::FakeSidePanel;
class HillslopeLayersTopic : public desktop_testing::QtTest {
protected:
    using Layer = WatershedMapState::Layer;

    FakeMapWindow window;
    FakeSidePanel panel;
    map_view::LabelOptions labels;
    HillslopeLayers layers{window, window.state, labels};
};

}  // namespace

TEST_F(HillslopeLayersTopic, SectionLayersTurnOnWithTheirLegendAndOffAgain) {
    struct Case {
        const char* what;
        std::function<void(HillslopeLayers&)> toggle;
        Layer layer;
        const char* title;
    };
    const Case cases[] = {
        {"management", [](HillslopeLayers& l) { l.toggleManagementLayer(); }, Layer::Management, "Managements"},
        {"soil", [](HillslopeLayers& l) { l.toggleSoilLayer(); }, Layer::Soil, "Soils"},
    };
    window.panel = &panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int repaints = window.repaints;
        c.toggle(layers);
        EXPECT_EQ(window.state.layer(), c.layer);
        EXPECT_TRUE(panel.legendShown);
        EXPECT_EQ(panel.title, c.title);
        EXPECT_EQ(panel.calls.back(), "redrawGrid");
        c.toggle(layers);
        EXPECT_EQ(window.state.layer(), Layer::None);
        EXPECT_EQ(window.repaints, repaints + 2);
        // A layer that goes takes its legend with it.
        EXPECT_FALSE(panel.legendShown);
        EXPECT_TRUE(panel.title.empty());
    }
}

TEST_F(HillslopeLayersTopic, AResultLayerShowsItsLegendInTheUnitsOfTheWindowAndClearingTakesItOff) {
    window.panel = &panel;
    window.metric = true;
    layers.toggleRunoffLegend();
    EXPECT_TRUE(layers.isResultLayerOn(0));
    EXPECT_TRUE(layers.anyResultLayerOn());
    EXPECT_TRUE(panel.metric);
    EXPECT_TRUE(panel.legendShown);
    EXPECT_FALSE(panel.title.empty());
    // Another result layer takes the first one's place.
    layers.toggleSedimentLegend();
    EXPECT_FALSE(layers.isResultLayerOn(0));
    EXPECT_TRUE(layers.isResultLayerOn(1));
    layers.clearLayers();
    EXPECT_FALSE(layers.anyResultLayerOn());
    EXPECT_EQ(window.state.layer(), Layer::None);
    EXPECT_FALSE(panel.legendShown);
}

TEST_F(HillslopeLayersTopic, WithoutASidePanelTheLayersStillChange) {
    layers.toggleSoilLayer();
    EXPECT_EQ(window.state.layer(), Layer::Soil);
    layers.toggleErosionLayer();
    EXPECT_EQ(window.state.layer(), Layer::ErosionOutput);
    layers.toggleRunoffLegend();
    EXPECT_TRUE(layers.isResultLayerOn(0));
    layers.clearLayers();
    EXPECT_EQ(window.state.layer(), Layer::None);
    EXPECT_FALSE(layers.anyResultLayerOn());
    EXPECT_EQ(window.repaints, 4);
}
