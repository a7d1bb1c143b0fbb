// The cover calibration dialog on a hillslope window: Calibrate runs the
// project through the model stand-in and lists the run's averages; Accept
// keeps and Cancel undoes the calibrated management; the Tools command opens it.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdlib>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/calibration/CFSCalDlg.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace {

using namespace hillslope_run_testing;
using Kind = trov::RecordingReporter::Kind;
using D = CFSCalDlg;

// Drives the calibration dialog through its own widgets, either built directly on a sample's
// window or opened modally by the Tools command. The fixture presses Calibrate, reads a result row
// back as text and filters the recorded messages, so the tests can set what the dialog shows
// against the state of the project and the files under install. The dialog takes its run as a
// callback, which lets one test count runs instead of making them. Modal tests queue their steps
// on a ModalDriver before issuing the command, because their checks follow directly after
// onCommand.
constexpr const char* kCoverCalibrationDialogRotation = "Corn-soybean, chisel and disk, on the contour";

class CoverCalibrationDialog : public HillslopeRunTest {
protected:
    // The callback makes the window's own run and answers with resultsValid(), so a failed or
    // declined run comes back to the dialog as false. It holds the bare view pointer, so the
    // dialog must go before the window does. show() does not block, which lets the test go on
    // pressing buttons; processEvents delivers what is pending first.
    std::unique_ptr<CFSCalDlg> dialogFor(CHollinView* view) {
        auto dialog = std::make_unique<CFSCalDlg>(
            [view] {
                view->doRun();
                return view->resultsValid();
            },
            view->getProject(), view);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    }
    // Looks a control up by the object name derived from its resource id. findChild gives null
    // when the id or the widget type W does not match, and the callers dereference the result
    // unchecked.
    template <class W>
    static W* item(CFSCalDlg& d, int id) {
        return d.findChild<W*>(res::controlName(id));
    }
    static QLineEdit* edit(CFSCalDlg& d, int id) { return item<QLineEdit>(d, id); }
    // Calibrate pressed; the run's climate is shorter than the calibration's years, which is run anyway.
    void calibrate(CFSCalDlg& d) {
        // The answer has to be in place before the click, since click() runs the handler before it
        // returns. Setting it here also replaces a No left by an earlier step.
        reporter.answerYesNo(true);
        item<QPushButton>(d, D::CalibrateButton)->click();
        QCoreApplication::processEvents();
    }
    // topLevelItem gives null past the last row, so a missing row comes back as an empty list.
    // Callers that index the texts assert a size of 4 first.
    static QStringList row(CFSCalDlg& d, int r) {
        const QTreeWidgetItem* line = item<QTreeWidget>(d, D::ResultsList)->topLevelItem(r);
        QStringList texts;
        if (line)
            for (int c = 0; c < 4; ++c) texts << line->text(c);
        return texts;
    }
    // Leaves out the questions, as the one about running anyway is expected on a calibration and
    // would hide whether anything else was reported.
    std::vector<trov::RecordingReporter::Entry> boxes() const {
        std::vector<trov::RecordingReporter::Entry> found;
        for (const auto& e : reporter.entries())
            if (e.kind != Kind::Question) found.push_back(e);
        return found;
    }
    std::string management(const std::string& file) const { return install + "/data/managements/" + file; }
};

