#pragma once
// Watershed window tests: a session on a copy of the sample installation with
// copies of the sample watershed to open (enough for a topic on its fakes),
// and for the whole window the watershed template with its split frame (map
// view and side panel) in an MDI area and a look at the window as a PNG
// (TROV_GRAB_DIR).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "desktop/common/CChildFrame.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace watershed_window_testing {

namespace fs = std::filesystem;

inline constexpr const char* kTemplateText =
    "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document";

class WatershedSessionTest : public database_test::SampleSessionTest {
protected:
    void SetUp() override {
        desktop_testing::ensureApplication();
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        ASSERT_TRUE(initConfiguration());
        gConfiguration->setMetric(true);
        unsetenv("TROV_STANDIN_FAIL");
        fs::create_directories(install + "/runs");
        fs::create_directories(install + "/output");
    }
    void TearDown() override {
        unsetenv("TROV_STANDIN_FAIL");
        SampleSessionTest::TearDown();
    }

    std::string projects() const { return install + "/data/projects"; }
    std::string sample() const { return projects() + "/fernhall-creek.prw"; }
    // The small sample with a center pivot over a field of its own.
    std::string pivotSample() const { return projects() + "/kestrel-farm.prw"; }
    // The sample watershed without its center pivot (a pivot makes the hillslopes run on their own).
    std::string withoutPivot(const std::string& name = "creek.prw") const {
        std::string text = testing_support::readText(sample());
        text = std::regex_replace(text, std::regex("Irrigation \\{[^}]*\\}\n"), "");
        const std::string path = projects() + "/" + name;
        testing_support::writeText(path, text);
        return path;
    }

    qt_testing::WithApplication withApplication_;
    desktop_testing::RecordingAppServices services;
    trov::RecordingReporter reporter;
};

// Results as a watershed run reads them, one line a hillslope in order:
// runoff m^3, soil loss, deposition and sediment in kg.
inline void giveResults(ProjectNet& net, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size() && i < net.hillslopes().size(); ++i)
        net.hillslopes()[i]->readSummaryLine(lines[i]);
}
// The sample's three hillslopes after a run: H1 lost 2.5 t, H3 4.2 t.
inline void giveSampleResults(ProjectNet& net) {
    giveResults(net, {"1 120 2500 300 1800", "2 40 900 100 600", "3 10 4200 0 3900"});
}

class WatershedWindowTest : public WatershedSessionTest {
protected:
    void SetUp() override {
        WatershedSessionTest::SetUp();
        area.resize(1400, 900);
        area.show();
    }
    void TearDown() override {
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        templ.reset();
        WatershedSessionTest::TearDown();
    }

    CWaterView* open(const std::string& path) {
        trov::qt::Document* doc = templ->openDocumentFile(path, area);
        if (!doc) return nullptr;
        QCoreApplication::processEvents();
        return dynamic_cast<CWaterView*>(doc->firstView());
    }
    // Opened to run two years: the stand-in's runs stay short.
    CWaterView* openForTwoYears(const std::string& path) {
        CWaterView* view = open(path);
        if (view) view->getProject()->runOptions().simulationYears = 2;
        return view;
    }
    static CWaterDoc& docOf(CWaterView* view) { return *view->getDocument(); }
    static CChildFrame* frameOf(QWidget* view) {
        for (QWidget* w = view; w; w = w->parentWidget())
            if (auto* frame = dynamic_cast<CChildFrame*>(w)) return frame;
        return nullptr;
    }
    void look(CWaterView* view, const std::string& name) {
        QCoreApplication::processEvents();
        if (CChildFrame* frame = frameOf(view)) desktop_testing::grabToDir(*frame, name);
    }

    QMdiArea area;
    std::unique_ptr<trov::qt::DocTemplate> templ = std::make_unique<trov::qt::DocTemplate>(
        res::WatershedDocument, kTemplateText, [] { return std::make_unique<CWaterDoc>(); },
        [] { return new CWaterView; },
        [] { return new CChildFrame(CChildFrame::WatershedKind, [] { return new CLayoutView(nullptr, nullptr); }); });
};

}  // namespace watershed_window_testing
