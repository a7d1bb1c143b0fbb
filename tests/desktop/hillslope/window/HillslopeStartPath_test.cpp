/*
 * Checks two small calculations with tables of cases: which project a new window opens, and how
 * much its profile is stretched upwards. The path tests touch no files, so the folders in them
 * need not exist.
 */
#include <gtest/gtest.h>

#include "desktop/hillslope/window/HillslopeStartPath.h"

namespace {

TEST(HillslopeStartPath, DocumentPathThenStartProjectThenDefault) {
    struct Case {
        const char* document;
        const char* start;
        const char* expected;
        bool fromStart;
    };
    // A relative start project is put under the projects folder, with backslashes turned into
    // slashes; an absolute one is used as it stands. The default also counts as coming from the
    // start settings.
    const Case cases[] = {
        {"/data/mine.prj", "other.prj", "/data/mine.prj", false},
        {"", "", "/inst/data/projects/default.prj", true},
        {"", "corn/corn.prj", "/inst/data/projects/corn/corn.prj", true},
        {"", "corn\\corn.prj", "/inst/data/projects/corn/corn.prj", true},
        {"", "/elsewhere/x.prj", "/elsewhere/x.prj", true},
    };
    for (const Case& c : cases) {
        const HillslopeStartPath got = hillslopeStartPath(c.document, "/inst/data/projects", c.start, "default.prj");
        EXPECT_EQ(got.path, c.expected) << c.document << " | " << c.start;
        EXPECT_EQ(got.fromStartSettings, c.fromStart) << c.start;
    }
}

TEST(HillslopeStartPath, ExaggerationIsLengthOverDropWithinOneToHundred) {
    struct Case {
        float length, drop;
        int expected;
    };
    // The ratio is cut, not rounded: 300 / 3.1 = 96.8 gives 96. A drop of 0 gives 100, even for
    // length 0, and 10 / 40 is raised to 1.
    const Case cases[] = {
        {300, 15, 20}, {300, 2, 100}, {300, 3.1f, 96}, {120, 0, 100}, {0, 0, 100},
        {0, 5, 1},     {10, 40, 1},   {1e9f, 1, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(exaggerationFor(c.length, c.drop), c.expected) << c.length << "/" << c.drop;
}

}  // namespace
