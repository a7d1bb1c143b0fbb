// The watershed map view's own commands: labels, direction arrows, grids,
// hillslope views, units, background, opening projects, return periods, the
// update download, printing and the external programs, with their check
// marks and enabling.

#include <QDialog>
#include <QUrl>

#include <fstream>

#include "desktop/common/AppServices.h"
#include "desktop/common/ColourChooser.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/editors/CCompass.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/WatershedCommands.h"
#include "desktop/watershed/drawing/HillslopeLayers.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "desktop/watershed/externalprograms/WatershedTools.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/WaitCursor.h"

namespace {

using namespace watershed_cmd;

// Compared with >= in returnPeriodAnalysis, so a simulation of exactly 4 years meets this part of
// the condition and one of 3 years does not.
constexpr int kMinReturnPeriodYears = 4;

// Packs a colour as 0x00BBGGRR, red in the lowest byte, the form in which the background and the
// project take it. Red 255, green 128, blue 0 becomes 0x000080FF. chooseBackgroundColour unpacks
// the same layout, so the two must change together.
unsigned colourRef(const QColor& c) {
    return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
           static_cast<unsigned>(c.blue()) << 16;
}

// The tool of an External Programs command; -1 for other commands.
int toolOfCommand(int id) {
    // Tool 0 is a valid tool, which is why callers test for >= 0 and other commands yield -1
    // rather than 0.
    if (id == cmd::ExternalPrograms) return 0;
    // 35010 reaches the first appended tool as 35011 does.
    if (id == ExternalToolBase) return 1;
    // The offset from the base is the tool's index: with the base at 35010, id 35012 gives tool 2.
    // ExternalToolLast is still a tool; the id after it is not.
    if (id > ExternalToolBase && id <= ExternalToolLast) return id - ExternalToolBase;
    return -1;
}

}  // namespace

// Offers the id to four takers in turn: the edit controller, the external tools, the table's Own
// route and the switch below. The first that handles it ends the search, so an id known to two of
// them reaches only the earlier one. False means none of them took it. The controller may be
// absent, and then the search starts with the tools.
bool CWaterView::onCommand(int id) {
    if (WatershedEditController* edit = WatershedEditController::of(*this); edit && edit->onCommand(id)) return true;
    // The id counts as handled even when runExternalTool returns at once for want of a project.
    if (const int tool = toolOfCommand(id); tool >= 0) {
        runExternalTool(tool);
        return true;
    }
    // The Own route holds the print commands that fillCommandTable registers, so they have no case
    // in the switch.
    if (commands_.run(WatershedCommandTable::Route::Own, id)) return true;
    switch (id) {
        case ElementNames: toggleLabel(&map_view::LabelOptions::toggleNames, true); return true;
        case ElementIds: toggleLabel(&map_view::LabelOptions::toggleIds, true); return true;
        case HillslopeAreas: toggleLabel(&map_view::LabelOptions::toggleAreas, true); return true;
        // The only label that leaves the soil loss layer in place: legend data can be chosen only
        // while a result layer is on, so dropping the layer here would work against the command.
        case LegendData: toggleLabel(&map_view::LabelOptions::toggleLegendData, false); return true;
        case ShowChannelDirection: toggleChannelDirection(); return true;
        case ShowHillslopeDirection: toggleHillslopeDirection(); return true;
        case Grid1m: chooseGrid(map_view::GridOptions::OneMetre); return true;
        case Grid10m: chooseGrid(map_view::GridOptions::TenMetres); return true;
        case Grid25m: chooseGrid(map_view::GridOptions::TwentyFiveMetres); return true;
        case GridRemove:
            grid_.remove();
            repaintMap();
            return true;
        case ShowGrid:
            grid_.shown = !grid_.shown;
            repaintMap();
            return true;
        case ViewRectangles:
            // Remembers the mode that the toolbar's polygon toggle goes back to. Points do the
            // same below. Polygons do not, since the toggle needs a mode other than polygons to
            // return to.
            layers_->setLastNonPolygonMode(HillslopeObject::kRectangle);
            setHillslopeViews(HillslopeObject::kRectangle);
            return true;
        case ViewPolygons: setHillslopeViews(HillslopeObject::kPolygon); return true;
        case ViewPoints:
            layers_->setLastNonPolygonMode(HillslopeObject::kPoint);
            setHillslopeViews(HillslopeObject::kPoint);
            return true;
        case cmd::OptionMetric: toggleMetric(); return true;
        case UseImage: useImage(); return true;
        case BackgroundColour: chooseBackgroundColour(); return true;
        case OpenWatershedProject: openWatershedProject(); return true;
        case NewWatershedProject: newWatershedProject(); return true;
        case cmd::ReturnPeriods: returnPeriodAnalysis(); return true;
        case DownloadData: downloadData(); return true;
        case WatershedStructure: return true;
        default: return false;
    }
}

