/*
 * Checks the center pivot from its defaults and geometry to the irrigation input it writes for a
 * project. The pivot's dates and revolution time give the days of irrigation, the point's distance
 * from the pivot gives the span, and that span's sprinkler values give the application. The
 * writing tests open the databases first, because the sprinkler is looked up there, and build the
 * project's element table before they write.
 */
#include "engine/projects/watershed/CenterPivot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "platform/core/Reporter.h"

namespace {

using namespace watershed_test;
namespace fs = std::filesystem;
using testing_support::readText;

// A pivot at the origin with one 45 m span under the point (18, 24), 30 m out.
CenterPivot irrigatingPivot() {
    CenterPivot pivot(1);
    // The database spells this "Spray, fixed plate 6 mm", so the lookup has to ignore case for the
    // writing tests to pass.
    pivot.setSprinkler("spray, FIXED plate 6 mm");
    pivot.setCapacity(8);
    pivot.setRevolutionTime(24);
    pivot.setStartDate({1, 1, 1});
    pivot.setEndDate({1, 2, 1});
    const std::vector<float> spacing{2.0f}, pressure{100.0f}, elevation{1.0f};
    pivot.setNozzleSpacings(spacing);
    pivot.setPressures(pressure);
    pivot.setNozzleElevations(elevation);
    return pivot;
}

}  // namespace

TEST(CenterPivot, ANewPivotHasTheDefaultSystem) {
    CenterPivot pivot(3);
    EXPECT_EQ(pivot.name(), "Pivot-3");
    EXPECT_EQ(pivot.title(), "Center Pivot Irrigation");
    EXPECT_FLOAT_EQ(pivot.radius(), 100.0f);
    EXPECT_FLOAT_EQ(pivot.capacity(), 8.0f);
    EXPECT_FLOAT_EQ(pivot.revolutionTime(), 43.0f);
    EXPECT_EQ(pivot.startDate().month, 1);
    EXPECT_EQ(pivot.startDate().day, 1);
    EXPECT_EQ(pivot.endDate().month, 12);
    EXPECT_EQ(pivot.endDate().day, 31);
    EXPECT_TRUE(pivot.computePressure());
    std::array<float, CenterPivot::kMaxSpans> spans{};
    ASSERT_EQ(pivot.spanLengths(spans), 1);
    EXPECT_FLOAT_EQ(spans[0], 45.0f);
    // The default sprinkler comes from the database, so its name is empty until one is open. The
    // pivot made at the end of the test, with the databases open, does have it.
    EXPECT_EQ(pivot.sprinklerName(), "");
    pivot.setIndex(7);
    EXPECT_EQ(pivot.name(), "Pivot-7");
    pivot.setSpanCount(80);
    EXPECT_EQ(pivot.spanCount(), CenterPivot::kMaxSpans);

    WatershedSandbox box;
    DefinitionDatabases databases(box);
    EXPECT_EQ(CenterPivot(1).sprinklerName(), "Spray, fixed plate 6 mm");
}

TEST(CenterPivot, SpansAndIrrigationDays) {
    CenterPivot pivot(1);
    pivot.setSpanCount(2);
    const std::vector<float> lengths{45, 30};
    pivot.setSpanLengths(lengths);
    // The spans end at 45 and 75 m, and a distance right on an end belongs to the inner span.
    // Beyond the last span the answer is 0, so a 0 does not prove that the point is within reach.
    for (const auto& [distance, span] : std::vector<std::pair<float, int>>{{0, 0}, {45, 0}, {60, 1}, {75, 1}, {80, 0}})
        EXPECT_EQ(pivot.spanAt(distance), span) << distance;
    pivot.setX(3);
    pivot.setY(4);
    EXPECT_FLOAT_EQ(pivot.distanceTo(0, 0), 5.0f);

    pivot.setEndDate({1, 10, 1});
    // With the default 43 hours a new turn starts at 0, 43, 86, 129, 172 and 215 hours. Whole days
    // elapsed plus one give 1, 2, 4, 6, 8 and 9; the next, at 258 hours, would be day 11, past the
    // end.
    EXPECT_EQ(pivot.irrigationDays(), (std::vector<int>{1, 2, 4, 6, 8, 9}));
    pivot.setRevolutionTime(0.5f);
    EXPECT_EQ(pivot.irrigationDays(), (std::vector<int>{1}));
    pivot.setRevolutionTime(24);
    // The end is still the tenth of January, before this start, and the start day alone is
    // returned.
    pivot.setStartDate({2, 1, 1});
    EXPECT_EQ(pivot.irrigationDays(), (std::vector<int>{32}));
    pivot.setStartDate({12, 30, 1});
    // An impossible end day must not lengthen the list without limit: it stops at day 366.
    pivot.setEndDate({9, 999999, 1});
    EXPECT_EQ(pivot.irrigationDays(), (std::vector<int>{364, 365, 366}));
}

