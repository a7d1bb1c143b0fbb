/*
 * Exercises one dialog in its two modes: irrigation schedules kept in IrrDB and daily irrigation
 * events kept in DailyIrrDB. Tests type into the grid and the depth boxes, switch units, schedule
 * and system as a user would, then save and compare the reloaded record. Records hold metres,
 * seconds and days of the year, while the editor shows mm/hr, cm3/hr, inches, hours:minutes and
 * month/day, so most expected values are conversions. Shipped records cannot be saved, so each
 * storing test first makes a copy with Save As. Grid row 0 holds the headings and data starts at
 * row 1.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/records/RecordCells.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/IrrDB.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;

// Names of records in the sample databases. The tests also rely on their contents, such as two
// cycles in the first one, so a change to the samples has to be matched here.
constexpr const char* kSprinklerDepletion = "Sprinkler at half depletion, summer";
constexpr const char* kFurrowDates = "Furrow on fixed dates";
constexpr const char* kDailyFurrow = "Furrow, two sets";

class IrrFixedDlgTest : public SessionTest {
protected:
    IrrDB* schedules() { return gDatabaseManager->getIrrDB(); }
    DailyIrrDB* daily() { return gDatabaseManager->getDailyIrrDB(); }
    // Null when the name is missing or the record is of another type. The database owns the
    // record, so it is looked up again after reload.
    IrrRecord* schedule(const std::string& name) { return dynamic_cast<IrrRecord*>(schedules()->findRecord(name)); }
    DailyIrrRecord* dailyRecord(const std::string& name) {
        return dynamic_cast<DailyIrrRecord*>(daily()->findRecord(name));
    }
    // The mode decides which database supplies the list of names, so the name must exist in that
    // same database: a schedule name with true, a daily name with false. The casts give both
    // branches of the choice one type.
    std::unique_ptr<CIrrFixedDlg> open(const std::string& name, bool scheduleMode = true) {
        Database* db = scheduleMode ? static_cast<Database*>(schedules()) : static_cast<Database*>(daily());
        return std::make_unique<CIrrFixedDlg>(name, namesOf(db), nullptr, scheduleMode);
    }
    static void type(CIrrFixedDlg& dlg, int row, int column, const QString& text) {
        dlg.grid()->item(row, column)->setText(text);
    }
    static QString cell(const CIrrFixedDlg& dlg, int row, int column) { return dlg.grid()->getItemText(row, column); }
    // Setting the index is only half of a user's choice. The handler that runs when the list
    // closes is called as well, and that is the step in which the editor changes its layout.
    static void choose(QComboBox* box, int index, CIrrFixedDlg& dlg) {
        box->setCurrentIndex(index);
        if (box == dlg.scheduleBox())
            dlg.OnCloseupSchedule();
        else
            dlg.OnCloseupSystem();
    }
    // The handler is called by hand after the box is flipped, in the same way as for the lists.
    // Calling this twice returns to the first unit system.
    static void clickUnits(CIrrFixedDlg& dlg) {
        dlg.unitsBox()->setChecked(!dlg.unitsBox()->isChecked());
        dlg.OnEnglishUnits();
    }
    void saveAs(CIrrFixedDlg& dlg, const std::string& name) { saveAsNamed([&] { dlg.OnSaveAs(); }, name); }
    // Save answered Yes; the question asked is returned.
    std::string save(CIrrFixedDlg& dlg) {
        // Cleared first, so that the last entry afterwards comes from this Save. The answer has to
        // be queued before OnOK, which asks its question while it runs. An empty result means that
        // nothing was recorded.
        rec_.clear();
        rec_.answerYesNo(true);
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        return rec_.entries().empty() ? std::string() : rec_.entries().back().text;
    }
};

// Walks one dialog through units, schedule and system without saving. The order matters: values
// typed early are looked for again after each switch, which shows that a layout's rows are kept
// while another is displayed.
TEST_F(IrrFixedDlgTest, ADepletionRecordShowsItsCyclesAndSwitchesUnitsAndLayouts) {
    auto dlg = open(kSprinklerDepletion);
    EXPECT_EQ(dlg->windowTitle(), "Irrigation database");
    EXPECT_FALSE(dlg->buttons().save->isEnabled());
    EXPECT_FALSE(dlg->unitsBox()->isChecked());
    EXPECT_EQ(dlg->scheduleBox()->currentText(), "Depletion level");
    EXPECT_EQ(dlg->systemBox()->currentText(), "Stationary");
    EXPECT_EQ(cell(*dlg, 0, 3), "Rate (mm/hr)");
    EXPECT_EQ(cell(*dlg, 1, 1), "6/1");
    EXPECT_EQ(cell(*dlg, 2, 2), "8/31");
    // The rate is stored in metres per second: 0.00000176 times 3600 times 1000 is 6.336 mm/hr.
    EXPECT_EQ(cell(*dlg, 1, 3).toStdString(), g4Text(0.00000176 * 3600 * 1000));
    // The record has two cycles, so the third row is blank. It is also what separates row 4 below
    // from the rows that are converted.
    EXPECT_EQ(cell(*dlg, 3, 1), "");
    EXPECT_EQ(dlg->minDepthEdit()->text(), "12.7");
    EXPECT_EQ(dlg->maxDepthEdit()->text(), "38.1");

    // 25.4 mm/hr is 1 in/hr and 100 mm are 3.94 in; a row after an incomplete one keeps its texts.
    type(*dlg, 1, 3, "25.4");
    dlg->minDepthEdit()->setText("100");
    type(*dlg, 4, 3, "50.8");
    clickUnits(*dlg);
    EXPECT_EQ(dlg->minDepthLabel()->text(), "Minimum Depth (in)");
    EXPECT_EQ(cell(*dlg, 0, 3), "Rate (in/hr)");
    EXPECT_EQ(cell(*dlg, 1, 3), "1");
    EXPECT_EQ(dlg->minDepthEdit()->text(), "3.94");
    // A converted row would read 2 here, as 50.8 mm/hr is 2 in/hr.
    EXPECT_EQ(cell(*dlg, 4, 3), "50.8");
    clickUnits(*dlg);
    EXPECT_EQ(cell(*dlg, 1, 3), "25.4");
    // 3.94 in is 100.076 mm, yet the box must show 100 again, so switching units there and back
    // does not alter what the user typed.
    EXPECT_EQ(dlg->minDepthEdit()->text(), "100");

    // Fixed date and back: each layout keeps its own rows.
    choose(dlg->scheduleBox(), 1, *dlg);
    // The dialog has not been shown, so isVisible would be false for every widget. isVisibleTo
    // tells whether the box would appear together with the dialog.
    EXPECT_FALSE(dlg->minDepthEdit()->isVisibleTo(dlg.get()));
    // One heading row and 365 rows for dates.
    EXPECT_EQ(dlg->grid()->rowCount(), 366);
    EXPECT_EQ(cell(*dlg, 0, 1), "Date (mon/day)");
    EXPECT_EQ(cell(*dlg, 0, 3), "Depth (m)");
    EXPECT_EQ(cell(*dlg, 1, 1), "");
    // The empty first string makes the list index equal to the column number, as the data columns
    // start at 1.
    for (int c = 1; c <= 4; ++c) type(*dlg, 1, c, QStringList{"", "7/4", "25.4", "0.0254", "10"}[c]);
    choose(dlg->scheduleBox(), 0, *dlg);
    EXPECT_TRUE(dlg->maxDepthEdit()->isVisibleTo(dlg.get()));
    EXPECT_EQ(cell(*dlg, 1, 3), "25.4");
    // Row 2 was not edited, so it returns with the second cycle's own start date.
    EXPECT_EQ(cell(*dlg, 2, 1), "7/16");
    EXPECT_EQ(dlg->minDepthEdit()->text(), "100");
    EXPECT_EQ(dlg->maxDepthEdit()->text(), "38.1");
    choose(dlg->scheduleBox(), 1, *dlg);
    EXPECT_EQ(cell(*dlg, 1, 1), "7/4");
    EXPECT_EQ(cell(*dlg, 1, 3), "0.0254");
    // Furrow depletion: no maximum depth, a duration column.
    choose(dlg->scheduleBox(), 0, *dlg);
    choose(dlg->systemBox(), 1, *dlg);
    EXPECT_FALSE(dlg->maxDepthEdit()->isVisibleTo(dlg.get()));
    EXPECT_EQ(cell(*dlg, 0, 6), "Duration (h:m)");
    EXPECT_EQ(cell(*dlg, 0, 3), "Rate (cm3/hr)");
    grab(*dlg, "CIrrFixedDlg");
    dlg->buttons().help->click();
    EXPECT_EQ(services_.helpTopics, std::vector<int>{0x20000 + 154});
}

// A copy of a shipped record with one value edited and the row count kept:
// Save asks and stores it, and a second copy in English units stores the same.
TEST_F(IrrFixedDlgTest, ACellEditAloneIsStoredBySave) {
    const IrrRecord& shipped = *schedule(kSprinklerDepletion);
    // This and the next values are copied out of the record, so they still hold what was shipped
    // after the edits and the reload.
    const float minDepth = shipped.minDepth;
    const auto ratios = shipped.depthRatio;
    const int start = shipped.rowDay[1], end = shipped.rowEndDay[1];
    const std::string description = *shipped.getCommentPtr(0);
    {
        auto dlg = open(kSprinklerDepletion);
        saveAs(*dlg, "My sprinkler");
        EXPECT_TRUE(dlg->buttons().save->isEnabled());
        EXPECT_EQ(dlg->recordName(), "My sprinkler");
        EXPECT_EQ(dlg->header()->currentName(), "My sprinkler");
        // Once copied, the record counts as unchanged; the next edit alone must turn the flag on.
        EXPECT_FALSE(dlg->isChanged());
        type(*dlg, 1, 4, "0.45");
        EXPECT_TRUE(dlg->isChanged());
        EXPECT_EQ(save(*dlg), "Update irrigation schedule parameters?");
        EXPECT_EQ(rec_.entries().back().caption, "My sprinkler");
    }
    {
        auto dlg = open("My sprinkler");
        clickUnits(*dlg);
        // From here the values are in inches: a rate of 0.5 in/hr for the second cycle and a
        // maximum depth of 2 in, which is 0.0508 m.
        type(*dlg, 2, 3, "0.5");
        dlg->maxDepthEdit()->setText("2");
        save(*dlg);
    }
    reload();
    const IrrRecord* saved = schedule("My sprinkler");
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->isLocked());
    EXPECT_EQ(saved->irrRowCount, 2);
    EXPECT_FLOAT_EQ(saved->depthRatio[0], 0.45f);
    EXPECT_FLOAT_EQ(saved->depthRatio[1], ratios[1]);
    // 0.5 in/hr divided by 3600, 12 and 3.2808 is about 3.528e-6 m/s. The tolerance is half a unit
    // of the eighth decimal.
    EXPECT_NEAR(saved->sprinklerRate[1], 0.5 / 3600 / 12 / 3.2808, 5e-9);  // the file keeps 8 decimals
    EXPECT_NEAR(saved->maxDepth, 0.0508, 1e-6);
    // The minimum depth was not edited but was shown in inches while saving, so a small conversion
    // error is allowed.
    EXPECT_NEAR(saved->minDepth, minDepth, 1e-4);
    EXPECT_EQ(saved->rowDay[1], start);
    EXPECT_EQ(saved->rowEndDay[1], end);
    ASSERT_NE(saved->getCommentPtr(0), nullptr);
    EXPECT_EQ(*saved->getCommentPtr(0), description);
    // The shipped record is as it was.
    EXPECT_FLOAT_EQ(schedule(kSprinklerDepletion)->depthRatio[0], ratios[0]);
}

// The same steps run on both databases. An edit of a shipped record lives in the dialog only: No
// keeps the record and the edit on screen, Yes drops the edit and moves on, and the database
// record stays unmodified either way.
TEST_F(IrrFixedDlgTest, ShippedRecordsAreLeftOnlyThroughTheDiscardQuestion) {
    for (bool scheduleMode : {true, false}) {
        SCOPED_TRACE(scheduleMode);
        Database* db = scheduleMode ? static_cast<Database*>(schedules()) : static_cast<Database*>(daily());
        const auto names = namesOf(db);
        const std::string first = scheduleMode ? kSprinklerDepletion : kDailyFurrow;
        // Takes a name from one end of the list that is not the first record's. The database needs
        // at least two records for this.
        const std::string other = names.front() == first ? names.back() : names.front();
        auto dlg = open(first, scheduleMode);
        EXPECT_FALSE(dlg->buttons().save->isEnabled());
        type(*dlg, 1, scheduleMode ? 4 : 1, "0.3");
        rec_.clear();
        chooseName(*dlg->header(), other);
        rec_.answerYesNo(false);
        dlg->OnCloseupName();
        ASSERT_EQ(rec_.entries().size(), 1u);
        EXPECT_EQ(rec_.entries()[0].caption, kReadOnlyCaption);
        EXPECT_EQ(rec_.entries()[0].text, kDiscardQuestion);
        EXPECT_EQ(dlg->recordName(), first);
        EXPECT_EQ(dlg->header()->currentName(), first);
        EXPECT_EQ(cell(*dlg, 1, scheduleMode ? 4 : 1), "0.3");
        chooseName(*dlg->header(), other);
        rec_.answerYesNo(true);
        dlg->OnCloseupName();
        EXPECT_EQ(dlg->recordName(), other);
        EXPECT_FALSE(db->findRecord(first)->isModified());
        // Unedited, another record is left without a question.
        rec_.clear();
        chooseName(*dlg->header(), first);
        dlg->OnCloseupName();
        EXPECT_TRUE(rec_.entries().empty());
        // Coming back fills the grid from the database again, so the discarded 0.3 is gone.
        EXPECT_NE(cell(*dlg, 1, scheduleMode ? 4 : 1), "0.3");
    }
    reload();
    EXPECT_FLOAT_EQ(schedule(kSprinklerDepletion)->depthRatio[0], 0.5f);
}

// Save As refuses a name of its own database only.
TEST_F(IrrFixedDlgTest, SaveAsRefusesANameOfTheDatabaseOfItsMode) {
    const std::string scheduleName = namesOf(schedules()).front();
    const std::string dailyName = namesOf(daily()).front();
    for (bool scheduleMode : {true, false}) {
        SCOPED_TRACE(scheduleMode);
        auto dlg = open(scheduleMode ? kSprinklerDepletion : kDailyFurrow, scheduleMode);
        rec_.clear();
        saveAs(*dlg, scheduleMode ? scheduleName : dailyName);
        EXPECT_TRUE(rec_.hasError(kNotSavedCaption, "An irrigation record with this name already exists"));
        // Save stays disabled because the editor is still on the shipped record. After the
        // accepted name below it is enabled, as the editor then holds the copy.
        EXPECT_FALSE(dlg->buttons().save->isEnabled());
        rec_.clear();
        // The same kind of clash across databases is allowed: a schedule may carry the name of a
        // daily record and the other way round.
        saveAs(*dlg, scheduleMode ? dailyName : scheduleName);
        EXPECT_TRUE(rec_.entries().empty());
        EXPECT_TRUE(dlg->buttons().save->isEnabled());
    }
    reload();
    EXPECT_NE(schedule(dailyName), nullptr);
    EXPECT_NE(dailyRecord(scheduleName), nullptr);
}

// Fixed-date furrow rows 5/1, 5/1, 6/1, 5/1 are three dates; times are hours:minutes.
TEST_F(IrrFixedDlgTest, FixedDateFurrowRowsAreGroupedIntoDates) {
    // Only neighbouring rows with the same date form a group. The first two 5/1 rows become one
    // date with two events, 6/1 the second date, and the last 5/1 a third date of its own because
    // 6/1 stands between.
    auto dlg = open(kFurrowDates);
    EXPECT_EQ(cell(*dlg, 0, 2), "Rate (cm3/hr)");
    EXPECT_EQ(cell(*dlg, 2, 1), "6/24");
    EXPECT_EQ(cell(*dlg, 2, 3), "12:00");
    EXPECT_EQ(cell(*dlg, 3, 1), "7/24");
    saveAs(*dlg, "Sets");
    const QStringList rows[] = {{"5/1", "100", "2:30", "4:00"},
                                {"5/1", "200", "4:00", "6:00"},
                                {"6/1", "300", "1:00", "2:00"},
                                {"5/1", "400", "3:00", "5:00"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) type(*dlg, r + 1, c + 1, rows[r][c]);
    type(*dlg, 6, 1, "9/1");  // after an empty row: dropped
    EXPECT_EQ(save(*dlg), "Update irrigation schedule parameters?");
    reload();
    const IrrRecord* saved = schedule("Sets");
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->irrRowCount, 3);
    EXPECT_EQ(saved->dateEventCount[0], 2);
    EXPECT_EQ(saved->dateEventCount[1], 1);
    EXPECT_EQ(saved->dateEventCount[2], 1);
    // Days count from 1 January in a year of 365 days: 5/1 is 120 + 1 = 121 and 6/1 is 151 + 1 =
    // 152.
    EXPECT_EQ(saved->rowDay[0], 121);
    EXPECT_EQ(saved->rowDay[1], 152);
    EXPECT_EQ(saved->rowDay[2], 121);
    // 2:30 is 2.5 times 3600, or 9000 seconds after midnight.
    EXPECT_EQ(saved->dateEvents[0][0].begin, 9000);
    // The third date holds the fourth row. Its 400 cm3/hr is divided by 3600 for seconds and by
    // 1000000 for cubic metres.
    EXPECT_NEAR(saved->dateEvents[2][0].rate, 400 / 3600.0 / 1000000, 1e-12);
}

// A record shown in another layout asks the scheduling question and is stored in it.
TEST_F(IrrFixedDlgTest, AChangedLayoutIsStoredAfterTheSchedulingQuestion) {
    // The copy starts as a depletion schedule and is switched to fixed dates before Save. The
    // question then names scheduling and type instead of parameters, and the stored record has
    // only the one dated row, not the two cycles it was copied with.
    auto dlg = open(kSprinklerDepletion);
    saveAs(*dlg, "Dated");
    choose(dlg->scheduleBox(), 1, *dlg);
    for (int c = 1; c <= 4; ++c) type(*dlg, 1, c, QStringList{"", "7/4", "3.6", "0.02", "9"}[c]);
    EXPECT_EQ(save(*dlg), "Change scheduling and type for this record?");
    reload();
    const IrrRecord* saved = schedule("Dated");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->irrSchedule, 2);
    EXPECT_EQ(saved->irrRowCount, 1);
    // 7/4 is day 181 + 4 = 185, and the 3.6 mm/hr checked next is 0.0036 m in 3600 s, or 1e-6 m/s.
    EXPECT_EQ(saved->rowDay[0], 185);
    EXPECT_NEAR(saved->sprinklerRate[0], 1e-6, 1e-12);
    EXPECT_FLOAT_EQ(saved->fixedDepth[0], 0.02f);
}

// Daily events have no date, so the columns are rate, start and end, one to the left of their
// places in the fixed-date layout. The schedule list and depth limits are hidden. A furrow record
// and a stationary one are both edited, since their grids differ.
TEST_F(IrrFixedDlgTest, TheDailyModeEditsDailyIrrigationEvents) {
    auto dlg = open(kDailyFurrow, false);
    EXPECT_EQ(dlg->windowTitle(), "Daily Irrigation Database");
    EXPECT_FALSE(dlg->scheduleBox()->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->minDepthEdit()->isVisibleTo(dlg.get()));
    // One heading row and 20 rows for events.
    EXPECT_EQ(dlg->grid()->rowCount(), 21);
    EXPECT_EQ(cell(*dlg, 0, 1), "Rate (cm3/hr)");
    EXPECT_EQ(cell(*dlg, 1, 2), "06:00");
    EXPECT_EQ(cell(*dlg, 2, 3), "16:00");
    saveAs(*dlg, "Three sets");
    clickUnits(*dlg);
    EXPECT_EQ(cell(*dlg, 0, 1), "Rate (in3/hr)");
    // The stored 0.0006 m3/s times 3600 is 2.16 m3/hr, and at 61000 cubic inches to the cubic
    // metre that is 131760 in3/hr.
    EXPECT_EQ(cell(*dlg, 1, 1).toStdString(), g4Text(0.0006 * 3600 * 61000));
    // Fills the first free row, so the record grows from two events to three. Its start equals the
    // end of the second event, 16:00.
    for (int c = 1; c <= 3; ++c) type(*dlg, 3, c, QStringList{"", "61000", "16:00", "18:30"}[c]);
    EXPECT_EQ(save(*dlg), "Update irrigation parameters?");
    grab(*dlg, "CIrrFixedDlg_daily");
    {
        // Stationary: one row of rate, depth and nozzle energy.
        auto sprinkler = open("Sprinkler, 25 mm", false);
        EXPECT_EQ(sprinkler->grid()->rowCount(), 2);
        EXPECT_EQ(cell(*sprinkler, 0, 2), "Depth (m)");
        EXPECT_EQ(cell(*sprinkler, 1, 2), "0.0254");
        saveAsNamed([&] { sprinkler->OnSaveAs(); }, "Wetter");
        type(*sprinkler, 1, 2, "0.03");
        save(*sprinkler);
    }
    reload();
    const DailyIrrRecord* saved = dailyRecord("Three sets");
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->dailyEventCount, 3);
    // 61000 in3/hr is 1 m3/hr, stored as 1/3600 m3/s.
    EXPECT_NEAR(saved->dailyEvents[2].rate, 1 / 3600.0, 5e-9);
    EXPECT_EQ(saved->dailyEvents[2].end, 18 * 3600 + 30 * 60);
    // The first event was not edited: its 06:00 is still 6 times 3600 = 21600 seconds.
    EXPECT_EQ(saved->dailyEvents[0].begin, 21600);
    EXPECT_FLOAT_EQ(dailyRecord("Wetter")->dailyDepth, 0.03f);
}

}  // namespace
