// The structural checker finds the faults it is there for: a sound file passes
// and each kind of broken count or number is reported.

#include <gtest/gtest.h>

#include "engine/inputs/ManagementFileChecker.h"

using namespace management_test;
using namespace crop_event;

namespace {

// Generates one sound management file from a two-year corn and soybean rotation, then damages its
// text in one place per case and hands the result to the checker. Each case starts again from the
// sound text, so a reported problem comes from that case's fault alone. The test asks only that
// some problem is found, not which one.
class ManagementFileCheckerTest : public ManagementTest {};

// Works on its own copy of the text and returns it unchanged when `from` is absent, which the
// caller uses to notice a pattern that matches nothing.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(ManagementFileCheckerTest, ReportsEveryBrokenCountAndNumber) {
    TestProject project;
    // Two crops and two different tillage records give the counts of 2 that the cases below break.
    rotation& r = project.addSection("Corn");
    setInitial(r, "IniCropDef.CORNRES");
    addEvent(r, Tillage, 4, 20, 1, "OpCropDef.CHISEL_ST");
    addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
    addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    addEvent(r, Tillage, 4, 21, 2, "OpCropDef.DISK_TAND");
    addEvent(r, PlantAnnual, 5, 10, 2, "CropDef.SOY_MID");
    addEvent(r, HarvestAnnual, 10, 1, 2, "CropDef.SOY_MID");
    const Generated g = generate(project);
    ASSERT_TRUE(g.written);
    ASSERT_TRUE(g.facts.problems.empty());

    struct Case {
        const char* fault;
        std::string from, to;
    };
    // Each `from` must match the generated text exactly, with its spaces and tabs, so a change to
    // the file's layout has to be repeated here.
    const Case cases[] = {
        {"plant count", "2  # Number of plant scenarios", "3  # Number of plant scenarios"},
        {"operation count", "2  # Number of operation scenarios", "1  # Number of operation scenarios"},
        {"placeholder", "1  # Number of initial scenarios", "*INI_COUNT*"},
        {"surface count", "2  # Number of Surface Effects Scenarios", "3  # Number of Surface Effects Scenarios"},
        {"ntill", "1 # ntill - number of operations", "2 # ntill - number of operations"},
        {"operation number", "  2  # op --- DISK_TAND", "  3  # op --- DISK_TAND"},
        {"looper", "2  # looper; number of Yearly Scenarios", "3  # looper; number of Yearly Scenarios"},
        {"plant number", "2  # plant growth scenario", "7  # plant growth scenario"},
        {"surface number", "2  # surface effect scenario", "5  # surface effect scenario"},
        {"contour number", "0  # contour scenario", "1  # contour scenario"},
        {"initial index", "    1   # initial condition index", "    2   # initial condition index"},
        {"year index", "      2\t# year index", "      3\t# year index"},
        {"listed count", "   1\t#  <plants/yr 2> - OFE: 1>", "   2\t#  <plants/yr 2> - OFE: 1>"},
        {"repeats", "2  # rotation repeats", "3  # rotation repeats"},
    };
    for (const Case& c : cases) {
        const std::string broken = replaceFirst(g.text, c.from, c.to);
        // Tells a pattern that is no longer in the file apart from a fault the checker missed.
        ASSERT_NE(broken, g.text) << c.fault;
        EXPECT_FALSE(checkManagementText(broken).problems.empty()) << c.fault;
    }
}
