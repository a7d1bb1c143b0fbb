#pragma once
// Application services for watershed tests that open hillslope windows: the
// documents open in the test's MDI area through a hillslope template, as the
// program's services open them; the paths asked for are recorded.

#include <QMdiArea>

#include <memory>
#include <string>
#include <vector>

#include "desktop/common/AppServices.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "platform/qt/DocTemplate.h"

namespace watershed_window_testing {

inline constexpr const char* kHillslopeTemplateText =
    "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document";

class HillslopeWindows final : public AppServices {
public:
    explicit HillslopeWindows(QMdiArea& area) : area_(area), previous_(setAppServices(this)) {}
    ~HillslopeWindows() override { setAppServices(previous_); }
    HillslopeWindows(const HillslopeWindows&) = delete;
    HillslopeWindows& operator=(const HillslopeWindows&) = delete;
    void openHelpTopic(int) override {}
    trov::qt::Document* openDocument(const std::string& path) override {
        opened.push_back(path);
        return templ_.openDocumentFile(path, area_);
    }
    CHollinView* hillslopeView() override { return nullptr; }
    void setStatusText(const QString&) override {}
    std::vector<std::string> opened;

private:
    QMdiArea& area_;
    trov::qt::DocTemplate templ_{res::HillslopeDocument, kHillslopeTemplateText,
                                 [] { return std::make_unique<CHollinDoc>(); }, [] { return new CHollinView; },
                                 [] { return new CChildFrame(CChildFrame::HillslopeKind); }};
    AppServices* previous_;
};

}  // namespace watershed_window_testing
