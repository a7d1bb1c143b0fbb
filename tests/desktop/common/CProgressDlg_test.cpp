// The progress window keeps its Cancel button reachable: over a plain window it
// disables the owner; under a modal dialog it becomes modal itself.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include "desktop/common/CProgressDlg.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using ProgressDlgTest = desktop_testing::QtTest;

TEST_F(ProgressDlgTest, DisablesItsOwnerWindowWhileItRuns) {
    QMainWindow frame;
    frame.show();
    CProgressDlg progress(CProgressDlg::Hillslope);
    ASSERT_TRUE(progress.Create(&frame));
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_FALSE(progress.isModal());
    progress.DestroyWindow();
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(ProgressDlgTest, UnderAModalDialogItIsModalItselfAndDisablesNothing) {
    QMainWindow frame;
    frame.show();
    QDialog dialog(&frame);
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    CProgressDlg progress(CProgressDlg::Hillslope);
    ASSERT_TRUE(progress.Create(&dialog));
    EXPECT_EQ(QApplication::activeModalWidget(), &progress);  // its Cancel takes clicks
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_TRUE(dialog.isEnabled());
    progress.DestroyWindow();
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);

    // Over a plain window again, the same object is not modal.
    dialog.hide();
    ASSERT_TRUE(progress.Create(&frame));
    EXPECT_FALSE(progress.isModal());
    progress.DestroyWindow();
}

// Enter must not press Cancel (which asks to stop the run); Escape and the
// close box do, and the window stays up either way.
TEST_F(ProgressDlgTest, EnterDoesNothingWhileEscapeAndTheCloseBoxAskToStop) {
    QMainWindow frame;
    frame.show();
    for (const int mode : {CProgressDlg::Hillslope, CProgressDlg::Pluvex, CProgressDlg::Caller}) {
        CProgressDlg progress(mode, "Generating Data Files ...");
        ASSERT_TRUE(progress.Create(&frame));
        progress.cancelButton()->setFocus();
        for (QWidget* target : {static_cast<QWidget*>(progress.cancelButton()), static_cast<QWidget*>(&progress)})
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                qt_testing::keyClick(target, key);
                EXPECT_FALSE(progress.checkCancelButton()) << mode << " " << key;
            }
        EXPECT_TRUE(progress.isVisible());
        qt_testing::keyClick(&progress, Qt::Key_Escape);
        EXPECT_TRUE(progress.checkCancelButton());
        progress.close();
        EXPECT_TRUE(progress.checkCancelButton());
        EXPECT_TRUE(progress.isVisible());
        progress.DestroyWindow();
    }
}

}  // namespace
