// The run commands of the watershed document, carried out by the runs' own
// class on the document's run flags and on its map view as they see it.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/FrameOf.h"
#include "desktop/watershed/runs/WatershedRunCommands.h"
#include "desktop/watershed/runs/WatershedRunWindow.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"

namespace {

// The document's map view as the run commands see it; asked anew at each
// step, as the view may be gone when a run returns.
class CWaterDocRunWindow final : public WatershedRunWindow {
public:
    explicit CWaterDocRunWindow(const CWaterDoc& doc) : doc_(doc) {}

    QAction* activeRunCommand() const override {
        CWaterView* view = doc_.getMapView();
        auto* frame = view ? frameOf<QMdiSubWindow>(view) : nullptr;
        QMdiArea* area = frame ? frame->mdiArea() : nullptr;
        if (!area || area->activeSubWindow() != frame) return nullptr;
        return view->frameEntry(cmd::RunWatershed);
    }
    void installExternalProgramsMenu() override {
        if (CWaterView* view = doc_.getMapView()) view->installExternalProgramsMenu();
    }
    void showWatershedSummary() override {
        if (CWaterView* view = doc_.getMapView()) view->showWatershedSummary();
    }
    void closeWatershedSummary() override {
        if (CWaterView* view = doc_.getMapView()) view->closeWatershedSummary();
    }
    void refreshResultLayers() override {
        if (CWaterView* view = doc_.getMapView()) view->refreshResultLayers();
    }
    CLayoutView* getLayoutView() const override {
        const CWaterView* view = doc_.getMapView();
        return view ? view->getLayoutView() : nullptr;
    }
    std::optional<SidePanelElement> outletElement() const override {
        const CWaterView* view = doc_.getMapView();
        return view ? CWaterView::sidePanelElement(view->getOutletObject()) : std::nullopt;
    }

private:
    const CWaterDoc& doc_;
};

}  // namespace

void CWaterDoc::runCommand(void (WatershedRunCommands::*command)()) {
    CWaterDocRunWindow window(*this);
    WatershedRunCommands commands(watershedProject_, metric_, runFlags_, window);
    (commands.*command)();
}

void CWaterDoc::runWatershed() { runCommand(&WatershedRunCommands::runFromPanel); }
void CWaterDoc::OnRunTotalWatershed() { runCommand(&WatershedRunCommands::runTotalWatershed); }
void CWaterDoc::OnRunChannelsOnly() { runCommand(&WatershedRunCommands::runChannelsOnly); }
