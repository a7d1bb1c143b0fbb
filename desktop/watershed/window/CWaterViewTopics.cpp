// The watershed view's operations that its topics carry out: the painting
// and its feedback, the layers, the command table that takes the element,
// import, routed map and print commands to the topics, the hillslope windows
// and the printed page.

#include "desktop/common/CommandIds.h"
#include "desktop/map/editors/CChanEditor.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/drawing/HillslopeLayers.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "desktop/watershed/drawing/WatershedMapPainter.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "desktop/watershed/elements/ElementEditor.h"
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "desktop/watershed/imports/ElementImports.h"
#include "desktop/watershed/printing/WatershedPrintout.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"

// ---- painting ----

void CWaterView::paintMap(QPainter& painter, const QRect& visible) { painter_->paintMap(painter, visible); }
void CWaterView::paintCanvas(QPainter& painter, const QRect& visible) { painter_->paintCanvas(painter, visible); }
// Only records with the painter how much of the back buffer is out of date; the drawing itself
// happens in paintCanvas.
void CWaterView::requestRedraw(RedrawHint hint) { painter_->requestRedraw(hint); }
CWaterView::RedrawHint CWaterView::redrawHint() const { return painter_->redrawHint(); }
// The common request after a change to what the map shows. Code that changes an object, a layer or
// an option ends with this call, since the back buffer would otherwise go on showing the old
// state.
void CWaterView::repaintMap() { requestRedraw(RedrawAfterEdit); }
// Draws nothing itself: the notice belongs to the painter, so asking for a repaint is enough to
// bring it up.
void CWaterView::showRunNeededNotice() { repaintMap(); }
QPoint CWaterView::noticePosition(const QRect& visible) { return WatershedMapPainter::noticePosition(visible); }

// The feedback calls from here to setFeedbackPen go to the painter, which lays these drawings over
// the back buffer. Moving the mouse therefore need not redraw the map's objects.
void CWaterView::drawHoverLabel(QPoint at, const QString& text) { painter_->drawHoverLabel(at, text); }
void CWaterView::drawFeedbackRect(std::optional<QRect> rect) { painter_->drawFeedbackRect(rect); }
void CWaterView::drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points) {
    painter_->drawFeedbackOutline4(points);
}
void CWaterView::drawFeedbackOutline5(std::optional<std::array<QPoint, 5>> points) {
    painter_->drawFeedbackOutline5(points);
}
void CWaterView::drawChannelRubberBand(QPoint start, QPoint end) { painter_->drawChannelRubberBand(start, end); }
void CWaterView::drawImpoundmentRubberBand(QPoint start, QPoint end) {
    painter_->drawImpoundmentRubberBand(start, end);
}
// Applies to the rectangles and outlines drawn after it, so it has to be called before them.
void CWaterView::setFeedbackPen(QColor colour) { painter_->setFeedbackPen(colour); }
const MouseFeedback& CWaterView::feedback() const { return painter_->feedback(); }

// ---- layers ----

void CWaterView::toggleManagementLayer() { layers_->toggleManagementLayer(); }
// The layer toggles are plain hand-overs: HillslopeLayers keeps the rules. The toolbar reaches it
// through the command table without passing here, so a rule added in one of these members would be
// missed by the toolbar.
void CWaterView::toggleSoilLayer() { layers_->toggleSoilLayer(); }
void CWaterView::clearLayers() { layers_->clearLayers(); }
void CWaterView::toggleErosionLayer() { layers_->toggleErosionLayer(); }
void CWaterView::toggleSoilLossLegend() { layers_->toggleSoilLossLegend(); }
void CWaterView::toggleSedimentLegend() { layers_->toggleSedimentLegend(); }
void CWaterView::toggleRunoffLegend() { layers_->toggleRunoffLegend(); }
void CWaterView::setHillslopeViews(int mode) { layers_->setHillslopeViews(mode); }
void CWaterView::togglePolygonMode() { layers_->togglePolygonMode(); }
bool CWaterView::isResultLayerOn(int layer) const { return layers_->isResultLayerOn(layer); }
const MapLayerLegend1& CWaterView::resultLegend(int layer) const { return layers_->resultLegend(layer); }
int CWaterView::hillslopeViewMode() const { return layers_->hillslopeViewMode(); }

// Splits the match into the two output arguments. The label can be moved because the match is a
// local copy.
void CWaterView::classifyValue(const MapLayerLegend1& legend, float value, std::string& label, int& colour) {
    result_layers::ClassMatch match = result_layers::classifyValue(legend, value);
    label = std::move(match.label);
    colour = match.colour;
}

// The argument has no effect. The layer is refreshed before the repaint is requested, so that the
// redraw shows the new results.
void CWaterView::refreshResultLayers(int) {
    layers_->refreshResultLayer();
    showRunNeededNotice();
}

// ---- element, import, routed and print commands ----

