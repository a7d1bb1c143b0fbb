// The climate-file builder pages of the climate wizard: the 100-year climate
// of a new location through the climate generator's stand-in, and the daily
// data page with its texts, colours and refusal while values are missing.

#include <QAbstractButton>
#include <QComboBox>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/importer/ClimateDailyData.h"
#include "desktop/climate/wizard/CCliBuildImportDlg.h"
#include "desktop/climate/wizard/CCliDailyDlg.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/climate/wizard/ClimateBuildInput.h"
#include "desktop/common/ResourceIds.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
namespace cd = climate_daily;
using testing_support::readText;
using testing_support::writeText;

// Rendering the widget is itself the check: the image must not be null. It is saved only when
// TROV_GRAB_DIR is set, so ordinary runs write no pictures.
void grab(QWidget& w, const char* name) {
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/" + name + ".png");
}

// Version 0 is told the parameter file through its answers, which therefore begin with an empty
// line, temp.par and n. Version 1 gets it on the command line as -itemp.par, so its answers start
// at the 5. Both write tmpout.cli, and each word of the command is quoted on its own.
TEST(ClimateBuildInput, AnswersOfBothVersionsAskForAHundredYearsFromYearOne) {
    EXPECT_EQ(climate_build::optionAnswers(0), "\ntemp.par\nn\n5\n1\n100\ntmpout.cli\nn\n");
    EXPECT_EQ(climate_build::optionAnswers(1), "5\n1\n100\ntmpout.cli\n");
    EXPECT_EQ(climate_build::commandLine(0, "/gen"), "'/gen/pluvex430' < 'clifile.tmp' > 'Clierr.txt'");
    EXPECT_EQ(climate_build::commandLine(1, "/gen"), "'/gen/pluvex' '-itemp.par' < 'clifile.tmp' > 'Clierr.txt'");
    EXPECT_EQ(climate_build::climateFileName("Ridge Top", "CAN"), "Ridge Top_CAN.cli");
    // A station name that would lead out of the folder gives no file name at all, unlike a name
    // with a space, which is kept.
    EXPECT_FALSE(climate_build::climateFileName("../up", "CAN"));
}

// Lines hold month, day, year, precipitation, maximum and minimum temperature. Precipitation comes
// in hundredths of an inch and is shown in millimetres: 100 is 1 inch, or 25.4. Temperatures go
// from Fahrenheit to Celsius, so 212 and 32 become 100.0 and 0.0.
TEST(ClimateDailyData, ValuesDatesAndMarks) {
    testing_support::TempDir dir;
    writeText(dir.path() / "type6data.txt",
              "1 2 98 100 212 32\n"
              "1 3 5 -999 50 -999\n"
              "1 4 2001 0 40 30 *\n"
              "1 5 2001 10 40\n");
    const cd::DailyData data = cd::readDailyData(dir.path() / "type6data.txt");
    ASSERT_EQ(data.lines.size(), 4u);
    // One missing value anywhere marks the whole file, which is what the wizard's refusal rests
    // on.
    EXPECT_TRUE(data.missing);
    const auto& l = data.lines;
    // A two-digit 98 is read as 1998, but a single-digit 5 is kept as year 5 and padded to four
    // digits.
    EXPECT_EQ(cd::dateText(l[0]), "01-02-1998");
    EXPECT_EQ(cd::dateText(l[1]), "01-03-0005");
    EXPECT_EQ(cd::dateText(l[2]), "01-04-2001");
    EXPECT_EQ(cd::precipText(l[0].precip), "25.4");
    EXPECT_EQ(cd::temperatureText(l[0].tmax), "100.0");
    EXPECT_EQ(cd::temperatureText(l[0].tmin), "0.0");
    // The value -999 stands for missing and is shown as an empty cell, never as a number.
    EXPECT_EQ(cd::precipText(l[1].precip), "");
    // Five numbers count as a line without values.
    EXPECT_FLOAT_EQ(l[3].precip, cd::kMissing);
    EXPECT_FLOAT_EQ(l[3].tmin, cd::kMissing);

    struct Case {
        std::size_t line;
        cd::Cell precip, tmax, tmin;
    };
    using C = cd::Cell;
    for (const Case c : {Case{0, C::Valid, C::Valid, C::Valid}, Case{1, C::Invalid, C::Valid, C::Invalid},
                         Case{2, C::Invalid, C::Invalid, C::Plain}, Case{3, C::Invalid, C::Invalid, C::Invalid}}) {
        const cd::RowCells cells = cd::rowCells(l[c.line]);
        EXPECT_EQ(cells.precip, c.precip) << c.line;
        EXPECT_EQ(cells.tmax, c.tmax) << c.line;
        EXPECT_EQ(cells.tmin, c.tmin) << c.line;
    }

    writeText(dir.path() / "good.txt", "1 2 98 100 212 32\n");
    EXPECT_FALSE(cd::readDailyData(dir.path() / "good.txt").missing);
    // A file that doesn't exist reads as no lines and raises no error.
    EXPECT_TRUE(cd::readDailyData(dir.path() / "none.txt").lines.empty());
}

