/*
 * Checks how a numbered help topic becomes a page on disk and a URL handed to the opener, and how
 * Windows dialog filters become Qt's. The help test lays out a help folder in a temporary
 * directory and swaps in an opener that records URLs instead of showing them. The filter test runs
 * a table of inputs against expected lists.
 */
#include "platform/qt/HelpTopics.h"

#include <gtest/gtest.h>

#include "platform/qt/DesktopOpener.h"
#include "platform/qt/FileDialogs.h"
#include "support/TestSupport.h"

using namespace trov::qt;
using testing_support::TempDir;
using testing_support::writeText;

TEST(HelpTopics, ATopicOpensItsPageOrElseTheIndex) {
    TempDir dir;
    const std::string program = (dir / "trovdesk").string();
    EXPECT_EQ(helpFolder(program), (dir / "trovdesk_help").string());
    EXPECT_FALSE(helpPageFor(131289, program));
    EXPECT_FALSE(openHelpTopic(131289, program));

    writeText(dir / "trovdesk_help" / "index.html", "<html></html>");
    writeText(dir / "trovdesk_help" / "131289.html", "<html></html>");
    std::vector<QUrl> opened;
    UrlOpener previous = setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    // The page 131289 is kDialogHelpBase + 217, so this call finds it; base + 100 has no page and
    // gets the index.
    EXPECT_TRUE(openHelpTopic(kDialogHelpBase + 217, program));
    EXPECT_TRUE(openHelpTopic(kDialogHelpBase + 100, program));
    EXPECT_TRUE(openHelpContents(program));
    // The recorder refers to a local vector, so the earlier opener goes back before the ASSERT can
    // leave the test.
    setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("trovdesk_help/131289.html"));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith("trovdesk_help/index.html"));
    EXPECT_TRUE(opened[2].toLocalFile().endsWith("trovdesk_help/index.html"));
}

TEST(FileDialogs, WindowsFiltersBecomeQtFilters) {
    struct Case {
        const char* windows;
        QStringList qt;
    };
    // A pattern already in the label is not added again, semicolons become spaces and *.* becomes
    // *; a label without a pattern, as Slope Files, gets it in parentheses.
    const Case cases[] = {
        {"TROV Project Files(*.prj)|*.prj||", {"TROV Project Files(*.prj)"}},
        {"TROV Watershed Files(*.prw;*.prd)|*.prw;*.prd||", {"TROV Watershed Files(*.prw *.prd)"}},
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", {"Text Files (*.txt)", "All Files (*)"}},
        {"Slope Files|*.slp||", {"Slope Files (*.slp)"}},
        {"", {}},
        {"Unpaired", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(qtFiltersFromWindows(QString::fromLatin1(c.windows)), c.qt) << c.windows;
}