void CWaterView::fillCommandTable() {
    using Route = WatershedCommandTable::Route;
    using Target = WatershedCommandTable::Target;
    // Adds an element command with no check mark and no enabling rule; the two empty braces stand
    // for those. The handler receives the target, that is the hovered element and the cursor's map
    // point.
    const auto element = [this](int id, std::function<void(const Target&)> run) {
        commands_.add(Route::Element, id, {std::move(run), {}, {}});
    };
    // For commands that act on the selection or the whole map and need no target. The helper is
    // captured by reference, which is fine as it is called only within this function; the stored
    // handler owns its own copy of the action.
    const auto plain = [&element](int id, std::function<void()> run) {
        element(id, [run = std::move(run)](const Target&) { run(); });
    };
    using namespace element_cmd;
    // The handlers keep references to the topics, so the topics must exist before this function
    // runs and must not be replaced afterwards. The table is declared as the view's last member
    // and is thus destroyed before them.
    ElementEditor& e = *elements_;
    plain(HillslopeWidth, [&e] { e.changeHillslopeWidth(); });
    plain(HillslopeLength, [&e] { e.changeHillslopeLength(); });
    plain(ChannelLength, [&e] { e.changeChannelLength(); });
    plain(ChannelWidth, [&e] { e.changeChannelWidth(); });
    // Acts on the pivot under the cursor rather than on the selected element, hence the target.
    element(PivotSize, [&e](const Target& t) { e.changePivotSize(t.hovered); });
    plain(Undo, [&e] { e.undoChannelLength(); });
    plain(ChannelViewEdit, [&e] { e.editChannel(); });
    plain(HillslopeViewEdit, [&e] { e.editHillslope(); });
    plain(ViewAsRect, [&e] { e.viewHillslopeAs(HillslopeObject::kRectangle); });
    plain(ViewAsPolygon, [&e] { e.viewHillslopeAs(HillslopeObject::kPolygon); });
    plain(ViewAsPoint, [&e] { e.viewHillslopeAs(HillslopeObject::kPoint); });
    // Both vertex commands need the place of the click, which onElementCommand passes on as the
    // cursor's map point.
    element(AddVertex, [&e](const Target& t) { e.addVertex(t.cursorMapPoint); });
    element(DeleteVertex, [&e](const Target& t) { e.deleteVertex(t.cursorMapPoint); });
    // Goes to the view and not to the element editor, because the direction belongs to the whole
    // watershed.
    plain(SetDirection, [this] { chooseDirection(); });
    plain(DeleteHillslope, [&e] { e.deleteHillslope(); });
    plain(DeleteChannel, [&e] { e.deleteChannel(); });
    plain(DeleteImpoundment, [&e] { e.deleteImpoundment(); });
    plain(ImpoundmentViewEdit, [&e] { e.editImpoundmentRecord(); });
    // A pivot has no editor and is not deleted here.
    plain(PivotViewEdit, [] {});
    plain(PivotDelete, [] {});

    ElementImports& i = *imports_;
    plain(ImportHillslope, [&i] { i.importHillslope(); });
    plain(ImportClimate, [&i] { i.importClimate(); });
    // The three channel imports receive the hovered element; the other imports take no target.
    element(ImportSoil, [&i](const Target& t) { i.importChannelSoil(t.hovered); });
    element(ImportSlope, [&i](const Target& t) { i.importChannelSlope(t.hovered); });
    element(ImportChannel, [&i](const Target& t) { i.importChannelDefinition(t.hovered); });
    plain(ImportImpoundment, [&i] { i.importImpoundmentDefinition(); });
    plain(ClimateViewEdit, [&i] { i.editClimate(); });
    plain(ImportImage, [&i] { i.importBackgroundImage(); });

    // The map commands the document routes here; the edit controller is found
    // when one runs, as the view installs it after its topics.
    const auto routed = [this](int id, std::function<void()> run, std::function<bool()> checked = {},
                               std::function<bool()> enabled = {}) {
        // A command registered without a check or an enabling rule leaves that function empty, so
        // the table has to tell an empty function from one that answers false.
        commands_.add(Route::Routed, id,
                      {[run = std::move(run)](const Target&) { run(); }, std::move(checked), std::move(enabled)});
    };
    // Looks the controller up at each call instead of storing it. The callers below use the result
    // without a null test, so the controller must be installed before a zoom or measure command
    // runs or the measure mark is asked for.
    const auto edit = [this] { return WatershedEditController::of(*this); };
    // Asks the document anew each time, so the result commands become available after a run
    // without the table being filled again.
    const auto results = [this] {
        const CWaterDoc* doc = getDocument();
        return doc && doc->hasRunResults();
    };
    HillslopeLayers& l = *layers_;
    // Makes a check function for one layer. The wanted layer is copied into it, while the map's
    // current layer is read at the time of asking.
    const auto layer = [this](WatershedMapState::Layer shown) { return [this, shown] { return state_.layer() == shown; }; };
    routed(ZoomInCode, [edit] { edit()->zoomIn(); });
    routed(ZoomOutCode, [edit] { edit()->zoomOut(); });
    routed(MeasureCode, [edit] { edit()->toggleMeasure(); }, [edit] { return edit()->measureMode(); });
    // The mark is on while the view mode is 1. The shading command below asks for mode 0, so the
    // two are never checked together.
    routed(PolygonModeCode, [&l] { l.togglePolygonMode(); }, [&l] { return l.hillslopeViewMode() == 1; });
    routed(ManagementLayerCode, [&l] { l.toggleManagementLayer(); }, layer(WatershedMapState::Layer::Management));
    routed(SoilLayerCode, [&l] { l.toggleSoilLayer(); }, layer(WatershedMapState::Layer::Soil));
    routed(ClearLayersCode, [&l] { l.clearLayers(); }, layer(WatershedMapState::Layer::None));
    // The mark needs both the layer and view mode 0, and enabling needs run results and mode 0.
    // Switching to another view mode therefore greys and unchecks the command, even if the layer
    // stays set.
    routed(
        ErosionLayerCode, [&l] { l.toggleErosionLayer(); },
        [this, &l] { return state_.layer() == WatershedMapState::Layer::ErosionOutput && l.hillslopeViewMode() == 0; },
        [results, &l] { return results() && l.hillslopeViewMode() == 0; });
    // The numbers are the indexes of the result layers: 2 for soil loss, 1 for sediment and 0 for
    // runoff. Only the marks use them here. All three commands need run results.
    routed(SoilLossLegendCode, [&l] { l.toggleSoilLossLegend(); }, [&l] { return l.isResultLayerOn(2); }, results);
    routed(SedimentLegendCode, [&l] { l.toggleSedimentLegend(); }, [&l] { return l.isResultLayerOn(1); }, results);
    routed(RunoffLegendCode, [&l] { l.toggleRunoffLegend(); }, [&l] { return l.isResultLayerOn(0); }, results);

    // The window's own print commands, once it shows a watershed.
    const auto printable = [this] { return watershedProject_ != nullptr; };
    WatershedPrintout& p = *printout_;
    // These go on the Own route, which onCommand runs and commandEnabled asks. The project is
    // tested at each query, so printing is off until a watershed has been read.
    commands_.add(Route::Own, cmd::FilePrint, {[&p](const Target&) { p.print(false); }, {}, printable});
    // Differs from the entry above only in the flag handed to print, the one printWatershed calls
    // direct.
    commands_.add(Route::Own, cmd::FilePrintDirect, {[&p](const Target&) { p.print(true); }, {}, printable});
    commands_.add(Route::Own, cmd::FilePrintPreview, {[&p](const Target&) { p.preview(); }, {}, printable});
}

