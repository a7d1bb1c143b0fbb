// Tools > Cover Calibration against a fake of its window: nothing opens
// without a project, and each way the dialog ends tells the window whether
// the calibration is kept or undone, and refills its management names. The
// fake's run leaves no results: what the window is told does not hang on them.

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <string>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/calibration/CFSCalDlg.h"
#include "desktop/hillslope/calibration/CoverCalibrationCommand.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using hillslope_topic_testing::Calls;
using hillslope_topic_testing::FakeCalibrationWindow;
using D = CFSCalDlg;

class CoverCalibrationCommand : public profile_testing::ProfileSampleTest {
protected:
    std::string management(const std::string& file) const { return install + "/data/managements/" + file; }
    static void press(CFSCalDlg& d, int button) {
        route_table::mouseClick(d.findChild<QPushButton*>(res::controlName(button)));
    }
};

TEST_F(CoverCalibrationCommand, WithoutAProjectNothingOpens) {
    FakeCalibrationWindow window(nullptr);
    qt_testing::ModalDriver driver;
    cover_calibration::openCoverCalibration(window);
    EXPECT_EQ(driver.handled() + driver.unexpected(), 0);
    EXPECT_TRUE(window.calls.empty());
}

// Only Accept after a calibration keeps it; any other way out after one undoes
// it; every ending refills the management names.
TEST_F(CoverCalibrationCommand, EachEndingTellsTheWindowWhatBecameOfTheCalibration) {
    const std::function<void(CFSCalDlg&)> accept = [](CFSCalDlg& d) { press(d, D::AcceptButton); };
    const std::function<void(CFSCalDlg&)> cancel = [](CFSCalDlg& d) { press(d, D::CancelButton); };
    const std::function<void(CFSCalDlg&)> escape = [](CFSCalDlg& d) { route_table::typeKey(&d, Qt::Key_Escape); };
    const struct {
        const char* ending;
        bool calibrated;
        std::function<void(CFSCalDlg&)> close;
        Calls calls;
        const char* management;
    } cases[] = {
        {"accepted", true, accept, {"run", "calibration kept", "management names"},
         "corn-soybean-contour_75_percent_cover.rot"},
        {"cancelled", true, cancel, {"run", "calibration undone", "management names"}, "corn-soybean-contour.rot"},
        {"escaped", true, escape, {"run", "calibration undone", "management names"}, "corn-soybean-contour.rot"},
        {"accepted uncalibrated", false, accept, {"management names"}, "corn-soybean-contour.rot"},
        {"cancelled uncalibrated", false, cancel, {"management names"}, "corn-soybean-contour.rot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        const auto p = open("default.prj");
        FakeCalibrationWindow window(p.get());
        qt_testing::ModalDriver driver;
        driver.then([&](QWidget* w) {
            auto* d = qobject_cast<CFSCalDlg*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->parentWidget(), &window.widget);
            if (c.calibrated) press(*d, D::CalibrateButton);
            c.close(*d);
        });
        cover_calibration::openCoverCalibration(window);
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(p->managementBreakAt(0)->file(), management(c.management));
        EXPECT_TRUE(reporter.empty());
    }
}

}  // namespace
