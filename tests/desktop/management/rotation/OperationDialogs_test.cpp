/*
 * Checks the small dialogs of the rotation editor and the calendar arithmetic under the date
 * picker. The dialog tests follow the caller's path: set the public fields or source, show the
 * dialog, change its widgets, call accept, then read the result and the fields back. Input out of
 * range must leave the result short of Accepted, and the same dialog can then be corrected and
 * accepted.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "desktop/management/rotation/CCalDlg4.h"
#include "desktop/management/rotation/COpChooser.h"
#include "desktop/management/rotation/MonthCalendar.h"
#include "desktop/management/rotation/OperationValueDialogs.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/management/ManagementTestSession.h"

namespace {

using management_testing::SessionTest;

TEST(MonthCalendar, FirstDaysFollowTheRotationYearsAndLeapYears) {
    // A year of 365 days is 52 weeks and one day, so January 1 moves on one column from year 1 to
    // year 2.
    EXPECT_EQ(MonthCalendar::firstColumn(1, 1), 2);
    EXPECT_EQ(MonthCalendar::firstColumn(1, 2), 3);
    EXPECT_EQ(MonthCalendar::monthLength(2, 4), 29);
    EXPECT_EQ(MonthCalendar::monthLength(2, 5), 28);
    // A month whose first day falls in column 7 starts on row 2, column 0,
    // with seven days of the month before on row 1.
    for (int m = 1; m <= 12; ++m)
        for (int y = 1; y <= 8; ++y) {
            // Only the first month found in column 7 is checked. The return ends the test there,
            // so reaching the line after the loops means the case was never exercised.
            if (MonthCalendar::firstColumn(m, y) != 7) continue;
            const auto page = MonthCalendar::page(m, y);
            EXPECT_TRUE(page[1][0].inMonth && page[1][0].day == 1);
            // January takes 31 for December directly, which avoids asking for month 0. The first
            // row then runs from 31 - 6 = 25 to 31.
            const int previous = m == 1 ? 31 : MonthCalendar::monthLength(m - 1, y);
            EXPECT_EQ(page[0][6].day, previous);
            EXPECT_EQ(page[0][0].day, previous - 6);
            return;
        }
    ADD_FAILURE() << "no month starts in column 7";
}

class OperationDialogsTest : public SessionTest {};

TEST_F(OperationDialogsTest, TheChooserOffersTheOperationTypesOrTheCallersListAndFindsByTheSearchOrder) {
    // The lower-case start of a name is enough to preselect "Plant - Perennial".
    COpChooser types("plant - p");
    types.show();
    for (int i = 0; i < types.list()->count(); ++i) EXPECT_NE(types.list()->itemText(i), "Initial Conditions");
    EXPECT_EQ(types.list()->currentText(), "Plant - Perennial");
    types.accept();
    EXPECT_EQ(types.getChoice(), "Plant - Perennial");
    EXPECT_EQ(types.windowTitle(), "Choose Operation");
    EXPECT_EQ(types.prompt()->text(), "Operation");

    const std::vector<std::string> crops{"Corn", "Corn, grain", "Soybean"};
    // The result is 1 although "Corn" stands at index 0: the longer "Corn, grain" wins, and empty
    // text lands there too. No match gives -1.
    EXPECT_EQ(COpChooser::findEntry(crops, "Corn"), 1);
    EXPECT_EQ(COpChooser::findEntry(crops, ""), 1);
    EXPECT_EQ(COpChooser::findEntry(crops, "Wheat"), -1);
    COpChooser list("wheat");
    // The list is passed by address, and crops is declared before the dialog, so it outlives it.
    list.setSource(false, &crops);
    list.setTexts("OPSBANK Operations", "OPSBANK Crops Database");
    list.show();
    EXPECT_EQ(list.windowTitle(), "OPSBANK Operations");
    EXPECT_EQ(list.prompt()->text(), "OPSBANK Crops Database");
    // Nothing matches "wheat", yet accept still closes the dialog. Accepted therefore does not
    // promise a choice, and a caller has to check for the empty string.
    list.accept();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.getChoice(), "");
    grab(types, "COpChooser");
}

TEST_F(OperationDialogsTest, AmountDialogsKeepTheirRangesFrom0To100) {
    CBurnDlg burn;
    burn.standingLost = 40;
    burn.show();
    EXPECT_EQ(burn.standingEdit()->text(), "40");
    burn.flatEdit()->setText("101");
    burn.accept();
    EXPECT_NE(burn.result(), QDialog::Accepted);
    EXPECT_FALSE(rec_.errors().empty());
    burn.flatEdit()->setText("25");
    burn.accept();
    EXPECT_EQ(burn.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(burn.flatLost, 25);

    CAnnualCutDlg cut;
    cut.setTitle("Cut Leave - Annual");
    cut.setNote("The cut crop stays on the field.");
    cut.cutPercent = 50;
    cut.show();
    EXPECT_EQ(cut.windowTitle(), "Cut Leave - Annual");
    EXPECT_EQ(cut.noteLabel()->text(), "The cut crop stays on the field.");
    cut.cutEdit()->setText("75");
    cut.accept();
    EXPECT_FLOAT_EQ(cut.cutPercent, 75);

    CGrazeOnDlg graze;
    graze.show();
    graze.removedEdit()->setText("-1");
    graze.accept();
    EXPECT_NE(graze.result(), QDialog::Accepted);
    grab(burn, "CBurnDlg");
    grab(cut, "CAnnualCutDlg");
}

TEST_F(OperationDialogsTest, TheDatePickerMovesBetweenMonthsAndNeverLeavesAnImpossibleDay) {
    CCalDlg4 cal;
    cal.month = 1;
    cal.day = 31;
    cal.year = 3;
    cal.show();
    // The 31st is marked on the page.
    const auto selected = cal.grid()->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->text(), "31");
    // Box indexes start at 0, so 1 is February. Year 3 is no leap year, so day 31 is cut to 28.
    cal.monthBox()->setCurrentIndex(1);
    cal.OnMonthChange();
    cal.accept();
    EXPECT_EQ(cal.result(), QDialog::Accepted);
    EXPECT_EQ(cal.month, 2);
    EXPECT_EQ(cal.day, 28);

    CCalDlg4 march;
    march.month = 3;
    march.day = 10;
    march.year = 1;
    march.show();
    // A grey day of February on row 1 shows February.
    int column = 0;
    while (march.grid()->getItemText(1, column).toInt() <= 7) ++column;
    // Days of March on row 1 are at most 7, so a larger number belongs to February. March 1 of
    // year 1 falls in column 5 (2 + 59 days = 61, remainder 5 by 7), so columns 0 to 4 hold
    // February 24 to 28.
    march.OnGridClick(1, column);
    EXPECT_EQ(march.monthBox()->currentText(), "Feb");
    march.yearEdit()->setText("500");
    march.accept();
    EXPECT_EQ(march.result(), QDialog::Accepted);
    EXPECT_EQ(march.year, 500);
    EXPECT_LE(march.day, 28);

    CCalDlg4 bad;
    bad.show();
    // Year 500 passed above and 1001 is refused, so the upper limit lies between them.
    bad.yearEdit()->setText("1001");
    bad.accept();
    EXPECT_NE(bad.result(), QDialog::Accepted);
    grab(cal, "CCalDlg4");
}

}  // namespace
