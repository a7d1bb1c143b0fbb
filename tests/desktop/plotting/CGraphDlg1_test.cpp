// The graphics-output window on the output of a real run of a sample project
// through the model stand-in; gnuplot is the recording stand-in.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/GraphDataFile.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/BatchProcess.h"
#include "platform/qt/QtTestSupport.h"
#include "support/ManagementNotes.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;
namespace fs = std::filesystem;

namespace {

// Each test body starts with a finished model run behind it: SetUp copies the sample install,
// opens the session on it, puts the recorder where gnuplot is looked for and runs the project
// once, so graphFile() already names real output. When an ASSERT fails in SetUp, gtest skips the
// body but still calls TearDown.
class GraphDialog : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        // Noted before the working directory moves into the sandbox; TearDown goes back there
        // before the members, the sandbox among them, are destroyed.
        savedDir_ = fs::current_path();
        testing_support::copySampleInstall(box.install);
        fs::current_path(box.install);
        const std::string install = box.install.string();
        ASSERT_EQ(initInterface(install + "/trovdesk/database.txt", install, install, install), 1);
        ASSERT_TRUE(initConfiguration());
        box.installRecorder();
        project = std::make_unique<::project>(install + "/data/projects/concave-three-soils.prj");
        ASSERT_TRUE(run());
    }
    void TearDown() override {
        // The project goes first, while the session it was loaded in is still open.
        project.reset();
        // deleteLater() only queues a deletion and no event loop runs between tests, so queued
        // windows are deleted here, ahead of termInterface().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        termInterface();
        fs::current_path(savedDir_);
    }
    // Runs the project as the hillslope window does; true when the model ended well.
    bool run() {
        // False at the first stage that fails: writing the batch file, starting it, or finishing
        // it. A run that finishes with a non-zero exit code counts as failed too.
        const std::string runs = gDirectories.getRunsDir();
        if (!project->writeRunBatch(runs + "/trovbat.bat", std::nullopt)) return false;
        trov::BatchProcess model;
        return model.startBatch(runs + "/trovbat.bat", runs) &&
               model.wait({20, 1500, {}, {}}) == trov::BatchProcess::End::Finished && model.exitCode() == 0;
    }
    std::string graphFile() const { return project->graphFileName(true); }
    // GC_ files stay in the folder from chart to chart, so a test that displays more than once
    // compares the count before and after a step.
    std::size_t chartsStarted() const { return filesStarting(box.gnuplotDir(), "GC_").size(); }
    template <class W>
    static W* control(QWidget* dialog, int id) {
        // Controls are found by object name, "control" plus the id, at any depth below the dialog.
        // The result is null when no child has both that name and the type W, so a wrong W looks
        // the same as a missing control.
        return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
    }

    // Members are destroyed in reverse order, so the sandbox outlives the reporter and the
    // project.
    ChartSandbox box;
    trov::RecordingReporter rec;
    std::unique_ptr<::project> project;

private:
    fs::path savedDir_;
};

}  // namespace

