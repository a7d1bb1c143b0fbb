/*
 * Reads climate file headers with climate::readHeader and checks what the getters give afterwards.
 * Small files are composed by climateText in a temporary directory, and larger ones come from the
 * fixture and sample folders. Where messages matter, a RecordingReporter is created before the
 * read so that it catches the boxes. One object may read several files in turn, so the tests also
 * settle which values a failed read resets and which it leaves from the read before. The years
 * read from the header then limit how many years a run covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using testing_support::TempDir;
using testing_support::writeText;

namespace {

// Both folders end in a slash because file names are appended to them directly.
const std::string kClimateFixtures = std::string(TROV_FIXTURES_DIR) + "/climates/";
const std::string kClimateSamples = std::string(TROV_SOURCE_DIR) + "/sample/install/data/climates/";

// A climate file of 16 lines whose station line, line 5 and first data line are given.
std::string climateText(const std::string& station, const std::string& line5 = "40.0 -86.0 200 30 1 25",
                        const std::string& line16 = "1 1 1 25.4 2.0 0.5 3.0 3.1 -6.0 150. 4.2 250. -7.0") {
    std::string text = "5.30\n1 0 0\n" + station + "\n heads\n" + line5 + "\n";
    for (int line = 6; line <= 15; ++line) text += " filler " + std::to_string(line) + "\n";
    return text + line16 + "\n";
}

TEST(ClimateHeader, StationLineGivesStationStateMakerAndOptions) {
    // An empty note stands for a file without a source note, and the check of hasSourceNote is
    // derived from it.
    struct Case {
        const char* line;
        const char* station;
        const char* state;
        const char* version;
        int r, i;
        bool generated, desktop;
        const char* note;
    };
    // The station is the text between the colon and the maker's word, with a tab turned into a
    // space, and the state is the last word of it. Without a maker's word the state stays empty
    // and the file counts as generated, even when the name ends in IA. The version is 4.3 where
    // the line gives none. Text from a bar onward becomes the source note, with a line end added,
    // and also stays in the station name.
    const Case cases[] = {
        {" Station:  CEDAR BLUFF IN    PLUVEX VERSION 5.3 -r: 0 -I: 2", "CEDAR BLUFF IN", "IN", "5.3", 0, 2, false,
         false, ""},
        {" Station: OAK\tHOLLOW OKL pluvex ver. 4.1 -r:3", "OAK HOLLOW OKL", "OKL", "4.3", 0, 0, false, false, ""},
        {" Station: LONE PINE KS PLUVEX VER. 5.111 -I: 7 -r:x", "LONE PINE KS", "KS", "5.111", 0, 7, false, false, ""},
        {" Station:  FERNHALL IN  TROVDESK single storm", "FERNHALL IN", "IN", "4.3", 0, 0, false, true, ""},
        {" Station:  MILL CREEK FARM IA  ", "MILL CREEK FARM IA", "", "4.3", 0, 0, true, false, ""},
        {" no colon here", "", "", "4.3", 0, 0, true, false, ""},
        {" Station: SOUTH FIELD | from the web service, 2021", "SOUTH FIELD | from the web service, 2021", "",
         "4.3", 0, 0, true, false, "| from the web service, 2021\n"},
    };
    TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        writeText(tmp / "a.cli", climateText(c.line));
        trov::RecordingReporter rec;
        climate cli;
        cli.readHeader((tmp / "a.cli").string());
        EXPECT_EQ(cli.getStation(), c.station);
        EXPECT_EQ(cli.getState(), c.state);
        EXPECT_EQ(cli.getGeneratorVersion(), c.version);
        EXPECT_EQ(cli.getROption(), c.r);
        EXPECT_EQ(cli.getIOption(), c.i);
        EXPECT_EQ(cli.isGenerated(), c.generated);
        EXPECT_EQ(cli.isDesktopMade(), c.desktop);
        EXPECT_EQ(cli.getSourceNote(), c.note);
        EXPECT_EQ(cli.hasSourceNote(), *c.note != '\0');
        EXPECT_TRUE(rec.empty());
    }
}

TEST(ClimateHeader, FixtureWithCrLfLinesGivesStationValuesAndFirstStorm) {
    climate cli;
    cli.readHeader(kClimateFixtures + "cedar_bluff_in.cli");
    EXPECT_EQ(cli.getSimulationMode(), 1);
    EXPECT_EQ(cli.getStation(), "CEDAR BLUFF IN");
    EXPECT_EQ(cli.getState(), "IN");
    EXPECT_EQ(cli.getGeneratorVersion(), "5.3");
    EXPECT_EQ(cli.getIOption(), 2);
    EXPECT_FLOAT_EQ(cli.getLatitude(), 39.17f);
    EXPECT_FLOAT_EQ(cli.getLongitude(), -86.52f);
    EXPECT_FLOAT_EQ(cli.getElevation(), 240.0f);
    EXPECT_EQ(cli.getObservedYears(), 40);
    EXPECT_EQ(cli.getBeginYear(), 1);
    EXPECT_EQ(cli.getYears(), 30);
    EXPECT_EQ(cli.getFileName(), "cedar_bluff_in.cli");
    // 25.4 mm in 2 hours, peak at half the duration, peak ratio 3.
    EXPECT_FLOAT_EQ(cli.getFirstStormAmount(), 1.0f);
    EXPECT_FLOAT_EQ(cli.getFirstStormDuration(), 2.0f);
    // The time to peak is a percentage of the duration, so the fraction 0.5 becomes 50.
    EXPECT_FLOAT_EQ(cli.getFirstStormTimeToPeak(), 50.0f);
    // The mean rate is 1.0 inch in 2 hours, 0.5 an hour; times the peak ratio 3 that is 1.5.
    EXPECT_FLOAT_EQ(cli.getFirstStormPeakIntensity(), 1.5f);
    EXPECT_FLOAT_EQ(cli.getFirstStormPeakRatio(), 3.0f);
    EXPECT_EQ(cli.getFirstStormDate(), "1/1/1");
}

TEST(ClimateHeader, SampleFilesAreFoundIgnoringCase) {
    climate continuous;
    continuous.readHeader(kClimateSamples + "pluvex/FERNHALL_RIDGE_IN.CLI");
    // The name was asked for in upper case, but getFilePath must return the spelling found on
    // disk, so that later opens work where case matters.
    EXPECT_EQ(continuous.getFilePath(), kClimateSamples + "pluvex/fernhall_ridge_in.cli");
    EXPECT_EQ(continuous.getSimulationMode(), 1);
    EXPECT_EQ(continuous.getYears(), 2);
    EXPECT_EQ(continuous.getState(), "IN");
    EXPECT_FALSE(continuous.isGenerated());
    EXPECT_FALSE(continuous.isDesktopMade());

    climate storm;
    storm.readHeader(kClimateSamples + "pluvex/fernhall_storm_in.cli");
    // Mode 2 is a single storm, which covers one year.
    EXPECT_EQ(storm.getSimulationMode(), 2);
    EXPECT_EQ(storm.getYears(), 1);
    EXPECT_TRUE(storm.isDesktopMade());
    EXPECT_FALSE(storm.isGenerated());
    EXPECT_FLOAT_EQ(storm.getFirstStormAmount(), 2.5f);
    EXPECT_EQ(storm.getFirstStormDate(), "6/15/1");
}

// A run covers the simulation years, at most the climate's own, only under a continuous climate.
TEST(ClimateHeader, TheYearsARunCoversFollowTheSimulationMode) {
    climate continuous, storm;
    continuous.readHeader(kClimateSamples + "pluvex/fernhall_ridge_in.cli");  // two years
    storm.readHeader(kClimateSamples + "pluvex/fernhall_storm_in.cli");
    ASSERT_TRUE(continuous.isContinuous());
    ASSERT_FALSE(storm.isContinuous());
    struct Case {
        // A null header stands for no climate, and such a run covers one year.
        const climate* header;
        int simulationYears;
        int covered;
    };
    // Two years of climate limit a request for five to two, while a request for one stays one. A
    // storm covers one year however many are asked for.
    for (const Case& c : {Case{&continuous, 1, 1}, Case{&continuous, 2, 2}, Case{&continuous, 5, 2},
                          Case{&storm, 5, 1}, Case{nullptr, 5, 1}})
        EXPECT_EQ(yearsRunCovers(c.header, c.simulationYears), c.covered) << c.simulationYears;
}

TEST(ClimateHeader, StarInFirstDataLineGivesDefaultsAndOneBox) {
    TempDir tmp;
    // The stars take the place of the rain amount in the first data line.
    writeText(tmp / "a.cli", climateText(" Station: X IN PLUVEX", "40 -86 200 30 1 25", "1 1 1 ****** 2.0 0.5 3"));
    trov::RecordingReporter rec;
    climate cli;
    cli.readHeader((tmp / "a.cli").string());
    // One box is enough for the whole line, although every storm value falls back to its default.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Climate Setup Error");
    EXPECT_EQ(rec.errors()[0].text, "Error found in " + (tmp / "a.cli").string() + ", using default value");
    EXPECT_FLOAT_EQ(cli.getFirstStormTimeToPeak(), 20.0f);
    EXPECT_FLOAT_EQ(cli.getFirstStormAmount(), 6.0f);
    EXPECT_FLOAT_EQ(cli.getFirstStormPeakIntensity(), 3.0f);
    EXPECT_FLOAT_EQ(cli.getFirstStormDuration(), 2.0f);
    EXPECT_EQ(cli.getFirstStormDate(), "6/1/1");
    EXPECT_EQ(cli.getYears(), 25);
}

// Each bad file is read into an object that first read a good one: what cannot
// be read keeps the good values (never rescaled), and only the cases that the
// header reports show a box.
TEST(ClimateHeader, BadFilesNeitherCrashNorCorruptValues) {
    // The extra 300 characters follow the version, so a cut line still holds the station and the
    // state.
    const std::string longLine = " Station: LONG IN PLUVEX VERSION 5.3 " + std::string(300, 'x');
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        int years;
        const char* station;
        float amount;  // first-storm amount afterwards (1.0 from the good read)
        // Null where the header is expected to keep silent.
        const char* caption;
        const char* textPart;
    };
    const Case cases[] = {
        {"missing file", "", 0, "", 1.0f, nullptr, nullptr},
        {"truncated after the station line", "5.30\n1 0 0\n Station: CUT IN PLUVEX\n", 0, "CUT IN", 1.0f, nullptr,
         nullptr},
        {"non-number in the station values", climateText(" Station: A IN PLUVEX", "lat -86 200 30 1 25"), 0, "A IN",
         1.0f, nullptr, nullptr},
        {"non-number in the first data line", climateText(" Station: A IN PLUVEX", "40 -86 200 30 1 25", "1 1 1 x"),
         25, "A IN", 1.0f, nullptr, nullptr},
        {"over-long station line", climateText(longLine), 25, "LONG IN", 1.0f, "Climate Setup Error",
         "Line 3 of "},
        {"over-long generator version", climateText(" Station: V IN PLUVEX VERSION 0123456789abcdefXYZ -I: 4"), 25,
         "V IN", 1.0f, "Text too long", "The generator version"},
    };
    TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        climate cli;
        cli.readHeader(kClimateFixtures + "cedar_bluff_in.cli");
        const auto path = tmp / "bad.cli";
        // The file of the previous case is removed first; otherwise the case without text would
        // read that one instead of finding none.
        std::filesystem::remove(path);
        if (!c.text.empty()) writeText(path, c.text);
        // Created after the good read, so it holds only what the bad file causes.
        trov::RecordingReporter rec;
        cli.readHeader(path.string());
        EXPECT_EQ(cli.getYears(), c.years);
        EXPECT_EQ(cli.getStation(), c.station);
        EXPECT_FLOAT_EQ(cli.getFirstStormAmount(), c.amount);
        // The good file and the default data line both peak at half the duration, so 50 holds in
        // every case; a value scaled twice would show here.
        EXPECT_FLOAT_EQ(cli.getFirstStormTimeToPeak(), 50.0f);
        if (c.caption) {
            ASSERT_EQ(rec.errors().size(), 1u);
            EXPECT_TRUE(rec.hasError(c.caption, c.textPart)) << rec.errors()[0].text;
        } else {
            EXPECT_TRUE(rec.empty());
        }
    }
}

TEST(ClimateHeader, CutFieldsStayWithinTheirBounds) {
    TempDir tmp;
    writeText(tmp / "a.cli", climateText(" Station: V IN PLUVEX VERSION 0123456789abcdefXYZ -I: 4"));
    trov::RecordingReporter rec;
    climate cli;
    cli.readHeader((tmp / "a.cli").string());
    // The version is cut to its first 15 characters, and the option after the over-long word must
    // still be found.
    EXPECT_EQ(cli.getGeneratorVersion(), "0123456789abcde");
    EXPECT_EQ(cli.getIOption(), 4);

    // The file name alone is 254 characters, and the directory in front of it makes the path too
    // long.
    const std::string deep = tmp.str() + "/" + std::string(250, 'd') + ".cli";
    rec.clear();
    cli.readHeader(deep);
    EXPECT_TRUE(rec.hasError("Path too long", deep));
    // The read before gave 25 years, so 0 shows that a refused path resets them too.
    EXPECT_EQ(cli.getYears(), 0);
}

}  // namespace