// Bundles the element and the point into the target the handlers take. Called with an id alone,
// the target holds a null element and the point (0, 0), so commands that use either need them
// passed.
bool CWaterView::onElementCommand(int id, MapObject* hovered, QPoint cursorMapPoint) {
    return commands_.run(WatershedCommandTable::Route::Element, id, {hovered, cursorMapPoint});
}

// Selection goes through the element editor, although the map state holds the selected object;
// other code reads that state only as const.
void CWaterView::setSelectedObject(MapObject* object) { elements_->setSelectedObject(object); }
float CWaterView::savedChannelLength() const { return elements_->savedChannelLength(); }
void CWaterView::addVertex(QPoint mapPoint) { elements_->addVertex(mapPoint); }
void CWaterView::deleteSelectedObject() { elements_->deleteSelectedObject(); }
const ChannelDefaults& CWaterView::channelDefaults() const { return elements_->channelDefaults(); }

// The notice is installed once for the program, however many views are made: a static local runs
// its initialiser only the first time. It captures no view and gets the one concerned as an
// argument, so one notice serves them all.
void CWaterView::installChannelEditorNotice() {
    static const bool installed = [] {
        CChanEditor::setViewNotice([](CWaterView& view, WsChannel& channel, bool lengthChanged, bool changed) {
            // A new length moves what hangs on the channel's tail and may size its side hillslopes.
            if (lengthChanged)
                if (WatershedEditController* map = WatershedEditController::of(view))
                    map->matchHillslopeLengthToChannel(&channel);
            // The hillslopes are matched before this, so the panel update that follows shows the
            // adjusted lengths. That update runs even when nothing changed.
            if (changed) view.markChanged();
            view.updateLayoutView();
        });
        return true;
    }();
    // Uses the variable once, so that the compiler does not warn of an unused one.
    static_cast<void>(installed);
}

// ---- hillslope windows ----

std::string CWaterView::hillslopeWindowPath(const WsHillslope& hillslope) const {
    return hillslopeWindows_->windowPath(hillslope);
}
QWidget* CWaterView::findHillslopeDocument(const std::string& windowPath, CHollinView** view) const {
    // The view argument is optional and may be null when only the frame is wanted.
    return hillslopeWindows_->find(windowPath, view);
}
CHollinView* CWaterView::openHillslopeWindow(WsHillslope& hillslope) { return hillslopeWindows_->open(hillslope); }

// ---- printing ----

void CWaterView::OnPrint(QPainter& painter, const QRect& page, int dpi) { printout_->printPage(painter, page, dpi); }
// Passes on the printout's result, which the menu's own handlers in the command table drop.
int CWaterView::printWatershed(bool direct) { return printout_->print(direct); }
void CWaterView::previewPrintout() { printout_->preview(); }
