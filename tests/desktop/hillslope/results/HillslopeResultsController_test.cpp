// The result buttons against a fake of their window: one soil loss graph
// per window, and nothing opened on a project that is not there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "desktop/hillslope/results/CSoilLossDlg.h"
#include "desktop/hillslope/results/HillslopeResultsController.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"

namespace {

using hillslope_topic_testing::FakeResultsWindow;

// Checks how the result buttons behave for a window with a project and for one without. Each test
// wires the real controller to a fake window, presses the handlers directly and judges the outcome
// by the child widgets that the window then owns. The graph test relies on pending deletions being
// delivered before it looks again.
class HillslopeResultsControllerTest : public profile_testing::ProfileSampleTest {
protected:
    static std::vector<CSoilLossDlg*> soilLossGraphs(QWidget& owner) {
        std::vector<CSoilLossDlg*> shown;
        // findChildren also returns hidden dialogs, so the visibility check keeps a closed graph
        // that still awaits deletion from being counted.
        for (CSoilLossDlg* d : owner.findChildren<CSoilLossDlg*>())
            if (d->isVisible()) shown.push_back(d);
        return shown;
    }
};

TEST_F(HillslopeResultsControllerTest, AWindowKeepsOneSoilLossGraphUntilItEnds) {
    const std::unique_ptr<project> p = open("default.prj");
    FakeResultsWindow window(p.get());
    HillslopeResultsController results(window);
    results.OnSoilLossGraph();
    ASSERT_EQ(soilLossGraphs(window.widget).size(), 1u);
    QPointer<CSoilLossDlg> first = soilLossGraphs(window.widget).front();
    results.OnSoilLossGraph();
    EXPECT_EQ(soilLossGraphs(window.widget), std::vector<CSoilLossDlg*>{first.data()});

    first->OnOK();
    // Nothing runs the event loop here, so the pending deletion has to be delivered by hand before
    // the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    results.OnSoilLossGraph();
    EXPECT_EQ(soilLossGraphs(window.widget).size(), 1u);
}

TEST_F(HillslopeResultsControllerTest, WithoutAProjectOnlyTheGraphicsWindowOpens) {
    FakeResultsWindow window(nullptr);
    HillslopeResultsController results(window);
    qt_testing::ModalDriver driver;  // closes what should not come up
    results.OnTextOutput();
    results.OnSoilLossGraph();
    results.OnReturnPeriods();
    results.OnExternalTool(1);
    EXPECT_EQ(driver.unexpected(), 0);
    // Checked before the graphics window is opened, so it speaks for the four handlers above
    // alone.
    EXPECT_TRUE(window.widget.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(reporter.empty());
    results.OnGraphicalOutput();
    ASSERT_TRUE(results.graphHolder().dialog());
    EXPECT_TRUE(results.graphHolder().dialog()->isVisible());
    // Without a project the browser comes up with an empty file list.
    EXPECT_EQ(results.graphHolder().dialog()->browser().fileCount(), 0);
}

}  // namespace