TEST_F(CoverCalibrationDialog, EachCalibrateRunsTheProjectAndListsItsAverages) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    auto dialog = dialogFor(view);
    CFSCalDlg& d = *dialog;
    EXPECT_EQ(d.windowTitle(), "Cover Calibration");
    EXPECT_EQ(item<QLabel>(d, D::ManagementText)->text(), kCoverCalibrationDialogRotation);
    EXPECT_EQ(item<QLabel>(d, D::SoilText)->text(), "Harrowfield silt loam");
    EXPECT_EQ(item<QLabel>(d, D::LocationText)->text(), "FERNHALL RIDGE IN");
    // The last three figures are the ones plantSettings gives for the same project; the desired
    // cover is not among them and is the dialog's own starting value.
    EXPECT_EQ(edit(d, D::DesiredCoverEdit)->text(), "75");
    EXPECT_EQ(edit(d, D::EnergyRatioEdit)->text(), "33");
    EXPECT_EQ(edit(d, D::RemainingEdit)->text(), "98");
    EXPECT_EQ(edit(d, D::DecompositionEdit)->text(), "0.0065");
    // An English project lists the biomass as read under the English heading.
    const QTreeWidgetItem* heading = item<QTreeWidget>(d, D::ResultsList)->headerItem();
    EXPECT_EQ(heading->text(D::RunColumn), "Run");
    EXPECT_EQ(heading->text(D::BiomassColumn), "Biomass(tons/A)");
    EXPECT_EQ(heading->text(D::CoverColumn), "Average Cover(%)");
    EXPECT_EQ(heading->text(D::EnergyRatioColumn), "Biomass Energy Ratio");

    // Differs from the 33 shown at the start, so the 30.0000 in the row proves that the edited
    // value was used.
    edit(d, D::EnergyRatioEdit)->setText("30");
    calibrate(d);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxes().empty()) << boxes().front().caption << ": " << boxes().front().text;
    EXPECT_EQ(d.runCount(), 1);
    const QStringList first = row(d, 0);
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[3], "30.0000");
    // The model's figures are held to bounds, not to exact values: some biomass, and a cover above
    // 0 and up to 100 percent.
    EXPECT_GT(first[1].toDouble(), 0.0);
    EXPECT_GT(first[2].toDouble(), 0.0);
    EXPECT_LE(first[2].toDouble(), 100.0);
    // Four decimals, as in 30.0000. A text without a point yields an empty second part and fails
    // here with size 0.
    EXPECT_EQ(first[1].split('.').value(1).size(), 4);
    // The run was the window's own, with the calibrated management.
    EXPECT_TRUE(view->resultsValid());
    EXPECT_EQ(view->getProject()->managementBreakAt(0)->name(), std::string(kCoverCalibrationDialogRotation) + " (75 percent cover)");

    // A lower energy ratio grows less.
    edit(d, D::EnergyRatioEdit)->setText("15");
    calibrate(d);
    // The second run is appended below the first. The texts in first were copied out earlier, so
    // the two rows can be compared.
    const QStringList second = row(d, 1);
    ASSERT_EQ(second.size(), 4);
    EXPECT_EQ(second[0], "2");
    EXPECT_EQ(second[3], "15.0000");
    EXPECT_LT(second[1].toDouble(), first[1].toDouble());
    // Saves a picture only when the variable is set, and does so before Accept closes the dialog,
    // while both rows are listed.
    if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) d.grab().save(QString(dir) + "/cover-calibration.png");

    item<QPushButton>(d, D::AcceptButton)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(view->getProject()->managementBreakAt(0)->file(), management("corn-soybean-contour_75_percent_cover.rot"));
}

TEST_F(CoverCalibrationDialog, ARunWithoutGraphicsOutputAddsNoRowAndCancelRestoresTheManagement) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    auto dialog = dialogFor(view);
    // Must be set before Calibrate is pressed, as the press starts the model at once.
    modelFails("nooutput");
    calibrate(*dialog);
    EXPECT_EQ(dialog->runCount(), 0);
    EXPECT_EQ(item<QTreeWidget>(*dialog, D::ResultsList)->topLevelItemCount(), 0);
    // The run told its failure (offering the model's messages); there was no graphics file to look for.
    ASSERT_FALSE(reporter.entries().empty());
    // Something was recorded, yet boxes() is empty below: what the failed run left in the reporter
    // are questions.
    EXPECT_EQ(reporter.entries().back().caption, "Error");
    EXPECT_TRUE(boxes().empty()) << boxes().front().text;
    // The project is switched to the calibrated copy before the run, so a run that fails leaves it
    // there until the dialog is closed with Cancel.
    EXPECT_EQ(p.managementBreakAt(0)->file(), management("corn-soybean-contour_75_percent_cover.rot"));

    item<QPushButton>(*dialog, D::CancelButton)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(p.managementBreakAt(0)->file(), management("corn-soybean-contour.rot"));
    EXPECT_EQ(p.managementBreakAt(0)->name(), kCoverCalibrationDialogRotation);
    // The years of the calibration stay, as do its file and records.
    EXPECT_EQ(p.simulationYears(), 30);
    EXPECT_TRUE(fs::exists(management("corn-soybean-contour_75_percent_cover.rot")));
}

