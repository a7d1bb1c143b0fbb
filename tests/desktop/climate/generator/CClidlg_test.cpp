#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateDialogTest.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;

// Adds nothing to the base fixture but a name for the suite; the tests use its header, target
// path, sandbox folders and reporter.
class CClidlgTest : public climate_testing::ClimateDialogTest {};

// Opening the dialog must show the climate's own settings and report nothing. The seed field is
// off until its box is ticked, and field 1023 is off for a continuous climate.
TEST_F(CClidlgTest, OpensOnTheClimatesStationAndOptions) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    EXPECT_EQ(dlg.windowTitle(), "Climate: fernhall_ridge_in.cli");
    EXPECT_EQ(dlg.stateList()->currentText(), "Indiana");  // the file holds the code
    EXPECT_EQ(dlg.stationList()->currentText(), "FERNHALL RIDGE IN");
    EXPECT_TRUE(dlg.typeButton(ClimateType::Continuous)->isChecked());
    EXPECT_EQ(dlg.edit(1000)->text(), "2");
    EXPECT_EQ(dlg.versionList()->currentText(), "Ver 5.x");
    EXPECT_EQ(dlg.interpolationList()->currentText(), "Fourier");
    EXPECT_FALSE(dlg.seedCheck()->isChecked());
    EXPECT_FALSE(dlg.seedEdit()->isEnabled());
    EXPECT_FALSE(dlg.edit(1023)->isEnabled());
    EXPECT_TRUE(dlg.mapUsButton()->isEnabled());  // the station picker is installed
    EXPECT_TRUE(dlg.mapIntlButton()->isEnabled());  // the sample holds international maps
    EXPECT_EQ(dlg.dataVersion()->text(), "2015");
    EXPECT_TRUE(rec.empty());
}

// Field 1000 holds the storm date or the number of years, depending on the climate type. Changing
// the type must keep the value of the other kind, so the date 6/15/1 is back after a visit to the
// continuous type.
TEST_F(CClidlgTest, StormFileOpensAsStormAndSwitchesKeepBothPairs) {
    climate storm;
    storm.readHeader((box.pluvex() / "fernhall_storm_in.cli").string());
    CClidlg dlg(&storm, storm.getFilePath(), false, nullptr, false);
    EXPECT_TRUE(dlg.typeButton(ClimateType::SingleStorm)->isChecked());
    EXPECT_EQ(dlg.edit(1000)->text(), "6/15/1");
    EXPECT_EQ(dlg.label(1099)->text(), "Storm Amount (in):");
    dlg.typeButton(ClimateType::Continuous)->click();
    EXPECT_EQ(dlg.edit(1000)->text(), "1");
    EXPECT_EQ(dlg.label(1098)->text(), "Years of Simulation:");
    EXPECT_FALSE(dlg.edit(1024)->isEnabled());
    dlg.typeButton(ClimateType::Tr55Storm)->click();
    EXPECT_EQ(dlg.edit(1000)->text(), "6/15/1");
    EXPECT_FALSE(dlg.edit(1023)->isEnabled());
    // The click turns English units off, and the amount is converted along with its label: 2.5 in
    // times 25.4 is 63.5 mm.
    dlg.englishUnits()->click();
    EXPECT_EQ(dlg.label(1099)->text(), "Storm Amount (mm):");
    EXPECT_EQ(dlg.edit(1022)->text(), "63.5");
}

// Follows the settings through a whole run: years, seed and interpolation go into the command line
// in clibat.bat and must come back in the header of the climate that was made. The seed 42 travels
// as -r42 and the interpolation as -I2.
TEST_F(CClidlgTest, ContinuousClimateIsGeneratedThroughPluvexAndHandedBack) {
    rec.answerYesNo(true);  // use the new file
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.edit(1000)->setText("3");
    // The box is ticked first because the seed field starts out disabled.
    dlg.seedCheck()->click();
    dlg.seedEdit()->setText("42");
    ASSERT_TRUE(dlg.generateClimateFile());
    EXPECT_EQ(dlg.climateFilePath(), target);
    climate made;
    made.readHeader(target);
    EXPECT_EQ(made.getSimulationMode(), 1);
    EXPECT_EQ(made.getYears(), 3);
    EXPECT_EQ(made.getStation(), "FERNHALL RIDGE IN");
    EXPECT_EQ(made.getROption(), 42);
    EXPECT_EQ(made.getIOption(), 2);
    EXPECT_NE(readText(box.runs() / "clibat.bat").find("'-I2' '-r42'"), std::string::npos);
    EXPECT_TRUE(rec.errors().empty());
}