TEST(CenterPivot, TheIrrigationInputRepeatsTheApplicationForEveryElementDayAndYear) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    project p(box.writeProject("three.prj", project_test::kTwoByTwo));
    ASSERT_EQ(p.buildOfeTable(), 3);
    p.setSimulationYears(2);
    trov::RecordingReporter rec;
    ASSERT_TRUE(irrigatingPivot().writeIrrigationFile(p, 18, 24));
    EXPECT_TRUE(rec.empty());
    std::string expected = "95.7\n3 1 2\n";
    // The element changes fastest, then the day, then the year, which gives 3 x 2 x 2 = 12
    // records. One closing line of zeros for each element follows.
    for (int year = 1; year <= 2; ++year)
        for (int day = 1; day <= 2; ++day)
            for (int ofe = 1; ofe <= 3; ++ofe)
                expected += std::to_string(ofe) + "  " + std::to_string(day) + "  " + std::to_string(year) +
                            "\n0.0617182  0.001152  0.119543\n";
    expected += "1 0 0\n2 0 0\n3 0 0\n";
    EXPECT_EQ(readText(p.runIrrigationFileNameA(true)), expected);
}

TEST(CenterPivot, APivotThatCannotGiveApplicationValuesSaysWhy) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    project p(box.writeProject("three.prj", project_test::kTwoByTwo));
    p.buildOfeTable();
    struct Case {
        const char* what;
        void (*change)(CenterPivot&);
        std::string message;
    };
    const std::vector<Case> cases{
        {"unknown sprinkler", [](CenterPivot& c) { c.setSprinkler("Mist"); },
         "Pivot-1: the sprinkler \"Mist\" is not in the sprinkler database."},
        {"short revolution", [](CenterPivot& c) { c.setRevolutionTime(0.9f); },
         "Pivot-1: the time for one revolution must be at least one hour."},
        {"no radius", [](CenterPivot& c) { c.setRadius(0); }, "Pivot-1: the radius must be above 0."},
        {"no pressure", [](CenterPivot& c) { c.setPressures(std::vector<float>{0}); },
         "Pivot-1: span 1 has no pressure."},
        {"no depth",
         [](CenterPivot& c) {
             c.setCapacity(0);
             c.setNozzleElevations(std::vector<float>{0});
         },
         "Pivot-1: the sprinkler and nozzle values of span 1 give no application rate."},
    };
    // Each case spoils a fresh copy of a working pivot, so its message can come only from that
    // change. The input file is removed first, so finding none afterwards shows that the refused
    // pivot wrote nothing.
    for (const Case& c : cases) {
        fs::remove(p.runIrrigationFileNameA(true));
        CenterPivot pivot = irrigatingPivot();
        c.change(pivot);
        trov::RecordingReporter rec;
        EXPECT_FALSE(pivot.writeIrrigationFile(p, 18, 24)) << c.what;
        EXPECT_TRUE(rec.hasError("Error in center pivot irrigation", c.message)) << c.what;
        EXPECT_FALSE(fs::exists(p.runIrrigationFileNameA(true))) << c.what;
    }
    // The pivot is valid this time. The write fails because its folder is gone, and that is
    // reported under a different caption from the pivot's own errors.
    fs::remove_all(box.path("runs"));
    trov::RecordingReporter rec;
    EXPECT_FALSE(irrigatingPivot().writeIrrigationFile(p, 18, 24));
    EXPECT_TRUE(rec.hasError("Could not setup input files", "Could not write"));
}
