// Keys in the progress window of a real run: Enter is not Cancel.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "desktop/common/CProgressDlg.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace {

using namespace hillslope_run_testing;

class RunProgressKeys : public HillslopeRunTest {};

TEST_F(RunProgressKeys, EnterAsksNothingAndCancelStillStopsTheRun) {
    modelFails("slow");
    CHollinView* view = openSample("default", 2);
    ASSERT_TRUE(view);
    reporter.answerYesNo(true);
    std::optional<std::size_t> askedBeforeCancel;
    const RunWatch watch = run(view, [&](QWidget& window) {
        auto& progress = dynamic_cast<CProgressDlg&>(window);
        progress.cancelButton()->setFocus();
        qt_testing::keyClick(progress.cancelButton(), Qt::Key_Return);
        qt_testing::keyClick(&progress, Qt::Key_Enter);
        // The run loop has read the Cancel flag a few times before this.
        QTimer::singleShot(400, &progress, [&] {
            askedBeforeCancel = reporter.entries().size();
            progress.cancelButton()->click();
        });
    });
    ASSERT_TRUE(askedBeforeCancel);
    EXPECT_EQ(*askedBeforeCancel, 0u);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].text, "Stop TROV from running?");
    EXPECT_FALSE(view->resultsValid());
    EXPECT_EQ(watch.windows, 1);
}

}  // namespace
