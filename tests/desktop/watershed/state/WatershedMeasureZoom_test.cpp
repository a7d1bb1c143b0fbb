// Measuring on numbers (segment lengths, enclosed areas, both units) and the
// zoom steps with their range.

#include <gtest/gtest.h>

#include <cmath>

#include "desktop/watershed/state/DistanceMeasure.h"
#include "desktop/watershed/state/ZoomSteps.h"

namespace {

namespace mm = map_measure;

// Clicks along the points as the map's handlers make them: the first begins,
// each next one moves and fixes; returns the final box text at the last point.
std::string trace(const std::vector<QPoint>& points, float zoom, float metresPerPixel, bool metric) {
    const MapTransform t(zoom, {}, metresPerPixel);
    mm::Measure m;
    m.begin(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        m.moveTo(points[i], t, metric);
        m.fix(t);
    }
    return m.finish(points.back(), metresPerPixel, metric);
}

}  // namespace

TEST(WatershedMeasure, AClosedPolylineReportsItsAreaWhicheverWayItRuns) {
    const std::vector<QPoint> ccw{{100, 500}, {200, 500}, {200, 400}, {100, 500}};
    const std::vector<QPoint> cw{{100, 500}, {200, 400}, {200, 500}, {100, 500}};
    const std::string expected = "Total distance is   341.42 meters\nArea is    5000.00 m^2";
    EXPECT_EQ(trace(ccw, 1, 1, true), expected);
    EXPECT_EQ(trace(cw, 1, 1, true), expected);
    // Twice the metres per pixel: twice the distance, four times the area.
    EXPECT_EQ(trace(ccw, 1, 2, true), "Total distance is   682.84 meters\nArea is       2.00 Hectare");
    // The zoom divides what the same map distance measures in device pixels.
    EXPECT_EQ(trace({{200, 1000}, {400, 1000}, {400, 800}, {200, 1000}}, 2, 1, true), expected);
    EXPECT_EQ(trace(ccw, 1, 1, false), "Total distance is  1120.15 feet\nArea is       1.24 Acre");
    EXPECT_EQ(trace(ccw, 1, 0.5f, false), "Total distance is   560.07 feet\nArea is   13454.89 ft^2");
    EXPECT_EQ(trace(ccw, 1, 3, false), "Total distance is  3360.45 feet\nArea is      11.12 Acre");
}

TEST(WatershedMeasure, OneSegmentOrAnOpenEndReportsOnlyTheDistance) {
    EXPECT_EQ(trace({{100, 100}, {130, 140}}, 1, 1, true), "Total distance is    50.00 meters");
    // Back on the start after a single segment: no area.
    EXPECT_EQ(trace({{100, 100}, {101, 101}}, 1, 1, true), "Total distance is     1.41 meters");
    EXPECT_EQ(trace({{100, 100}, {130, 140}}, 1, 1, false), "Total distance is   164.04 feet");
    EXPECT_EQ(mm::areaTerm({50, 10}, {50, 90}), 0.0);
    EXPECT_TRUE(mm::nearStart({10, 10}, {8, 11}));
    EXPECT_FALSE(mm::nearStart({10, 10}, {12, 10}));
}

TEST(WatershedMeasure, TheStatusLineShowsTheSegmentAndWhenClosingTheArea) {
    EXPECT_EQ(mm::statusText(12.345, 0, false, true), "12.35 meters");
    EXPECT_EQ(mm::statusText(10, 0, false, false), "32.81 feet");
    EXPECT_EQ(mm::statusText(10, 20000, true, true), "10.00 meters, Area is 2.00 Hectare");
    EXPECT_EQ(mm::statusText(10, 500, true, true), "10.00 meters, Area is 500.00 m^2");
    EXPECT_EQ(mm::statusText(10, 500, true, false), "32.81 feet, Area is 5381.96 ft^2");
    EXPECT_EQ(mm::statusText(10, 5000, true, false), "32.81 feet, Area is 1.24 Acre");
}

TEST(WatershedZoom, StepsStayInARangeWhereTheMapKeepsItsExtent) {
    EXPECT_FLOAT_EQ(*map_zoom::zoomOut(*map_zoom::zoomIn(1.0f)), 1.0f);
    float z = 1.0f;
    int in = 0;
    while (const auto next = map_zoom::zoomIn(z)) z = *next, ++in;
    EXPECT_EQ(in, 9);
    EXPECT_LE(z, map_zoom::kLargest);
    EXPECT_LT(map_zoom::scrollExtent(z), 30000);
    int out = 0;
    z = 1.0f;
    while (const auto next = map_zoom::zoomOut(z)) z = *next, ++out;
    EXPECT_EQ(out, 9);
    EXPECT_GT(map_zoom::scrollExtent(z), 0);
    EXPECT_EQ(map_zoom::scrollExtent(1.25f), 3750);
    EXPECT_EQ(map_zoom::scrollExtent(0.8f), 2400);
}
