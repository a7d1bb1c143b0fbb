/*
 * Checks that the box of a CAskOptionDialog changes option flags in the configuration behind
 * gConfiguration, and that the Yes and No buttons set the dialog's result. The fixture installs a
 * fresh Configuration for each test, and the tests read the flags back from that object.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <memory>

#include "desktop/common/CAskOptionDialog.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using testing_support::TempDir;

class CAskOptionDialogTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        config_ = std::make_unique<Configuration>(dir.str());
        // The former pointer is kept so that TearDown can put it back before config_ is destroyed;
        // otherwise the global would be left dangling.
        previous_ = gConfiguration;
        gConfiguration = config_.get();
    }
    void TearDown() override { gConfiguration = previous_; }
    bool option(int code) const {
        // A code for which getOptionFlag writes nothing reads as false.
        bool v = false;
        config_->getOptionFlag(code, v);
        return v;
    }

    TempDir dir;
    std::unique_ptr<Configuration> config_;
    Configuration* previous_ = nullptr;
};

TEST_F(CAskOptionDialogTest, CheckedBoxAndNoStopTheQuestionAndKeepTheLength) {
    CAskOptionDialog dlg(0, "Keep the hillslope length?", "Don't ask again");
    EXPECT_EQ(dlg.checkBox()->text(), "Don't ask again");
    dlg.checkBox()->setChecked(true);
    EXPECT_TRUE(dlg.dontAsk());
    EXPECT_FALSE(option(0));
    dlg.noButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(option(1));
    EXPECT_TRUE(option(2));  // untouched
}

TEST_F(CAskOptionDialogTest, WarningCodeOnlyTurnsItsOwnOptionOffAndYesStillAnswers) {
    CAskOptionDialog dlg(2, "The shape changes.", "Don't warn again");
    dlg.checkBox()->setChecked(true);
    EXPECT_FALSE(option(2));
    EXPECT_TRUE(option(0));
    // The flag follows the box at once in both directions, before a button is pressed.
    dlg.checkBox()->setChecked(false);
    EXPECT_TRUE(option(2));
    dlg.yesButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(option(1));

    CAskOptionDialog other(7, "Other", "Box");
    // Ticking under code 7 must leave options 0 and 2 on.
    other.checkBox()->setChecked(true);
    EXPECT_TRUE(option(0));
    EXPECT_TRUE(option(2));
}

}  // namespace
