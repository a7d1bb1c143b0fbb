// The side panel's Run: through the frame's Run entry when the window hands
// an enabled one, else straight to Run (Total Watershed), which without a
// project says so and leaves the window alone.

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "desktop/watershed/runs/WatershedRunCommands.h"
#include "desktop/watershed/runs/WatershedRunWindow.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/watershed/TopicFakes.h"

using watershed_topic_testing::FakeRunWindow;

TEST(WatershedRunCommands, ThePanelsRunTakesTheFramesEntryOnlyWhenItIsEnabled) {
    struct Case {
        const char* what;
        bool hasEntry;
        bool enabled;
        bool throughEntry;
    };
    desktop_testing::ensureApplication();  // a QAction needs the application, in a process of its own too
    for (const Case& c : {Case{"enabled entry", true, true, true}, Case{"disabled entry", true, false, false},
                          Case{"no entry (window not active)", false, false, false}}) {
        SCOPED_TRACE(c.what);
        trov::RecordingReporter reporter;
        FakeRunWindow window;
        int triggered = 0;
        if (c.hasEntry) {
            window.run = std::make_unique<QAction>();
            window.run->setEnabled(c.enabled);
            QObject::connect(window.run.get(), &QAction::triggered, [&] { ++triggered; });
        }
        WatershedRunFlags flags;
        WatershedRunCommands(nullptr, false, flags, window).runFromPanel();
        EXPECT_EQ(triggered, c.throughEntry ? 1 : 0);
        if (c.throughEntry) {
            EXPECT_TRUE(reporter.entries().empty());
        } else {
            ASSERT_EQ(reporter.entries().size(), 1u);
            EXPECT_EQ(reporter.entries()[0].caption, "No watershed project active");
        }
        EXPECT_EQ(window.calls, 0);
        EXPECT_FALSE(flags.hasResults);
        EXPECT_TRUE(flags.changedSinceRun);
    }
}