TEST_F(GraphDialog, BrowsesARunsOutputAndChartsItInGnuplotsWindow) {
    CGraphDlg1 dialog;
    // Until a file is added the list holds a single "None" entry, which the first real file
    // replaces.
    auto* files = control<QComboBox>(&dialog, CGraphDlg1::kFileCombo);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->count(), 1);
    EXPECT_EQ(files->itemText(0), "None");

    dialog.addGraphicsFile(project->filePath(), graphFile(), true);
    EXPECT_EQ(files->currentText(), "concave-three-soils");
    auto* x = control<QComboBox>(&dialog, CGraphDlg1::kXCombo);
    auto* y = control<QComboBox>(&dialog, CGraphDlg1::kYCombo);
    auto* y2 = control<QComboBox>(&dialog, CGraphDlg1::kY2Combo);
    auto* ofe = control<QSpinBox>(&dialog, CGraphDlg1::kOfeSpin);
    EXPECT_EQ(x->currentText(), "Julian day (day)");
    EXPECT_GT(x->count(), 50);  // hillslope and element variables of the stand-in
    EXPECT_EQ(y2->itemText(0), "None");
    // The second y axis is optional: its list is the x list with "None" put in front, hence one
    // entry more.
    EXPECT_EQ(y2->count(), x->count() + 1);
    // The limit is compared with a separate reading of the same file. It has to exceed 2 because
    // the tests choose OFE 2 and OFE 3, and a spin box would clamp a value above its maximum.
    EXPECT_EQ(ofe->maximum(), GraphDataFile(graphFile()).ofeCount());
    EXPECT_GT(ofe->maximum(), 2);

    y->setCurrentIndex(y->findText("Precipitation (mm)"));
    // Matches by prefix, so the entry may carry more text after the unit. A name not found would
    // give index -1 and clear the choice.
    y2->setCurrentIndex(y2->findText("Runoff (mm)", Qt::MatchStartsWith));
    ofe->setValue(2);
    control<QComboBox>(&dialog, CGraphDlg1::kStyleCombo)->setCurrentIndex(1);  // Scatter
    // Clicking checks the button's connection as well; the other tests call OnDisplay() directly.
    control<QPushButton>(&dialog, CGraphDlg1::kDisplayButton)->click();

    // Displaying does not wait for gnuplot, so the recording has to be awaited. The recorder moves
    // its arguments file into place only after standard input has ended, so once that file exists
    // the script is complete too.
    ASSERT_TRUE(box.waitForRecorder());
    EXPECT_EQ(box.recordedArgs(), "--persist\n");
    // The window's position depends on the screen of the machine, so it is replaced by X,Y once
    // the whole window is known to fit. If it does not fit, the raw script is kept, and the
    // comparison below fails and prints it.
    const std::string script = chart_testing::placedOnScreen(box.recordedScript(),
                                                             QGuiApplication::primaryScreen()->availableGeometry())
                                   .value_or(box.recordedScript());
    EXPECT_TRUE(script.starts_with("set terminal qt size 600,400 position X,Y enhanced font \",10\"\n"
                                   "set size 1,1\n"
                                   "set title \"Graph 1 - concave-three-soils (OFE 2)\" noenhanced\n"
                                   "set xlabel \"Julian day (day)\"\n"
                                   "set ylabel \"Precipitation (mm)\"\n"))
        << script;
    EXPECT_NE(script.find("set y2label \"Runoff (mm)\""), std::string::npos);
    EXPECT_NE(script.find("set pointsize 0.2\n"), std::string::npos);
    EXPECT_NE(script.find("with points pt 7 lc rgb \"red\""), std::string::npos);
    // One point a simulated day: six years.
    const auto data = filesStarting(box.gnuplotDir(), "GA_");
    ASSERT_EQ(data.size(), 1u);
    const std::string points = testing_support::readText(data[0]);
    // 6 * 365 + 1 = 2191 lines, the extra one for a leap day; a heading line in the data file
    // would break the count.
    EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 6 * 365 + 1);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty());
}

// The graph buttons have consecutive ids while slots count from 0: kGraphButtons + 2 is slot 2,
// shown to the user as Graph 3.
TEST_F(GraphDialog, GraphsKeepTheirChoicesAndASecondRunReplotsThem) {
    CGraphDlg1 dialog;
    dialog.addGraphicsFile(project->filePath(), graphFile(), true);
    auto* ofe = control<QSpinBox>(&dialog, CGraphDlg1::kOfeSpin);
    auto* y = control<QComboBox>(&dialog, CGraphDlg1::kYCombo);
    y->setCurrentIndex(5);
    ofe->setValue(3);
    // Only graph 1 is ever displayed here, which makes it the only one the second run has to plot
    // again.
    dialog.OnDisplay();

    // Graph 3 on its first visit: the same file, default choices.
    control<QRadioButton>(&dialog, CGraphDlg1::kGraphButtons + 2)->click();
    EXPECT_EQ(dialog.browser().currentSlot(), 2);
    EXPECT_EQ(y->currentIndex(), 0);
    EXPECT_EQ(ofe->value(), 1);
    control<QRadioButton>(&dialog, CGraphDlg1::kGraphButtons)->click();
    EXPECT_EQ(y->currentIndex(), 5);
    EXPECT_EQ(ofe->value(), 3);
    // Graph 2 is selected but not displayed, so the replot below must pick graph 1 by its having
    // been shown, not by its being current.
    control<QRadioButton>(&dialog, CGraphDlg1::kGraphButtons + 1)->click();

    const std::size_t before = chartsStarted();
    ASSERT_TRUE(run());
    dialog.addGraphicsFile(project->filePath(), graphFile(), true);
    EXPECT_EQ(chartsStarted(), before + 1);  // graph 1 again
    // Replotting graph 1 leaves the user on graph 2, and adding the same file again makes no
    // second entry in the list.
    EXPECT_EQ(dialog.browser().currentSlot(), 1);
    EXPECT_TRUE(control<QRadioButton>(&dialog, CGraphDlg1::kGraphButtons + 1)->isChecked());
    EXPECT_EQ(control<QComboBox>(&dialog, CGraphDlg1::kFileCombo)->count(), 1);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty());
}