class ClimateBuildPages : public desktop_testing::QtTest {
protected:
    // Opens the wizard directly on one page. The start page must be set before restart(), which
    // goes to whatever page is the start. Each call replaces the wizard of the call before, so a
    // reference returned earlier is no longer valid.
    CClimWizard& open(int kind, int page) {
        wizard = std::make_unique<CClimWizard>(QStringLiteral("Climate"), nullptr, kind);
        wizard->setStartId(page);
        wizard->restart();
        wizard->show();
        return *wizard;
    }

    // The build page of a new location "Ridge Top" in Canada whose parameter
    // file is FERNHALL RIDGE IN's, with another station's "temp.par" left over.
    CClimWizard& location() {
        // The country folder must exist before the parameter file is copied into it. Both copies
        // overwrite, since some tests call this once for each case.
        fs::create_directories(locationPar.parent_path());
        fs::copy_file(sampleDir / "in120784.par", locationPar, fs::copy_options::overwrite_existing);
        fs::copy_file(sampleDir / "ia130200.par", box.pluvex() / "temp.par", fs::copy_options::overwrite_existing);
        CClimWizard& w = open(ClimateWizardState::AddLocation, res::ClimateBuildPage);
        // The state is filled after the page is already open, so the tests rely on the build
        // reading it when Finish is clicked. The parameter path is relative to the generator
        // folder.
        w.state().stationName = "Ridge Top";
        w.state().locationCode = "CAN";
        w.state().parFilePath = "CANADA/Ridge Top CAN.par";
        return w;
    }

    // Declared before the wizard and the path below: the path is built from it, and the wizard is
    // destroyed while the sandbox and the reporter still exist.
    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
    std::unique_ptr<CClimWizard> wizard;
    const fs::path sampleDir = fs::path(TROV_SOURCE_DIR) / "sample/stations/par";
    const fs::path locationPar = box.pluvex() / "CANADA/Ridge Top CAN.par";
};

