/*
 * Paints sample hillslope projects into images and checks single pixels or counts of a colour.
 * Painting also fills a result with the regions it drew and the columns of the slope's top and
 * foot, and the tests use these to find where to look instead of fixing every coordinate. Many
 * tests paint the same project twice with one setting changed, so that a difference between the
 * two pictures can be put down to that setting. The rest feed in odd slopes and tiny frames, or
 * compare the climate icons directly.
 */
#include <gtest/gtest.h>

#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "desktop/hillslope/profile/ProfileClimateIcon.h"
#include "desktop/hillslope/profile/ProfileTools.h"

namespace {

using namespace profile_testing;
using namespace profile_tools;

class ProfilePaint : public ProfileSampleTest {};

// The alpha byte is forced to 0xff because the result is compared with opaque pixels: 0x00008080
// becomes 0xff008080, and without this the two would differ although they look alike.
QRgb sectionColour(const ProfileBreak& section) { return static_cast<QRgb>(section.color()) | 0xff000000u; }

// How many pixels of the region's column x have the colour.
int countInColumn(const QImage& image, const QPolygon& region, int x, QRgb colour) {
    int n = 0;
    const QRect box = region.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (region.containsPoint({x, y}, Qt::OddEvenFill) && image.pixel(x, y) == colour) ++n;
    return n;
}

int countInRegion(const QImage& image, const QPolygon& region, QRgb colour) {
    int n = 0;
    const QRect box = region.boundingRect();
    for (int x = box.left(); x <= box.right(); ++x) n += countInColumn(image, region, x, colour);
    return n;
}

TEST_F(ProfilePaint, BandsShowTheirSectionsColoursOnTheProjectsBackground) {
    auto p = open("concave-three-soils.prj");
    ProfileResult result;
    const QImage image = paint(stateFor(*p), result);
    EXPECT_EQ(result.title, "concave-three-soils");
    EXPECT_EQ(image.pixel(kFrame.left() + 3, kFrame.bottom() - 3), qRgb(0, 128, 128));  // cropland, rotations
    // Takes the column halfway between the band's left edge and its right end, then a point of the
    // region in that column. The bands follow the slope, so the centre of the bounding box need
    // not lie inside them.
    const auto middleOf = [&](const ProfileBand& band) {
        return *inside(band.region, (band.region.boundingRect().left() + band.rightEnd.x()) / 2);
    };
    for (std::size_t k = 0; k < result.soilBands.size(); ++k)
        EXPECT_EQ(image.pixel(middleOf(result.soilBands[k])), sectionColour(*p->soilBreaks()[k])) << k;
    for (std::size_t k = 0; k < result.managementBands.size(); ++k)
        EXPECT_EQ(image.pixel(middleOf(result.managementBands[k])), sectionColour(*p->managementBreaks()[k])) << k;
    EXPECT_EQ(image.pixel(*inside(result.slopeRegion, 300)), kYellow);
    // The axis runs under the picture in yellow.
    EXPECT_EQ(image.pixel((result.topX + result.footX) / 2, 370), kYellow);

    auto range = open("shortgrass-range.prj");
    EXPECT_EQ(paint(stateFor(*range)).pixel(kFrame.left() + 3, kFrame.bottom() - 3), kGrey);
}

TEST_F(ProfilePaint, ASelectedSoilSectionIsHatchedAndTheSoilBreaksAreMarked) {
    auto p = open("concave-three-soils.prj");
    ProfileViewState state = stateFor(*p);
    const QImage plain = paint(state);
    state.soilSelected = true;
    state.hoveredIndex = 1;
    ProfileResult result;
    const QImage selected = paint(state, result);

    const QPolygon& hatched = result.soilBands[1].region;
    const QRgb soil = sectionColour(*p->soilBreaks()[1]);
    EXPECT_GT(countInRegion(plain, hatched, soil), 100);
    EXPECT_EQ(countInRegion(selected, hatched, soil), 0);
    EXPECT_GT(countInRegion(selected, hatched, kWhite), 20);
    // The hatching may recolour the section's own pixels and nothing else. Blue occurs in the
    // region in both pictures, so it is counted on both sides; what was soil colour plus blue
    // before must add up to teal, white and blue now. A pixel of some other colour, or hatching
    // over the blue, would upset the sum.
    EXPECT_EQ(countInRegion(selected, hatched, kTeal) + countInRegion(selected, hatched, kWhite) +
                  countInRegion(selected, hatched, kBlue),
              countInRegion(plain, hatched, soil) + countInRegion(plain, hatched, kBlue));
    EXPECT_GT(countInRegion(selected, result.soilBands[0].region, sectionColour(*p->soilBreaks()[0])), 100);

    // A tick under the bottom line at each soil break (30 and 80 m) and at the foot.
    const int bottom = 370;
    for (float at : {30.0f, 80.0f, 120.0f}) {
        // Distance is scaled to the drawn width: with 600 pixels for 120 m, the break at 30 m lies
        // 150 pixels right of the top and the one at 80 m lies 400. Rounding to the nearest pixel
        // matters, as the tick is looked for in exactly one column.
        const int x = result.topX + static_cast<int>(std::lround(at / 120 * static_cast<float>(result.footX - result.topX)));
        EXPECT_EQ(selected.pixel(x, bottom + 10), kYellow) << at;
        EXPECT_EQ(plain.pixel(x, bottom + 10), kTeal) << at;
    }
}

TEST_F(ProfilePaint, TheThreeDFaceLiesBehindTheProfileOnlyWhenAsked) {
    auto p = open("concave-three-soils.prj");
    ProfileViewState state = stateFor(*p);
    ProfileResult result;
    const QImage flat = paint(state, result);
    state.threeD = true;
    const QImage deep = paint(state);
    // 15 pixels right of and above the top of a management band's column: the back face.
    const int x = (result.topX + result.footX) / 2;
    const QPolygon& management = result.managementBands[0].region;
    const int top = management.boundingRect().top();
    // The band slopes, so the top of its bounding box is usually above it in this column. The walk
    // goes down to the first pixel inside the band, and ends because the middle column crosses the
    // first management band.
    int y = top;
    while (!management.containsPoint({x, y}, Qt::OddEvenFill)) ++y;
    EXPECT_EQ(flat.pixel(x + 15, y - 15), kTeal);
    EXPECT_EQ(deep.pixel(x + 15, y - 15), kLightGrey);
    // The side at the foot is closed in dark grey.
    EXPECT_EQ(flat.pixel(result.footX + 15, result.managementBands[1].rightEnd.y() - 10), kTeal);
    EXPECT_EQ(deep.pixel(result.footX + 15, result.managementBands[1].rightEnd.y() - 10), kDarkGrey);
    // The bands are drawn over the face as before.
    EXPECT_EQ(deep.pixel(*inside(result.slopeRegion, x)), kYellow);
}

// In 3-D the management names stay out of what the summary grid hides of the frame.
TEST_F(ProfilePaint, ThreeDNamesGoBelowTheCoveredPartOfTheFrame) {
    auto p = open("concave-three-soils.prj");
    ProfileViewState state = stateFor(*p);
    const QImage flat = paint(state);  // no names
    state.threeD = true;
    const QImage named = paint(state);
    // Counts yellow pixels in a rectangle, its last row and column included. The flat picture has
    // yellow of its own, such as the axis and the slope, so the names show up only as the
    // difference from its count.
    const auto yellowIn = [](const QImage& image, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == kYellow ? 1 : 0;
        return n;
    };
    // The captions at the left are written over the 3-D face, not under it.
    const QRect captions(kFrame.left() + 15, 50, 100, 14);  // "Management"
    EXPECT_EQ(yellowIn(named, captions), yellowIn(flat, captions));
    // A grid over the frame's upper right, as the summary stands.
    state.covered = QRect(kFrame.left() + kFrame.width() / 4, kFrame.top(), kFrame.width() * 3 / 4, 190);
    // Without this the next check could pass for the wrong reason: if no name lay under the grid
    // to begin with, finding none there afterwards would prove nothing.
    ASSERT_GT(yellowIn(named, state.covered), yellowIn(flat, state.covered)) << "no name under the grid to move";
    const QImage moved = paint(state);
    EXPECT_EQ(yellowIn(moved, state.covered), yellowIn(flat, state.covered));
    // Every name is still written: as much yellow in all, now below the grid.
    EXPECT_EQ(yellowIn(moved, kFrame), yellowIn(named, kFrame));

    // In a narrow frame the long names end inside it.
    ProfileViewState narrow = stateFor(*p, QRect(10, 10, 520, 400));
    narrow.threeD = true;
    const QImage image = paint(narrow);
    // right() is the last column inside the frame, here 10 + 520 - 1 = 529, so the strip starts at
    // 530, the first column outside.
    const QRect beyond(narrow.frame.right() + 1, narrow.frame.top(), 10, narrow.frame.height());
    EXPECT_EQ(yellowIn(image, beyond), 0);
}

TEST_F(ProfilePaint, AWatershedHillslopeShowsNoClimateSymbol) {
    auto p = open("uniform-corn-soybean.prj");
    ProfileViewState state = stateFor(*p);
    const QPoint icon(kFrame.left() + kFrame.width() / 2 + 11, 30 + 11);  // the sun
    // The first painting shows that the chosen pixel really is part of the symbol; only then does
    // finding the background there in the second one mean that the symbol is gone.
    EXPECT_NE(paint(state).pixel(icon), kTeal);
    state.watershedHillslope = true;
    EXPECT_EQ(paint(state).pixel(icon), kTeal);
}

TEST_F(ProfilePaint, BadProfilesAndFramesAreDrawnWithoutOverrun) {
    writeSlope("one-point.slp", "180.0  30.0\n1  50.0\n0, 0.05\n");
    writeSlope("no-length.slp", "180.0  30.0\n2  0.0\n0, 0.05 1, 0.05\n");
    writeSlope("level.slp", "180.0  30.0\n2  80.0\n0, 0 1, 0\n");
    writeSlope("long.slp", "180.0  30.0\n2  40000.0\n0, 0.2 1, 0.2\n");
    struct Case {
        std::unique_ptr<project> p;
        QRect frame;
        bool drawn;
    };
    const std::vector<std::pair<std::string, float>> soil{{"harrowfield_silt_loam.sol", 50}};
    const std::vector<std::pair<std::string, float>> rot{{"wheat-fallow-residue.rot", 50}};
    // What decides whether anything is drawn is the room left: the margins take 100 pixels each
    // way, so a frame of 150 by 120 still leaves 50 by 20, while 80 by 60 leaves nothing. A slope
    // of zero length has nothing to scale, but a level, a very long or a one-point slope is still
    // laid out.
    Case cases[] = {
        {write("one-point", "one-point.slp", 50, soil, rot), kFrame, true},
        {write("no-length", "no-length.slp", 0, soil, rot), kFrame, false},
        {write("level", "level.slp", 80, soil, rot), kFrame, true},
        {write("long", "long.slp", 40000, soil, rot), kFrame, true},
        {tenSoils(), {10, 10, 150, 120}, true},
        {tenSoils(), {10, 10, 80, 60}, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.p->filePath());
        writePlot(*c.p, 1000, [](float d) { return d < 30 ? 1.5f : -0.5f; });
        ProfileViewState state = stateFor(*c.p, c.frame);
        state.erosion = state.resultsShown = state.threeD = true;
        state.soilSelected = true;
        state.hoveredIndex = 0;
        ProfileResult result;
        paint(state, result);
        EXPECT_EQ(!result.slopeRegion.isEmpty(), c.drawn);
        EXPECT_LE(result.soilBands.size(), ProfileBandList::kCapacity);
        if (!c.drawn) {
            // An undrawn profile has equal top and foot columns, so its drawn width is zero; there
            // are no regions to check further.
            EXPECT_EQ(result.topX, result.footX);
            continue;
        }
        // The bands may reach up to 10 pixels below the frame, but not past its other sides.
        const QRect inFrame = c.frame.adjusted(0, 0, 0, 10);
        EXPECT_TRUE(inFrame.contains(result.slopeRegion.boundingRect())) << result.slopeRegion.boundingRect().x();
        for (const auto& band : result.soilBands) EXPECT_TRUE(inFrame.contains(band.region.boundingRect()));
    }
}

TEST(ProfileClimateIcon, TheTwoIconsDiffer) {
    desktop_testing::ensureApplication();
    using namespace profile_icons;
    // Both icons are held by reference, so fetching the second must leave the first one intact for
    // the comparison below.
    const QImage& plain = climateIcon(kClimateIcon);
    const QImage& selected = climateIcon(kClimateSelectedIcon);
    EXPECT_EQ(plain.size(), QSize(kIconSize, kIconSize));
    EXPECT_EQ(selected.size(), QSize(kIconSize, kIconSize));
    EXPECT_NE(plain, selected);
    EXPECT_TRUE(climateIcon(0).isNull());
}

}  // namespace