// The edit controller answers first here too, in the same order as in onCommand. An empty result
// means the command has no check mark, which differs from false, a mark that is off.
std::optional<bool> CWaterView::commandChecked(int id) const {
    if (const WatershedEditController* edit = WatershedEditController::of(*this))
        if (const auto checked = edit->commandChecked(id)) return checked;
    switch (id) {
        case ElementNames: return labels_.showNames();
        case ElementIds: return labels_.showIds();
        case HillslopeAreas: return labels_.showAreas();
        case LegendData: return labels_.showLegendData();
        case ShowChannelDirection: return showChannelDirection_;
        case ShowHillslopeDirection: return showHillslopeDirection_;
        case Grid1m: return grid_.chosen[map_view::GridOptions::OneMetre];
        case Grid10m: return grid_.chosen[map_view::GridOptions::TenMetres];
        case Grid25m: return grid_.chosen[map_view::GridOptions::TwentyFiveMetres];
        case ShowGrid: return grid_.shown;
        // The mode is asked of the layers topic each time rather than kept in this view, so the
        // marks also follow a change made by the toolbar's polygon toggle.
        case ViewRectangles: return hillslopeViewMode() == HillslopeObject::kRectangle;
        case ViewPolygons: return hillslopeViewMode() == HillslopeObject::kPolygon;
        case ViewPoints: return hillslopeViewMode() == HillslopeObject::kPoint;
        case cmd::OptionMetric: return metric_;
        case UseImage: return background_.hasImage();
        default: return std::nullopt;
    }
}

// Empty means the id is unknown here, while false means known but disabled. A new case in
// onCommand needs an entry here as well, or its enabling stays unanswered by this view.
std::optional<bool> CWaterView::commandEnabled(int id) const {
    if (const int tool = toolOfCommand(id); tool >= 0) {
        // Asked before each menu shows: a menu the frame made anew gets the tools back.
        if (tool == 0) watershed_tools::Tools::instance().attach(window());
        return true;
    }
    // The print commands get their answer here: enabled once a project has been read. Ids without
    // an answer in the table go on to the switch.
    if (const auto enabled = commands_.enabled(WatershedCommandTable::Route::Own, id)) return enabled;
    switch (id) {
        // Without a result layer there is no legend whose data could be labelled.
        case LegendData: return layers_->anyResultLayerOn();
        case GridRemove: return grid_.anyChosen();
        case ElementNames:
        case ElementIds:
        case HillslopeAreas:
        case ShowChannelDirection:
        case ShowHillslopeDirection:
        case Grid1m:
        case Grid10m:
        case Grid25m:
        case ShowGrid:
        case ViewRectangles:
        case ViewPolygons:
        case ViewPoints:
        case cmd::OptionMetric:
        case UseImage:
        case BackgroundColour:
        case OpenWatershedProject:
        case NewWatershedProject:
        case cmd::ReturnPeriods:
        case DownloadData:
        case map_menu::ScaleMap:
        // Direction, undo and image import are run by onElementCommand through the Element route,
        // not by onCommand, yet their enabling is answered here.
        case element_cmd::SetDirection:
        case element_cmd::Undo:
        case element_cmd::ImportImage:
        case WatershedStructure: return true;
        default: return std::nullopt;
    }
}

// Takes the option's toggle as a member pointer so that the four label commands share one path.
// The layer is dropped before the repaint, so one redraw shows both changes.
void CWaterView::toggleLabel(void (map_view::LabelOptions::*toggle)(), bool clearsSoilLoss) {
    (labels_.*toggle)();
    if (clearsSoilLoss) layers_->dropSoilLossLayer();
    repaintMap();
}

// The flag flips even when the map has no channels, so the check mark still follows the command.
// Only the repaint depends on having found one.
void CWaterView::toggleChannelDirection() {
    showChannelDirection_ = !showChannelDirection_;
    bool any = false;
    for (const auto& o : state_.objects())
        if (auto* c = dynamic_cast<CChannelObject*>(o.get())) {
            c->setShowDirection(showChannelDirection_ ? 1 : 0);
            any = true;
        }
    if (any) repaintMap();
}

// Works as toggleChannelDirection does, with the hillslopes gathered first; an empty list skips
// the repaint but keeps the new flag.
void CWaterView::toggleHillslopeDirection() {
    showHillslopeDirection_ = !showHillslopeDirection_;
    const std::vector<HillslopeObject*> hills = hillslopeObjectsOf(state_);
    for (HillslopeObject* h : hills) h->setShowDirection(showHillslopeDirection_ ? 1 : 0);
    if (!hills.empty()) repaintMap();
}

// The toggle comes first because it returns the spacing in metres that the document is then given.
// The document may be null, and the map's own grid changes all the same.
void CWaterView::chooseGrid(map_view::GridOptions::Spacing spacing) {
    const float metres = grid_.toggle(spacing);
    if (CWaterDoc* doc = getDocument()) doc->setGridSpacing(metres);
    repaintMap();
}

