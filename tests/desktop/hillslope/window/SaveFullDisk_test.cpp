// A save that the disk refuses (full) is told in one line with its reason, not
// the same "Could not write" line twice.

#include <gtest/gtest.h>

#include "desktop/common/CommandIds.h"
#include "support/SaveFault.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;

class SaveFullDisk : public HillslopeViewTest {};

TEST_F(SaveFullDisk, TheReasonIsToldOnceInTheSaveBox) {
    const std::string target = projectPath("concave-three-soils.prj");
    CHollinView* view = open(target);
    ASSERT_TRUE(view);
    view->GetDocument()->setModifiedFlag(true);
    reporter.clear();
    {
        const testing_support::ScopedSaveFault fault("write", "concave-three-soils");
        view->onCommand(cmd::FileSave);
    }
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Project: " + target);
    EXPECT_EQ(reporter.errors()[0].text, "Save failed\nCould not write " + target + ": Input/output error");
    EXPECT_TRUE(view->GetDocument()->isModified());
}

}  // namespace
