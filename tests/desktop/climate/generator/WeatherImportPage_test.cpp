// The weather data importer page driven in a wizard: the samples of every
// layout read, listed and written as the climate generator's daily input, which
// the PLUVEX stand-in turns into a climate; and the page's messages.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <fstream>
#include <sstream>
#include <vector>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "engine/inputs/ObservedWeather.h"
#include "platform/core/Format.h"
#include "tests/desktop/climate/WeatherImportFixture.h"

namespace {

namespace ow = observed_weather;
namespace fs = std::filesystem;
using weather_testing::WeatherImportTest;
using testing_support::readText;

// Counts line ends, adding 1 for each since true becomes 1. A last line without a line end is not
// counted, so 365 also means that the last day's line is closed.
int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// One sample file with what the page and the written files must show for it. The year has the
// five-character width of the daily input's columns, so it can be joined to the text around it.
struct SampleCase {
    const char* file;
    const char* year;  // as the daily input and the climate hold it
    ow::Layout layout;
    const char* precipHeading;
    const char* firstRow;
    // googletest finds this by the argument's type and names the file in its messages, where it
    // would otherwise print the bytes of the struct.
    friend void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.file; }
};

class WeatherSamples : public WeatherImportTest, public testing::WithParamInterface<SampleCase> {};

// Follows one sample all the way: read by the page, listed, written as daily input when the page
// is left, and run through the generator to a complete climate.
TEST_P(WeatherSamples, ImportAndBecomeAClimate) {
    const SampleCase& c = GetParam();
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, observed(c.file));
    // The test chose no layout, so the checked button shows what the page recognised from the
    // file. For a file of a fixed layout the custom choice and its controls are greyed.
    EXPECT_TRUE(page->layoutButton(c.layout)->isChecked());
    EXPECT_EQ(page->layoutButton(ow::Layout::Custom)->isEnabled(), c.layout == ow::Layout::Custom);
    EXPECT_EQ(page->customGroup()->findChild<QComboBox*>(res::controlName(1476))->isEnabled(),
              c.layout == ow::Layout::Custom);
    // Stops the test if the count is wrong, since the first row of the list is read below and
    // would be null in an empty list.
    ASSERT_EQ(page->recordCount(), 365);
    QTreeWidget* list = page->recordList();
    EXPECT_EQ(list->topLevelItemCount(), 365);
    EXPECT_EQ(list->headerItem()->text(3), c.precipHeading);
    // Every heading is readable in full.
    for (int col = 0; col < list->columnCount(); ++col)
        EXPECT_GE(list->columnWidth(col), list->header()->sectionSizeHint(col)) << col;
    if (c.layout == ow::Layout::UsStation) desktop_testing::grabToDir(wizard, "weather-import-us");
    EXPECT_EQ(list->topLevelItem(0)->text(0) + " " + list->topLevelItem(0)->text(1), c.firstRow);
    EXPECT_FLOAT_EQ(page->monthlyMeans().tmax[0], 40.78f);  // temp.par's January

    // Leaving the page is what writes the daily input, so the file is read after this step.
    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::ClimateDailyPage);
    const std::string daily = readText(box.pluvex() / pluvex_answers::kDailyDataFile);
    EXPECT_EQ(lineCount(daily), 365);
    // Month, day and year each take five places, so the first line of 2001 begins "    1    1
    // 2001".
    EXPECT_TRUE(daily.starts_with(std::string("    1    1") + c.year)) << daily.substr(0, 40);
    EXPECT_TRUE(rec.empty()) << rec.entries().front().caption;

    // The climate generator's observed-data road, as the climate dialog runs it.
    ClimateFields fields;
    fields.type = ClimateType::ObservedDaily;
    fields.versionIndex = 1;
    const std::string command = pluvex_answers::commandLine(fields, box.pluvex().string(), false);
    // The command reads its input from a file, so the answers must be in place before it runs.
    testing_support::writeText(box.pluvex() / pluvex_answers::kAnswerFile, pluvex_answers::version5(fields, command));
    ASSERT_EQ(runClimateBatch(command, false, nullptr), ClimateRunEnd::Finished);
    const fs::path climate = box.pluvex() / pluvex_answers::kOutputFile;
    // On failure the generator's own console output is shown, which tells more than the bare
    // result.
    EXPECT_TRUE(isCompleteClimateFile(climate.string())) << readText(box.pluvex() / pluvex_answers::kConsoleFile);
    std::vector<std::string> lines;
    std::istringstream in(readText(climate));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // 15 header lines and one line for each day of the year, so lines[15] is the first of January.
    ASSERT_EQ(lines.size(), 15u + 365u);
    // The climate puts the day before the month, the other way round from the daily input; that
    // shows in the last line, which begins " 31 12".
    EXPECT_TRUE(lines[15].starts_with(std::string("  1  1") + c.year)) << lines[15];
    EXPECT_TRUE(lines.back().starts_with(std::string(" 31 12") + c.year)) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, WeatherSamples,
    testing::Values(SampleCase{"fernhall_daily.txt", " 2001", ow::Layout::Custom, "Precip (in)", "01-01-2001 40.0"},
                    SampleCase{"fernhall.gds", "    1", ow::Layout::Gds, "Precip (mm)", "01-01-0001 4.5"},
                    SampleCase{"fernhall_us.txt", " 2001", ow::Layout::UsStation, "Precip (hundreths in)", "01-01-2001 40.0"},
                    SampleCase{"fernhall.dly", " 2001", ow::Layout::Ghcn, "Precip (mm)", "01-01-2001 4.5"}),
    [](const testing::TestParamInfo<SampleCase>& param) {
        // Test names may hold letters, digits and underscores but no dots, so the layout names the
        // case and not the file. The names differ because each layout occurs once.
        return std::string(param.param.layout == ow::Layout::Custom      ? "Custom"
                           : param.param.layout == ow::Layout::Gds       ? "Gds"
                           : param.param.layout == ow::Layout::UsStation ? "UsStation"
                                                                        : "Ghcn");
    });

