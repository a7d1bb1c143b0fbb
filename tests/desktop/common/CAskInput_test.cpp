/*
 * Drives a prefilled CAskInput through an empty and a filled entry, then checks that a missing
 * initial text gives a blank one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "desktop/common/CAskInput.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

TEST(CAskInputTest, OkNeedsAnEntryAndKeepsIt) {
    desktop_testing::ensureApplication();
    CAskInput dlg("Name of the station", std::string("Old Mill"));
    dlg.show();
    EXPECT_EQ(dlg.entry()->text(), "Old Mill");
    EXPECT_EQ(dlg.windowTitle(), "Station Name");
    EXPECT_EQ(dlg.focusWidget(), dlg.entry());
    dlg.entry()->clear();
    // Accepting an empty entry must leave the dialog open; only the accept() after new text sets
    // the result.
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    dlg.entry()->setText("New Mill");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.text(), "New Mill");

    CAskInput blank("Prompt", std::nullopt);
    EXPECT_TRUE(blank.entry()->text().isEmpty());
}

}  // namespace
