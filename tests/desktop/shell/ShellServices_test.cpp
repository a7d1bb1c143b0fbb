// The update check, the splash window and the hillslope-view lookup.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>

#include "desktop/shell/ShellServices.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CSplashWnd.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/UpdateCheck.h"

using namespace shell_fixture;

// The cases bracket the program's own date: 6-20-2012 is not newer, 6-21-2012 is. The year counts
// before month and day, so 12-31-2011 is older; a trailing newline is accepted, and text without a
// full date is no update.
TEST(UpdateCheck, OnlyALaterDateIsAnUpdate) {
    struct Case {
        const char* text;
        bool newer;
    };
    const Case cases[] = {{"7-1-2012", true},  {"6-21-2012\n", true}, {"1-1-2013", true}, {"6-20-2012", false},
                          {"1-1-2010", false}, {"12-31-2011", false}, {"no date", false}, {"6-20", false}};
    for (const Case& c : cases) EXPECT_EQ(isNewerRelease(c.text), c.newer) << c.text;
}

TEST(Splash, AKeyPressHidesItAndIsNotPassedOn) {
    qt_testing::application();
    QWidget parent;
    CSplashWnd::enable(true);
    CSplashWnd::showSplash(&parent);
    ASSERT_TRUE(CSplashWnd::current());
    // The second call must not stack another splash, since the single key press below has to leave
    // none.
    CSplashWnd::showSplash(&parent);  // one at a time
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(CSplashWnd::preTranslate(&key));
    EXPECT_FALSE(CSplashWnd::current());
    EXPECT_FALSE(CSplashWnd::preTranslate(&key));
    // While disabled, showSplash does nothing. The switch is static and outlasts the test, which
    // is why the test turns it on itself at the start.
    CSplashWnd::enable(false);
    CSplashWnd::showSplash(&parent);
    EXPECT_FALSE(CSplashWnd::current());
}

namespace {
class ServicesTest : public StartedShell {};
}  // namespace

TEST_F(ServicesTest, AShortcutKeyWhileTheSplashIsUpOnlyHidesIt) {
    ASSERT_TRUE(runs(start()));
    ASSERT_TRUE(CSplashWnd::current());
    QWindow* window = app->mainFrame()->windowHandle();
    ASSERT_TRUE(window);
    // Shortcuts serve the active window.
    QApplication::setActiveWindow(app->mainFrame());
    // Sends press and release through the window, so the key passes the application's filters and
    // shortcuts as a typed one would.
    const auto pressCtrlO = [window] {
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier);
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_O, Qt::ControlModifier);
    };
    pressCtrlO();
    EXPECT_FALSE(CSplashWnd::current());
    // No dialog was handled, so the key that hid the splash did not also reach File > Open.
    EXPECT_EQ(modals.handled(), 0);
    // Without the splash the same key is File > Open.
    modals.then(qt_testing::ModalDriver::reject);
    pressCtrlO();
    EXPECT_EQ(modals.handled(), 1);
}

TEST_F(ServicesTest, TheUpdateCheckSaysSoWhenItCannotAsk) {
    ASSERT_TRUE(runs(start()));
    runUpdateCheck();
    EXPECT_TRUE(hasInfo("TROV Update Check", "Could not check for updates."));
}

TEST_F(ServicesTest, WithoutAHillslopeWindowThereIsNoHillslopeView) {
    EXPECT_FALSE(getHillslopeView());
    ASSERT_TRUE(runs(start()));
    EXPECT_TRUE(getHillslopeView());
    app->mainFrame()->close();
    // Closed windows are deleted by deferred events, and no event loop runs here to deliver them.
    // They are sent by hand, so that the lookup is asked after the view is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(getHillslopeView());
}