// The last constructor argument opens the dialog in metric units. Values are typed in metric but
// the climate holds inches: 50.8 / 25.4 = 2.0 for the amount and 76.2 / 25.4 = 3.0 for the peak
// intensity.
TEST_F(CClidlgTest, SingleStormOfVersion43InMetricUnits) {
    climate storm;
    storm.readHeader((box.pluvex() / "fernhall_storm_in.cli").string());
    CClidlg dlg(&storm, storm.getFilePath(), false, nullptr, true);
    rec.answerYesNo(true);
    // The first entry of the list is version 4.3, as the header read back below confirms.
    dlg.versionList()->setCurrentIndex(0);
    dlg.edit(1000)->setText("7/4/2001");
    dlg.edit(1022)->setText("50.8");
    dlg.edit(1023)->setText("2");
    dlg.edit(1024)->setText("76.2");
    ASSERT_TRUE(dlg.generateClimateFile());
    climate made;
    made.readHeader(target);
    EXPECT_EQ(made.getSimulationMode(), 2);
    EXPECT_EQ(made.getGeneratorVersion(), "4.3");
    EXPECT_EQ(made.getFirstStormDate(), "7/4/2001");
    EXPECT_NEAR(made.getFirstStormAmount(), 2.0, 0.01);
    EXPECT_NEAR(made.getFirstStormPeakIntensity(), 3.0, 0.05);
}

// The seed becomes part of a command line, so a text that is not wholly a number must be refused
// before clibat.bat is written. This one starts with a digit, so reading just the leading number
// would not be enough.
TEST_F(CClidlgTest, SeedThatIsNoNumberStopsBeforeAnyRun) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.seedCheck()->click();
    dlg.seedEdit()->setText("1; touch hacked");
    EXPECT_FALSE(dlg.generateClimateFile());
    EXPECT_EQ(rec.errors().size(), 1u);
    EXPECT_FALSE(fs::exists(box.runs() / "clibat.bat"));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(CClidlgTest, FailedGenerationKeepsTheDialogOpenAndTheOldPath) {
    setenv("PLUVEX_STANDIN_FAIL", "nooutput", 1);
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    // Shown first, so that isVisible() afterwards tells whether accept() closed the dialog.
    dlg.show();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.climateFilePath(), header.getFilePath());
    EXPECT_TRUE(rec.hasError(target, "Could not create climate file"));
    // The box says why: no climate from PLUVEX, and where its messages are.
    EXPECT_TRUE(rec.hasError(target, "PLUVEX wrote no complete climate into " + (box.pluvex() / "tmpout.cli").string()));
    EXPECT_TRUE(rec.hasError(target, (box.pluvex() / "Clierr.txt").string()));
    EXPECT_FALSE(fs::exists(target));
}

// The stations of the state folder and of the station list appear in one sorted list.
TEST_F(CClidlgTest, StationListIsSorted) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    std::vector<std::string> shown;
    for (int i = 0; i < dlg.stationList()->count(); ++i) shown.push_back(dlg.stationList()->itemText(i).toStdString());
    // The folder's CEDAR KNOLL among the listed stations, which the list file holds out of order.
    EXPECT_EQ(shown, (std::vector<std::string>{"ASHCOMBE IN", "CEDAR KNOLL IN", "FERNHALL RIDGE IN", "KESTREL HOLLOW IN",
                                               "WILLOW BEND IN"}));
    EXPECT_EQ(dlg.stationList()->currentText(), "FERNHALL RIDGE IN");
    // Each entry keeps its own parameter file.
    EXPECT_EQ(dlg.stationList()->itemData(0).toString(), "in121030.par");
    EXPECT_EQ(dlg.stationList()->itemData(1).toString(), "CEDAR KNOLL IN.par");
    // Generating with the first entry shows that the file behind a sorted position is the one
    // used.
    dlg.stationList()->setCurrentIndex(0);
    rec.answerYesNo(true);
    ASSERT_TRUE(dlg.generateClimateFile());
    climate made;
    made.readHeader(target);
    EXPECT_EQ(made.getStation(), "ASHCOMBE IN");
}

