// The hillslope windows on a fake map window and fake document windows: a
// window that cannot be opened leaves the element with its own project, after
// the project was written to the file the window would read.

#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/map/MapTestSupport.h"
#include "tests/desktop/watershed/TopicFakes.h"

namespace {

using watershed_topic_testing::FakeDocumentWindows;
using watershed_topic_testing::FakeMapWindow;

class HillslopeWindowsTopic : public desktop_testing::QtTest {
protected:
    map_testing::MapWatershed w;
    FakeMapWindow window;
    FakeDocumentWindows documents;
    WatershedHillslopeWindows windows{window, documents};
};

}  // namespace

TEST_F(HillslopeWindowsTopic, AWindowThatCannotOpenLeavesTheElementItsOwnProject) {
    window.project = &w.net;
    WsHillslope& hillslope = w.hillslope("H1", 100, 100, 0, 50, 80);
    ASSERT_NE(hillslope.getProject(), nullptr);
    project* own = hillslope.getProject();
    const std::string path = windows.windowPath(hillslope);
    ASSERT_EQ(path.back(), '@');

    EXPECT_FALSE(windows.isOpen(hillslope));
    EXPECT_EQ(windows.open(hillslope), nullptr);
    ASSERT_EQ(documents.opened, std::vector<std::string>{path});
    EXPECT_TRUE(std::filesystem::exists(path.substr(0, path.size() - 1)));
    EXPECT_EQ(hillslope.getProject(), own);
    EXPECT_FALSE(hillslope.isProjectShared());
}
