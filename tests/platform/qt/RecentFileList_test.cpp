/*
 * Checks the recent file list end to end through its settings file, which is redirected into a
 * temporary folder. One list adds files, and two more lists of the same name load what was stored,
 * so no state passes between them except on disk.
 */
#include "platform/qt/RecentFileList.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"

using trov::qt::RecentFileList;

TEST(RecentFileList, NewestFirstWithoutRepeatsKeptToItsSizeAndStored) {
    qt_testing::application();
    testing_support::TempDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.str()));
    RecentFileList list(QStringLiteral("recent-test"), 4);
    list.load();
    EXPECT_TRUE(list.files().empty());
    // After the second "a.prj" the order is a, c, b; "d.prw" makes four, and "e.prs" pushes out
    // "b.prj".
    for (const char* p : {"a.prj", "b.prj", "c.prj", "a.prj", "d.prw", "e.prs"}) list.add(p);
    EXPECT_EQ(list.files(), (std::vector<std::string>{"e.prs", "d.prw", "a.prj", "c.prj"}));

    RecentFileList again(QStringLiteral("recent-test"), 4);
    again.load();
    EXPECT_EQ(again.files(), list.files());
    again.remove("a.prj");
    RecentFileList third(QStringLiteral("recent-test"), 4);
    third.load();
    EXPECT_EQ(third.files(), (std::vector<std::string>{"e.prs", "d.prw", "c.prj"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "Fernhall" / "recent-test.conf"));
}
