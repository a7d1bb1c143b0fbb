/*
 * Checks how the station picker wrapper starts the external map program and what it makes of the
 * result file. Each picker test writes the answer first, then calls run, then looks at the chosen
 * folder and name and at the files left in the sandbox. The last test skips the program and calls
 * the row reader and writer directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/stations/CliStationPicker.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using climate_testing::ClimateSandbox;
using testing_support::readText;
using testing_support::writeText;

// Puts the fake program in the sandbox and tells it through the environment where its argument and
// result files are. The variables belong to the whole process, so TearDown removes them for later
// tests.
class CliStationPickerTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        box.installFakePicker();
        setenv("FAKE_STAPICK_ARGS", (box.root() / "args.txt").c_str(), 1);
        setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("FAKE_STAPICK_ARGS");
        unsetenv("FAKE_STAPICK_RESULT");
    }
    // Must be called before run, which reads the answer.
    void answer(const std::string& text) const { writeText(box.root() / "result.txt", text); }

    ClimateSandbox box;
    trov::RecordingReporter rec;
};

TEST_F(CliStationPickerTest, OneStationIsAChoiceOfAnInstalledStation) {
    // The stray apostrophe after the station text is part of the case: the name expected below
    // comes without it.
    answer("40.10, -86.50, IN, 1\nIN,121030,3.2,1.0,ASHCOMBE IN'\n");
    CliStationPicker picker(false);
    ASSERT_TRUE(picker.run("Indiana", true, nullptr));
    EXPECT_EQ(picker.getStateFolder(), "Indiana");
    EXPECT_EQ(picker.getStationName(), "ASHCOMBE IN");
    // The whole argument list is compared, one argument a line, so a change of order or spelling
    // fails here.
    EXPECT_EQ(readText(box.root() / "args.txt"),
              "-wndtitle\nTrov Map stapick (2015 Stations)\n-size\n500\n400\n-state\nIN\n-EnInterpolation\n"
              "-stations\ncli_stat_2015.txt\n-outFile\n" + (box.pluvex() / "TrovClimate.txt").string() + "\n");
    // A single station is used as installed, so no temporary parameter file may be left.
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.par"));
}

TEST_F(CliStationPickerTest, WeightedStationsBuildANewParameterFile) {
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    CliStationPicker picker(true);
    // Given in lower case without a state; the file and its first line are expected to carry
    // "LAFAYETTE IN".
    picker.setStationName("lafayette");
    ASSERT_TRUE(picker.run("Indiana", true, nullptr));
    EXPECT_EQ(picker.getStateFolder(), "Indiana");
    const fs::path made = box.pluvex() / "Indiana/LAFAYETTE IN.par";
    ASSERT_TRUE(fs::exists(made));
    EXPECT_TRUE(readText(made).starts_with(" LAFAYETTE IN                            999999 0\n"
                                           " LATT=  40.50 LONG= -86.80 YEARS= 99. TYPE= 3 \n"));
    stationPar blended(made.string()), first((fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par").string()),
        second((fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in121030.par").string());
    ASSERT_TRUE(blended.read() && first.read() && second.read());
    stationPar::Row b{}, f{}, s{};
    blended.getRow(5, b);
    first.getRow(5, f);
    second.getRow(5, s);
    // Blended by the weights in the answer, 0.6 for the first station and 0.4 for the second, with
    // 0.01 allowed for rounding.
    EXPECT_NEAR(b[6], 0.6f * f[6] + 0.4f * s[6], 0.01);
    // This value is not blended: it is expected to be that of the first, heavier station.
    EXPECT_FLOAT_EQ(blended.getTP5(), first.getTP5());
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.par"));
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp1.par"));
}

TEST_F(CliStationPickerTest, NothingChosenOrAnUnsafeNameIsNoChoice) {
    CliStationPicker none(false);
    // A count of 0 and no station lines: the map was answered without a station.
    answer("40.50,-86.80,IN,0\n");
    EXPECT_FALSE(none.run("Indiana", true, nullptr));
    // With no result file named, the run must also count as no choice. The variable is set again
    // for the third case.
    unsetenv("FAKE_STAPICK_RESULT");
    CliStationPicker closed(false);
    EXPECT_FALSE(closed.run("Indiana", true, nullptr));
    setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    CliStationPicker unsafe(true);
    // The answer itself is valid here, so the refusal can come only from the name, which climbs
    // out of the state folder.
    unsafe.setStationName("../../escape");
    EXPECT_FALSE(unsafe.run("Indiana", true, nullptr));
    EXPECT_FALSE(fs::exists(box.pluvex() / "escape IN.par"));
    EXPECT_FALSE(fs::exists(box.root() / "data/escape IN.par"));
    // One error for all three runs together, not one for each.
    EXPECT_EQ(rec.errors().size(), 1u);
}

TEST_F(CliStationPickerTest, RowsReadTheSkewSpellingsAndWriteTheirFormats) {
    CliStationPicker picker(false);
    CliStationPicker::Row row{};
    EXPECT_TRUE(picker.readStationBlock(" SQEW P   1 2 3 4 5 6 7 8 9 10 11 12", " SKEW  P", row, 0.5f));
    // The twelfth value, 12, times the weight 0.5 gives 6.
    EXPECT_FLOAT_EQ(row[11], 6.0f);
    // Three values where a row needs twelve: the read fails and reports it.
    EXPECT_FALSE(picker.readStationBlock(" SKEW P   1 2 3", " SKEW  P", row, 1.0f));
    EXPECT_TRUE(rec.hasError("BadReading", "Bad reading station data"));
    // Eight characters of label, then six for each value with one decimal, make the 20 compared.
    EXPECT_EQ(CliStationPicker::writeStationBlock(" SOL.RAD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).substr(0, 20),
              " SOL.RAD   1.0   2.0");
}

}  // namespace
