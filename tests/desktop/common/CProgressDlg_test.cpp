// The progress window keeps its Cancel button reachable: over a plain window it
// disables the owner; under a modal dialog it becomes modal itself.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "desktop/common/CProgressDlg.h"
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

}  // namespace
