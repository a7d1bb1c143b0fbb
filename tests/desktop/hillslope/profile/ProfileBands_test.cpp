/*
 * Paints slope profiles of sample projects and checks the geometry that painting leaves in a
 * ProfileResult. The soil and management bands must follow the section lengths along the slope,
 * and the hit tests then read those same regions to tell which band or break handle lies under a
 * point. A hit test also writes what it found into the result, so each check of a handle follows
 * the hit that set it. The last test covers the fixed capacity of the band list.
 */
#include <gtest/gtest.h>

#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace {

using namespace profile_testing;

class ProfileBands : public ProfileSampleTest {};

// Sections of a list end to end, in metres.
std::vector<float> ends(const BreakList& sections) {
    std::vector<float> out;
    float end = 0;
    for (const auto& s : sections) out.push_back(end += s->length());
    return out;
}

// Compares one kind of band with the sections it was painted from. The size is asserted first
// because the loop indexes both lists by the same number.
void expectBandsAlongTheSlope(const ProfileBandList& bands, const BreakList& sections, const ProfileResult& result) {
    const std::vector<float> expected = ends(sections);
    ASSERT_EQ(bands.size(), sections.size());
    for (std::size_t k = 0; k < bands.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(bands[k].end, expected[k]);
        EXPECT_FLOAT_EQ(bands[k].start, k == 0 ? 0.0f : expected[k - 1]);
        // Each band's right end lies where its end distance maps, and its middle is in it alone.
        const float across = static_cast<float>(result.footX - result.topX);
        // The share of the slope's length becomes the same share of its drawn width: an end at 80
        // of 120 m lies two thirds of the way from topX to footX.
        const int endX = result.topX + static_cast<int>(std::lround(expected[k] / result.length * across));
        EXPECT_NEAR(bands[k].rightEnd.x(), endX, 1);
        // Halfway between the band's left edge and its right end, a column well away from both
        // neighbours.
        const int middle = (bands[k].region.boundingRect().left() + bands[k].rightEnd.x()) / 2;
        const auto point = inside(bands[k].region, middle);
        ASSERT_TRUE(point);
        for (std::size_t other = 0; other < bands.size(); ++other) {
            if (other == k) continue;
            EXPECT_FALSE(bands[other].region.containsPoint(*point, Qt::OddEvenFill)) << other;
        }
    }
    // Exact here, while the ends above may be a pixel off: the last band has to close at the foot
    // without a gap.
    EXPECT_EQ(bands[bands.size() - 1].rightEnd.x(), result.footX);
}

TEST_F(ProfileBands, RegionsOfProjectsWithOneThreeAndTenSections) {
    struct Case {
        std::unique_ptr<project> p;
        std::size_t soils, managements;
    };
    Case cases[] = {{open("uniform-corn-soybean.prj"), 1, 1},
                    {open("concave-three-soils.prj"), 3, 2},
                    {tenSoils(), 10, 1}};
    // By reference, since a Case owns its project through a unique_ptr and cannot be copied.
    for (Case& c : cases) {
        SCOPED_TRACE(c.p->filePath());
        ASSERT_TRUE(c.p->isValid());
        ProfileResult result;
        paint(stateFor(*c.p), result);
        // The slope starts 60 pixels inside the frame and is 100 narrower than it, which leaves 40
        // on the right.
        EXPECT_EQ(result.topX, kFrame.left() + 60);
        EXPECT_EQ(result.footX, kFrame.left() + 60 + kFrame.width() - 100);
        EXPECT_FLOAT_EQ(result.length, c.p->profile()->getLength());
        EXPECT_EQ(result.soilBands.size(), c.soils);
        EXPECT_EQ(result.managementBands.size(), c.managements);
        expectBandsAlongTheSlope(result.soilBands, c.p->soilBreaks(), result);
        expectBandsAlongTheSlope(result.managementBands, c.p->managementBreaks(), result);
        // Top to bottom in every column: management, slope, soil.
        const int x = (result.topX + result.footX) / 2;
        const auto slopeAt = inside(result.slopeRegion, x);
        ASSERT_TRUE(slopeAt);
        for (const auto& m : result.managementBands) {
            // A band that does not cross this column yields no point and is passed over.
            if (auto at = inside(m.region, x)) {
                EXPECT_LT(at->y(), slopeAt->y());
            }
        }
        for (const auto& s : result.soilBands) {
            if (auto at = inside(s.region, x)) {
                EXPECT_GT(at->y(), slopeAt->y());
            }
        }
    }
    EXPECT_TRUE(reporter.empty());
}