TEST_F(WeatherImportTest, MessagesAfterLoadingAndOnNext) {
    // Starts on March 5; too much rain on one day; one row without a month.
    auto day = [](const char* date, int precip) { return trov::strprintf("%s%5d  %5d  %5d\n", date, 105, -22, precip); };
    const std::string gds = "99124 STATION CANADA" + std::string(31, ' ') + "04025  08655   185\n" + day("980305", 0) +
                            day("980306", 12000) + day("98xx07", 0) + day("990101", 0) + day("990102", 20);
    // Accepts the offer to start with the first full year, which is what drops the days of 1998.
    rec.answerYesNo(true);
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, fixture("late.gds", gds));
    // Fixes the number of messages and, with the checks below, their order: the late start, the
    // doubtful rain, then the lines left out.
    ASSERT_EQ(rec.entries().size(), 3u);
    EXPECT_EQ(rec.entries()[0].caption, "Missing climate data");
    EXPECT_NE(rec.entries()[0].text.find("The data in this file begins on 3/5/98."), std::string::npos);
    EXPECT_NE(rec.entries()[0].text.find("first full year of data (99)?"), std::string::npos);
    EXPECT_EQ(rec.entries()[1].caption, "Possible Error in Precip Data");
    EXPECT_EQ(rec.entries()[1].text, "The precip value on 3/6/98 appears to be too large (> 1m)");
    EXPECT_EQ(rec.entries()[2].caption, "Records left out");
    EXPECT_EQ(rec.entries()[2].text,
              "One line of " + fixture("late.gds", gds).string() + " has no valid date and was left out (line 4).");
    ASSERT_EQ(page->recordCount(), 2);  // from the first full year on
    EXPECT_EQ(page->recordList()->topLevelItem(0)->text(0), "01-01-1999");
    // The header's place goes to the wizard when it has none yet.
    EXPECT_FLOAT_EQ(state.latitude, 40.25f);
    EXPECT_FLOAT_EQ(state.longitude, -86.55f);
    // The header's 185 is in metres and the page holds feet: 185 / 0.3048 is about 606.96.
    EXPECT_NEAR(page->gdsElevation(), 185 / 0.3048, 0.01);

    // A gap in the data: the daily input is written, and the wizard is told.
    rec.clear();
    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::ClimateDailyPage);
    EXPECT_TRUE(rec.hasError("Missing data", "Climate data has missing values. Check climate source file."));
    const std::string daily = readText(box.pluvex() / "type6data.txt");
    // A line is written for every day of 1999 although the file has values for two of them.
    EXPECT_EQ(lineCount(daily), 365);
    // The values are cut, not rounded: 7.87 becomes 7, 10.5 C is 50.9 F and becomes 50, and -2.2 C
    // is 28.04 F and becomes 28.
    EXPECT_NE(daily.find("    1    2   99    7   50   28\n"), std::string::npos);  // 2 mm is 7.87 hundredths
}

