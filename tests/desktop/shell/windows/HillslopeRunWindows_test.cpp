// After a hillslope run, the window that ran is still the one in front, above
// the start's untouched default window, as the window manager shows it.

#include <QPushButton>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Configuration.h"
#include "engine/projects/hillslope/Project.h"
#include "support/WebStub.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

constexpr int kRunButton = 1007;

class HillslopeRunWindows : public ShellOnDisplay {
protected:
    // The project opened beside the default window, in front as it opens.
    QMdiSubWindow* openProject(const std::string& name) {
        app->OpenDocumentFile((install / "data" / "projects" / (name + ".prj")).string());
        QMdiSubWindow* window = area()->activeSubWindow();
        if (!window || area()->subWindowList().size() != 2) return nullptr;
        EXPECT_TRUE(settle([&] { return inFront(window); })) << inFront(window).message();
        return window;
    }
    static CHollinView* viewOf(QMdiSubWindow* window) { return qobject_cast<CHollinView*>(window->widget()); }
    // Run pressed with the mouse; every question is answered Yes.
    void pressRun(QMdiSubWindow* window, int questions) {
        for (int i = 0; i < questions; ++i) answer(QMessageBox::Yes);
        auto* run = viewOf(window)->findChild<QPushButton*>(res::controlName(kRunButton));
        ASSERT_TRUE(run);
        click(run);
        EXPECT_TRUE(modals.idle());
    }
    // The run's window is in front in the frame and the frame on the display.
    void expectInFrontAfterTheRun(QMdiSubWindow* window) {
        EXPECT_TRUE(viewOf(window)->resultsValid());
        EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == frame && inFront(window); }))
            << inFront(window).message();
        EXPECT_EQ(x11::activeWindow(), idOf(frame));
        const std::vector<x11::WindowId> stacking = ownStacking();
        ASSERT_FALSE(stacking.empty());
        EXPECT_EQ(stacking.back(), idOf(frame));
    }
};

}  // namespace

TEST_F(HillslopeRunWindows, APlainRunLeavesItsWindowInFront) {
    QMdiSubWindow* window = openProject("irrigated-corn");
    ASSERT_TRUE(window);
    pressRun(window, 1);  // to run the years the climate holds
    expectInFrontAfterTheRun(window);
}

TEST_F(HillslopeRunWindows, AnOpsbankRunLeavesItsWindowInFront) {
    testing_support::WebStub stub;
    testing_support::writeText(install / "trovdesk" / "urls.txt", stub.urlTable());
    gConfiguration->loadUrls(install.str(), "urls.txt");
    gConfiguration->setCalYears(2);
    QMdiSubWindow* window = openProject("opsbank/opsbank-corn-soybean");
    ASSERT_TRUE(window);
    viewOf(window)->getProject()->setSimulationYears(200);
    pressRun(window, 2);  // the climate's years, then the web service
    expectInFrontAfterTheRun(window);
}
