// The editing tools' shared context on a fake edit window and a real map
// state: the side panel follows the selection (with its profile when asked),
// a change marks the document, and a repaint asks for the whole map.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop/watershed/editing/EditContext.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/map/MapTestSupport.h"
#include "tests/desktop/watershed/TopicFakes.h"

namespace {

using watershed_topic_testing::FakeMapEditWindow;
using watershed_topic_testing::FakeSidePanel;

class EditContextTopic : public desktop_testing::QtTest {
protected:
    FakeMapEditWindow window;
    FakeSidePanel panel;
    EditContext context{window, window.state};
};

}  // namespace

TEST_F(EditContextTopic, TheSidePanelFollowsTheSelectionWithItsProfileWhenAsked) {
    window.panel = &panel;
    context.updateLayout(false);
    context.updateLayout(true);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"no details", "no details", "profile"}));
    // Without a side panel there is nothing to tell.
    window.panel = nullptr;
    context.updateLayout(true);
    EXPECT_EQ(panel.calls.size(), 3u);
}

TEST_F(EditContextTopic, AChangeMarksTheDocumentAndARepaintAsksForTheWholeMap) {
    auto* channel = window.state.put(std::make_unique<map_testing::FakeLink>('c', QPoint(5, 5)), false);
    EXPECT_TRUE(window.state.select(channel));
    EXPECT_EQ(context.selected(), channel);
    context.markChanged();
    context.repaint();
    EXPECT_EQ(window.changes, 1);
    EXPECT_EQ(window.redraws, (std::vector<MapWindow::RedrawHint>{MapWindow::RedrawAll}));
    EXPECT_EQ(window.repaints, 0);
}
