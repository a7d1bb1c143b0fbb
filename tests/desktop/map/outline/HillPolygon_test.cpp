/*
 * Checks the outline editing behind the hillslope map: storing corners, finding them under the
 * pointer, moving, inserting and deleting them, transforming the whole shape and undoing an edit.
 * An outline is held as a closed ring whose first corner is repeated at the end, so the edits have
 * to keep that copy in step, and a square has five entries. Most tests build a fresh polygon per
 * case, apply one call and compare the complete ring, often as text so that a failure shows the
 * points. The final tests cover the line crossing and line drawing helpers, which work on bare
 * coordinates.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QPolygon>

#include <string>
#include <vector>

#include "desktop/map/outline/CHillPolygon.h"
#include "desktop/map/outline/OutlineGeometry.h"

namespace {

using Points = std::vector<QPoint>;

// A 100-pixel square, counter-clockwise on the screen.
const Points kHillPolygonSquare = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

// Returns the stored ring including the closing copy, so the expected lists in this file end with
// their first corner again.
Points entries(const CHillPolygon& p) {
    const QPolygon points = p.getPoints();
    return {points.begin(), points.end()};
}

// Gives points a readable form such as "(0,0)(0,10)", used both in failure messages and as the
// value compared.
std::string text(const Points& points) {
    std::string s;
    for (const QPoint& p : points) s += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return s;
}

// A set outline is closed, counter-clockwise and holds at least three corners.
void expectSetOutline(const CHillPolygon& p) {
    const Points e = entries(p);
    // Four entries are three corners and the closing copy. The assertion also leaves this helper
    // early on an empty list, where front() and back() would be undefined.
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e.front(), e.back()) << text(e);
    // Rules out flat outlines too, whose area is 0, so call this only for shapes that enclose
    // something.
    EXPECT_GT(p.getArea(), 0) << text(e);
}

// A clockwise list is stored reversed but keeps its first corner: (0,0)(10,0)(0,10) becomes
// (0,0)(0,10)(10,0) and the closing (0,0). A closing point that is already given is not added
// twice, nor does it count as a corner: (0,0)(10,0)(0,0) has two corners and is refused.
TEST(HillPolygon, SettingCornersClosesTheOutlineRunningCounterClockwise) {
    struct Case {
        const char* what;
        Points given;
        bool accepted;
        Points stored;
    };
    const Case cases[] = {
        {"counter-clockwise", kHillPolygonSquare, true, {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}},
        {"closing point given", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, true,
         {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}},
        {"clockwise triangle", {{0, 0}, {10, 0}, {0, 10}}, true, {{0, 0}, {0, 10}, {10, 0}, {0, 0}}},
        {"two corners", {{0, 0}, {10, 0}}, false, {}},
        {"three with the closing one", {{0, 0}, {10, 0}, {0, 0}}, false, {}},
        {"none", {}, false, {}},
    };
    for (const Case& c : cases) {
        CHillPolygon p;
        EXPECT_EQ(p.setVertices(c.given), c.accepted) << c.what;
        EXPECT_EQ(entries(p), c.stored) << c.what << ": " << text(entries(p));
        if (c.accepted) expectSetOutline(p);
    }
    // The pairs form and the constructor give the same; a refusal keeps what was there.
    const int pairs[] = {0, 0, 10, 0, 0, 10};
    CHillPolygon fromPairs;
    ASSERT_TRUE(fromPairs.setVerticesFromArray(pairs));
    EXPECT_EQ(text(entries(fromPairs)), "(0,0)(0,10)(10,0)(0,0)");
    CHillPolygon square(kHillPolygonSquare);
    // The two setters differ on refusal: replaceVertices has already dropped the old outline by
    // then, while setVertices below leaves it in place.
    EXPECT_FALSE(square.replaceVertices(Points{{0, 0}, {1, 1}}));
    EXPECT_EQ(square.getVertexCount(), 0);  // replacing empties first
    ASSERT_TRUE(square.replaceVertices(kHillPolygonSquare));
    EXPECT_FALSE(square.setVertices(Points{{5, 5}}));
    EXPECT_EQ(square.getVertexCount(), 5);
    // The bounds reach 5 pixels beyond the corners on each side: 0 - 5 and 100 + 5.
    EXPECT_EQ(square.bounds(), QRect(QPoint(-5, -5), QPoint(105, 105)));
}

TEST(HillPolygon, AreaAndCentroids) {
    CHillPolygon empty;
    // An outline without corners reports -1, which sets it apart from a flat one with area 0.
    EXPECT_EQ(empty.getArea(), -1);
    EXPECT_EQ(empty.getCentroid(), QPoint(0, 0));
    EXPECT_EQ(empty.getTriangleCentroid(), QPoint(0, 0));

    CHillPolygon square(kHillPolygonSquare);
    EXPECT_DOUBLE_EQ(square.getArea(), 10000);
    EXPECT_EQ(square.getCentroid(), QPoint(50, 50));

    CHillPolygon triangle(Points{{0, 0}, {0, 90}, {90, 90}});
    // Half of 90 * 90. The centroid below is the mean of the corners: x = (0 + 0 + 90) / 3 = 30
    // and y = (0 + 90 + 90) / 3 = 60.
    EXPECT_DOUBLE_EQ(triangle.getArea(), 4050);
    EXPECT_EQ(triangle.getCentroid(), QPoint(30, 60));
    EXPECT_EQ(triangle.getTriangleCentroid(), QPoint(30, 60));

    // A U open at the top: its centroid lies in the gap, outside it.
    CHillPolygon u(Points{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {80, 0}, {80, 80}, {20, 80}, {20, 0}});
    // The full square weighs 10000 at y 50 and the gap takes away 4800 at y 40, so the centroid is
    // near y = 308000 / 5200 = 59, above the floor of the gap at 80.
    const QPoint c = u.getCentroid();
    EXPECT_EQ(c.x(), 50);
    EXPECT_FALSE(u.containsPoint(c.x(), c.y())) << c.y();

    // No area to weigh: the corners' mean rather than a division by zero.
    CHillPolygon flat(Points{{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(flat.getArea(), 0);
    // (0 + 10 + 20) / 3 = 10. The closing copy is left out of the mean, as counting it would give
    // 7.5.
    EXPECT_EQ(flat.getCentroid(), QPoint(10, 0));
}

// Zooming out widens the search for a corner: at 0.5 it is 2 / 0.5 = 4 map pixels. Zooming in does
// not narrow it: at zoom 2 a point 2 pixels away is still found and one 3 pixels away is not.
TEST(HillPolygon, VerticesAndEdgesAreFoundWithinTheirTolerance) {
    struct Case {
        float zoom;
        QPoint at;
        bool vertex;
    };
    const Case cases[] = {
        {1.0f, {2, 2}, true},    {1.0f, {3, 0}, false}, {0.5f, {4, 4}, true},
        {0.5f, {5, 0}, false},   {2.0f, {2, 2}, true},  {2.0f, {3, 0}, false},
        {0.3f, {6, -6}, true},  // trunc(2 / 0.3) = 6
    };
    for (const Case& c : cases) {
        CHillPolygon p(kHillPolygonSquare);
        p.setZoom(c.zoom);
        // Starts on a point that is no corner, so the check below proves that the call wrote the
        // result.
        QPoint found(-9, -9);
        EXPECT_EQ(p.findVertexNear(c.at.x(), c.at.y(), &found), c.vertex) << c.zoom << " " << c.at.x();
        if (c.vertex) {
            EXPECT_EQ(found, QPoint(0, 0));
        }
        // Selecting stays at two pixels whatever the zoom.
        EXPECT_EQ(p.selectVertexNear(c.at.x(), c.at.y()), std::abs(c.at.x()) <= 2 && std::abs(c.at.y()) <= 2);
    }

    // Sloping edges, so that a point can lie inside an edge's box and still be too far from its
    // line: (50, 51) counts as on the edge, (50, 55) does not. The corners already run
    // counter-clockwise, so the start and end reported follow the order given here.
    CHillPolygon diamond(Points{{0, 0}, {100, 100}, {200, 0}, {100, -100}});
    struct EdgeCase {
        QPoint at;
        bool onEdge;
        QPoint start, end;
    };
    const EdgeCase edges[] = {
        {{50, 51}, true, {0, 0}, {100, 100}},
        {{50, 50}, true, {0, 0}, {100, 100}},
        {{50, 55}, false, {}, {}},
        {{100, 100}, false, {}, {}},  // a vertex is no edge
        {{150, 50}, true, {100, 100}, {200, 0}},
    };
    for (const EdgeCase& c : edges) {
        QPoint s, e;
        EXPECT_EQ(diamond.findEdgeAt(c.at.x(), c.at.y(), &s, &e), c.onEdge) << c.at.x() << "," << c.at.y();
        if (c.onEdge) {
            EXPECT_EQ(text({s, e}), text({c.start, c.end}));
        }
    }
    CHillPolygon square(kHillPolygonSquare);
    // Without the two output points the call just answers yes or no.
    EXPECT_TRUE(square.findEdgeAt(50, 100));
    EXPECT_FALSE(square.findEdgeAt(50, 101));  // beside a level edge: outside its box
    EXPECT_FALSE(square.findEdgeAt(50, -1));
}

// Corners have a tolerance and edges do not: (1, -2) lies above the square but counts as inside
// because it is within two pixels of (0, 0), while (101, 50), one pixel past the right edge, is
// outside.
TEST(HillPolygon, ContainsPointsOnCornersEdgesAndInside) {
    CHillPolygon square(kHillPolygonSquare);
    const struct {
        QPoint at;
        bool inside;
    } cases[] = {{{50, 50}, true},   {{99, 99}, true},    {{0, 50}, true},   {{100, 50}, true},
                 {{0, 0}, true},     {{1, -2}, true},     {{101, 50}, false}, {{103, 50}, false},
                 {{200, 50}, false}, {{-50, -50}, false}};
    for (const auto& c : cases) EXPECT_EQ(square.containsPoint(c.at.x(), c.at.y()), c.inside) << text({c.at});
}

// The corner before (0, 0) must be (100, 0). Stepping back into the closing copy by mistake would
// report the corner as its own neighbour.
TEST(HillPolygon, NeighboursWrapAroundTheClosingCopy) {
    CHillPolygon square(kHillPolygonSquare);
    const struct {
        QPoint corner;
        QPoint prev, next;
    } cases[] = {{{0, 0}, {100, 0}, {0, 100}}, {{0, 100}, {0, 0}, {100, 100}}, {{100, 0}, {100, 100}, {0, 0}}};
    for (const auto& c : cases) {
        QPoint prev, next;
        ASSERT_TRUE(square.findNeighbours(c.corner.x(), c.corner.y(), &prev, &next));
        EXPECT_EQ(text({prev, next}), text({c.prev, c.next})) << text({c.corner});
    }
    // No corner stands at (50, 50), so the search fails, here with no output points given.
    EXPECT_FALSE(square.findNeighbours(50, 50, nullptr, nullptr));
}

// The answer is 0 when the selected corner may go to the new place and 1 when it may not. The
// third argument switches on the area check. Without it a crossing still refuses the move: with
// (0, 100) at (150, 50), the edge from (0, 0) cuts the right side at about (100, 33).
TEST(HillPolygon, AVertexMayNotMakeTheAreaVanishOrCrossAnEdge) {
    struct Case {
        const char* what;
        QPoint selected, to;
        bool check;
        int answer;
    };
    const Case cases[] = {
        {"a little outwards", {100, 100}, {110, 110}, true, 0},
        {"a little inwards", {100, 100}, {90, 90}, true, 0},
        {"across the opposite edges", {100, 100}, {-20, -20}, true, 1},
        {"onto the diagonal: no area left", {100, 100}, {0, 0}, true, 1},
        {"across an edge without the area check", {0, 100}, {150, 50}, false, 1},
        {"first corner outwards", {0, 0}, {-10, -10}, true, 0},
        {"first corner across", {0, 0}, {150, 150}, true, 1},
        {"nothing selected there", {50, 50}, {60, 60}, true, 1},
    };
    for (const Case& c : cases) {
        CHillPolygon p(kHillPolygonSquare);
        // The trial acts on the corner picked here. At (50, 50) nothing is picked, and the trial
        // then answers 1.
        p.selectVertexNear(c.selected.x(), c.selected.y());
        EXPECT_EQ(p.testVertexMove(c.to.x(), c.to.y(), c.check), c.answer) << c.what;
        EXPECT_EQ(entries(p), entries(CHillPolygon(kHillPolygonSquare))) << c.what << ": the test moves nothing";
    }
    // A trial move onto another corner leaves both where they were.
    CHillPolygon p(kHillPolygonSquare);
    // With (0, 0) tried at (100, 100) two corners share one position. Undoing the trial by looking
    // up that position would carry both of them back to (0, 0).
    ASSERT_TRUE(p.selectVertexNear(0, 0));
    EXPECT_EQ(p.testVertexMove(100, 100, true), 1);
    EXPECT_EQ(text(entries(p)), "(0,0)(0,100)(100,100)(100,0)(0,0)");
}

// Deleting the first corner makes the next one first, so the closing entry changes with it to (0,
// 100). A corner that occurs twice is removed in both places, but only if three corners remain:
// five corners less two pass, four less two would leave two and nothing is changed.
TEST(HillPolygon, InsertingAndDeletingCornersKeepsTheOutlineClosed) {
    struct Case {
        const char* what;
        Points start;
        char op;  // 'i' insert on an edge, 'a' insert at the end, 'd' delete
        QPoint at;
        const char* result;
    };
    const Case cases[] = {
        {"insert on an edge", kHillPolygonSquare, 'i', {0, 50}, "(0,0)(0,50)(0,100)(100,100)(100,0)(0,0)"},
        {"insert off every edge", kHillPolygonSquare, 'i', {50, 50}, "(0,0)(0,100)(100,100)(100,0)(0,0)"},
        {"insert at the end", kHillPolygonSquare, 'a', {50, -20}, "(0,0)(0,100)(100,100)(100,0)(50,-20)(0,0)"},
        {"delete a corner", kHillPolygonSquare, 'd', {100, 100}, "(0,0)(0,100)(100,0)(0,0)"},
        {"delete the first corner", kHillPolygonSquare, 'd', {0, 0}, "(0,100)(100,100)(100,0)(0,100)"},
        {"delete what is no corner", kHillPolygonSquare, 'd', {50, 50}, "(0,0)(0,100)(100,100)(100,0)(0,0)"},
        {"a triangle keeps its corners", {{0, 0}, {0, 10}, {10, 0}}, 'd', {0, 10}, "(0,0)(0,10)(10,0)(0,0)"},
        {"a corner standing twice goes from both places", {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {5, 5}}, 'd', {5, 5},
         "(0,0)(0,10)(10,10)(0,0)"},
        {"but never below three corners", {{0, 0}, {5, 5}, {0, 10}, {5, 5}}, 'd', {5, 5}, "(0,0)(5,5)(0,10)(5,5)(0,0)"},
    };
    for (const Case& c : cases) {
        CHillPolygon p(c.start);
        if (c.op == 'i') p.insertVertexOnEdge(c.at.x(), c.at.y(), CHillPolygon::kOnEdge);
        // At the end means before the closing copy and needs no edge nearby: (50, -20) is taken
        // although it lies outside the square.
        if (c.op == 'a') p.insertVertexOnEdge(c.at.x(), c.at.y(), CHillPolygon::kAtEnd);
        if (c.op == 'd') p.deleteVertexAt(c.at.x(), c.at.y());
        EXPECT_EQ(text(entries(p)), c.result) << c.what;
    }
    CHillPolygon p(kHillPolygonSquare);
    p.insertVertexOnEdge(50, -20, CHillPolygon::kAtEnd);
    // The bounds follow the insertion at once: -20 less the margin of 5.
    EXPECT_EQ(p.bounds().top(), -25);
}

// The first corner and its closing copy match the same position, so a mode that changes one match
// alone must still move both, or the ring would come open.
TEST(HillPolygon, ReplacingTheFirstCornerMovesItsClosingCopyInEveryMode) {
    for (int mode : {CHillPolygon::kAllMatches, CHillPolygon::kFirstMatch, CHillPolygon::kLastMatch}) {
        CHillPolygon p(kHillPolygonSquare);
        EXPECT_TRUE(p.replaceVertex(0, 0, -10, -10, mode)) << mode;
        EXPECT_EQ(text(entries(p)), "(-10,-10)(0,100)(100,100)(100,0)(-10,-10)") << mode;
        EXPECT_EQ(p.bounds().topLeft(), QPoint(-15, -15)) << mode;
        EXPECT_FALSE(p.replaceVertex(50, 50, 1, 1, mode)) << mode;
    }
    CHillPolygon p(kHillPolygonSquare);
    // 3 is none of the three modes: the call reports failure and the outline stays as it was.
    EXPECT_FALSE(p.replaceVertex(0, 0, 1, 1, 3));
    EXPECT_EQ(text(entries(p)), "(0,0)(0,100)(100,100)(100,0)(0,0)");

    // A corner standing twice: the first or the last of them alone, or both.
    const Points twice = {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {5, 5}, {10, 0}};
    // (5, 5) stands at the third and the fifth place. The expected texts show which of the two
    // each mode moves.
    const struct {
        int mode;
        const char* result;
    } cases[] = {{CHillPolygon::kAllMatches, "(0,0)(0,10)(6,4)(10,10)(6,4)(10,0)(0,0)"},
                 {CHillPolygon::kFirstMatch, "(0,0)(0,10)(6,4)(10,10)(5,5)(10,0)(0,0)"},
                 {CHillPolygon::kLastMatch, "(0,0)(0,10)(5,5)(10,10)(6,4)(10,0)(0,0)"}};
    for (const auto& c : cases) {
        CHillPolygon t(twice);
        EXPECT_TRUE(t.replaceVertex(5, 5, 6, 4, c.mode));
        EXPECT_EQ(text(entries(t)), c.result) << c.mode;
    }
}

// The type and kind arguments choose the operation and have to belong together. A translation uses
// just the first two points, as from and to. A segment transform reads the four points as an old
// segment followed by a new one.
TEST(HillPolygon, TransformsTranslateOrMapOneSegmentOntoAnother) {
    CHillPolygon moved(kHillPolygonSquare);
    moved.transform({0, 0}, {5, -7}, {}, {}, CHillPolygon::kTranslationType, CHillPolygon::kTranslationKind);
    EXPECT_EQ(text(entries(moved)), "(5,-7)(5,93)(105,93)(105,-7)(5,-7)");
    // The bounds are recomputed after the move: 5 - 5 = 0 and -7 - 5 = -12.
    EXPECT_EQ(moved.bounds().topLeft(), QPoint(0, -12));

    // (0,0)-(100,0) onto (200,200)-(200,0): a quarter turn and twice the size.
    CHillPolygon turned(kHillPolygonSquare);
    turned.transform({0, 0}, {100, 0}, {200, 200}, {200, 0}, CHillPolygon::kSegmentType,
                     CHillPolygon::kSegmentKind);
    // The corner (0, 100) becomes (0, 200) when doubled, (200, 0) after the quarter turn, and
    // (400, 200) from the new start.
    EXPECT_EQ(text(entries(turned)), "(200,200)(400,200)(400,0)(200,0)(200,200)");
    EXPECT_GT(turned.getArea(), 0);

    // A segment of no length only follows its new start; other pairs change nothing.
    CHillPolygon follows(kHillPolygonSquare);
    // The old segment has length 0, so no scale can be taken from it, and the outline shifts by
    // (10, 10) at its old size.
    follows.transform({0, 0}, {0, 0}, {10, 10}, {20, 10}, CHillPolygon::kSegmentType, CHillPolygon::kSegmentKind);
    EXPECT_EQ(text(entries(follows)), "(10,10)(10,110)(110,110)(110,10)(10,10)");
    CHillPolygon same(kHillPolygonSquare);
    // A segment type paired with the translation kind is not a valid pair.
    same.transform({0, 0}, {5, 5}, {}, {}, CHillPolygon::kSegmentType, CHillPolygon::kTranslationKind);
    EXPECT_EQ(entries(same), entries(CHillPolygon(kHillPolygonSquare)));
}

// The snapshot has to be taken before the edit. Restoring brings back corners and bounds but does
// not use the snapshot up, so it still holds five entries until it is cleared.
TEST(HillPolygon, ACopyTakenBeforeAnEditPutsTheOutlineBack) {
    CHillPolygon p(kHillPolygonSquare);
    p.saveCopy();
    p.replaceVertex(100, 100, 300, 300, CHillPolygon::kAllMatches);
    EXPECT_EQ(p.bounds().bottomRight(), QPoint(305, 305));
    p.restoreCopy();
    EXPECT_EQ(text(entries(p)), "(0,0)(0,100)(100,100)(100,0)(0,0)");
    EXPECT_EQ(p.savedVertexCount(), 5);
    EXPECT_EQ(p.bounds().bottomRight(), QPoint(105, 105));
    // (200, 200) lay inside the stretched outline, so this shows that hit tests use the restored
    // corners.
    EXPECT_FALSE(p.containsPoint(200, 200));
    // The argument selects the list to empty: the snapshot goes and the live outline keeps its
    // five entries.
    p.clearVertices(CHillPolygon::kSavedVertices);
    EXPECT_EQ(p.savedVertexCount(), 0);
    EXPECT_EQ(p.getVertexCount(), 5);
}

// Parallel lines leave the output point alone, so it keeps the (-1, -1) set before the call.
// Coincident segments still yield a point: a shared end such as (10, 0) where they have one, or
// (5, 0), the middle of the overlap, for 0 to 10 and 2 to 8.
TEST(OutlineGeometry, LinesCrossMeetNeverOrCoincide) {
    using outline_geometry::Crossing;
    struct Case {
        QPoint p1, p2, p3, p4;
        Crossing result;
        QPoint at;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, Crossing::Point, {5, 5}},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, Crossing::Parallel, {-1, -1}},
        {{0, 0}, {0, 10}, {5, 0}, {5, 10}, Crossing::Parallel, {-1, -1}},
        {{0, 0}, {10, 10}, {0, 5}, {10, 15}, Crossing::Parallel, {-1, -1}},
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}, Crossing::Coincident, {10, 0}},
        {{0, 0}, {10, 0}, {5, 0}, {0, 0}, Crossing::Coincident, {0, 0}},
        {{0, 0}, {10, 0}, {2, 0}, {8, 0}, Crossing::Coincident, {5, 0}},
        // Far corners of a large map: the products outgrow 32 bits.
        {{0, 0}, {3000, 3000}, {0, 3000}, {3000, 0}, Crossing::Point, {1500, 1500}},
    };
    for (const Case& c : cases) {
        QPoint out(-1, -1);
        EXPECT_EQ(outline_geometry::intersectLines(c.p1, c.p2, c.p3, c.p4, out), c.result) << text({c.p3, c.p4});
        EXPECT_EQ(out, c.at) << text({c.p3, c.p4});
    }
}

// The pixel count is the longer of the two distances plus one, so both ends are included and a
// line of no length is one pixel. Halves on the shorter axis round away from the start: from (0,
// 0) to (4, 2), y is 0.5 at x = 1 and becomes 1, and 1.5 at x = 3 becomes 2. The steep case going
// left mirrors this, with -0.5 becoming -1. Pixels come in order from the first point to the
// second.
TEST(OutlineGeometry, ALineHasOnePixelPerStepOfItsLongerAxis) {
    struct Case {
        int x0, y0, x1, y1;
        const char* pixels;
    };
    const Case cases[] = {
        {0, 0, 3, 0, "(0,0)(1,0)(2,0)(3,0)"},
        {0, 0, 0, -2, "(0,0)(0,-1)(0,-2)"},
        {0, 0, 4, 2, "(0,0)(1,1)(2,1)(3,2)(4,2)"},
        {0, 0, -2, 4, "(0,0)(-1,1)(-1,2)(-2,3)(-2,4)"},
        {3, 3, 0, 0, "(3,3)(2,2)(1,1)(0,0)"},
        {5, 5, 5, 5, "(5,5)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(outline_geometry::rasteriseLine(c.x0, c.y0, c.x1, c.y1)), c.pixels) << c.x1 << "," << c.y1;
}

}  // namespace
