// A hillslope of the watershed opened in a hillslope window: the window's path
// carries the marker "@" (its file does not), the element shares the window's
// project while it is open, and closing the window hands the project back:
// discarded edits bring back the element's own project, kept ones stay and
// mark the watershed changed.

#include <gtest/gtest.h>

#include <QMessageBox>

#include "tests/desktop/watershed/HillslopeWindowServices.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {

using namespace watershed_window_testing;

class HillslopeWindowSharing : public WatershedWindowTest {
protected:
    void TearDown() override {
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WatershedWindowTest::TearDown();
    }
    // Closes the hillslope window as the user does, answering its save question; true when it went.
    bool closeAnswering(CWaterView* view, const std::string& window, QMessageBox::StandardButton answer) {
        qt_testing::ModalDriver driver;
        driver.then(qt_testing::ModalDriver::press(answer));
        QWidget* frame = view->findHillslopeDocument(window);
        EXPECT_TRUE(frame);
        if (frame) frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(driver.handled(), 1);
        return !view->findHillslopeDocument(window);
    }

    HillslopeWindows opener{area};
};

TEST_F(HillslopeWindowSharing, TheWindowSharesTheElementsProjectAndHandsItBackOnClosing) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    WsHillslope* h1 = view->getProject()->findHillslope("H1");
    ASSERT_TRUE(h1);
    project* own = h1->getProject();
    const std::string window = view->hillslopeWindowPath(*h1);
    EXPECT_EQ(window, h1->projectPath() + "@");

    CHollinView* hillslope = view->openHillslopeWindow(*h1);
    ASSERT_TRUE(hillslope);
    CHollinDoc* doc = hillslope->GetDocument();
    ASSERT_TRUE(doc && doc->getProject());
    EXPECT_EQ(opener.opened, std::vector<std::string>{window});
    EXPECT_EQ(doc->pathName(), window);
    EXPECT_EQ(doc->getProject()->filePath(), h1->projectPath());  // the marker names the window only
    EXPECT_EQ(h1->getProject(), doc->getProject());
    EXPECT_TRUE(h1->isProjectShared());
    EXPECT_TRUE(doc->hasWatershedOwner());
    CHollinView* found = nullptr;
    ASSERT_TRUE(view->findHillslopeDocument(window, &found));
    EXPECT_EQ(found, hillslope);
    // The element's size reaches the window.
    EXPECT_NEAR(doc->getProject()->profile()->getLength(), h1->height(), 0.01);
    EXPECT_NEAR(doc->getProject()->profile()->getWidth(), h1->base(), 0.01);
    // Asked again, the window that shares the project comes up; no second one opens.
    EXPECT_EQ(view->openHillslopeWindow(*h1), hillslope);
    EXPECT_EQ(opener.opened.size(), 1u);
    QCoreApplication::processEvents();
    desktop_testing::grabToDir(area, "watershed-hillslope-window");

    // Edits discarded: the element takes back the project it had, the watershed is unchanged.
    doc->getProject()->setComments({"Edited in the hillslope window.\n"});
    doc->setModifiedFlag(true);
    EXPECT_TRUE(closeAnswering(view, window, QMessageBox::No));
    EXPECT_EQ(h1->getProject(), own);
    EXPECT_FALSE(h1->isProjectShared());
    EXPECT_EQ(h1->getProject()->getComments().find("Edited"), std::string::npos);
    EXPECT_FALSE(docOf(view).isModified());

    // Edits kept: the element goes on with the window's project, written to its file, and the watershed changed.
    hillslope = view->openHillslopeWindow(*h1);
    ASSERT_TRUE(hillslope);
    doc = hillslope->GetDocument();
    project* shared = doc->getProject();
    ASSERT_NE(shared, own);
    shared->setComments({"Kept from the hillslope window.\n"});
    doc->setModifiedFlag(true);
    EXPECT_TRUE(closeAnswering(view, window, QMessageBox::Yes));
    EXPECT_EQ(h1->getProject(), shared);
    EXPECT_TRUE(docOf(view).isModified());
    EXPECT_NE(testing_support::readText(h1->projectPath()).find("Kept from the hillslope window."), std::string::npos);
    EXPECT_FALSE(h1->isProjectShared());  // the window is gone; the element is its only holder
    // The project outlives the window: the watershed still writes it.
    EXPECT_TRUE(h1->getProject()->getComments().find("Kept") != std::string::npos);
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
}

}  // namespace