// A value refused by its range stops the calibration: no copy, no run, no row.
TEST_F(CoverCalibrationDialog, AValueOutOfItsRangeStopsTheCalibration) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    auto dialog = dialogFor(view);
    for (const auto& [id, text] : {std::pair{D::DesiredCoverEdit, "150"}, std::pair{D::DecompositionEdit, "2000"}}) {
        SCOPED_TRACE(text);
        // Without this the message of the first pass would still be counted in the second, and the
        // size of 1 would not hold.
        reporter.clear();
        // Both fields go back to accepted values before one is spoiled, so a single value is out
        // of range in each pass: first cover 150 with rate 0.0065, then cover 75 with rate 2000.
        edit(*dialog, D::DesiredCoverEdit)->setText("75");
        edit(*dialog, D::DecompositionEdit)->setText("0.0065");
        edit(*dialog, id)->setText(QString::fromLatin1(text));
        calibrate(*dialog);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].caption, "Cover Calibration");
        EXPECT_FALSE(dialog->ranProject());
        EXPECT_EQ(dialog->runCount(), 0);
        EXPECT_EQ(view->getProject()->managementBreakAt(0)->file(), management("corn-soybean-contour.rot"));
        // Telling mostly in the second pass: its cover is a valid 75, so this file would exist if
        // the copy were made before the rate was checked.
        EXPECT_FALSE(fs::exists(management("corn-soybean-contour_75_percent_cover.rot")));
    }
}

// Through the Tools command: a run the user declines, or one that fails,
// adds no row read from the graphics file an earlier run left behind.
TEST_F(CoverCalibrationDialog, ADeclinedOrFailedRunAddsNoRowFromAnEarlierRunsGraphics) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    // Fetched before the dialog opens, so the steps below can check that the file of the first run
    // is really there.
    const std::string graphics = view->getProject()->graphFileName(true);
    std::vector<int> rows;
    qt_testing::ModalDriver driver;
    driver.leaveAlone("CProgressDlg");
    driver.then([&](QWidget* w) {
        auto* d = qobject_cast<CFSCalDlg*>(w);
        // A failed assertion leaves only this lambda. The rows then stay short and the comparison
        // after the command fails as well.
        ASSERT_NE(d, nullptr);
        calibrate(*d);
        rows.push_back(d->runCount());
        // The later presses prove something only if there is a file that could be read by mistake.
        EXPECT_TRUE(fs::exists(graphics));
        reporter.answerYesNo(false);  // "Run anyway?" No
        // Clicked directly, because calibrate() would set the answer back to Yes.
        item<QPushButton>(*d, D::CalibrateButton)->click();
        QCoreApplication::processEvents();
        rows.push_back(d->runCount());
        modelFails("crash");
        calibrate(*d);
        rows.push_back(d->runCount());
        EXPECT_EQ(item<QTreeWidget>(*d, D::ResultsList)->topLevelItemCount(), 1);
        // Ends the modal dialog so that onCommand can return and the checks after it can run.
        d->accept();
    });
    EXPECT_TRUE(view->onCommand(cmd::CoverCalibration));
    EXPECT_EQ(driver.unexpected(), 0);
    // The count after each of the three presses: the good run adds row 1, the declined and the
    // crashed run leave it at 1.
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 1}));
    // This is the text readAverages reports when it cannot open the graphics file, so its absence
    // shows that no such attempt failed.
    for (const auto& box : boxes()) EXPECT_NE(box.text, "Could not open daily output file from trov");
}

