/*
 * Drives the small value dialogs without an event loop: members are set, the dialog is shown, its
 * widgets are edited and accept() or reject() is called directly. The members are then read back
 * to see what was stored. Messages go to the fixture's recording reporter, so a refused value can
 * be checked by its text and caption.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

#include "desktop/common/CChgYear.h"
#include "desktop/common/CSaveImpoundDB.h"
#include "desktop/common/CShredDlg.h"
#include "desktop/common/CSoilChoiceDlg.h"
#include "desktop/common/CTransformDlg.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

class ValueDialogTest : public desktop_testing::QtTest {
protected:
    trov::RecordingReporter rec;
};

TEST_F(ValueDialogTest, NumberFieldsAreCheckedBeforeTheDialogCloses) {
    // One row describes one dialog. The edit and stored functions cast the base reference to the
    // concrete class without a check, so they must name the same class that make creates in that
    // row.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ValueDialog>()> make;
        std::function<QLineEdit*(ValueDialog&)> edit;
        const char* shownAtOpening;
        const char* bad;
        const char* message;
        const char* good;
        std::function<float(ValueDialog&)> stored;
        float want;
    };
    const Case cases[] = {
        {"shred", [] {
             auto d = std::make_unique<CShredDlg>();
             d->percent = 40.0f;
             return std::unique_ptr<ValueDialog>(std::move(d));
         },
         [](ValueDialog& d) { return static_cast<CShredDlg&>(d).percentEdit(); }, "40", "101",
         "Percent of Standing Residue Shredded or Cut: Please enter a number between 0 and 100.", "12.5",
         [](ValueDialog& d) { return static_cast<CShredDlg&>(d).percent; }, 12.5f},
        {"rotate", [] {
             // The field is expected to open at 45 although angle is 90 beforehand, so the shown
             // text does not come from the value set here. 360 is refused and 359 is the highest
             // value taken.
             auto d = std::make_unique<CTransformDlg>();
             d->angle = 90.0f;
             return std::unique_ptr<ValueDialog>(std::move(d));
         },
         [](ValueDialog& d) { return static_cast<CTransformDlg&>(d).degreesEdit(); }, "45", "360",
         "Degrees: Please enter a number between 0 and 359.", "359",
         [](ValueDialog& d) { return static_cast<CTransformDlg&>(d).angle; }, 359.0f},
        {"year", [] {
             // 2.5 lies near valid years but is no integer, so it brings the integer message
             // instead of a range message. Blanks around the 7 are accepted and the stored year is
             // 7.
             auto d = std::make_unique<CChgYear>();
             d->newYear = 3;
             d->currentYear = 1;
             return std::unique_ptr<ValueDialog>(std::move(d));
         },
         [](ValueDialog& d) { return static_cast<CChgYear&>(d).newYearEdit(); }, "3", "2.5",
         "New Starting Year: Please enter an integer.", " 7 ",
         [](ValueDialog& d) { return static_cast<float>(static_cast<CChgYear&>(d).newYear); }, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter is shared by the rows; without this the second row would find the first
        // row's error too and the count of one would fail.
        rec.clear();
        auto dlg = c.make();
        dlg->show();
        QLineEdit* edit = c.edit(*dlg);
        EXPECT_EQ(edit->text(), c.shownAtOpening);
        edit->setText(c.bad);
        dlg->accept();
        // Still being visible is the sign that accept() was refused. The same dialog is then
        // corrected and accepted, which shows that a refusal leaves it usable.
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].text, c.message);
        EXPECT_EQ(rec.errors()[0].caption, dlg->windowTitle().toStdString());
        edit->setText(c.good);
        dlg->accept();
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(c.stored(*dlg), c.want);
    }
}

TEST_F(ValueDialogTest, CurrentYearIsShownReadOnly) {
    CChgYear dlg;
    dlg.currentYear = 4;
    dlg.show();
    EXPECT_EQ(dlg.currentYearEdit()->text(), "4");
    EXPECT_TRUE(dlg.currentYearEdit()->isReadOnly());
}

TEST_F(ValueDialogTest, ImpoundRecordKeepsTextsAndStructureChoices) {
    CSaveImpoundDB dlg;
    dlg.name = "Pond";
    dlg.filterFence = 2;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Create a new impoundment database record");
    EXPECT_EQ(dlg.nameEdit()->text(), "Pond");
    EXPECT_EQ(dlg.structureList(3)->currentText(), "Straw bales or trash barrier");
    EXPECT_EQ(dlg.structureList(4)->itemText(1), "Emergency spillway or open channe");
    EXPECT_EQ(dlg.structureList(7), nullptr);
    dlg.structureList(0)->setCurrentIndex(3);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand. The member is expected to follow at once, before the dialog is accepted.
    emit dlg.structureList(0)->activated(3);
    EXPECT_EQ(dlg.dropSpillway, 3);
    dlg.commentsEdit()->setText("built 1998");
    dlg.descriptionEdit()->setText("farm pond");
    dlg.accept();
    EXPECT_EQ(dlg.comments, "built 1998");
    EXPECT_EQ(dlg.description, "farm pond");
    // Fields that were not touched must come through accept() with the values they had before
    // showing.
    EXPECT_EQ(dlg.name, "Pond");
    EXPECT_EQ(dlg.filterFence, 2);
}

// Three separate dialogs are used because each can be closed just once here. Without a click the
// choice is source 0, a checked button gives its own index, and cancelling gives -1 even though
// button 1 was checked.
TEST_F(ValueDialogTest, SoilChoiceIsTheCheckedSourceOrMinusOneOnCancel) {
    CSoilChoiceDlg untouched;
    untouched.accept();
    EXPECT_EQ(untouched.getChoice(), 0);

    CSoilChoiceDlg web;
    web.sourceButton(2)->setChecked(true);
    web.accept();
    EXPECT_EQ(web.getChoice(), 2);

    CSoilChoiceDlg cancelled;
    cancelled.sourceButton(1)->setChecked(true);
    cancelled.reject();
    EXPECT_EQ(cancelled.getChoice(), -1);
}

}  // namespace