TEST_F(GraphDialog, ADamagedOutputShowsTheMessageAndNoChart) {
    // The model stopped halfway through writing its graphics output.
    const std::string text = testing_support::readText(graphFile());
    // Cut before the dialog first reads it, so no variables from an intact version can linger in
    // the lists.
    testing_support::writeText(graphFile(), text.substr(0, text.size() / 2));
    CGraphDlg1 dialog;
    dialog.addGraphicsFile(project->filePath(), graphFile(), true);
    EXPECT_EQ(control<QComboBox>(&dialog, CGraphDlg1::kXCombo)->currentText(), "None");
    dialog.OnDisplay();
    // The error has to give both the explanation and the path of the file concerned.
    EXPECT_TRUE(rec.hasError("No graphics data", "No graphics output generated from model\n"));
    EXPECT_TRUE(rec.hasError("No graphics data", graphFile()));
    EXPECT_EQ(chartsStarted(), 0u);
}

TEST_F(GraphDialog, OneWindowWhileItHasHoldersAFreshOneAfterExit) {
    // A QPointer becomes null when its object is destroyed, so the test can watch the window's
    // lifetime without holding a dangling pointer.
    QPointer<CGraphDlg1> first;
    {
        GraphOutputHolder view1;
        first = &view1.window();
        ASSERT_TRUE(first);
        // window() creates the dialog without showing it; show() does both.
        EXPECT_FALSE(first->isVisible());
        {
            GraphOutputHolder view2;
            EXPECT_EQ(view2.dialog(), first.data());
            EXPECT_EQ(GraphOutputHolder::holderCount(), 2);
        }
        // The inner holder has gone, but view1 still counts, so the window must survive.
        ASSERT_TRUE(first);
        first->addGraphicsFile(project->filePath(), graphFile(), true);
        EXPECT_EQ(&view1.show(), first.data());
        EXPECT_TRUE(first->isVisible());

        first->findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->click();
        // The holder lets go of the window at the click, although the object itself is deleted
        // only when the queued deletion is delivered on the next line.
        EXPECT_EQ(view1.dialog(), nullptr);  // a run now has no window to add to
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(first);

        CGraphDlg1& fresh = view1.show();
        EXPECT_EQ(fresh.browser().fileCount(), 0);
        EXPECT_EQ(control<QComboBox>(&fresh, CGraphDlg1::kFileCombo)->currentText(), "None");
        // Follows the new window, so that the check after the block is about this one.
        first = &fresh;
    }
    EXPECT_EQ(GraphOutputHolder::holderCount(), 0);
    // No posted events are delivered before this check, so the last holder has to delete the
    // window at once rather than queue it.
    EXPECT_FALSE(first) << "the last holder closes the window";
}

// The window is made when first asked for; a run before then shows in it when it opens.
TEST_F(GraphDialog, ARunBeforeTheWindowIsMadeShowsWhenItOpens) {
    GraphOutputHolder view;
    EXPECT_EQ(view.dialog(), nullptr);
    // With no window to pass it to, the holder has to keep the file until show() creates one.
    view.addGraphicsFile(project->filePath(), graphFile(), true);
    CGraphDlg1& shown = view.show();
    EXPECT_EQ(shown.browser().fileCount(), 1);
    EXPECT_EQ(control<QComboBox>(&shown, CGraphDlg1::kFileCombo)->currentText(), "concave-three-soils");
}
