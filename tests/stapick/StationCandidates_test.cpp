// The station dialog's gathering, weights, list lines and result file, on numbers.
#include <gtest/gtest.h>

#include <memory>

#include "stapick/StationCandidates.h"

namespace {

using namespace stapick;

// Owns the stations and hands out plain pointers to them in the order they were added. Each
// station has its own heap allocation, so the pointers in list_ stay valid while owned_ grows, but
// only as long as this object lives.
class Stations {
public:
    CClimateStation* add(float lat, float lon, int number, const std::string& text) {
        owned_.push_back(std::make_unique<CClimateStation>(lat, lon, number, text, nullptr));
        list_.push_back(owned_.back().get());
        return list_.back();
    }
    const std::vector<CClimateStation*>& list() const { return list_; }

private:
    std::vector<std::unique_ptr<CClimateStation>> owned_;
    std::vector<CClimateStation*> list_;
};

// A candidate at a distance in kilometres.
CSelCliStation at(float km) {
    CSelCliStation c;
    c.distance = km;
    return c;
}

TEST(StapickCandidates, WithinOneDegreeAtMostTwenty) {
    Stations s;
    s.add(40.0f, -86.0f, 1, "AT THE POINT IN");
    s.add(41.0f, -86.0f, 2, "EXACTLY ONE IN");     // q = 1: not a candidate
    s.add(40.5f, -86.5f, 3, "NEAR IN");
    auto c = gatherCandidates(s.list(), 40.0f, -86.0f);
    ASSERT_EQ(c.size(), 2u);
    // A station at the point itself has distance 0, which has no inverse, so 0.01 km is expected
    // instead. Its inverse of 100 dwarfs the other station's, yet its weight stops at 0.5 and the
    // other takes the remaining half.
    weighCandidates(c, 40.0f, -86.0f);
    EXPECT_EQ(c[0].text, "AT THE POINT IN");
    EXPECT_FLOAT_EQ(c[0].distance, 0.01f);
    EXPECT_FLOAT_EQ(c[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(c[1].weight, 0.5f);
    EXPECT_EQ(c[1].number, "3");

    Stations many;
    // The farthest station is 24 * 0.03 = 0.72 degrees away, inside the one-degree limit, so only
    // the cap of twenty can drop any.
    for (int i = 0; i < 25; ++i) many.add(40.0f + 0.03f * static_cast<float>(i), -86.0f, i, "S" + std::to_string(i) + " IN");
    const auto kept = gatherCandidates(many.list(), 40.0f, -86.0f);
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.back().text, "S19 IN");  // the five farthest went
}

TEST(StapickCandidates, TiedWeightsPutTheNearestFirst) {
    // Both capped at 0.5; the farther one comes first in the station list.
    Stations s;
    // Distances of 0.9 and 0.3 degrees give inverse shares of 0.25 and 0.75, which the cap evens
    // out to 0.5 each. An order by weight alone could then leave FAR IN in front.
    s.add(40.0f, -86.9f, 1, "FAR IN");
    s.add(40.0f, -86.3f, 2, "NEAR IN");
    auto c = gatherCandidates(s.list(), 40.0f, -86.0f);
    ASSERT_EQ(c.size(), 2u);
    weighCandidates(c, 40.0f, -86.0f);
    EXPECT_EQ(c[0].text, "NEAR IN");
    EXPECT_FLOAT_EQ(c[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(c[1].weight, 0.5f);
    EXPECT_NE(resultFileText(40.0f, -86.0f, "IN", kNearestStation, c).find(",NEAR IN\n"), std::string::npos);
}

TEST(StapickCandidates, WeightsAsATable) {
    const struct {
        std::vector<float> km;
        std::vector<float> weights;
    } cases[] = {
        {{10}, {1.0f}},  // a sole station carries the whole location
        {{10, 30}, {0.5f, 0.5f}},
        {{10, 20, 40}, {0.5f, 0.333333f, 0.166667f}},
        {{20, 20, 20, 20}, {0.25f, 0.25f, 0.25f, 0.25f}},
    };
    for (const auto& t : cases) {
        std::vector<CSelCliStation> c;
        float sum = 0;
        for (float km : t.km) {
            c.push_back(at(km));
            sum += 1.0f / km;
        }
        // The second argument is the sum of the inverse distances of all candidates. For 10, 20
        // and 40 km it is 0.1 + 0.05 + 0.025 = 0.175; the first share, 0.571, is cut to 0.5, and
        // the other two split the remaining half 2:1 into 0.333 and 0.167.
        computeWeights(c, sum);
        for (size_t i = 0; i < c.size(); ++i) EXPECT_NEAR(c[i].weight, t.weights[i], 1e-5) << t.km.size() << " " << i;
    }
}

TEST(StapickCandidates, DistanceMilesAndListLine) {
    EXPECT_NEAR(stationDistance(41.0f, -86.0f, 40.0f, -86.0f), 111.7, 1e-3);
    // A degree of longitude shrinks with the cosine of the latitude, to about 85.6 km at 40
    // degrees.
    EXPECT_NEAR(stationDistance(40.0f, -85.0f, 40.0f, -86.0f), 111.7 * std::cos(40.0 * M_PI / 180), 1e-3);
    Stations s;
    s.add(40.42f, -86.92f, 120784, "FERNHALL RIDGE IN");
    auto c = gatherCandidates(s.list(), 40.0f, -86.5f);
    ASSERT_EQ(c.size(), 1u);
    weighCandidates(c, 40.0f, -86.5f);
    EXPECT_NE(c[0].mileage, c[0].distance);
    // The northward part alone is 0.42 * 111.7 = 46.9 km, so 36.536 can only be the mileage, not
    // the distance in kilometres.
    EXPECT_EQ(listLine(c[0]), "FERNHALL RIDGE IN ( 36.536, 1.000 )");
}

TEST(StapickResultFile, ByteForByte) {
    std::vector<CSelCliStation> c = {at(12.5f), at(30.25f)};
    c[0].text = "FERNHALL RIDGE IN";
    c[0].number = "120784";
    c[0].weight = 0.5f;
    c[1].text = "ASHCOMBE IN";
    c[1].number = "121030";
    c[1].weight = 0.5f;
    EXPECT_EQ(resultFileText(40.1234f, -86.5f, "IN", kInterpolate, c),
              "40.123, -86.500, IN, 2\n"
              "IN, 120784, 12.500, 0.500,FERNHALL RIDGE IN\n"
              "IN, 121030, 30.250, 0.500,ASHCOMBE IN\n");
    // The nearest-station choice writes the first candidate only, so the caller must have sorted
    // them. The count drops to 1, but the weight stays 0.500 as stored.
    EXPECT_EQ(resultFileText(40.1234f, -86.5f, "", kNearestStation, c),
              "40.123, -86.500,   , 1\n"
              "IN, 120784, 12.500, 0.500,FERNHALL RIDGE IN\n");
    // Without candidates the header still appears, with a count of 0 and no station line.
    EXPECT_EQ(resultFileText(40.0f, -86.0f, "IN", kNearestStation, {}), "40.000, -86.000, IN, 0\n");
    EXPECT_FLOAT_EQ(shownValue(40.1234567f), 40.1235f);
}

}  // namespace
