/*
 * Checks the length dialog's limits, messages, unit switch and keyboard use. The constructor
 * argument picks the starting unit, 1 for feet and 0 for metres. setLength() takes the length in
 * that unit but the limit in metres, and getLength() returns metres. Refusals go to the recording
 * reporter while the dialog stays open.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "desktop/common/CSectLenDlg.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

class CSectLenDlgTest : public desktop_testing::QtTest {
protected:
    trov::RecordingReporter rec;
};

TEST_F(CSectLenDlgTest, FeetAreAcceptedUpToTheLimitAndReturnedInMetres) {
    struct Case {
        const char* typed;
        const char* caption;  // nothing when accepted
        const char* text;
    };
    // The edit itself refuses a negative length; 0 and the limit have their own texts.
    for (const Case& c : {Case{"328.08", nullptr, nullptr},
                          Case{"330", "Soil section", "The length is limited to 328.08 ft (100.00 m)"},
                          Case{"0", "Soil section", "The length must be greater than 0."},
                          Case{"-5", "Change Section Length", "Length: Please enter a number between 0 and 10000."}}) {
        SCOPED_TRACE(c.typed);
        rec.clear();
        CSectLenDlg dlg(1);
        dlg.setLength(50.0f, 100.0f, "Soil section");
        dlg.show();
        EXPECT_EQ(dlg.unitList()->currentText(), "Feet");
        dlg.lengthEdit()->setText(c.typed);
        dlg.accept();
        // A case without a caption is one that must be accepted, so the null pointer doubles as
        // the expected result.
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.caption == nullptr);
        if (!c.caption) {
            EXPECT_NEAR(dlg.getLength(), 99.9988f, 1e-3f);
            EXPECT_TRUE(rec.empty());
        } else {
            ASSERT_EQ(rec.entries().size(), 1u);
            EXPECT_EQ(rec.entries()[0].caption, c.caption);
            EXPECT_EQ(rec.entries()[0].text, c.text);
            // A refusal leaves the typed text in place for the user to correct.
            EXPECT_EQ(dlg.lengthEdit()->text(), c.typed);
        }
    }
}

// A width box is given no caption of its own: its refusals are captioned as the dialog.
TEST_F(CSectLenDlgTest, AWidthWithoutACaptionIsRefusedUnderTheDialogsTitle) {
    for (const char* typed : {"0", "150"}) {
        SCOPED_TRACE(typed);
        rec.clear();
        CSectLenDlg dlg(0);
        dlg.setTitle("Change Channel Width");
        // The quantity supplies the noun in the refusals, "The width" instead of "The length".
        dlg.setQuantity("Width");
        dlg.setLength(2.0f, 100.0f, "");
        dlg.show();
        dlg.lengthEdit()->setText(typed);
        dlg.accept();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.entries()[0].caption, "Change Channel Width");
        EXPECT_EQ(rec.entries()[0].text, std::string(typed) == "0" ? "The width must be greater than 0."
                                                                   : "The width is limited to 100.00 m (328.08 ft)");
    }
}

TEST_F(CSectLenDlgTest, MetresMessageAndTitle) {
    CSectLenDlg dlg(0);
    // A starting length above the limit is neither cut down nor refused here: 20 is shown as
    // given, and accept() is what reports the 10 m limit.
    dlg.setLength(20.0f, 10.0f, "Management section");
    dlg.setTitle("Change Channel Width");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Change Channel Width");
    EXPECT_EQ(dlg.unitList()->currentText(), "Meters");
    EXPECT_EQ(dlg.lengthEdit()->text(), "20");
    dlg.accept();
    EXPECT_TRUE(rec.entries().size() == 1 && rec.entries()[0].text == "The length is limited to 10.00 m (32.81 ft)");

    CSectLenDlg plain(0);
    plain.show();
    EXPECT_EQ(plain.windowTitle(), "Change Section Length");
}

TEST_F(CSectLenDlgTest, SwitchingTheUnitConvertsTheLengthShown) {
    CSectLenDlg dlg(1);
    dlg.setLength(100.0f, 10000.0f, "Section");
    dlg.show();
    // Entry 1 of the list is metres, although constructor argument 1 means feet. The 100 ft shown
    // therefore become 100 × 0.3048 = 30.48.
    dlg.unitList()->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only when the user picks an
    // entry, so the test emits it by hand.
    emit dlg.unitList()->activated(1);
    EXPECT_EQ(dlg.lengthEdit()->text(), "30.48");
    // Converting a second time would turn 30.48 into about 9.29.
    emit dlg.unitList()->activated(1);  // closing again changes nothing
    EXPECT_EQ(dlg.lengthEdit()->text(), "30.48");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(dlg.getLength(), 30.48f);
}

// Opened, the length has the focus with its text selected: digits typed
// replace it and Return accepts them, or tells the limit and stays open.
TEST_F(CSectLenDlgTest, TypedDigitsReplaceTheLengthAndReturnTakesThem) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"25", true}, Case{"400", false}}) {
        SCOPED_TRACE(c.typed);
        rec.clear();
        CSectLenDlg dlg(1);
        dlg.setLength(50.0f, 100.0f, "Soil section");
        // A failed ASSERT inside the lambda leaves only the lambda, so this flag tells the test
        // body whether the keys were really sent.
        bool typed = false;
        // exec() blocks until the dialog closes, so the typing is queued beforehand and runs once
        // its event loop has started.
        QTimer::singleShot(0, &dlg, [&] {
            QWidget* focus = dlg.focusWidget();
            ASSERT_EQ(focus, dlg.lengthEdit());
            qt_testing::keyClicks(focus, c.typed);
            qt_testing::keyClick(focus, Qt::Key_Return);
            typed = true;
            // After the refused 400 the dialog is still open, and exec() would not return without
            // this reject().
            if (dlg.isVisible()) dlg.reject();
        });
        const int result = dlg.exec();
        ASSERT_TRUE(typed);
        EXPECT_EQ(dlg.lengthEdit()->text(), c.typed);
        EXPECT_EQ(result == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            // 25 ft × 0.3048 = 7.62 m, which also shows that the digits replaced the 50 instead of
            // being added to it.
            EXPECT_NEAR(dlg.getLength(), 7.62f, 1e-3f);
            EXPECT_TRUE(rec.empty());
        } else {
            ASSERT_EQ(rec.entries().size(), 1u);
            EXPECT_EQ(rec.entries()[0].text, "The length is limited to 328.08 ft (100.00 m)");
        }
    }
}

}  // namespace
