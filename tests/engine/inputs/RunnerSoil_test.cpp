// Soils in the runner's forms beside the desktop's: the layout code 7779, the
// OFE lines of the model's soil inputs and the watershed's channel soil lines.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/session/EngineVariant.h"
#include "engine/inputs/SlopeSoil_test.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using slope_soil_test::fixturePath;

namespace {

// The ten-value fixture under the code 7779.
class RunnerSoil : public ::testing::Test {
protected:
    // Relies on the fixture starting with its four-character code: only "7777" is overwritten, so
    // the layer lines stay identical and any difference in reading comes from the code alone.
    void SetUp() override {
        std::string text = testing_support::readText(fixturePath("soils", "v7777.sol"));
        text.replace(0, 4, "7779");
        testing_support::writeText(v7779, text);
    }
    // Must stay above v7779, whose initializer uses the directory; members are initialized in the
    // order they are declared.
    testing_support::TempDir tmp;
    std::string v7779 = (tmp / "v7779.sol").string();
};

}  // namespace

// "7779": the desktop reads version 7779.0 with six-value layers; the runner,
// the ten values of 7777.
TEST_F(RunnerSoil, Code7779HasTheLayersOf7777) {
    trov::RecordingReporter rec;
    {
        const soil desktop(v7779);
        EXPECT_EQ(desktop.getVersionMajor(), 7779);
        // The layer line begins "210 1.4 25". Read as six values, its second number is taken for
        // sand, hence 1.4; read as ten values, sand is the sixth number, the 40 expected further
        // down.
        EXPECT_FLOAT_EQ(desktop.getLayerSand(1), 1.4f);
        EXPECT_FALSE(isSoilLayoutCode(7779));
    }
    // Stands after the desktop block because the layout is chosen when the soil is read; both
    // soils below are read in the runner's forms.
    EngineVariantScope runner(EngineVariant::Runner, "/work");
    const soil s(v7779);
    const soil ten(fixturePath("soils", "v7777.sol"));
    EXPECT_EQ(s.getVersionMajor(), 7779);
    EXPECT_EQ(s.getVersionMinor(), 0);
    ASSERT_EQ(s.getLayerCount(), 2);
    // Layer numbers start at 1 in these getters, whereas layers().front() below is the same first
    // layer in the list.
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FLOAT_EQ(s.getLayerBulkDensity(n), ten.getLayerBulkDensity(n));
        EXPECT_FLOAT_EQ(s.getLayerSand(n), ten.getLayerSand(n));
        EXPECT_FLOAT_EQ(s.getLayerRock(n), ten.getLayerRock(n));
    }
    EXPECT_FLOAT_EQ(s.getLayerSand(1), 40.0f);
    std::ostringstream layers;
    s.layers().front().write(layers, 7779);
    std::ostringstream expected;
    ten.layers().front().write(expected, 7777);
    EXPECT_EQ(layers.str(), expected.str());
    EXPECT_TRUE(rec.empty());
}

TEST_F(RunnerSoil, Code7779CutShortIsReported) {
    const std::string path = (tmp / "short.sol").string();
    // The 3 after 'loam' announces three layers, but the text ends after one. The layer already
    // read is kept and the error names the file.
    testing_support::writeText(path, "7779\nComments\n1 1\n'Short' 'loam' 3 0.2 0.7 3500000 0.006 2.5 8\n"
                                     "210 1.4 25 0.3 0.15 40 20 2 15 5\n");
    EngineVariantScope runner(EngineVariant::Runner, "/work");
    trov::RecordingReporter rec;
    const soil s(path);
    EXPECT_TRUE(rec.hasError("Error in soil file: " + path, "Missing some layer information."));
    EXPECT_EQ(s.getLayerCount(), 1);
}

TEST_F(RunnerSoil, FiveValueOfeLinesFrom7777On) {
    struct Case {
        int major;
        bool desktop;
        bool runner;
    };
    // The desktop gives five values to 7778 alone, while the runner gives them to 7777, 7778 and
    // 7779. The desktop check comes first in each pass, before the runner scope opens; that scope
    // closes again with the pass.
    for (const Case& c : {Case{95, false, false}, Case{2006, false, false}, Case{7777, false, true},
                          Case{7778, true, true}, Case{7779, false, true}}) {
        EXPECT_EQ(soilOfeLineHasFiveValues(c.major), c.desktop) << c.major;
        EngineVariantScope runner(EngineVariant::Runner, "/work");
        EXPECT_EQ(soilOfeLineHasFiveValues(c.major), c.runner) << c.major;
    }
}

// The runner's channel soil keeps the soil's own erodibility and shear, and
// writes five values for 7777 and above.
TEST_F(RunnerSoil, ChannelSoilLines) {
    const std::string sixValues =
        "   200 65.0 10.0 1.500 8.0 5.0\n"
        "   800 60.0 15.0 0.500 6.0 10.0\n";
    const std::string tenValues =
        "   210 1.4 25.0 0.300 0.2 40.0 20.000 2.000 15.000 5.000\n"
        "   1000 1.5 5.5 0.280 0.2 35.0 28.000 0.500 12.000 8.000\n";
    struct Case {
        EngineVariant forms;
        const char* file;
        int version;
        std::string text;
    };
    // The call passes erodibility 0.02 and shear 3.0. The desktop writes these, while the runner
    // keeps the soil's own 0.008 and 3.5 for v95_7. After the layer count a version 95 line has
    // six values; for 7777 and 7779 the runner leaves out the last and writes five.
    const Case cases[] = {
        {EngineVariant::Desktop, "soils/v95_7.sol", 95,
         "'Sandy test' 'sandy loam' 2 0.230000 0.750000 4600000.000000 0.020000 3.000000 12.000000\n" + sixValues},
        {EngineVariant::Runner, "soils/v95_7.sol", 95,
         "'Sandy test' 'sandy loam' 2 0.230000 0.750000 4600000.000000 0.008000 3.500000 12.000000\n" + sixValues},
        {EngineVariant::Runner, "soils/v7777.sol", 7777,
         "'Silt test' 'silt loam' 2 0.180000 0.700000 3500000.000000 0.006000 2.500000\n" + tenValues},
        {EngineVariant::Runner, "", 7779,
         "'Silt test' 'silt loam' 2 0.180000 0.700000 3500000.000000 0.006000 2.500000\n" + tenValues},
    };
    for (const Case& c : cases) {
        EngineVariantScope forms(c.forms, "/work");
        // An empty file name selects the 7779 copy made in SetUp. The scope above must already be
        // open, since the forms decide how its layers are read.
        const soil s(*c.file ? std::string(TROV_FIXTURES_DIR) + "/" + c.file : v7779);
        std::ostringstream given;
        s.writeChannelOfe(given, c.version, 0.02f, 3.0f);
        EXPECT_EQ(given.str(), c.text) << c.file;
        // In the runner's forms the call without erodibility and shear must give the same text,
        // which shows that the two passed values have no effect there.
        if (c.forms == EngineVariant::Runner) {
            std::ostringstream own;
            s.writeChannelOfe(own, c.version);
            EXPECT_EQ(own.str(), c.text) << c.file;
        }
    }
}