TEST_F(CoverCalibrationDialog, MetricHeadingAndAManagementWithoutACrop) {
    auto metric = write("metric-corn", "convex.slp", 120, {{"harrowfield_silt_loam.sol", 120}},
                        {{"corn-soybean-contour.rot", 120}});
    // The run callback may stay empty, as Calibrate is not pressed on this dialog.
    CFSCalDlg metricDialog({}, metric.get());
    EXPECT_EQ(metricDialog.findChild<QTreeWidget*>(res::controlName(D::ResultsList))->headerItem()->text(1),
              "Biomass(kg/m^2)");

    CHollinView* view = openSample("shortgrass-range");
    ASSERT_TRUE(view);
    int runs = 0;
    // Counts its calls and claims success, so a calibration that got past the missing crop would
    // show in runs.
    CFSCalDlg d(
        [&runs] {
            ++runs;
            return true;
        },
        view->getProject(), view);
    d.show();
    QCoreApplication::processEvents();
    // Nothing has been pressed yet: the message comes from opening the dialog.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Cover Calibration");
    EXPECT_NE(boxes()[0].text.find("no crop to calibrate"), std::string::npos);
    EXPECT_FALSE(item<QPushButton>(d, D::CalibrateButton)->isEnabled());
    // A disabled button ignores clicks, so the handler is called directly to show that it refuses
    // by itself.
    d.OnCalibrate();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(d.runCount(), 0);
}

TEST_F(CoverCalibrationDialog, TheToolsCommandOpensItForTheWindowsProject) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->commandEnabled(cmd::CoverCalibration), true);
    QString seen;
    qt_testing::ModalDriver driver;
    // If no dialog opened, seen would stay empty and the title check below would fail. Rejecting
    // it untouched leaves the project on its first management.
    driver.then([&seen](QWidget* w) {
        seen = w->windowTitle();
        qt_testing::ModalDriver::reject(w);
    });
    EXPECT_TRUE(view->onCommand(cmd::CoverCalibration));
    EXPECT_EQ(seen, "Cover Calibration");
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(view->getProject()->managementBreakAt(0)->file(), management("corn-soybean-contour.rot"));
}

// Only what Accept keeps is the project's: it marks the window and its runs'
// results stay; the results of runs that Cancel takes back go.
TEST_F(CoverCalibrationDialog, OnlyAnAcceptedCalibrationMarksTheWindowAndKeepsItsResults) {
    // The first two flags say what is done in the dialog, the last two what is expected of the
    // window once it has closed.
    struct Case {
        const char* name;
        bool calibrated;
        bool accepted;
        bool marked;
        bool results;
    };
    // The third case separates Accept from calibrating: accepting with nothing calibrated neither
    // marks the document nor leaves results.
    for (const Case& c : {Case{"accepted", true, true, true, true}, Case{"cancelled", true, false, false, false},
                          Case{"nothing to accept", false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        CHollinView* view = openSample("default");
        ASSERT_TRUE(view);
        qt_testing::ModalDriver driver;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<CFSCalDlg*>(w);
            ASSERT_TRUE(d);
            if (c.calibrated) {
                calibrate(*d);
                // Checked while the dialog is still open, so the missing results in the cancelled
                // case come from Cancel and not from a run that failed.
                EXPECT_TRUE(view->resultsValid());
            }
            item<QPushButton>(*d, c.accepted ? D::AcceptButton : D::CancelButton)->click();
        });
        EXPECT_TRUE(view->onCommand(cmd::CoverCalibration));
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(view->GetDocument()->isModified(), c.marked);
        EXPECT_EQ(view->resultsValid(), c.results);
        // Clears the mark the accepted case leaves before the next pass opens the sample again.
        view->GetDocument()->setModifiedFlag(false);
    }
}

}  // namespace