TEST_F(ClimateBuildPages, DailyPageShowsTheDaysAndRefusesMissingValues) {
    // One complete day, one without precipitation and one marked with a star, so that each cell
    // colour appears. The file must be there before the page opens, because the page reads it
    // then.
    writeText(box.pluvex() / "type6data.txt", "1 1 2001 100 212 32\n1 2 2001 -999 50 40\n1 3 2001 0 40 30 *\n");
    CClimWizard& w = open(ClimateWizardState::ImportDaily, res::ClimateDailyPage);
    ASSERT_EQ(w.currentId(), res::ClimateDailyPage);
    auto* page = qobject_cast<CCliDailyDlg*>(w.currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(w.button(QWizard::FinishButton)->isVisible());
    trov::qt::GridCtrl* grid = page->grid();
    // Three days and the heading row, so day n is in row n.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 11);
    EXPECT_EQ(grid->getItemText(0, 10), "Tdew (C)");
    EXPECT_EQ(grid->getItemText(1, 0), "01-01-2001");
    EXPECT_EQ(grid->getItemText(1, 1), "25.4");
    EXPECT_EQ(grid->getItemText(1, 5), "100.0");
    EXPECT_EQ(grid->getItemText(2, 1), "");
    // Pale yellow marks a valid cell, red an invalid one and the lightest yellow a plain one.
    // Column 1 is precipitation, and columns 5 and 6 are the maximum and minimum temperatures.
    EXPECT_EQ(grid->itemBkColour(1, 1), QColor(255, 255, 128));
    EXPECT_EQ(grid->itemBkColour(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid->itemBkColour(3, 5), QColor(255, 0, 0));
    EXPECT_EQ(grid->itemBkColour(3, 6), QColor(255, 255, 224));
    grab(w, "climate-daily-page");

    // The missing precipitation of the second day blocks Finish: the wizard stays open and the
    // error is told.
    w.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(rec.hasError("Missing Data", "There are missing data values (-999)."));

    // The corrected file is read anew when the page is shown again.
    writeText(box.pluvex() / "type6data.txt", "1 1 2001 100 212 32\n");
    // Called directly, as QWizard does when it shows a page. The grid pointer stays good because
    // the page is the same object, now refilled with the heading and one day.
    page->initializePage();
    EXPECT_EQ(grid->rowCount(), 2);
    w.button(QWizard::FinishButton)->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ClimateBuildPages, BuildPageMakesAHundredYearClimateWithEitherVersion) {
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        rec.clear();
        // Finish closes the wizard when a build succeeds, so each version needs a newly opened
        // one.
        CClimWizard& w = location();
        auto* page = qobject_cast<CCliBuildImportDlg*>(w.currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->versionList()->currentText(), "5.3");
        EXPECT_TRUE(w.button(QWizard::FinishButton)->isVisible());
        if (version == 0) grab(w, "climate-build-page");
        page->versionList()->setCurrentIndex(version);
        w.button(QWizard::FinishButton)->click();
        EXPECT_FALSE(w.isVisible());
        const fs::path made = box.pluvex() / "Ridge Top_CAN.cli";
        // Fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(rec.entries().empty());
        EXPECT_EQ(rec.entries().back().caption, "Ridge Top_CAN.cli");
        EXPECT_EQ(rec.entries().back().text, "TROV Climate file created");
        climate cli;
        cli.readHeader(made.string());
        EXPECT_EQ(cli.getYears(), 100);
        EXPECT_EQ(cli.getStation(), "FERNHALL RIDGE IN");  // the location's file, not what temp.par held
        // The build must copy the location's file over the temp.par of another station that
        // location() left there. Otherwise the generator would make a climate for the wrong place
        // without any error.
        EXPECT_EQ(readText(box.pluvex() / "temp.par"), readText(locationPar));
        EXPECT_EQ(readText(box.pluvex() / "clifile.tmp"), climate_build::optionAnswers(version));
        // If the file stayed, the second version would meet an existing climate and ask whether to
        // replace it, with no answer queued.
        fs::remove(made);
    }
}

// A build that fails says why, claims nothing and keeps the wizard open.
TEST_F(ClimateBuildPages, AFailedBuildSaysWhyAndKeepsTheWizard) {
    const fs::path made = box.pluvex() / "Ridge Top_CAN.cli";
    struct Case {
        const char* what;
        std::string parFilePath;
        const char* standinFails;
        std::string why;
    };
    // The message gives the full path, although the state holds only the part below the generator
    // folder.
    const std::string gone = (box.pluvex() / "CANADA/gone.par").string();
    for (const Case& c :
         {Case{"no file", "", nullptr, "No station parameter file was made for the location."},
          Case{"missing file", "CANADA/gone.par", nullptr,
               "The station parameter file " + gone + " is missing."},
          Case{"no output", "CANADA/Ridge Top CAN.par", "nooutput",
               "The climate generator wrote no whole climate file; its messages are in " +
                   (box.pluvex() / "Clierr.txt").string() + "."}}) {
        SCOPED_TRACE(c.what);
        rec.clear();
        // Only the last case makes the generator fail. The variable is removed straight after the
        // click, so it can't affect a later case or test.
        if (c.standinFails) setenv("PLUVEX_STANDIN_FAIL", c.standinFails, 1);
        CClimWizard& w = location();
        // Replaces the valid path that location() has set, before Finish reads it.
        w.state().parFilePath = c.parFilePath;
        w.button(QWizard::FinishButton)->click();
        unsetenv("PLUVEX_STANDIN_FAIL");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.currentId(), res::ClimateBuildPage);
        // Exactly one message is allowed: a failed build must not also report success or tell its
        // error twice.
        ASSERT_EQ(rec.entries().size(), 1u) << rec.entries()[0].caption << ": " << rec.entries()[0].text;
        EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Error);
        EXPECT_EQ(rec.entries()[0].caption, "Ridge Top_CAN.cli");
        EXPECT_EQ(rec.entries()[0].text, "Error saving TROV climate file\n" + c.why);
        EXPECT_FALSE(fs::exists(made));
    }
}

