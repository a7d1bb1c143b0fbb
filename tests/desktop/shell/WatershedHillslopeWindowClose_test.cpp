// A hillslope window of a watershed in the running program: the watershed
// learns of it closing only once the close is certain, and nothing the user did
// not change is written or marked. A save in the window marks the watershed;
// changes answered No go from the watershed's element too.

#include "desktop/shell/WatershedRoutesSupport.h"

#include <QMessageBox>

#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"

using namespace watershed_routes;

namespace {

class WatershedHillslopeWindowClose : public WatershedRoutes {
protected:
    void SetUp() override {
        WatershedRoutes::SetUp();
        ASSERT_TRUE(openWatershed("fernhall-creek.prw"));
        h1 = view->getProject()->findHillslope("H1");
        ASSERT_TRUE(h1);
        // The window opens on a double click on the hillslope.
        const QPoint at = view->findObjectByName("H1")->getRegion().boundingRect().center();
        click(at);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(*h1), &hillslopeView));
        ASSERT_TRUE(hillslopeView);
        ASSERT_EQ(frame->mdiArea()->activeSubWindow()->widget(), hillslopeView);
        // What the opening wrote is the file as it stands.
        fileBefore = testing_support::readText(h1->projectPath());
        watershedBefore = testing_support::readText(install / "data" / "projects" / "fernhall-creek.prw");
        ASSERT_FALSE(fileBefore.empty());
        ASSERT_FALSE(doc().isModified());
    }
    CWaterDoc& doc() const { return *view->getDocument(); }
    CHollinDoc& hillslopeDoc() const { return *hillslopeView->GetDocument(); }
    bool hillslopeWindowOpen() const { return view->findHillslopeDocument(view->hillslopeWindowPath(*h1)); }
    std::string hillslopeFile() const { return testing_support::readText(h1->projectPath()); }
    // An edit in the hillslope window, as its comments take one.
    void editInHillslopeWindow() {
        hillslopeView->getProject()->setComments({"Changed in the hillslope window.\n"});
        hillslopeView->markModified();
    }
    bool elementHoldsTheEdit() const {
        return h1->getProject()->getComments().find("Changed in the hillslope window.") != std::string::npos;
    }
    void closeActiveWindow() {
        type(Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WsHillslope* h1 = nullptr;
    CHollinView* hillslopeView = nullptr;
    std::string fileBefore;
    std::string watershedBefore;
};

TEST_F(WatershedHillslopeWindowClose, AnUntouchedWindowClosesWithoutWritingOrMarking) {
    closeActiveWindow();
    EXPECT_FALSE(hillslopeWindowOpen());
    EXPECT_EQ(hillslopeFile(), fileBefore);
    EXPECT_FALSE(doc().isModified());
    EXPECT_TRUE(modals.idle());
}

TEST_F(WatershedHillslopeWindowClose, ACancelledExitChangesNothingAndALaterNoStillDiscards) {
    // The watershed has an edit of its own, so Exit asks it; Cancel there.
    doc().setModifiedFlag(true);
    modals.then(qt_testing::ModalDriver::press(QMessageBox::Cancel));
    QAction* exit = entry({"&File", "E&xit"});
    ASSERT_TRUE(exit);
    exit->trigger();
    EXPECT_TRUE(modals.idle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(hillslopeWindowOpen());
    EXPECT_TRUE(hillslopeDoc().hasWatershedOwner());
    EXPECT_EQ(hillslopeFile(), fileBefore);

    // An edit in the window, closed with No: the element lets it go as well.
    doc().setModifiedFlag(false);
    frame->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->findHillslopeDocument(
        view->hillslopeWindowPath(*h1))));
    editInHillslopeWindow();
    ASSERT_TRUE(elementHoldsTheEdit());  // the window and the element share the project
    modals.then(qt_testing::ModalDriver::press(QMessageBox::No));
    closeActiveWindow();
    EXPECT_TRUE(modals.idle());
    EXPECT_FALSE(hillslopeWindowOpen());
    EXPECT_FALSE(elementHoldsTheEdit());
    EXPECT_EQ(hillslopeFile(), fileBefore);
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(testing_support::readText(install / "data" / "projects" / "fernhall-creek.prw"), watershedBefore);
}

TEST_F(WatershedHillslopeWindowClose, ASaveInTheWindowWritesTheElementsFileAndMarksTheWatershed) {
    editInHillslopeWindow();
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
    EXPECT_NE(hillslopeFile().find("Changed in the hillslope window."), std::string::npos);
    EXPECT_TRUE(doc().isModified());
    const std::string saved = hillslopeFile();

    // The close after it keeps the change in the element and writes nothing more.
    closeActiveWindow();
    EXPECT_FALSE(hillslopeWindowOpen());
    EXPECT_TRUE(elementHoldsTheEdit());
    EXPECT_EQ(hillslopeFile(), saved);
    EXPECT_TRUE(modals.idle());
}

}  // namespace
