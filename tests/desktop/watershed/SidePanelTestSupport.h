/*
 * Gives panel tests a loaded project, elements built from it by name, and text forms of what can
 * be checked. The fixture owns the project for the length of one test, and the lookups read from
 * it. The grid helpers ask the model, not the painted widget, so they need no drawing. The
 * listener turns callbacks into strings that a test compares with an expected list.
 */
#pragma once
// Side panel tests: a session on a copy of the sample installation with the
// sample watershed open, a listener that records what the panel forwards, and
// the panel's grids read as they show: through their models, fixed cells counted.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColor>

#include <memory>
#include <string>
#include <vector>

#include "desktop/watershed/panel/SidePanelElement.h"
#include "desktop/watershed/panel/SidePanelListener.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace side_panel_testing {

class SampleWatershedTest : public database_test::SampleSessionTest {
protected:
    // The project loads last, after the session and configuration have started. A failed ASSERT
    // ends this method early and the test body is skipped, but TearDown still runs, with net
    // possibly null.
    void SetUp() override {
        desktop_testing::ensureApplication();
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        ASSERT_TRUE(initConfiguration());
        net = std::make_unique<ProjectNet>(install + "/data/projects/fernhall-creek.prw");
        ASSERT_TRUE(net->isLoaded());
    }
    void TearDown() override {
        // Releases the project while the session it was loaded under still exists; resetting a
        // null pointer is harmless.
        net.reset();
        SampleSessionTest::TearDown();
    }

    // The name must exist in the sample, because the lookup result is dereferenced unchecked.
    SidePanelElement hillslope(const char* name) const { return SidePanelElement::of(*net->findHillslope(name)); }
    SidePanelElement channel(const char* name) const { return SidePanelElement::of(*net->findChannel(name)); }
    SidePanelElement impoundment(const char* name) const {
        return SidePanelElement::of(*net->findImpoundment(name));
    }

    std::unique_ptr<ProjectNet> net;
};

inline QString cellText(const QAbstractItemView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

// A cell without a background gives an invalid QColor, not white.
inline QColor cellColour(const QAbstractItemView& grid, int row, int column) {
    return grid.model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

inline int rowCount(const QAbstractItemView& grid) { return grid.model()->rowCount(); }

class RecordingListener : public SidePanelListener {
public:
    void runWatershed() override { calls.push_back("run"); }
    void showWatershedSummary() override { calls.push_back("summary"); }
    void siteDescriptionChanged() override { calls.push_back("description"); }
    void onPanelCommand(int command) override { calls.push_back("command " + std::to_string(command)); }
    // One list for all callbacks, so their relative order shows: a run followed by command 7 reads
    // "run", "command 7".
    std::vector<std::string> calls;
};

}  // namespace side_panel_testing