// Without its own answers the generator would build from what an earlier build left.
TEST_F(ClimateBuildPages, AnAnswerFileThatCannotBeWrittenStopsTheBuild) {
    const fs::path answers = box.pluvex() / "clifile.tmp";
    writeText(answers, "answers of an earlier build\n");
    CClimWizard& w = location();
    {
        // Makes the final rename of clifile.tmp fail, for the length of this block only. The error
        // is about the answer file and not the climate, so its caption is the program's name and
        // no climate file name.
        const testing_support::ScopedSaveFault fault("rename", "clifile");
        w.button(QWizard::FinishButton)->click();
    }
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "TROV");
    EXPECT_EQ(rec.entries()[0].text,
              "Can't write climate option file.\nCould not replace " + answers.string() + ": Input/output error");
    EXPECT_FALSE(fs::exists(box.pluvex() / "Ridge Top_CAN.cli"));
}

// The fault matches only the climate's own name, so the answers are written and the generator
// runs. The failure then comes at the last step, when the finished climate should replace the
// earlier one.
TEST_F(ClimateBuildPages, AClimateThatCannotBeSavedLeavesTheEarlierOneWhole) {
    const fs::path made = box.pluvex() / "Ridge Top_CAN.cli";
    writeText(made, "an earlier climate\n");
    CClimWizard& w = location();
    // The earlier file raises the replace question first. With a No the build would stop there and
    // never reach the failing rename.
    rec.answerYesNo(true);
    {
        const testing_support::ScopedSaveFault fault("rename", "Ridge Top_CAN");
        w.button(QWizard::FinishButton)->click();
    }
    ASSERT_FALSE(rec.entries().empty());
    // The last message is checked because the question was recorded before it.
    EXPECT_EQ(rec.entries().back().caption, "Ridge Top_CAN.cli");
    EXPECT_EQ(rec.entries().back().text,
              "Error saving TROV climate file\nCould not replace " + made.string() + ": Input/output error");
    EXPECT_EQ(readText(made), "an earlier climate\n");
}

// A climate of the location's name is replaced only on Yes, and a read-only one never;
// both are asked about before the generator runs.
TEST_F(ClimateBuildPages, AnEarlierClimateOfTheNameIsAskedAboutAndAReadOnlyOneRefused) {
    const fs::path made = box.pluvex() / "Ridge Top_CAN.cli";
    const fs::path answers = box.pluvex() / "clifile.tmp";
    // In the read-only case Yes is queued as well, to show that no answer can get such a file
    // replaced.
    struct Case {
        const char* what;
        bool readOnly;
        bool yes;
        bool replaced;
    };
    for (const Case& c : {Case{"No", false, false, false}, Case{"Yes", false, true, true},
                          Case{"read-only", true, true, false}}) {
        SCOPED_TRACE(c.what);
        // Removed so that its presence afterwards proves that this pass wrote new answers for the
        // generator.
        fs::remove(answers);
        writeText(made, "an earlier climate\n");
        // Write permission is taken from owner, group and others alike, so that the file counts as
        // read-only.
        if (c.readOnly) fs::permissions(made, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                        fs::perm_options::remove);
        rec.clear();
        rec.answerYesNo(c.yes);
        CClimWizard& w = location();
        w.button(QWizard::FinishButton)->click();
        ASSERT_FALSE(rec.entries().empty());
        // The first message is the one of interest, as a successful build adds its own report
        // after the question.
        EXPECT_EQ(rec.entries()[0].caption, "Ridge Top_CAN.cli");
        if (c.readOnly) {
            EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Error);
            EXPECT_EQ(rec.entries()[0].text,
                      "Current file is read-only from TROV distribution.\nPlease save to another file.");
            // The refusal must not have changed the file's permissions either.
            EXPECT_TRUE(trov::isReadOnlyFile(made.string()));
        } else {
            EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Question);
            EXPECT_EQ(rec.entries()[0].text, "The input file already exists! Replace it?");
        }
        // The wizard closes only when a climate was made, so after No or a refusal the user can
        // still go back and choose another name.
        EXPECT_EQ(w.isVisible(), !c.replaced);
        EXPECT_EQ(fs::exists(answers), c.replaced);  // the generator ran only on Yes
        if (c.replaced) {
            climate cli;
            cli.readHeader(made.string());
            EXPECT_EQ(cli.getYears(), 100);
        } else {
            EXPECT_EQ(readText(made), "an earlier climate\n");
        }
        // Write permission is given back and the file removed, so that each pass starts by writing
        // its own earlier climate.
        fs::permissions(made, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(made);
    }
}

}  // namespace
