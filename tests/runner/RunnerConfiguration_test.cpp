// The runner's configuration beside the desktop's.

#include <gtest/gtest.h>

#include "engine/config/Configuration.h"
#include "runner/RunnerConfiguration.h"
#include "support/TestSupport.h"

// Reads one temporary folder as the runner's configuration, first empty and then with a
// trovdesk.cfg that names runner.pro, and last as the desktop's. The profile's 2024.5 reaches only
// the desktop.
TEST(RunnerConfiguration, TheManagementVersionIsAlways2017) {
    testing_support::TempDir work;
    {
        // Without trovdesk.cfg: the defaults.
        RunnerConfiguration c(work.str());
        EXPECT_EQ(c.getManagementVersion(), "2017.1");
        EXPECT_EQ(c.getModelText(), "98.4");
        EXPECT_EQ(c.soilVersion(), "97.5");
    }
    testing_support::writeText(work / "trovdesk/trovdesk.cfg", "profile = runner.pro\n");
    // Model and soil version differ from the defaults checked above, 98.4 and 97.5, so the
    // runner's 2017.1 cannot come from a profile left unread.
    testing_support::writeText(work / "trovdesk/runner.pro",
                               "model = 2017.1\nsoilVersion = 2006.2\nmanagement_version = 2024.5\n");
    RunnerConfiguration runner(work.str());
    EXPECT_EQ(runner.getManagementVersion(), "2017.1");
    EXPECT_EQ(runner.getModelText(), "2017.1");
    EXPECT_EQ(runner.soilVersion(), "2006.2");
    // The desktop takes the profile's management version.
    Configuration desktop(work.str());
    EXPECT_EQ(desktop.getManagementVersion(), "2024.5");
}
