// A watershed hillslope is written to its file before its window opens on it:
// a write that fails is shown, opens no window on an older copy, and leaves
// the changes to be written by the next try. The close writes nothing.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/desktop/watershed/HillslopeWindowServices.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "support/SaveFault.h"

namespace {

using namespace watershed_window_testing;

class HillslopeWindowSave : public WatershedWindowTest {
protected:
    void TearDown() override {
        unsetenv("TROV_SAFE_WRITE_FAULT");
        WatershedWindowTest::TearDown();
    }
    HillslopeWindows opener{area};
};

TEST_F(HillslopeWindowSave, AProjectThatCannotBeWrittenOpensNoWindowAndStaysToBeWritten) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    WsHillslope& h1 = *view->getProject()->findHillslope("H1");
    const std::string file = h1.projectPath();
    const std::string before = testing_support::readText(file);
    ASSERT_FALSE(before.empty());
    h1.getProject()->setComments({"Changed in memory.\n"});
    ASSERT_TRUE(h1.isProjectDirty());
    view->setSelectedObject(view->findObjectByName("H1"));

    setenv("TROV_SAFE_WRITE_FAULT", ("rename:" + h1.fileLabel()).c_str(), 1);
    view->onElementCommand(element_cmd::HillslopeViewEdit);
    unsetenv("TROV_SAFE_WRITE_FAULT");
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(reporter.hasError("Project: " + file, "Save failed\nCould not write " + file + ".\nCould not replace " +
                                                          file + ": Input/output error"))
        << reporter.empty();
    EXPECT_TRUE(h1.isProjectDirty());
    EXPECT_EQ(testing_support::readText(file), before);

    // Written at the next try, the window opens on the project with the change.
    reporter.clear();
    view->onElementCommand(element_cmd::HillslopeViewEdit);
    EXPECT_TRUE(reporter.errors().empty());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_FALSE(h1.isProjectDirty());
    EXPECT_NE(testing_support::readText(file).find("Changed in memory."), std::string::npos);
}

// Closing the window hands the project back to the watershed; the window wrote
// what the user saved, so the close writes nothing (a write that would fail is
// never tried) and marks nothing.
TEST_F(HillslopeWindowSave, AProjectHandedBackIsNotWrittenAgain) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    WsHillslope& h1 = *view->getProject()->findHillslope("H1");
    const std::string file = h1.projectPath();
    view->setSelectedObject(view->findObjectByName("H1"));
    view->onElementCommand(element_cmd::HillslopeViewEdit);
    QWidget* window = view->findHillslopeDocument(view->hillslopeWindowPath(h1));
    ASSERT_TRUE(window);
    const std::string before = testing_support::readText(file);
    view->getDocument()->setModifiedFlag(false);
    reporter.clear();
    {
        const testing_support::ScopedSaveFault fault("sync", h1.fileLabel());
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(reporter.empty()) << reporter.entries().back().text;
    EXPECT_EQ(testing_support::readText(file), before);
    EXPECT_FALSE(view->getDocument()->isModified());
    EXPECT_FALSE(view->findHillslopeDocument(view->hillslopeWindowPath(h1)));
}

}  // namespace
