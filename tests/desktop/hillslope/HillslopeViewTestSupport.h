#pragma once
// Hillslope window tests: a session on a copy of the sample installation, the
// hillslope template with its frame in an MDI area, opening a project in its
// window as File > Open does, and a look at the window as a PNG.

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/common/CChildFrame.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace hillslope_view_testing {

namespace fs = std::filesystem;

inline constexpr const char* kTemplateText =
    "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document";

class HillslopeViewTest : public profile_testing::ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        ASSERT_TRUE(initConfiguration());
        fs::create_directories(install + "/runs");
        area.resize(1200, 800);
        area.show();
    }
    void TearDown() override {
        for (QMdiSubWindow* w : area.subWindowList()) {
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        templ.reset();
        ProfileSampleTest::TearDown();
    }

    std::string projectPath(const std::string& name) const { return install + "/data/projects/" + name; }

    // Opens the file in a new window; the view of it, or null when no window opened.
    CHollinView* open(const std::string& path, std::string startProject = {}) {
        startProject_ = std::move(startProject);
        trov::qt::Document* doc = templ->openDocumentFile(path, area);
        if (!doc) return nullptr;
        QCoreApplication::processEvents();
        return dynamic_cast<CHollinView*>(doc->firstView());
    }

    static trov::qt::MdiChildFrame* frameOf(CHollinView* view) {
        for (QWidget* w = view; w; w = w->parentWidget())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) return frame;
        return nullptr;
    }

    template <class W>
    static W* control(CHollinView* view, int id) {
        return view->findChild<W*>(res::controlName(id));
    }

    // Set HILLSLOPE_PNG_DIR to look at the windows the tests open.
    static void look(CHollinView* view, const std::string& name) {
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) {
            QCoreApplication::processEvents();
            frameOf(view)->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
        }
    }

    desktop_testing::RecordingAppServices services;
    qt_testing::WithApplication withApplication_;
    QMdiArea area;
    std::string startProject_;
    std::unique_ptr<trov::qt::DocTemplate> templ = std::make_unique<trov::qt::DocTemplate>(
        res::HillslopeDocument, kTemplateText, [] { return std::make_unique<CHollinDoc>(); },
        [this] {
            auto* view = new CHollinView;
            view->setStartSettings({startProject_, {}});
            return view;
        },
        [] { return new CChildFrame(CChildFrame::HillslopeKind); });
};

}  // namespace hillslope_view_testing