TEST_F(WeatherImportTest, NoRecordsKeepThePageAndNoMeansAreReported) {
    // Taken away before the page is made, as the page looks for the monthly means while it loads.
    std::filesystem::remove(box.pluvex() / "temp.par");
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, box.root() / "absent.gds");
    EXPECT_TRUE(rec.hasError("temp.par not found", "Could not find PAR file"));
    // Means that could not be read carry the missing mark, so they cannot be taken for real
    // temperatures of zero.
    EXPECT_TRUE(ow::isMissing(page->monthlyMeans().tmax[0]));
    rec.clear();
    wizard.next();
    // Without records the page refuses to be left, and the wizard stays where it was.
    EXPECT_EQ(wizard.currentId(), res::WeatherImportPage);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "No Data to Process");
    const std::string absent = "The file " + (box.root() / "absent.gds").string() +
                               " could not be read. Click 'Choose File' to choose another.";
    EXPECT_EQ(rec.entries()[0].text, absent);
    rec.clear();
    // The graph button needs records too and gives the same advice as Next, under a caption of its
    // own.
    page->graphPrecipButton()->click();
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Check input data file.");
    EXPECT_EQ(rec.entries()[0].text, absent);
}

// A file whose layout is not recognised: the advice leads to the layout
// choice, not back to the Refresh that reads nothing again.
TEST_F(WeatherImportTest, AFileOfUnknownLayoutIsAdvisedToItsLayout) {
    const auto file = box.root() / "notes.txt";
    testing_support::writeText(file, "weather notes\nno numbers in here\n");
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, file);
    // Reads the file once more, to show that a refresh alone brings no records; that is why the
    // advice must name the layout first.
    page->refreshButton()->click();
    ASSERT_EQ(page->recordCount(), 0);
    rec.clear();
    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::WeatherImportPage);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "No Data to Process");
    // A file that fits no layout is treated as custom, so the message names that format as the one
    // that was tried.
    EXPECT_EQ(rec.entries()[0].text,
              "No records could be read from " + file.string() +
                  " as \"Custom Data Format\". Under \"Data File Format\" choose the layout of the file; for a "
                  "layout of its own choose \"Custom Data Format\" and set its columns, delimiters and units. Then "
                  "click 'Refresh Data View'.");
}

// Switches the unit and the layout back and forth on one file, which must be read anew each time
// without losing the custom settings.
TEST_F(WeatherImportTest, LayoutButtonsAndUnitsReload) {
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, observed("fernhall_daily.txt"));
    ASSERT_EQ(page->recordCount(), 365);
    EXPECT_EQ(page->missingValueEdit()->text(), "99999");  // from the header
    EXPECT_EQ(page->columnCombo(0)->currentText(), "4");
    // The custom precipitation in mm reads the same numbers under another heading.
    page->unitCombo(0)->setCurrentIndex(0);
    // Reads the file again with the unit just chosen. The unit changes the heading, not which
    // lines count as records, so there are still 365.
    page->refreshButton()->click();
    EXPECT_EQ(page->recordList()->headerItem()->text(3), "Precip (mm)");
    EXPECT_EQ(page->recordCount(), 365);
    // Another layout disables the custom controls and reads the file its way.
    page->layoutButton(ow::Layout::Gds)->click();
    EXPECT_EQ(page->customGroup()->title(), "Custom Data Format (Not used for GDS data)");
    EXPECT_FALSE(page->columnCombo(3)->isEnabled());
    EXPECT_EQ(page->recordList()->headerItem()->text(1), "Max Temp (C)");
    EXPECT_TRUE(page->data().layout == ow::Layout::Gds);
    EXPECT_FALSE(rec.empty());  // most of the lines have no GDS date
    page->layoutButton(ow::Layout::Custom)->click();
    EXPECT_EQ(page->customGroup()->title(), "Custom Data Format");
    EXPECT_TRUE(page->columnCombo(3)->isEnabled());
    // The columns set for the custom layout have outlasted the visit to GDS, so all the days are
    // found again.
    EXPECT_EQ(page->recordCount(), 365);
}

}  // namespace
