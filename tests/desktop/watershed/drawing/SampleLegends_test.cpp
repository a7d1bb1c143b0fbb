// The sample watershed after a run through the stand-in model: the sample
// configuration's runoff classes spread its hillslopes over more than one
// class, in metres and in feet, and the notice that the results are out of
// date stands on a dark box of its own over the map's picture.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/drawing/MapLayerLegend1.h"

namespace {

using namespace map_view_testing;

class SampleLegends : public WatershedViewTest {};

TEST_F(SampleLegends, TheRunoffClassesSpreadTheSampleHillslopes) {
    std::string text = testing_support::readText(sample());
    testing_support::writeText(projects() + "/run.prw", std::regex_replace(text, std::regex("Irrigation \\{[^}]*\\}\n"), ""));
    CWaterView* view = open(projects() + "/run.prw");
    ASSERT_TRUE(view);
    view->getProject()->runOptions().simulationYears = 2;
    docOf(view).onCommand(cmd::RunWatershed);
    ASSERT_TRUE(docOf(view).hasRunResults());
    for (bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        if (view->isMetric() != metric) view->toggleMetric();
        view->toggleRunoffLegend();
        ASSERT_TRUE(view->isResultLayerOn(0));
        const MapLayerLegend1& legend = view->resultLegend(0);
        std::set<int> colours;
        for (const auto& o : view->objects())
            if (auto* h = dynamic_cast<HillslopeObject*>(o.get())) colours.insert(h->getLayerValue());
        EXPECT_GE(colours.size(), 2u) << "every hillslope in one class";
        for (int k = 0; k < legend.getClassCount(); ++k) EXPECT_GE(legend.getClassLower(k), 0.0f);
        view->toggleRunoffLegend();
    }

    docOf(view).setModifiedAndRefresh();
    ASSERT_TRUE(docOf(view).runNeeded());
    const QRect shown(0, 0, 700, 500);
    const QImage map = paint(view, shown);
    const QPoint at = CWaterView::noticePosition(shown);
    // Under the text and around it the box is dark, whatever the picture is there; the text is yellow.
    EXPECT_LT(qGray(map.pixel(at + QPoint(-2, 0))), 64);
    int yellow = 0;
    for (int x = at.x(); x < at.x() + 150; ++x)
        for (int y = at.y(); y < at.y() + 14; ++y)
            if (const QColor c(map.pixel(x, y)); c.red() > 200 && c.green() > 200 && c.blue() < 100) ++yellow;
    EXPECT_GT(yellow, 20);
    look(view, "map-run-needed-notice");
}

}  // namespace
