/*
 * A profile is the text file that keeps a Configuration's preferences, and these tests check it in
 * both directions. Saving is compared with the exact expected text and then read back by a second
 * object, while tables of short texts are read into new objects to pin down odd and damaged input.
 * A change mark links the two directions: loading an existing profile clears it, a missing profile
 * leaves it set, and saveProfile writes nothing while it is clear. Tests that expect a write after
 * loading must therefore call markProfileChanged first.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ConfigurationFixture.h"
#include "engine/config/session/Configuration.h"
#include "platform/core/Reporter.h"

namespace {

using config_testing::ConfigurationFixture;
using config_testing::readText;
using config_testing::writeText;
namespace fs = std::filesystem;

using ConfigurationProfileTest = ConfigurationFixture;

// Builds one indented row of options that are on; a count of 3 gives "   Y,Y,Y". A count below 1
// would still give one letter.
std::string lettersLine(int count) {
    std::string line = "   Y";
    for (int i = 1; i < count; ++i) line += ",Y";
    return line + "\n";
}

TEST_F(ConfigurationProfileTest, WrittenProfileFollowsTheFormat) {
    auto c = make();
    c->setMetric(true);
    c->setLimitRed(true);
    c->setValueRed(1.5f);
    c->setValueGreen(9.0f);  // not written: its limit is off
    c->set3D(true);
    c->setDefaultProject("/data/my projects/a.prj");
    // The three options probe the edges of the block: 0 is its first letter, 102 its last, and 103
    // lies just past it and must leave no trace in the file.
    c->setGraphicsOption(0, false);
    c->setGraphicsOption(102, false);
    c->setGraphicsOption(103, false);
    // The colour is written in hexadecimal without leading zeros, followed by the user flag and
    // the class count, giving "ff00,1,2" for layer 1.
    c->setLegendColor(1, 0xff00);
    c->setLegendUserClasses(1, true);
    c->setLegendClassCount(1, 2);
    const std::array<float, 2> lows{0.0f, 1.5f}, highs{1.5f, 3.25f};
    c->setShadingClasses(1, lows, highs);
    c->setOptionFlag(1, false);
    c->setZoomLevel(1.25f);
    // Index 3 is the hill border, so hillborderthickness becomes 2 while the channel border keeps
    // its value of 3.
    c->setBorderThickness(3, 2);
    c->setModelYear(2012);
    c->setManagementVersion("2017.1");
    c->setClimateDataVersion("1995");
    c->markProfileChanged();
    ASSERT_TRUE(c->saveProfile());

    // Keys not set above appear with their defaults, so a changed default also breaks this text.
    // The time stamp is replaced by a fixed mark because it differs from run to run.
    std::string expected =
        "#\n#  Modified:  <time>\n#\n"
        "model = 98.4\n"
        "project  =  \"/data/my projects/a.prj\"\n"
        "template = \"default.prj\"\n"
        "set = none\n"
        "maxChannels = 75\n"
        "soilVersion = 97.5\n"
        "units = metric\n"
        "grid = yes\ntrovdos = no\npluvexdos = no\naeolaview = no\nerosion = yes\nstartScreen = yes\n"
        "limitred = yes\nvaluered = 1.500000\n"
        "limitgreen = no\n"
        "3D = yes\n"
        "graphics = {\n"
        "   N,Y,Y,Y,Y,Y,Y,Y,Y,Y,Y,Y\n";
    // The block has one row of 12, these nine rows of 10 and a last row of one, 103 letters in
    // all, which puts option 102 alone on its row.
    for (int i = 0; i < 9; ++i) expected += lettersLine(10);
    expected +=
        "   N\n"
        "}\n"
        "shading = {{\n"
        "   watershed_soil_loss = {\n"
        "       ff,0,0\n"
        "    }\n"
        "   watershed_sediment = {\n"
        "       ff00,1,2\n"
        "       1,    0.0000,    1.5000\n"
        "       2,    1.5000,    3.2500\n"
        "    }\n"
        "   watershed_runoff = {\n"
        "       ff,0,0\n"
        "    }\n"
        "}}\n"
        "watershed_option_ask_keep_length = yes\n"
        "watershed_option_keep_length = no\n"
        "watershed_option_warn_hillshape_change = yes\n"
        "zoomlevel = 1.2500\n"
        "hillborderthickness = 2\n"
        "channelborderthickness = 3\n"
        "layout_slope_use_normalized_scale = no\n"
        "soilRestrictKsat = {360,0.36,0.09,3.6e-05,0.00036,0.00036,3.6e-05,360,3.6,3.6,0.36,0.0036,0.00036,"
        "0,0,0,0,0,0,0}\n"
        "trov_version = 2012\n"
        "management_version = 2017.1\n"
        "calYears = 15\n"
        "calTol = 10\n"
        "pluvexDataVersion = 1995\n";
    EXPECT_EQ(maskedProfile(program() / "default.pro"), expected);
    EXPECT_TRUE(readText(program() / "default.pro").find("#  Modified:  ") != std::string::npos);
}

TEST_F(ConfigurationProfileTest, SavedProfileReadsBackToTheSamePreferences) {
    auto a = make();
    a->setMetric(true);
    a->setGrid(false);
    a->setTrovDos(true);
    a->setPluvexDos(true);
    a->setAeolaView(true);
    a->setErosion(false);
    a->setStartScreen(false);
    a->setLimitRed(true);
    a->setValueRed(2.125f);
    a->setLimitGreen(true);
    a->setValueGreen(0.333333f);
    a->set3D(true);
    a->setDefaultProject("/p/with blanks/x.prj");
    a->setTemplate("/t/template.prj");
    a->setSoilVersion("2006.2");
    // Also turns off options past 102, such as 105. These are not saved, so they must come back
    // switched on.
    for (int i = 0; i < 150; i += 7) a->setGraphicsOption(i, false);
    // Gives the layers different colours and class counts of 0, 5 and 10, so that an empty, a
    // partly filled and a full class list are all saved, and mixed-up layers would show.
    for (int layer = 0; layer < 3; ++layer) {
        a->setLegendColor(layer, 0x123456 + layer);
        a->setLegendUserClasses(layer, layer == 2);
        a->setLegendClassCount(layer, layer * 5);
        std::array<float, 10> lows{}, highs{};
        for (int i = 0; i < 10; ++i) {
            lows[static_cast<size_t>(i)] = static_cast<float>(i) * 1.25f;
            highs[static_cast<size_t>(i)] = static_cast<float>(i) * 1.25f + 0.5f;
        }
        a->setShadingClasses(layer, lows, highs);
    }
    a->setOptionFlag(0, false);
    a->setOptionFlag(2, false);
    a->setOptionFlag(5, true);
    a->setZoomLevel(2.5f);
    a->setBorderThickness(3, 4);
    a->setBorderThickness(4, 6);
    a->setModelYear(2012);
    a->setManagementVersion("2024.5");
    a->setCalYears(30);
    a->setCalTol(5.0f);
    a->setClimateDataVersion("1995");
    a->markProfileChanged();
    ASSERT_TRUE(a->saveProfile());
    // Kept to compare with what the second object writes at the end.
    const std::string first = maskedProfile(program() / "default.pro");

    auto b = make();  // no "trovdesk.cfg": the usual profile is read
    EXPECT_TRUE(b->isMetric());
    EXPECT_FALSE(b->getGrid());
    EXPECT_TRUE(b->getTrovDos());
    EXPECT_FALSE(b->getStartScreen());
    EXPECT_FLOAT_EQ(b->getValueRed(), 2.125f);
    // The limit is saved with six decimals, so equality is checked within that precision.
    EXPECT_NEAR(b->getValueGreen(), 0.333333f, 1e-6);
    EXPECT_EQ(b->getDefaultProject(), "/p/with blanks/x.prj");
    EXPECT_EQ(b->getTemplate(), "/t/template.prj");
    EXPECT_EQ(b->soilVersion(), "2006.2");
    // Among the saved options the multiples of 7 are off, up to 98; from 103 on the new object's
    // own setting of on remains.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(b->isGraphicsOptionOn(i), i >= 103 || i % 7 != 0) << i;
    EXPECT_EQ(b->getLegendColor(1), 0x123457);
    EXPECT_TRUE(b->getLegendUserClasses(2));
    std::array<float, 10> lows{}, highs{};
    // The return value is the number of classes, here 2 * 5 = 10. The last one starts at 9 * 1.25
    // = 11.25 and ends 0.5 higher.
    EXPECT_EQ(b->getShadingClasses(2, lows, highs), 10);
    EXPECT_FLOAT_EQ(lows[9], 11.25f);
    EXPECT_FLOAT_EQ(highs[9], 11.75f);
    int border = 0;
    b->getBorderThickness(4, border);
    EXPECT_EQ(border, 6);
    EXPECT_EQ(b->getModelYear(), 2012);
    // The code is the version text without its dot, so "2024.5" becomes 20245.
    EXPECT_EQ(b->getManagementVersionCode(), 20245);
    EXPECT_EQ(b->getCalYears(), 30);
    EXPECT_EQ(b->getCalTol(), 5);
    EXPECT_EQ(b->climateDataVersion(), "1995");

    // Reading cleared the mark: nothing is written until a change is marked.
    fs::remove(program() / "default.pro");
    // Success here means there was nothing to save; the deleted file must not come back.
    EXPECT_TRUE(b->saveProfile());
    EXPECT_FALSE(fs::exists(program() / "default.pro"));
    b->markProfileChanged();
    ASSERT_TRUE(b->saveProfile());
    // Equal texts cover every saved key, including those not checked one by one above.
    EXPECT_EQ(maskedProfile(program() / "default.pro"), first);
}

TEST_F(ConfigurationProfileTest, ValuesAreReadAsTheKeyTableSays) {
    struct Case {
        const char* text;
        std::function<void(const Configuration&)> check;
    };
    // Strictness differs by key: "Metric" is accepted for units, but "YES" does not count as yes
    // for grid. Unknown values have fallbacks of their own, such as model year 2022 giving 2024,
    // "abc" giving 2012, and management version "2017.10" giving code 984 although "2017.1" is
    // known.
    const Case cases[] = {
        {"units = Metric\n", [](const Configuration& c) { EXPECT_TRUE(c.isMetric()); }},
        {"units = english\n", [](const Configuration& c) { EXPECT_FALSE(c.isMetric()); }},
        {"grid = YES\n", [](const Configuration& c) { EXPECT_FALSE(c.getGrid()); }},
        {"Grid = no\n", [](const Configuration& c) { EXPECT_TRUE(c.getGrid()); }},  // keys keep their case
        {"trov_version = 2022\n", [](const Configuration& c) { EXPECT_EQ(c.getModelYear(), 2024); }},
        {"trov_version = abc\n", [](const Configuration& c) { EXPECT_EQ(c.getModelYear(), 2012); }},
        {"trov_version = 2019\n", [](const Configuration& c) { EXPECT_EQ(c.getModelExeName(), "trov"); }},
        {"management_version = 2017.10\n", [](const Configuration& c) { EXPECT_EQ(c.getManagementVersionCode(), 984); }},
        {"management_version = 2017.1\n", [](const Configuration& c) { EXPECT_EQ(c.getManagementVersionCode(), 20171); }},
        {"pluvexDataVersion = x\n", [](const Configuration& c) { EXPECT_EQ(c.stationListFileName(), "stations2015.txt"); }},
        {"calYears = many\n", [](const Configuration& c) { EXPECT_EQ(c.getCalYears(), 0); }},
        {"maxChannels=120\n", [](const Configuration& c) { EXPECT_EQ(c.getMaxChannels(), 120); }},
        {"  project = \"/a b/c d.prj\"\n", [](const Configuration& c) { EXPECT_EQ(c.getDefaultProject(), "/a b/c d.prj"); }},
        {"template = /x/y.prj trailing\n", [](const Configuration& c) { EXPECT_EQ(c.getTemplate(), "/x/y.prj"); }},
        {"project \"x.prj\"\n", [](const Configuration& c) { EXPECT_EQ(c.getDefaultProject(), "default.prj"); }},
        {"#grid = no\n", [](const Configuration& c) { EXPECT_TRUE(c.getGrid()); }},
        {"model = 2017.12345\n", [](const Configuration& c) { EXPECT_EQ(c.getModelText(), "98.4"); }},
        {"valuered = abc\n", [](const Configuration& c) { EXPECT_FLOAT_EQ(c.getValueRed(), 3.0f); }},
        {"valuered = 4.5\nvaluered = 5.5\n", [](const Configuration& c) { EXPECT_FLOAT_EQ(c.getValueRed(), 5.5f); }},
        {"limitred = no\n", [](const Configuration& c) { EXPECT_FLOAT_EQ(c.getValueRed(), 3.0f); }},
        {"soilrestrictksat = {1,a,2}\n",
         [](const Configuration& c) {
             // An unreadable entry is dropped and the following ones move up: 1 goes to index 0
             // and 2 to index 1, while index 2 keeps its default of 0.09.
             EXPECT_DOUBLE_EQ(c.soilRestrictKsat(0), 1.0);
             EXPECT_DOUBLE_EQ(c.soilRestrictKsat(1), 2.0);
             EXPECT_DOUBLE_EQ(c.soilRestrictKsat(2), 0.09);
         }},
        {"soilRestrictKsat = 1,2\n", [](const Configuration& c) { EXPECT_DOUBLE_EQ(c.soilRestrictKsat(0), 360.0); }},
        {"soilRestrictKsat = {1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22}\n",
         [](const Configuration& c) { EXPECT_DOUBLE_EQ(c.soilRestrictKsat(19), 20.0); }},
        {"graphics = {\n   N,N,N,N,N,N,N,N,N,N,N,N\n   N,N,N,N,N\n   N,N,N,N,N,N,N,N,N,N\n}\n",
         [](const Configuration& c) {
             // The second row has 5 letters where 10 are expected, which ends the block. The 12 +
             // 5 = 17 letters read so far count, so 16 is off and 17 stays on despite the full row
             // that follows.
             EXPECT_FALSE(c.isGraphicsOptionOn(0));
             EXPECT_FALSE(c.isGraphicsOptionOn(16));
             EXPECT_TRUE(c.isGraphicsOptionOn(17));
             EXPECT_TRUE(c.isGraphicsOptionOn(149));
         }},
        {"shading = {{\n   watershed_runoff = {\n       a0b0c0,1,12\n",
         [](const Configuration& c) {
             // The block is cut off right after its header line, yet the colour and flag are kept.
             // The class count of 12 is lowered to 10, the size of the limit arrays.
             EXPECT_EQ(c.getLegendColor(2), 0xa0b0c0);
             EXPECT_TRUE(c.getLegendUserClasses(2));
             EXPECT_EQ(c.getLegendClassCount(2), 10);
         }},
    };
    for (const auto& k : cases) {
        auto c = make();
        // Set before reading, so that the cases with an unreadable or absent limit can show that
        // the earlier value survives.
        c->setValueRed(3.0f);
        readProfileText(*c, k.text);
        SCOPED_TRACE(k.text);
        k.check(*c);
    }
}

TEST_F(ConfigurationProfileTest, LegendWithoutClassesKeepsTheEarlierLimits) {
    auto c = make();
    // The second block for the same layer has no classes. It replaces the colour and the count but
    // leaves the two stored pairs of limits alone.
    readProfileText(*c,
                    "   watershed_soil_loss = {\n       ff,0,2\n       1,  1.0, 2.0\n       2,  2.0, 4.0\n    }\n"
                    "   watershed_soil_loss = {\n       ee,1,0\n    }\n");
    EXPECT_EQ(c->getLegendClassCount(0), 0);
    EXPECT_EQ(c->getLegendColor(0), 0xee);
    // Raising the count again brings the stored limits back into view; the count alone decides how
    // many are handed out.
    c->setLegendClassCount(0, 2);
    std::array<float, 10> lows{}, highs{};
    ASSERT_EQ(c->getShadingClasses(0, lows, highs), 2);
    EXPECT_FLOAT_EQ(lows[1], 2.0f);
    EXPECT_FLOAT_EQ(highs[1], 4.0f);
}

TEST_F(ConfigurationProfileTest, BadProfilesFallBackAndTheRestIsStillRead) {
    // Far longer than any sensible profile line, to show that an overlong line is given up as a
    // whole and reading goes on with the next one.
    const std::string longLine(5000, 'x');
    struct Case {
        std::string text;
        std::function<void(const Configuration&)> check;
    };
    const Case cases[] = {
        {"project = \"" + longLine + "\"\ngrid = no\n",
         [](const Configuration& c) {
             // The overlong value is not cut to fit: the default project stays in place.
             EXPECT_EQ(c.getDefaultProject(), "default.prj");
             EXPECT_FALSE(c.getGrid());
         }},
        {longLine + " = yes\ngrid = no\n", [](const Configuration& c) { EXPECT_FALSE(c.getGrid()); }},
        {"graphics = {\n", [](const Configuration& c) { EXPECT_TRUE(c.isGraphicsOptionOn(0)); }},
        {"graphics = {\n   N,N,N,N,N,N,N,N,N,N,N,N", [](const Configuration& c) { EXPECT_FALSE(c.isGraphicsOptionOn(11)); }},
        {"graphics = {\n" + std::string(4000, 'N') + "\ngrid = no\n",
         [](const Configuration& c) {
             // Without commas the 4000 letters count as a single entry, so just option 0 is turned
             // off and the short row ends the block.
             EXPECT_FALSE(c.isGraphicsOptionOn(0));
             EXPECT_TRUE(c.isGraphicsOptionOn(1));
             EXPECT_FALSE(c.getGrid());
         }},
        {"   watershed_sediment = {\n", [](const Configuration& c) { EXPECT_EQ(c.getLegendColor(1), 255); }},
        {"   watershed_sediment = {\n       zz,q,3\ngrid = no\n",
         [](const Configuration& c) {
             // When the colour cannot be read the count of 3 on the same line is not taken either,
             // so the next line is read as an ordinary key and not as a class.
             EXPECT_EQ(c.getLegendClassCount(1), 0);
             EXPECT_FALSE(c.getGrid());
         }},
        {"   watershed_sediment = {\n       ff,0,3\n       1,0.5,1.5\n       2,x,y\n",
         [](const Configuration& c) {
             // The count of 3 stands even though only the first class line is readable. The second
             // is malformed and the third is absent, so their limits are zero rather than
             // leftovers.
             std::array<float, 10> lows{}, highs{};
             ASSERT_EQ(c.getShadingClasses(1, lows, highs), 3);
             EXPECT_FLOAT_EQ(lows[0], 0.5f);
             EXPECT_FLOAT_EQ(lows[1], 0.0f);
             EXPECT_FLOAT_EQ(highs[2], 0.0f);
         }},
        {"   watershed_sediment = {\n       ff,0,-4\n", [](const Configuration& c) { EXPECT_EQ(c.getLegendClassCount(1), 0); }},
        {"soilRestrictKsat = {" + longLine + "\ncalTol = 7\n", [](const Configuration& c) { EXPECT_EQ(c.getCalTol(), 7); }},
        {"calTol = 99999999999\nzoomlevel = x\n", [](const Configuration& c) { EXPECT_EQ(c.getCalTol(), 0); }},
        {"model", [](const Configuration& c) { EXPECT_EQ(c.getModelText(), "98.4"); }},
        {"grid = no\r\nunits = english\r\n",
         [](const Configuration& c) {
             // Windows line ends must not become part of the value, or "no" and "english" would
             // not be recognised.
             EXPECT_FALSE(c.getGrid());
             EXPECT_FALSE(c.isMetric());
         }},
    };
    for (const auto& k : cases) {
        auto c = make();
        // Starts from metric so that the case with "units = english" has something to change.
        c->setMetric(true);
        // Shortened because some of these texts run to thousands of characters.
        SCOPED_TRACE(k.text.substr(0, 60));
        readProfileText(*c, k.text);
        k.check(*c);
    }
}

TEST_F(ConfigurationProfileTest, MissingProfileGivesDefaultsAndIsWrittenAtTheEnd) {
    writeProgramFile("trovdesk.cfg", "profile = mine.pro\n");
    auto c = make();
    EXPECT_EQ(c->getProfilePath(), (program() / "mine.pro").string());
    EXPECT_TRUE(c->getGrid());
    // With no file to load, the defaults are saved under the name given in trovdesk.cfg, and
    // default.pro is not created in its place.
    ASSERT_TRUE(c->saveProfile());  // still marked changed
    EXPECT_TRUE(fs::exists(program() / "mine.pro"));
    EXPECT_FALSE(fs::exists(program() / "default.pro"));
}

TEST_F(ConfigurationProfileTest, ProfileThatCannotBeWrittenIsReportedAndKept) {
    writeProgramFile("default.pro", "grid = no\n");
    // Loading must still work while opening for writing fails. This relies on the test running as
    // a user bound by file permissions, which root is not.
    fs::permissions(program() / "default.pro", fs::perms::owner_read | fs::perms::group_read);
    auto c = make();
    EXPECT_FALSE(c->getGrid());
    // Needed because loading cleared the mark; without it saveProfile would return true and never
    // try to open the file.
    c->markProfileChanged();
    trov::RecordingReporter rec;
    EXPECT_FALSE(c->saveProfile());
    EXPECT_TRUE(rec.hasError("Could not open file for writing", (program() / "default.pro").string()));
    EXPECT_EQ(readText(program() / "default.pro"), "grid = no\n");

    // A profile folder that is missing.
    c->loadProfile((install() / "gone").string(), "default.pro");
    // Drops the first error, so the check below can be met only by the second failure.
    rec.clear();
    // No new mark is needed: the profile just loaded does not exist, which leaves the
    // configuration marked as changed. The expected path shows that loadProfile adds the program
    // folder to the folder it is given.
    EXPECT_FALSE(c->saveProfile());
    EXPECT_TRUE(rec.hasError("Could not open file for writing", "gone/trovdesk/default.pro"));
}

}  // namespace
