/*
 * Checks the preference sheet as a whole, first opened through the main frame's command and then
 * shown directly by the shared fixture. The command test inspects the sheet from a handler queued
 * beforehand, and the others drive the help topics and the Apply button on a sheet built at its
 * first use.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

#include "desktop/common/CommandIds.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"
#include "tests/desktop/shell/PreferencesSupport.h"

using preferences_testing::PreferencesTest;

namespace {

class PreferencesCommand : public shell_fixture::StartedShell {};

}  // namespace

TEST_F(PreferencesCommand, ViewPreferencesOpensTheSheetOnItsViewPage) {
    ASSERT_TRUE(runs(start()));
    QString title;
    QStringList tabs;
    int current = -1;
    // The handler has to be in place before the action is triggered, and it ends by rejecting the
    // sheet so that the trigger can return.
    modals.then([&](QWidget* w) {
        auto* sheet = qobject_cast<COptionProp*>(w);
        ASSERT_NE(sheet, nullptr);
        title = sheet->windowTitle();
        for (int i = 0; i < sheet->tabs()->count(); ++i) tabs << sheet->tabs()->tabText(i);
        current = sheet->tabs()->currentIndex();
        sheet->reject();
    });
    app->mainFrame()->action(cmd::Preferences)->trigger();
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(title, "User Preferences: Default.pro");
    EXPECT_EQ(tabs, QStringList({"View", "Projects", "Graphics", "User Profiles", "WaterShed"}));
    EXPECT_EQ(current, 0);
}

TEST_F(PreferencesTest, HelpOpensTheTopicOfThePageOrOfTheSheet) {
    const int sheetTopic = res::dialogHelpTopic(210);
    sheet().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    for (const char* tab : {"View", "Graphics", "WaterShed"}) {
        showPage(tab);
        sheet().tabs()->currentWidget()->setFocus();
        qt_testing::keyClick(&sheet(), Qt::Key_F1);
    }
    // Of the three pages tried, only Graphics has a topic of its own, 211; F1 on View and
    // WaterShed falls back to the sheet's, as the Help button does.
    EXPECT_EQ(services.helpTopics, (std::vector<int>{sheetTopic, sheetTopic, res::dialogHelpTopic(211), sheetTopic}));
}

TEST_F(PreferencesTest, ApplyStoresAndWaitsForTheNextChange) {
    QPushButton* apply = sheet().applyButton();
    EXPECT_FALSE(apply->isEnabled());
    showPage("View");
    sheet().tabs()->currentWidget()->findChild<QCheckBox*>(res::controlName(1074))->click();
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_TRUE(gConfiguration->is3D());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(sheet().isVisible());
}
