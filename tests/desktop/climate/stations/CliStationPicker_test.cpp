/*
 * Runs the station picker against a fake map application that leaves a prepared result file. The
 * picker starts it, reads the point, the state and the stations from that file, and then either
 * names an installed station or blends several into a new parameter file. The result has to be
 * written before run, and so does the new station's name when one is built. A failed run returns
 * false; except when the application was closed without a choice, it also reports one error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/stations/CliStationPicker.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using climate_testing::ClimateSandbox;
using testing_support::readText;
using testing_support::writeText;

class CliStationPickerTest : public desktop_testing::QtTest {
protected:
    // The fake finds its two files through the environment: one where it notes its arguments, one
    // that holds the result to hand over.
    void SetUp() override {
        box.installFakePicker();
        setenv("FAKE_STAPICK_ARGS", (box.root() / "args.txt").c_str(), 1);
        setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    }
    // Environment variables belong to the whole process, so left in place they would point later
    // tests at this sandbox.
    void TearDown() override {
        unsetenv("FAKE_STAPICK_ARGS");
        unsetenv("FAKE_STAPICK_RESULT");
    }
    void answer(const std::string& text) const { writeText(box.root() / "result.txt", text); }

    ClimateSandbox box;
    trov::RecordingReporter rec;
};

TEST_F(CliStationPickerTest, OneStationIsAChoiceOfAnInstalledStation) {
    // The first line gives latitude, longitude, state and number of stations; each line after it
    // gives one station, with its weight fourth and its name last. The stray apostrophe after the
    // name is dropped.
    answer("40.10, -86.50, IN, 1\nIN,121030,3.2,1.0,ASHCOMBE IN'\n");
    CliStationPicker picker(false);
    ASSERT_TRUE(picker.run("Indiana", true, nullptr));
    EXPECT_EQ(picker.getStateFolder(), "Indiana");
    EXPECT_EQ(picker.getStationName(), "ASHCOMBE IN");
    // The whole argument list is compared, one argument to a line, so a changed order fails too.
    EXPECT_EQ(readText(box.root() / "args.txt"),
              "-wndtitle\nTrov Map stapick (2015 Stations)\n-size\n500\n400\n-state\nIN\n-EnInterpolation\n"
              "-stations\ncli_stat_2015.txt\n-outFile\n" + (box.pluvex() / "TrovClimate.txt").string() + "\n");
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.par"));
}

TEST_F(CliStationPickerTest, WeightedStationsBuildANewParameterFile) {
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    CliStationPicker picker(true);
    // The name is put in capitals and gets the state's code, so "lafayette" becomes "LAFAYETTE IN"
    // both in the file name and in its first line.
    picker.setStationName("lafayette");
    ASSERT_TRUE(picker.run("Indiana", true, nullptr));
    EXPECT_EQ(picker.getStateFolder(), "Indiana");
    const fs::path made = box.pluvex() / "Indiana/LAFAYETTE IN.par";
    ASSERT_TRUE(fs::exists(made));
    EXPECT_TRUE(readText(made).starts_with(" LAFAYETTE IN                            999999 0\n"
                                           " LATT=  40.50 LONG= -86.80 YEARS= 99. TYPE= 3 \n"));
    // The two source stations are read from the source tree, so the expected blend is worked out
    // apart from the picker.
    stationPar blended(made.string()), first((fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par").string()),
        second((fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in121030.par").string());
    ASSERT_TRUE(blended.read() && first.read() && second.read());
    stationPar::Row b{}, f{}, s{};
    blended.getRow(5, b);
    first.getRow(5, f);
    second.getRow(5, s);
    // Each station counts by its weight from the result, 0.6 and 0.4. The tolerance leaves room
    // for rounding in the written text.
    EXPECT_NEAR(b[6], 0.6f * f[6] + 0.4f * s[6], 0.01);
    // This value is expected to be the first station's own, not a weighted mean.
    EXPECT_FLOAT_EQ(blended.getTP5(), first.getTP5());
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.par"));
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp1.par"));
}

TEST_F(CliStationPickerTest, NothingChosenOrAnUnsafeNameIsNoChoice) {
    // Without this variable the fake leaves no result, which stands for a user closing the window.
    // That is no error, so nothing is reported.
    unsetenv("FAKE_STAPICK_RESULT");
    CliStationPicker closed(false);
    EXPECT_FALSE(closed.run("Indiana", true, nullptr));
    EXPECT_TRUE(rec.empty());  // the picker closed without a choice
    setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    CliStationPicker unsafe(true);
    unsafe.setStationName("../../escape");
    EXPECT_FALSE(unsafe.run("Indiana", true, nullptr));
    // Both places checked lie outside the Indiana folder, where the built file would belong.
    EXPECT_FALSE(fs::exists(box.pluvex() / "escape IN.par"));
    EXPECT_FALSE(fs::exists(box.root() / "data/escape IN.par"));
    EXPECT_EQ(rec.errors().size(), 1u);
}

// A result that a kill, a full disk or an older picker left cut short is no
// choice, and the user is told why rather than seeing nothing happen.
TEST_F(CliStationPickerTest, AResultThatGivesNoUsableAnswerIsTold) {
    struct Case {
        const char* result;
        bool build;
        const char* why;
    };
    const Case cases[] = {
        {"", false, "The file is empty."},
        {"40.10, -86.50, IN", false,
         "Its first line does not give the point, the state and the number of stations."},
        {"40.50,-86.80,IN,0\n", false, "It lists no station."},
        {"40.10, -86.50, IN, 1\nIN,121030,3.2\n", false, "Station line 1 does not give a station."},
        {"40.10, -86.50, IN, 1\n", false, "It names 1 stations but lists 0."},
        {"40.10, -86.50, QQ, 1\nQQ,121030,3.2,1.0,NOWHERE QQ\n", false, "Station line 1 names no known state (QQ)."},
        {"40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\n", true, "It names 2 stations but lists 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The reporter is shared by all the cases, so without clearing it the count of one error
        // would fail from the second case on.
        rec.clear();
        answer(c.result);
        CliStationPicker picker(c.build);
        picker.setStationName("lafayette");
        EXPECT_FALSE(picker.run("Indiana", true, nullptr));
        EXPECT_TRUE(picker.getStateFolder().empty());
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, "Error");
        EXPECT_EQ(rec.errors()[0].text, "The map application left no usable result in " +
                                            (box.pluvex() / "TrovClimate.txt").string() + ":\n" + c.why)
            << rec.errors()[0].text;
        EXPECT_FALSE(fs::exists(box.pluvex() / "Indiana/LAFAYETTE IN.par"));
    }
}

TEST_F(CliStationPickerTest, AStationFileThatCannotBeMadeIsTold) {
    // No archive holds station 999999, so the build stops at the second station although the first
    // can be had.
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,999999,2.0,0.4,NOWHERE IN\n");
    CliStationPicker missing(true);
    missing.setStationName("lafayette");
    EXPECT_FALSE(missing.run("Indiana", true, nullptr));
    EXPECT_TRUE(rec.hasError("Error", "Could not get the station parameters IN999999.par from parfiles-2015.zip."));

    // The built file refused at its last step: the one saved before stays whole.
    rec.clear();
    const fs::path made = box.pluvex() / "Indiana/LAFAYETTE IN.par";
    writeText(made, "an earlier LAFAYETTE\n");
    answer("40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    // While this object lives, a rename that involves a LAFAYETTE path fails with an input/output
    // error.
    const testing_support::ScopedSaveFault fault("rename", "LAFAYETTE");
    CliStationPicker refused(true);
    refused.setStationName("lafayette");
    // The file already exists, so the picker asks first; only Yes leads on to the failing save.
    rec.answerYesNo(true);  // replace the earlier one
    EXPECT_FALSE(refused.run("Indiana", true, nullptr));
    EXPECT_TRUE(refused.getStateFolder().empty());
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text, "Could not save generated PAR file: " + made.string() + "\nCould not replace " +
                                         made.string() + ": Input/output error");
    EXPECT_EQ(readText(made), "an earlier LAFAYETTE\n");
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.par"));
}

TEST_F(CliStationPickerTest, RowsReadTheSkewSpellingsAndWriteTheirFormats) {
    CliStationPicker picker(false);
    CliStationPicker::Row row{};
    // The misspelt SQEW is accepted where SKEW is wanted. The values are scaled by the last
    // argument, so the twelfth becomes 12 * 0.5 = 6.
    EXPECT_TRUE(picker.readStationBlock(" SQEW P   1 2 3 4 5 6 7 8 9 10 11 12", " SKEW  P", row, 0.5f));
    EXPECT_FLOAT_EQ(row[11], 6.0f);
    // A row needs twelve numbers; with three it is refused and reported.
    EXPECT_FALSE(picker.readStationBlock(" SKEW P   1 2 3", " SKEW  P", row, 1.0f));
    EXPECT_TRUE(rec.hasError("BadReading", "Bad reading station data"));
    // The label takes 8 characters and each value 6, so the first 20 hold the label and two
    // values.
    EXPECT_EQ(CliStationPicker::writeStationBlock(" SOL.RAD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).substr(0, 20),
              " SOL.RAD   1.0   2.0");
}

}  // namespace