// The climate is put in place by a rename, so when that fails the earlier file must be intact, the
// error must be told once, and the dialog must stay open with its old path.
TEST_F(CClidlgTest, AClimateThatCannotBeSavedKeepsTheEarlierFileWhole) {
    testing_support::writeText(target, "an earlier climate\n");
    rec.answerYesNo(true);  // replace it
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.show();
    {
        const testing_support::ScopedSaveFault fault("rename", "new_ridge");
        dlg.accept();
    }
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, target);
    EXPECT_EQ(rec.errors()[0].text,
              "Could not create climate file\nCould not replace " + target + ": Input/output error");
    EXPECT_EQ(readText(target), "an earlier climate\n");
    EXPECT_EQ(dlg.climateFilePath(), header.getFilePath());
}

// A generator folder that cannot be written (here its parent is a file, which
// stops root as well) is told, with the place, before anything runs.
TEST_F(CClidlgTest, UnwritableGeneratorFolderIsTold) {
    const fs::path blocked = box.root() / "blocked";
    testing_support::writeText(blocked, "a file where the data folder should be\n");
    // Moves the data folder below a plain file before the dialog is built; the station list must
    // still fill, as the next check shows.
    gDirectories.set(box.root().string(), blocked.string(), box.root().string());
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ASSERT_EQ(dlg.stationList()->currentText(), "FERNHALL RIDGE IN");
    dlg.show();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    const std::string temp = (blocked / "data/climates/pluvex/temp.par").string();
    // These three checks look at parts of the message: the station file, the place it was to go,
    // and the reason.
    EXPECT_TRUE(rec.hasError("TROV", "Could not copy the station parameters in120784.par of "));
    EXPECT_TRUE(rec.hasError("TROV", " to " + temp + "."));
    EXPECT_TRUE(rec.hasError("TROV", blocked.string() + " is a file, so the folder " +
                                         (blocked / "data/climates/pluvex").string() + " cannot be there."));
    // No batch file means that the run stopped before PLUVEX could be started.
    EXPECT_FALSE(fs::exists(box.runs() / "clibat.bat"));
    EXPECT_EQ(dlg.climateFilePath(), header.getFilePath());
}

TEST_F(CClidlgTest, CancelStopsTheRunAndCopiesNothing) {
    setenv("PLUVEX_STANDIN_FAIL", "hang", 1);
    rec.answerYesNo(true);  // stop PLUVEX
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    QTimer cancel;
    cancel.setInterval(100);
    // generateClimateFile() does not return while PLUVEX hangs, so Cancel has to be pressed from a
    // timer that fires during the call. It repeats every 100 ms because the progress box may not
    // be visible at the first tick.
    QObject::connect(&cancel, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<CProgressDlg*>(w); p && p->isVisible()) {
                EXPECT_EQ(p->windowTitle(), "Running PLUVEX...");
                p->cancelButton()->click();
            }
    });
    cancel.start();
    EXPECT_FALSE(dlg.generateClimateFile());
    EXPECT_FALSE(fs::exists(target));
    // The generator's partial output must be gone too, or a later run could take it for its own.
    EXPECT_FALSE(fs::exists(box.pluvex() / "tmpout.cli"));
    ASSERT_FALSE(rec.entries().empty());
    EXPECT_EQ(rec.entries().back().text, "Stop PLUVEX from running?");
    // Stopping at the user's request is not reported as an error.
    EXPECT_TRUE(rec.errors().empty());
}

}  // namespace
