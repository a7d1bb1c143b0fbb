/*
 * Drives the winter process dialog through its controls and compares what it shows, asks and saves
 * with the frost.txt in the session's runs folder. The dialog reads that file while it is
 * constructed, so a test that needs one writes it first. Answers to the dialog's questions are
 * lined up on the recorder before accept or onReset is called, because the question comes up
 * inside those calls. The folders reach the dialog through the global gDirectories, which is set
 * anew for each test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <filesystem>

#include "desktop/common/CWinterProcDlg2.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

const char* const kQuestionCaption = "Winter Process Customization";
// The file as the dialog writes it: the redistribution switch with the top and bottom layer
// counts, then the snow, residue and soil numbers and the crop, pasture and forest limits, with
// six decimals.
const char* const kDefaultsText = "1 10 10\n1.000000 1.000000 1.000000 0.000010 0.000010 0.500000\n";

class CWinterProcDlg2Test : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        gDirectories.set(dir.str(), dir.str(), dir.str());
        // Saving does not create this folder; FailedWriteIsReported removes it to make the write
        // fail.
        fs::create_directories(dir / "runs");
    }
    fs::path frost() const { return dir / "runs" / "frost.txt"; }

    TempDir dir;
    // Not handed to the dialog, yet it catches the dialog's messages, including those from the
    // constructor.
    trov::RecordingReporter rec;
};

TEST_F(CWinterProcDlg2Test, WithoutAFileShowsTheDefaultsSilently) {
    CWinterProcDlg2 dlg;
    dlg.show();
    EXPECT_TRUE(rec.empty());
    EXPECT_TRUE(dlg.redistributionBox()->isChecked());
    EXPECT_EQ(dlg.topLayersList()->currentText(), "10");
    EXPECT_EQ(dlg.bottomLayersList()->currentText(), "10");
    for (QLineEdit* e : {dlg.snowEdit(), dlg.residueEdit(), dlg.soilEdit()}) EXPECT_EQ(e->text(), "1");
    EXPECT_EQ(dlg.cropEdit()->text(), "0.000010");
    EXPECT_EQ(dlg.pastureEdit()->text(), "0.000010");
    EXPECT_EQ(dlg.forestEdit()->text(), "0.500000");
}

TEST_F(CWinterProcDlg2Test, OlderFileSharesItsOneLimit) {
    // The second line has four numbers instead of six: its last, 0.0001, becomes the crop, pasture
    // and forest limit alike, shown as 0.000100.
    writeText(frost(), "0 3 3\n1.5 1 1 0.0001\n");
    CWinterProcDlg2 dlg;
    dlg.show();
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Older frost setting");
    EXPECT_FALSE(dlg.redistributionBox()->isChecked());
    EXPECT_EQ(dlg.topLayersList()->currentText(), "3");
    EXPECT_EQ(dlg.snowEdit()->text(), "1.5");
    EXPECT_EQ(dlg.pastureEdit()->text(), "0.000100");
    EXPECT_EQ(dlg.forestEdit()->text(), "0.000100");
}

TEST_F(CWinterProcDlg2Test, OkWithYesWritesTheControlsAndKeepsCountsInRange) {
    writeText(frost(), "1 12 0\n1 1 1 0.00001 0.00001 0.5\n");
    CWinterProcDlg2 dlg;
    dlg.show();
    // Counts outside the list show at its nearer end, so they are never saved as 0.
    EXPECT_EQ(dlg.topLayersList()->currentText(), "10");
    EXPECT_EQ(dlg.bottomLayersList()->currentText(), "1");
    // The list starts at 1, so index 4 is the count 5 that the file gets below.
    dlg.bottomLayersList()->setCurrentIndex(4);
    dlg.redistributionBox()->setChecked(false);
    dlg.soilEdit()->setText("2.5");
    dlg.forestEdit()->setText("0.25");
    rec.answerYesNo(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The top count is saved as the 10 shown, not the 12 that was read.
    EXPECT_EQ(readText(frost()), "0 10 5\n1.000000 1.000000 2.500000 0.000010 0.000010 0.250000\n");
    EXPECT_EQ(dlg.settings().bottomLayers, 5);
    ASSERT_FALSE(rec.entries().empty());
    EXPECT_EQ(rec.entries()[0].caption, kQuestionCaption);
}

TEST_F(CWinterProcDlg2Test, OkWithNoClosesWithoutTouchingTheFile) {
    writeText(frost(), "old");
    CWinterProcDlg2 dlg;
    // Checked before show, since the constructor has already tried to read "old" and failed on its
    // first line.
    EXPECT_TRUE(rec.hasError("Error reading winter customization file, will use default settings",
                             "Error in line 1 of frost.txt"));
    dlg.show();
    rec.answerYesNo(false);
    dlg.accept();
    // No declines only the writing; the dialog still closes as accepted.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(readText(frost()), "old");
}

TEST_F(CWinterProcDlg2Test, OutOfRangeValueKeepsTheDialogOpenAndTheFileAsItWas) {
    struct Case {
        // A pointer to the getter lets each row of the table name the edit it types into.
        QLineEdit* (CWinterProcDlg2::*edit)() const;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&CWinterProcDlg2::soilEdit, "20", "Please enter a number between 0.1 and 10."},
        {&CWinterProcDlg2::snowEdit, "heavy", "Please enter a number."},
        {&CWinterProcDlg2::pastureEdit, "2", "Please enter a number between 1e-08 and 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeText(frost(), kDefaultsText);
        CWinterProcDlg2 dlg;
        dlg.show();
        (dlg.*c.edit)()->setText(c.text);
        rec.clear();
        // With a Yes waiting, a value that slipped through would be written, and the file
        // comparison below would fail.
        rec.answerYesNo(true);
        dlg.accept();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_NE(rec.errors()[0].text.find(c.message), std::string::npos) << rec.errors()[0].text;
        EXPECT_EQ(readText(frost()), kDefaultsText);
    }
}

TEST_F(CWinterProcDlg2Test, FailedWriteIsReported) {
    fs::remove_all(dir / "runs");
    CWinterProcDlg2 dlg;
    dlg.show();
    rec.answerYesNo(true);
    dlg.accept();
    EXPECT_TRUE(rec.hasError("Could not open file for writing", frost().string()));
}

TEST_F(CWinterProcDlg2Test, ResetRestoresDefaultsAndRemovesTheFile) {
    writeText(frost(), "0 2 2\n1 1 1 0.1 0.1 0.1\n");
    CWinterProcDlg2 dlg;
    dlg.show();
    rec.answerYesNo(false);
    dlg.onReset();
    // After No both the file and the controls stay as they were; only the Yes further down changes
    // them.
    EXPECT_TRUE(fs::exists(frost()));
    EXPECT_EQ(dlg.topLayersList()->currentText(), "2");

    rec.answerYesNo(true);
    dlg.onReset();
    EXPECT_FALSE(fs::exists(frost()));
    EXPECT_EQ(dlg.topLayersList()->currentText(), "10");
    EXPECT_EQ(dlg.forestEdit()->text(), "0.500000");
    EXPECT_TRUE(dlg.isVisible());

    // Without a file the defaults already apply: nothing to complain about.
    rec.answerYesNo(true);
    dlg.onReset();
    EXPECT_TRUE(rec.errors().empty());
}

}  // namespace
