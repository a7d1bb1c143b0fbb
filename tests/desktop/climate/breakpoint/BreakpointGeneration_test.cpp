/*
 * Checks the path from a station file to a generated climate file in the project's climates
 * folder. BreakStation parses the station data, firstListingProblem scans the generator's listing,
 * and the BreakClimate dialog joins the two: it writes the answers and the batch file, runs
 * TEMPRA, asks about a listing problem, copies the result and asks whether the project should use
 * it. The fixture supplies the tempra() and climates folders and the recorder rec, which both
 * stores the boxes shown and hands out queued yes/no answers. Answers must therefore be queued
 * before OnRunAndSave, in the order in which the questions will come.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/breakpoint/BreakClimateStation.h"
#include "desktop/climate/breakpoint/TempraGenerator.h"
#include "desktop/common/CProgressDlg.h"
#include "engine/inputs/BreakpointClimate.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "support/SaveFault.h"
#include "tests/desktop/climate/BreakpointGenerationFixture.h"

namespace {

namespace fs = std::filesystem;
using breakpoint_testing::BreakpointGenerationTest;
using testing_support::writeText;

// ---- stations and listings ----

TEST_F(BreakpointGenerationTest, StationFilesGiveNameNumberAndLocation) {
    const BreakStation ames((tempra() / "ia1234st.dat").string());
    EXPECT_EQ(ames.displayText(), "Ames-1234");
    EXPECT_EQ(ames.stateCode(), "ia");
    EXPECT_EQ(ames.stationFile(), "ia1234st.dat");
    EXPECT_EQ(ames.climateFileName(), "ia1234.cli");
    EXPECT_EQ(ames.listingFileName(), "ia1234.err");
    EXPECT_FLOAT_EQ(ames.latitude(), 42.03f);
    EXPECT_FLOAT_EQ(ames.longitude(), -93.80f);
    EXPECT_FLOAT_EQ(ames.elevation(), 291);
    EXPECT_EQ(ames.observedYears(), 25);
    EXPECT_EQ(ames.simulatedYears(), 2);
    EXPECT_TRUE(ames.matches("Ames-1234"));
    EXPECT_FALSE(ames.matches("Ames"));

    // The shown number is the file name's, the climate file takes line 3's.
    writeText(tempra() / "ks0001st.dat", "Station:\t  Prairie\nx\nKS 39.1 -96.5 325 18 212 2\n");
    const BreakStation renumbered((tempra() / "ks0001st.dat").string());
    EXPECT_EQ(renumbered.displayText(), "Prairie-1");
    EXPECT_EQ(renumbered.climateFileName(), "ks212.cli");
    EXPECT_TRUE(rec.empty());
}

TEST_F(BreakpointGenerationTest, StationFileFaults) {
    writeText(tempra() / "mo0042st.dat", "Station: Short\nx\nMO 38.5 -92.3\n");
    const BreakStation shortLine((tempra() / "mo0042st.dat").string());
    EXPECT_TRUE(rec.hasError("TMPR", "Could not read location information"));
    EXPECT_EQ(shortLine.displayText(), "Short-42");
    EXPECT_FLOAT_EQ(shortLine.latitude(), 38.5f);
    EXPECT_EQ(shortLine.simulatedYears(), 0);

    // Without a colon there is no name, and the number is then not shown on its own either: the
    // text is empty, not "-43".
    writeText(tempra() / "mo0043st.dat", "no colon here\nx\nMO 38.5 -92.3 200 5 43 1\n");
    EXPECT_EQ(BreakStation((tempra() / "mo0043st.dat").string()).displayText(), "");

    // The cut falls on the name and not on the number. With 200 letters the text is exactly
    // kDisplayLimit long and still ends in "-44", so stations with long names can be told apart.
    writeText(tempra() / "mo0044st.dat", "Station: " + std::string(200, 'N') + "\nx\nMO 38.5 -92.3 200 5 44 1\n");
    const std::string cut = BreakStation((tempra() / "mo0044st.dat").string()).displayText();
    EXPECT_EQ(cut.size(), BreakStation::kDisplayLimit);
    EXPECT_TRUE(cut.ends_with("N-44"));
}

TEST_F(BreakpointGenerationTest, ListingProblemIsTheFirstErrorOrWarningLine) {
    const fs::path listing = tempra() / "x.err";
    struct Case {
        const char* text;
        std::optional<std::string> problem;
    };
    // A line counts when its first word, after any indent and in any letter case, begins with
    // "error" or "warning". So "no errors found" is passed over, but "warnings: none" is a hit.
    // The indent is kept in the result and the carriage return is dropped.
    const Case cases[] = {
        {"listing\n  station read\n  done\n", std::nullopt},
        {"listing\nstation\n  warning: missing day\nError: later\n", "  warning: missing day"},
        {"listing\n\tERROR in line 4\r\n", "\tERROR in line 4"},
        {"listing\n  no errors found\n  warnings: none\n", "  warnings: none"},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        writeText(listing, c.text);
        EXPECT_EQ(tempra::firstListingProblem(listing.string()), c.problem) << c.text;
    }
    // A listing that does not exist gives the same answer as one without problems, so this result
    // alone does not prove that a run succeeded.
    EXPECT_EQ(tempra::firstListingProblem((tempra() / "none.err").string()), std::nullopt);
}

// ---- the dialog ----

class BreakClimateTest : public BreakpointGenerationTest {
protected:
    static void choose(BreakClimate& dlg, const QString& text) { breakpoint_testing::chooseStation(dlg, text); }
    fs::path climates(const std::string& name) const { return box.climates() / name; }
};

TEST_F(BreakClimateTest, OpensOnTheProjectClimateAndListsTheStations) {
    climate header;
    // The dialog finds its station again through the header's station name together with its
    // number, here Ames and 1234. The name alone is not enough, as the next test shows with number
    // 99.
    header.readHeader(writeTempraHeader("ia1234.cli", "Ames", 1234));
    BreakClimate dlg(&header, header.getFilePath(), nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Break Point Climate: ia1234.cli");
    ASSERT_EQ(dlg.stationList()->count(), 3);
    EXPECT_EQ(dlg.stationList()->itemText(0), "Ames-1234");
    EXPECT_EQ(dlg.stationList()->itemText(1), "Fernhall Ridge-784");
    EXPECT_EQ(dlg.stationList()->currentText(), "Ames-1234");
    ASSERT_NE(dlg.selectedStation(), nullptr);
    EXPECT_EQ(dlg.selectedStation()->displayText(), "Ames-1234");
    // The project's climate is shown until a station is chosen.
    EXPECT_EQ(dlg.valueStatic(1226)->text(), "41.50");
    // The header says 300 m where the station file says 291 m, so this value can only have come
    // from the project's climate.
    EXPECT_EQ(dlg.valueStatic(1228)->text(), "300.00m");
    EXPECT_EQ(dlg.valueStatic(1229)->text(), "10");
    EXPECT_EQ(dlg.valueStatic(1230)->text(), "3");
    choose(dlg, "Fernhall Ridge-784");
    EXPECT_EQ(dlg.selectedStation()->stationNumber(), 784);
    EXPECT_EQ(dlg.valueStatic(1227)->text(), "-86.27");
    EXPECT_EQ(dlg.valueStatic(1228)->text(), "241.00m");
    EXPECT_EQ(dlg.valueStatic(1229)->text(), "31");
    EXPECT_EQ(dlg.valueStatic(1230)->text(), "1");
    // Choosing a station changes the values shown but not the result path, which still names the
    // project's file because nothing has been run.
    EXPECT_EQ(dlg.resultPath(), header.getFilePath());
    EXPECT_TRUE(rec.empty());
}

TEST_F(BreakClimateTest, AnotherStationsClimateSelectsNothing) {
    climate header;
    header.readHeader(writeTempraHeader("other.cli", "Ames", 99));
    BreakClimate dlg(&header, header.getFilePath(), nullptr);
    EXPECT_EQ(dlg.stationList()->currentIndex(), -1);
    EXPECT_EQ(dlg.selectedStation(), nullptr);
    // With no station selected the run is refused before the first file is written, which is why
    // clifile.tmp must not exist afterwards.
    dlg.OnRunAndSave();
    EXPECT_TRUE(rec.hasError("TEMPRA Error", "No data file found"));
    EXPECT_FALSE(fs::exists(tempra() / "clifile.tmp"));
}

TEST_F(BreakClimateTest, CleanRunIsCopiedCheckedAndOffered) {
    // One answer is enough here: a listing without problems raises no question, so the offer to
    // use the file in the project is the only box.
    rec.answerYesNo(true);  // use it in the project
    BreakClimate dlg(nullptr, "", nullptr);
    choose(dlg, "Ames-1234");
    dlg.show();
    dlg.OnRunAndSave();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.resultPath(), climates("ia1234.cli").string());
    // The answers are the state code and the station number, each on its own line.
    EXPECT_EQ(testing_support::readText(tempra() / "clifile.tmp"), "ia\n1234\n");
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "New Climate File");
    EXPECT_EQ(rec.entries()[0].text, "Do you want to use the climate in the current project?");
    EXPECT_EQ(testing_support::readText(climates("ia1234.cli")), testing_support::readText(tempra() / "ia1234.cli"));

    const breakpointClimate check(climates("ia1234.cli").string());
    EXPECT_TRUE(check.isContinuous());
    EXPECT_FALSE(check.hasReport());
    // Two simulated years, as given in the Ames station file, with 365 days in each.
    EXPECT_EQ(check.getDayCount(), 365 + 365);
    EXPECT_GT(check.sumDayTotals(), 0);
    climate header;
    header.readHeader(climates("ia1234.cli").string());
    EXPECT_EQ(header.getStation(), "Ames");
    EXPECT_EQ(header.getBeginYear(), 1234);  // so the dialog finds the station again
    EXPECT_TRUE(header.isGenerated());
}

TEST_F(BreakClimateTest, ListingWithWarningsAsksAndNoKeepsTheDialogOpen) {
    setenv("TEMPRA_STANDIN_FAIL", "warnings", 1);
    rec.answerYesNo(false);  // do not take the file
    BreakClimate dlg(nullptr, "old.cli", nullptr);
    choose(dlg, "Fernhall Ridge-784");
    dlg.show();
    dlg.OnRunAndSave();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.resultPath(), "old.cli");
    ASSERT_EQ(rec.entries().size(), 1u);
    // The question carries the problem in its caption and quotes the listing line unchanged,
    // indent included. It comes before the copy, so a no leaves the new file in the TEMPRA folder
    // and the climates folder untouched.
    EXPECT_EQ(rec.entries()[0].caption, "File has errors, continue to use?");
    EXPECT_EQ(rec.entries()[0].text, "  warning: missing day");
    EXPECT_TRUE(fs::exists(tempra() / "in784.cli"));
    EXPECT_FALSE(fs::exists(climates("in784.cli")));

    // Run again and take it this time, but keep the project's climate.
    rec.clear();
    rec.answerYesNo(true);
    // The first answer takes the file in spite of the warning, the second declines it for the
    // project. The copy is therefore made, yet the dialog stays open and resultPath() keeps the
    // old name.
    rec.answerYesNo(false);
    dlg.OnRunAndSave();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(fs::exists(climates("in784.cli")));
    EXPECT_EQ(dlg.resultPath(), "old.cli");
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[1].caption, "New Climate File");
}

TEST_F(BreakClimateTest, ListingWithAnErrorIsShownAndCanBeTaken) {
    setenv("TEMPRA_STANDIN_FAIL", "errors", 1);
    rec.answerYesNo(true);
    rec.answerYesNo(true);
    BreakClimate dlg(nullptr, "", nullptr);
    choose(dlg, "Prairie Bend Research Farm-212");
    dlg.OnRunAndSave();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.resultPath(), climates("ks212.cli").string());
    ASSERT_FALSE(rec.entries().empty());
    // An error line leads to the same question as a warning and does not block the file. After two
    // yes answers the climate is copied and becomes the result.
    EXPECT_EQ(rec.entries()[0].text, "\tError: breakpoint depths out of order");
}

TEST_F(BreakClimateTest, FailedRunCopiesNothingAndSaysSo) {
    // An old file from an earlier run must not pass for the new one.
    writeText(tempra() / "ia1234.cli", "old\n");
    setenv("TEMPRA_STANDIN_FAIL", "nooutput", 1);
    // The yes shows that consent is not enough: the copy still needs an output file. The old
    // ia1234.cli is gone after the run, so it cannot be copied by mistake, and the missing file is
    // reported under the name of the intended target.
    rec.answerYesNo(true);  // take the file despite the error line
    BreakClimate dlg(nullptr, "keep.cli", nullptr);
    choose(dlg, "Ames-1234");
    dlg.show();
    dlg.OnRunAndSave();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.resultPath(), "keep.cli");
    EXPECT_TRUE(rec.hasError(climates("ia1234.cli").string(), "Could not create climate file"));
    EXPECT_TRUE(rec.hasError(climates("ia1234.cli").string(), (tempra() / "ia1234.cli").string() + " could not be read."));
    EXPECT_FALSE(fs::exists(climates("ia1234.cli")));
    EXPECT_FALSE(fs::exists(tempra() / "ia1234.cli"));
    ASSERT_FALSE(rec.entries().empty());
    EXPECT_TRUE(rec.entries()[0].text.find("Error: generation failed") != std::string::npos);
}

// The answers or the batch file that cannot be written: told, no run, nothing copied.
TEST_F(BreakClimateTest, AnswersOrBatchThatCannotBeWrittenAreTold) {
    const struct {
        const char* file;
        const char* caption;
        // Only the beginning of the message is compared, since the second case leaves out the path
        // that follows. The rfind call with position 0 is a test for that prefix.
        std::string text;
    } cases[] = {
        {"clifile", "TEMPRA Error",
         "The answers for TEMPRA could not be written.\nCould not replace " + (tempra() / "clifile.tmp").string()},
        {"clibat", "Error", "The batch file of the climate generator could not be written.\nCould not replace "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        rec.clear();
        BreakClimate dlg(nullptr, "keep.cli", nullptr);
        choose(dlg, "Ames-1234");
        dlg.show();
        {
            // The fault makes the final rename fail for the named file, and only inside this
            // block. Exactly one box is expected, so the run has to stop at the first file that
            // cannot be written.
            const testing_support::ScopedSaveFault fault("rename", c.file);
            dlg.OnRunAndSave();
        }
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.resultPath(), "keep.cli");
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.entries()[0].caption, c.caption);
        EXPECT_EQ(rec.entries()[0].text.rfind(c.text, 0), 0u) << rec.entries()[0].text;
        EXPECT_FALSE(fs::exists(climates("ia1234.cli")));
    }
}

TEST_F(BreakClimateTest, ReadOnlyGeneratedFileIsUsedNotRemade) {
    writeText(tempra() / "ia1234.cli", "shipped\n");
    // The read-only mark is what keeps the generator from running. The same file left writable
    // would be replaced, as in the failed run above.
    trov::makeReadOnly(tempra() / "ia1234.cli");
    {
        rec.answerYesNo(false);
        BreakClimate dlg(nullptr, "keep.cli", nullptr);
        choose(dlg, "Ames-1234");
        dlg.OnRunAndSave();
        // Rejected is also the value a QDialog has before it is closed, so this shows that the
        // dialog was not accepted, not that it was closed.
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(dlg.resultPath(), "keep.cli");
    }
    // The first dialog's question is still recorded. Without clearing it the count of one box
    // below would fail.
    rec.clear();
    rec.answerYesNo(true);
    BreakClimate dlg(nullptr, "keep.cli", nullptr);
    choose(dlg, "Ames-1234");
    dlg.OnRunAndSave();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "ia1234.cli");
    EXPECT_EQ(rec.entries()[0].text,
              "Climate file already exists and is read-only. Do you want to use the climate in the current project?");
    // The file the project is pointed at is there: copied when the climates folder lacked it.
    EXPECT_EQ(dlg.resultPath(), climates("ia1234.cli").string());
    EXPECT_EQ(testing_support::readText(climates("ia1234.cli")), "shipped\n");
    EXPECT_EQ(testing_support::readText(tempra() / "ia1234.cli"), "shipped\n");  // not regenerated
    EXPECT_FALSE(fs::exists(tempra() / "clifile.tmp"));
}

TEST_F(BreakClimateTest, CancelStopsTempraAndCopiesNothing) {
    setenv("TEMPRA_STANDIN_FAIL", "hang", 1);
    rec.answerYesNo(true);  // stop TEMPRA
    BreakClimate dlg(nullptr, "keep.cli", nullptr);
    choose(dlg, "Ames-1234");
    QTimer cancel;
    // OnRunAndSave does not return while TEMPRA hangs, so the click has to come from a timer that
    // fires during the call. It repeats because the progress window may not be visible at the
    // first tick.
    cancel.setInterval(50);
    QString caption;
    QObject::connect(&cancel, &QTimer::timeout, [&caption] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<CProgressDlg*>(w); p && p->isVisible()) {
                caption = p->windowTitle();
                p->cancelButton()->click();
            }
    });
    cancel.start();
    dlg.OnRunAndSave();
    EXPECT_EQ(caption, "Running TEMPRA...");
    EXPECT_EQ(dlg.resultPath(), "keep.cli");
    EXPECT_FALSE(fs::exists(climates("ia1234.cli")));
    // The question about stopping is the only box: after a cancelled run neither the listing nor
    // the use in the project is asked about.
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].text, "Stop TEMPRA from running?");
}

// Saves the window as a user sees it when TROV_GRAB_DIR names a folder.
TEST_F(BreakClimateTest, Look) {
    climate header;
    header.readHeader(writeTempraHeader("ia1234.cli", "Ames", 1234));
    BreakClimate dlg(&header, header.getFilePath(), nullptr);
    dlg.show();
    const QImage image = dlg.grab().toImage();
    // In a run without the variable this width is the only check on the picture.
    EXPECT_GT(image.width(), 300);
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/break-climate.png");
}

}  // namespace
