// Map units, outlines, counties, the undo ring, the viewport's zoom steps and
// the geodesy, on numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "stapick/CMapPolygon.h"
#include "stapick/CMapUSCounty.h"
#include "stapick/CMapUSState.h"
#include "stapick/CUndoQItem.h"
#include "stapick/MapGeometry.h"
#include "stapick/MapViewport.h"

namespace {

using namespace stapick;

std::vector<QPoint> corners(const CHillPolygon& p) {
    const QPolygon q = p.getPoints();
    return {q.begin(), q.end()};
}

TEST(StapickMapUnits, ProjectionAndItsInverse) {
    // Longitude counts from -130 with 10 units a degree, latitude from 50 with 15 units a degree,
    // both times the scale; y grows negative towards the south. At scale 2, -86.25 gives 43.75 *
    // 20 = 875 and 40.5 gives -9.5 * 30 = -285.
    EXPECT_EQ(mapUnitX(-130.0f, 1.0f), 0);
    EXPECT_EQ(mapUnitY(50.0f, 1.0f), 0);
    EXPECT_EQ(mapUnitX(-60.0f, 1.0f), 700);
    EXPECT_EQ(mapUnitY(20.0f, 1.0f), -450);
    EXPECT_EQ(mapUnitX(-86.25f, 2.0f), 875);
    EXPECT_EQ(mapUnitY(40.5f, 2.0f), -285);
    EXPECT_EQ(mapWidth(1.5f), 1050);
    EXPECT_EQ(mapHeight(1.5f), 675);
    MapViewport vp;
    // At scale 1 this window shows the whole map, so its middle is the map's: x 350 is -130 + 350
    // / 10 = -95 degrees, y -225 is 50 - 225 / 15 = 35 degrees.
    vp.setClientSize({700, 450});
    const QPoint m = vp.clientToMap({350, 225});
    EXPECT_EQ(m, QPoint(350, -225));
    EXPECT_FLOAT_EQ(longitudeOf(m.x(), 1.0f), -95.0f);
    EXPECT_FLOAT_EQ(latitudeOf(m.y(), 1.0f), 35.0f);
}

TEST(StapickOutline, ClosingPointAndOrientationGiveOneOutline) {
    MapScale scale;
    // The same square three times: open, closed by its first point, and running the other way
    // round. All must end as the same corners in the same order.
    const std::vector<float> ccwOpen = {-90, 40, -89, 40, -89, 41, -90, 41};
    std::vector<float> ccwClosed = ccwOpen;
    ccwClosed.insert(ccwClosed.end(), {-90, 40});
    const std::vector<float> cw = {-90, 40, -90, 41, -89, 41, -89, 40};
    CMapPolygon a(ccwOpen, CMapPolygon::kState, &scale), b(ccwClosed, CMapPolygon::kState, &scale),
        c(cw, CMapPolygon::kState, &scale);
    EXPECT_EQ(corners(a), corners(b));
    EXPECT_EQ(corners(a), corners(c));
    // Four corners and the first one repeated, whether or not the input was closed.
    ASSERT_EQ(a.getVertexCount(), 5);
    EXPECT_EQ(corners(a).front(), corners(a).back());
    float w, n, e, s;
    a.getDegreeBounds(w, n, e, s);
    EXPECT_EQ(std::vector<float>({w, n, e, s}), std::vector<float>({-90, 41, -89, 40}));
    EXPECT_TRUE(a.containsPoint(mapUnitX(-89.5f, 1.0f), mapUnitY(40.5f, 1.0f)));
    // The outline keeps the pointer to this scale, so rescale takes no argument, but it has to be
    // called after each change.
    scale.set(4.0f);
    a.rescale();
    // Counter-clockwise on the screen: north-west follows the first corner.
    EXPECT_EQ(corners(a)[1], QPoint(mapUnitX(-90.0f, 4.0f), mapUnitY(41.0f, 4.0f)));
    // An outline without points is refused.
    EXPECT_FALSE(CMapPolygon(CMapPolygon::kState, &scale).setOutlinePairs({}));
}

TEST(StapickCounty, RingsEndAtTheirRepeatedFirstPoint) {
    MapScale scale;
    std::vector<float> run;
    for (const auto& r : {std::vector<float>{-90, 40, -89, 40, -89, 41, -90, 40},
                          std::vector<float>{-88, 40, -87, 40, -87, 41, -88, 40},
                          std::vector<float>{-86, 40, -85, 40, -85, 41, -86, 40}})
        run.insert(run.end(), r.begin(), r.end());
    EXPECT_EQ(CMapUSCounty("Three", "18", run, &scale).outlines().size(), 3u);
    // Two floats are one point, so the third ring keeps three points and never returns to its
    // first. It still becomes an outline, with the closing point added: 4 vertices.
    run.resize(run.size() - 2);  // the last ring left open
    CMapUSCounty open("Open", "18", run, &scale);
    ASSERT_EQ(open.outlines().size(), 3u);
    EXPECT_EQ(open.outlines().back()->getVertexCount(), 4);
}

TEST(StapickState, StationsHoverBoxesAndExtent) {
    MapScale scale;
    CMapUSState state("IN", "18");
    state.addOutlinePairs(std::vector<float>{-88, 38, -85, 38, -85, 42, -88, 42}, CMapPolygon::kState, &scale);
    state.addCountyPairs("Tippecanoe", "18", std::vector<float>{-87, 40, -86, 40, -86, 41, -87, 41, -87, 40}, &scale);
    // Receives a pointer to each station the state adds. It is the same station the state draws
    // and searches, so a change made through the list shows in the state.
    std::vector<CClimateStation*> all;
    state.addStation(40.5f, -86.5f, 120784, "FERNHALL RIDGE IN", &all, &scale);
    ASSERT_EQ(all.size(), 1u);
    const int x = all[0]->x, y = all[0]->y;
    std::string text;
    float lon = 0, lat = 0;
    // The station answers within a box 10 wide and 16 high around it. The lower edges, x - 5 and y
    // - 8, belong to the box; the upper ones, x + 5 and y + 8, do not.
    EXPECT_TRUE(state.findStationAt(x - 5, y - 8, &lon, &lat, &text));
    EXPECT_EQ(text, "FERNHALL RIDGE IN--120784");
    EXPECT_FLOAT_EQ(lon, -86.5f);
    EXPECT_FALSE(state.findStationAt(x + 5, y, nullptr, nullptr, nullptr));
    EXPECT_FALSE(state.findStationAt(x, y + 8, nullptr, nullptr, nullptr));
    // The old text shows that the hit test overwrites it: with the county's name inside a county,
    // and with an empty text where the point lies in the state but in no county.
    std::string county = "stale";
    EXPECT_TRUE(state.hitTest(x, y, &county));
    EXPECT_EQ(county, "Tippecanoe");
    EXPECT_TRUE(state.hitTest(mapUnitX(-87.5f, 1.0f), mapUnitY(39.0f, 1.0f), &county));
    EXPECT_EQ(county, "");
    // The county name is optional; null asks only whether the state is hit.
    EXPECT_FALSE(state.hitTest(mapUnitX(-95.0f, 1.0f), mapUnitY(39.0f, 1.0f), nullptr));
    const StateExtent e = state.getExtent(false);
    EXPECT_EQ(std::vector<float>({e.east, e.west, e.north, e.south}), std::vector<float>({-85, -88, 42, 38}));
    scale.set(2.0f);
    state.rescale();
    EXPECT_EQ(all[0]->x, mapUnitX(-86.5f, 2.0f));
    // In map units the extent reaches 5 units beyond the outline: at scale 2 the west edge lies at
    // 42 * 20 = 840, the extent starts at 835.
    EXPECT_EQ(state.getExtent(true).mapUnits.left(), mapUnitX(-88.0f, 2.0f) - 5);
}

TEST(StapickState, StationSymbolStandsUprightAndCandidatesAreInverted) {
    MapScale scale;
    CMapUSState state("IN", "18");
    std::vector<CClimateStation*> all;
    state.addStation(49.0f, -129.0f, 1, "A IN", &all, &scale);  // map (10, -15)
    QImage symbol(10, 16, QImage::Format_RGB32);
    symbol.fill(Qt::white);
    for (int x = 0; x < 10; ++x) symbol.setPixel(x, 0, qRgb(0, 0, 0));  // its first row
    QImage map(40, 40, QImage::Format_RGB32);
    map.fill(Qt::white);
    {
        // The block ends the painter before the image is read and copied.
        QPainter p(&map);
        // Map y runs negative downwards and image rows positive, so y is turned over: the station
        // at y -15 comes to row 15 instead of falling outside the image.
        p.setTransform(QTransform(1, 0, 0, -1, 0, 0));
        state.drawStations(p, symbol);
    }
    // The box runs from map y -23 to -7, screen rows 7 to 22: the first row lies at its lower edge.
    EXPECT_EQ(map.pixel(10, 22), qRgb(0, 0, 0));
    EXPECT_EQ(map.pixel(10, 7), qRgb(255, 255, 255));
    all[0]->candidate = true;
    // The copy already shows the symbol drawn once. Drawing into it does not touch the first
    // image, which the last check relies on.
    QImage again = map;
    {
        QPainter p(&again);
        p.setTransform(QTransform(1, 0, 0, -1, 0, 0));
        state.drawStations(p, symbol);
    }
    // White on white, combined by exclusive or, turns black.
    EXPECT_EQ(qRed(again.pixel(10, 10)), 0);
    EXPECT_EQ(qRed(map.pixel(10, 10)), 255);
}

TEST(StapickGeodesy, DmsAndGreatCircle) {
    DmsPosition p;
    // The signs are dropped: -86.25 becomes 86 degrees and 15 minutes.
    degreesToDms(p, 40.5f, -86.25f);
    EXPECT_EQ(std::vector<int>({p.latDegrees, p.latMinutes, p.latSeconds, p.lonDegrees, p.lonMinutes, p.lonSeconds}),
              std::vector<int>({40, 30, 0, 86, 15, 0}));
    DmsPosition a, b;
    degreesToDms(a, 40.0f, -86.0f);
    degreesToDms(b, 41.0f, -86.0f);
    EXPECT_FLOAT_EQ(greatCircleDistance(a, a, 'm'), 0.0f);
    // One degree along a meridian is 3963 * pi / 180, about 69.2 miles. Kilometres differ only by
    // the radius, as the next check shows.
    EXPECT_NEAR(greatCircleDistance(a, b, 'm'), 69.2, 0.1);
    EXPECT_NEAR(greatCircleDistance(a, b, 'k') / greatCircleDistance(a, b, 'm'), 6378.0 / 3963.0, 1e-5);
    // An unknown unit gives 0, which cannot be told from two equal positions.
    EXPECT_FLOAT_EQ(greatCircleDistance(a, b, 'x'), 0.0f);
}

TEST(StapickUndo, FiveEntriesFormARing) {
    UndoRing ring;
    ring.start(350, -225, 1.0f);
    EXPECT_FALSE(ring.canUndo());
    ring.push(437, -281, 1.25f);
    ring.push(546, -351, 1.5625f);
    EXPECT_FALSE(ring.canRedo());
    // Undo steps back first and then returns the entry it has reached, not the one it left.
    EXPECT_FLOAT_EQ(ring.undo()->scale, 1.25f);
    EXPECT_TRUE(ring.canRedo());
    EXPECT_FLOAT_EQ(ring.undo()->scale, 1.0f);
    EXPECT_EQ(ring.current()->x, 350);
    // At the oldest entry undo returns nothing and stays there, so the redo below leads to the
    // second entry.
    EXPECT_FALSE(ring.undo());
    EXPECT_FLOAT_EQ(ring.redo()->scale, 1.25f);

    // A zoom after Undo overwrites what followed; Redo does not come back to it.
    ring.push(1, -1, 3.0f);
    EXPECT_FALSE(ring.canRedo());

    UndoRing full;
    full.start(0, 0, 1.0f);
    // The start view and five steps are six entries for five places, which leaves scales 2 to 6.
    // From 6, undo reaches 5, 4, 3 and 2.
    for (int i = 1; i <= 5; ++i) full.push(i, -i, static_cast<float>(i + 1));
    // The fifth step overwrote the start view: Undo stops at the view after the first step.
    int undos = 0;
    float last = 0;
    while (const auto e = full.undo()) {
        last = e->scale;
        ++undos;
    }
    EXPECT_EQ(undos, 4);
    EXPECT_FLOAT_EQ(last, 2.0f);
}

TEST(StapickViewport, ZoomStepsRectanglesAndBounds) {
    MapViewport vp;
    vp.setClientSize({700, 450});
    // The zoom works from the recorded centre, so it must be recorded first: (350, -225) times
    // 1.25 gives (437, -281), and the scroll is that less half the window, (87, 56).
    vp.recordCentre();
    vp.zoomStep(true);
    EXPECT_FLOAT_EQ(vp.value(), 1.25f);
    EXPECT_EQ(vp.recordedCentre(), QPoint(437, -281));
    EXPECT_EQ(vp.scroll(), QPoint(87, 56));
    vp.recordCentre();
    EXPECT_EQ(vp.viewCentre(), QPoint(437, -281));  // the same map point stays in the middle
    vp.zoomStep(false);
    EXPECT_FLOAT_EQ(vp.value(), 1.0f);

    MapViewport r;
    r.setClientSize({400, 400});
    // A rectangle with a negative width or without any area is refused.
    EXPECT_FALSE(r.zoomRect(QRect(QPoint(100, 100), QSize(-50, 30))));
    EXPECT_FALSE(r.zoomRect(QRect(QPoint(100, 100), QSize(0, 0))));
    // The width would allow 400 / 200 = 2, the height 400 / 100 = 4. The smaller one is taken, so
    // the whole rectangle stays in view.
    EXPECT_TRUE(r.zoomRect(QRect(QPoint(0, 0), QSize(200, 100))));  // half as wide, a quarter as high
    EXPECT_FLOAT_EQ(r.value(), 2.0f);

    // A scale beyond either limit is set to that limit, not refused.
    r.setScale(1e6f);
    EXPECT_FLOAT_EQ(r.value(), MapViewport::kMaxScale);
    r.setScale(0.0f);
    EXPECT_FLOAT_EQ(r.value(), MapViewport::kMinScale);
    r.setScale(1.0f);
    // The window fits 400 / 15 / 4.5 = 5.93 by height and 400 / 10 / 7 = 5.71 by width; the
    // smaller counts, and the factor 0.9 leaves a margin, giving about 5.14.
    EXPECT_FLOAT_EQ(r.scaleForExtent(7.0f, 4.5f, {0, 0}), 0.9f * std::min(400.0f / 15 / 4.5f, 400.0f / 10 / 7.0f));
}

}  // namespace
