// The measure tool on a fake edit window and a real map state: the frame's
// Measure entry the window hands follows the mode, whether the command or the
// measure's closing click ends it; without a frame the mode still changes; and
// Scale Map's two points ask for the true length in the display's units.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include <memory>
#include <optional>
#include <string>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MeasureTool.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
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

TEST_F(MeasureToolTopic, ScaleMapsTwoPointsAskForTheTrueLengthInTheDisplaysUnits) {
    struct Case {
        bool metric;
        const char* shown;  // the measured 100 m as the dialog shows it
        const char* typed;  // empty: OK on the length as shown
        std::optional<float> wanted;
    };
    const Case cases[] = {
        {true, "100", "200", 200.0f},
        {true, "100", "", std::nullopt},
        {false, "328.084", "656.168", 200.0f},
        // The feet shown give the metres back only to their rounding: no new scale.
        {false, "328.084", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "English ") + c.typed);
        window.metric = c.metric;
        window.rescales.clear();
        window.changes = 0;
        reporter.clear();
        tool.scaleMap();
        ASSERT_EQ(reporter.entries().size(), 1u);
        EXPECT_EQ(reporter.entries()[0].caption, "Set Distance Scale");
        EXPECT_TRUE(tool.waitsForPoint());
        ASSERT_TRUE(tool.press({100, 700}, true));
        EXPECT_TRUE(tool.drawing());
        qt_testing::ModalDriver driver;
        driver.then([&c](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "Change Distance Scale");
            EXPECT_EQ(dialog->lengthEdit()->text(), c.shown);
            if (*c.typed) dialog->lengthEdit()->setText(c.typed);
            dialog->accept();
        });
        ASSERT_TRUE(tool.press({200, 700}, true));
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_FALSE(tool.waitsForPoint() || tool.drawing());
        if (c.wanted) {
            ASSERT_EQ(window.rescales.size(), 1u);
            EXPECT_FLOAT_EQ(window.rescales[0].first, 100);
            EXPECT_NEAR(window.rescales[0].second, *c.wanted, 1e-3);
            EXPECT_EQ(window.changes, 1);
        } else {
            EXPECT_TRUE(window.rescales.empty());
            EXPECT_EQ(window.changes, 0);
        }
    }
}
