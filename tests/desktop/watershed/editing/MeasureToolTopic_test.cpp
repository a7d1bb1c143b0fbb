// The measure tool on a fake edit window and a real map state: the frame's
// Measure entry the window hands follows the mode, whether the command or the
// measure's closing click ends it; without a frame the mode still changes.

#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MeasureTool.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/watershed/TopicFakes.h"

namespace {

using watershed_topic_testing::FakeMapEditWindow;

class MeasureToolTopic : public desktop_testing::QtTest {
protected:
    QAction& measureEntry() {
        auto& entry = window.entries[cmd::Measure];
        entry = std::make_unique<QAction>();
        entry->setCheckable(true);
        return *entry;
    }

    trov::RecordingReporter reporter;
    FakeMapEditWindow window;
    EditContext context{window, window.state};
    MeasureTool tool{context};
};

}  // namespace

TEST_F(MeasureToolTopic, TheFramesEntryFollowsTheModeTheCommandOrTheClosingClickSets) {
    QAction& entry = measureEntry();
    tool.toggle();
    EXPECT_TRUE(window.state.measuring().mode);
    EXPECT_TRUE(entry.isChecked());
    tool.toggle();
    EXPECT_FALSE(window.state.measuring().mode);
    EXPECT_FALSE(entry.isChecked());

    // A measure drawn and closed ends the mode with its box, and the entry with it.
    tool.toggle();
    ASSERT_TRUE(tool.press({10, 10}, true));
    EXPECT_TRUE(tool.drawing());
    tool.finish({60, 10});
    EXPECT_FALSE(window.state.measuring().mode);
    EXPECT_FALSE(entry.isChecked());
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Distance Measure");
}

TEST_F(MeasureToolTopic, WithoutTheFramesEntryTheModeStillChanges) {
    tool.toggle();
    EXPECT_TRUE(window.state.measuring().mode);
    EXPECT_TRUE(tool.waitsForPoint());
    tool.toggle();
    EXPECT_FALSE(window.state.measuring().mode);
    EXPECT_FALSE(tool.waitsForPoint());
}
