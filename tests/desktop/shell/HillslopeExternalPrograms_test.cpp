// Tools > External Programs of a hillslope window after a run, with the shipped
// tools file, which lists watershed tools only: the submenu is greyed and says
// why, rather than offering an item that does nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"

using namespace shell_fixture;

namespace {

class HillslopeExternalPrograms : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ExternalTools::instance().reset();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    void TearDown() override {
        ExternalTools::instance().reset();
        StartedShell::TearDown();
    }
    // Opens Tools as the user does; its External Programs submenu.
    QMenu* externalPrograms() const {
        for (QAction* top : frame->menuBar()->actions()) {
            if (top->text() != "&Tools") continue;
            emit top->menu()->aboutToShow();
            for (QAction* a : top->menu()->actions())
                if (a->menu() && a->text() == "External Programs") return a->menu();
        }
        return nullptr;
    }
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(HillslopeExternalPrograms, WithNoHillslopeToolsTheSubmenuIsGreyedAfterARun) {
    ASSERT_TRUE(std::filesystem::exists(install / "tools" / "tools.txt"));
    QMdiSubWindow* window = frame->mdiArea()->activeSubWindow();
    auto* view = window ? qobject_cast<CHollinView*>(window->widget()) : nullptr;
    ASSERT_TRUE(view);
    rec.answerYesNo(true);  // to run the years the sample climate holds
    view->doRun();
    ASSERT_TRUE(ExternalTools::instance().menuBuilt());
    ASSERT_TRUE(ExternalTools::instance().list());
    EXPECT_EQ(ExternalTools::instance().list()->count(), 0);

    QMenu* submenu = externalPrograms();
    ASSERT_TRUE(submenu);
    EXPECT_FALSE(submenu->menuAction()->isEnabled());
    EXPECT_EQ(submenu->menuAction()->statusTip(), "tools.txt lists no external programs for hillslope windows");
}