TEST_F(ProfileBands, HitTestsFindBandsAndBreakHandlesWithTheirRanges) {
    auto p = open("concave-three-soils.prj");  // soils 30, 50, 40 m; managements 70, 50 m
    ProfileResult result;
    // The hit tests work on the regions of this painting, so it has to come first.
    paint(stateFor(*p), result);
    const ProfileBand& firstSoil = result.soilBands[0];
    const auto onBreak = inside(firstSoil.region, firstSoil.rightEnd.x() - 5);
    ASSERT_TRUE(onBreak);

    // Within 5 pixels left of a band's end that has a band after it: a break
    // handle, movable from the band's start to the end of the next band.
    ASSERT_TRUE(result.hitSoilBand(*onBreak));
    EXPECT_EQ(result.hoveredIndex, 0);
    EXPECT_TRUE(result.soilBreak.onHandle);
    EXPECT_EQ(result.soilBreak.breakIndex, 0);
    EXPECT_FLOAT_EQ(result.soilBreak.minimum, 0);
    // The first two soils end at 30 + 50 = 80 m, so the break may travel over both but not into
    // the third.
    EXPECT_FLOAT_EQ(result.soilBreak.maximum, 80);
    EXPECT_FALSE(result.managementBreak.onHandle);
    EXPECT_FALSE(result.hitSlope(*onBreak));

    // One pixel further in: the band, no handle.
    ASSERT_TRUE(result.hitSoilBand(*inside(firstSoil.region, firstSoil.rightEnd.x() - 6)));
    EXPECT_FALSE(result.soilBreak.onHandle);

    const ProfileBand& secondSoil = result.soilBands[1];
    ASSERT_TRUE(result.hitSoilBand(*inside(secondSoil.region, secondSoil.rightEnd.x() - 2)));
    EXPECT_EQ(result.soilBreak.breakIndex, 1);
    // The second break runs from the start of its own band, 30 m, to the end of the third, 30 + 50
    // + 40 = 120 m.
    EXPECT_FLOAT_EQ(result.soilBreak.minimum, 30);
    EXPECT_FLOAT_EQ(result.soilBreak.maximum, 120);

    // The end of the last band is the foot, not a break.
    const ProfileBand& lastSoil = result.soilBands[2];
    ASSERT_TRUE(result.hitSoilBand(*inside(lastSoil.region, lastSoil.rightEnd.x() - 1)));
    EXPECT_EQ(result.hoveredIndex, 2);
    EXPECT_FALSE(result.soilBreak.onHandle);

    const ProfileBand& firstManagement = result.managementBands[0];
    const auto managementBreak = inside(firstManagement.region, firstManagement.rightEnd.x() - 1);
    ASSERT_TRUE(managementBreak);
    // The same point is a miss for the soils and a hit for the managements, so the two kinds are
    // told apart by region.
    EXPECT_FALSE(result.hitSoilBand(*managementBreak));
    ASSERT_TRUE(result.hitManagementBand(*managementBreak));
    EXPECT_TRUE(result.managementBreak.onHandle);
    EXPECT_FLOAT_EQ(result.managementBreak.minimum, 0);
    EXPECT_FLOAT_EQ(result.managementBreak.maximum, 120);
    const QPoint lastManagement = *inside(result.managementBands[1].region, result.footX - 5);
    ASSERT_TRUE(result.hitManagementBand(lastManagement));
    EXPECT_EQ(result.hoveredIndex, 1);
    EXPECT_FALSE(result.managementBreak.onHandle);

    const QPoint onSlope = *inside(result.slopeRegion, (result.topX + result.footX) / 2);
    EXPECT_TRUE(result.hitSlope(onSlope));
    EXPECT_FALSE(result.hitSoilBand(onSlope));
    EXPECT_FALSE(result.hitManagementBand(onSlope));
    // 20 pixels past the foot is still within the frame's right margin of 40, but off the slope.
    EXPECT_FALSE(result.hitSlope({result.footX + 20, onSlope.y()}));

    // Along the drawn extent a pixel maps to its distance down the slope.
    EXPECT_FLOAT_EQ(result.distanceAt(result.topX), 0);
    EXPECT_FLOAT_EQ(result.distanceAt(result.footX), 120);
    EXPECT_FLOAT_EQ(result.distanceAt((result.topX + result.footX) / 2), 60);
}

TEST_F(ProfileBands, TheNinthOfTenBreaksReachesToTheFoot) {
    auto p = tenSoils();
    ProfileResult result;
    paint(stateFor(*p), result);
    ASSERT_EQ(result.soilBands.size(), 10u);
    const ProfileBand& ninth = result.soilBands[8];
    ASSERT_TRUE(result.hitSoilBand(*inside(ninth.region, ninth.rightEnd.x() - 1)));
    EXPECT_EQ(result.soilBreak.breakIndex, 8);
    // The ninth band starts at 96 m. Its break may go on to the end of the tenth band, which is
    // the foot at 120 m.
    EXPECT_NEAR(result.soilBreak.minimum, 96, 1e-3);
    EXPECT_NEAR(result.soilBreak.maximum, 120, 1e-3);
}

TEST(ProfileBandList, HoldsTenBandsAndRefusesMore) {
    ProfileBandList bands;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(bands.add({}));
    // A refused band leaves the list as it was, so the size below is still ten.
    EXPECT_FALSE(bands.add({}));
    EXPECT_EQ(bands.size(), 10u);
    bands.clear();
    EXPECT_TRUE(bands.empty());
}

}  // namespace