// The flag flips first, because the steps after it pass it on or redraw from it. The repaint comes
// last, so that it shows the rebuilt layer and the hillslopes' new units together.
void CWaterView::toggleMetric() {
    metric_ = !metric_;
    if (CWaterDoc* doc = getDocument()) doc->setMetric(metric_);
    // An open summary shows the new units.
    if (summary_) showWatershedSummary();
    layers_->rebuildResultLayer();
    // A document may have no side panel, in which case only the map, the summary and the status
    // bar change units.
    if (CLayoutView* layout = getLayoutView()) {
        layout->setMetric(metric_);
        updateLayoutView();
        const CWaterDoc* doc = getDocument();
        // The outlet's brief results are shown again only when there is an outlet and the document
        // has run results; otherwise the panel keeps what updateLayoutView put there.
        if (auto outlet = sidePanelElement(state_.outlet()); outlet && doc && doc->hasRunResults())
            layout->showBriefResults(*outlet);
    }
    // Set on the class, not on one object, so it must come before the repaint that draws the
    // hillslopes.
    HillslopeObject::setMetricUnits(metric_);
    showScale();
    repaintMap();
}

void CWaterView::setDirection(float degrees) {
    // The range test is written as a negation so that a NaN is refused too: each comparison with
    // NaN is false. Both 0 and 360 are accepted, -1 and 361 are ignored without a message.
    if (!watershedProject_ || !(degrees >= 0 && degrees <= 360)) return;
    watershedProject_->setOrientation(degrees);
    // The direction is saved with the project: closing without saving asks.
    markChanged();
    repaintMap();
}

// The compass opens on the present direction. Leaving it without accepting returns before
// setDirection, so the project is neither altered nor marked as changed.
void CWaterView::chooseDirection() {
    if (!watershedProject_) return;
    CCompass compass(watershedProject_->orientation(), this);
    if (compass.exec() != QDialog::Accepted) return;
    // The direction is saved with the watershed: closing without saving asks.
    setDirection(compass.getDirection());
}

void CWaterView::useImage() {
    background_.toggleImage();
    repaintMap();
}

// The colour goes to two holders: the background, which this view reads back through
// getBackgroundColour, and the project, which carries it into the file. Updating just one would
// let the window and the saved watershed differ.
void CWaterView::setBackgroundColour(unsigned colour) {
    background_.setColour(colour);
    if (watershedProject_) watershedProject_->clearImage(colour);
    // The colour is saved with the project: closing without saving asks.
    markChanged();
    repaintMap();
}

void CWaterView::chooseBackgroundColour() {
    // Unpacks 0x00BBGGRR for the dialog: 0x000080FF gives red 255, green 128, blue 0. When the
    // dialog returns no colour, nothing is set and the document stays as it was.
    const unsigned c = getBackgroundColour();
    if (auto chosen = chooseColour(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), this))
        setBackgroundColour(colourRef(*chosen));
}

void CWaterView::openWatershedProject() {
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select a Watershed Project File:");
    options.filter = QStringLiteral("TROV Watershed Files(*.prw)|*.prw||");
    options.defaultSuffix = QStringLiteral("prw");
    // "*.prw" as the name: the dialog opens on the folder's watersheds.
    options.initialPath = QString::fromStdString(trov::joinPath(gDirectories.getProjectsDir(), "*.prw"));
    options.parent = this;
    // No path means the dialog was cancelled, and nothing happens. A chosen file goes to the
    // application's services and is not read into this view.
    if (auto path = trov::qt::chooseOpenFile(options)) appServices().openDocument(path->toStdString());
}

void CWaterView::newWatershedProject() {
    // The new document starts from default.prw in the projects folder, so that file has to be
    // there for the command to work.
    appServices().newDocumentFrom(trov::joinPath(gDirectories.getProjectsDir(), "default.prw"));
}

void CWaterView::returnPeriodAnalysis() {
    const CWaterDoc* doc = getDocument();
    // The null tests must stay ahead of the calls they guard. The event file is tried last, by
    // opening it for reading; the stream is a temporary and closes again at once.
    const bool possible = doc && doc->hasRunResults() && watershedProject_ &&
                          watershedProject_->simulationYears() >= kMinReturnPeriodYears &&
                          std::ifstream(watershedProject_->eventFileName(true)).is_open();
    if (possible) {
        // The analysis itself is not part of the watershed window.
        const trov::qt::WaitCursor wait;
        return;
    }
    trov::showInfoBox("No Data to Display",
                      "Return period analysis only available after a TROV run longer than 4 years with Return "
                      "Period Summary selected.");
}

void CWaterView::downloadData() {
    // Without a configuration, or without an entry for the updates address, the command ends
    // silently.
    if (!gConfiguration) return;
    if (auto url = gConfiguration->getUrl("trov-updates"))
        trov::qt::openWithDesktop(QUrl(QString::fromStdString(*url)));
}
