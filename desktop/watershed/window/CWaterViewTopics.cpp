// The watershed view's operations that its topics carry out: the painting
// and its feedback, the layers, the element commands and deletion, the
// imports, the hillslope windows and the printed page.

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
void CWaterView::requestRedraw(RedrawHint hint) { painter_->requestRedraw(hint); }
CWaterView::RedrawHint CWaterView::redrawHint() const { return painter_->redrawHint(); }
void CWaterView::repaintMap() { requestRedraw(RedrawAfterEdit); }
void CWaterView::showRunNeededNotice() { repaintMap(); }
QPoint CWaterView::noticePosition(const QRect& visible) { return WatershedMapPainter::noticePosition(visible); }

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
void CWaterView::setFeedbackPen(QColor colour) { painter_->setFeedbackPen(colour); }
const MouseFeedback& CWaterView::feedback() const { return painter_->feedback(); }

// ---- layers ----

void CWaterView::toggleManagementLayer() { layers_->toggleManagementLayer(); }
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

void CWaterView::classifyValue(const MapLayerLegend1& legend, float value, std::string& label, int& colour) {
    result_layers::ClassMatch match = result_layers::classifyValue(legend, value);
    label = std::move(match.label);
    colour = match.colour;
}

void CWaterView::refreshResultLayers(int) {
    layers_->refreshResultLayer();
    showRunNeededNotice();
}

// ---- element commands ----

bool CWaterView::onElementCommand(int id, MapObject* hovered, QPoint cursorMapPoint) {
    using namespace element_cmd;
    switch (id) {
        case HillslopeWidth: changeHillslopeWidth(); return true;
        case HillslopeLength: changeHillslopeLength(); return true;
        case ChannelLength: changeChannelLength(); return true;
        case ChannelWidth: changeChannelWidth(); return true;
        case PivotSize: changePivotSize(hovered); return true;
        case Undo: undoChannelLength(); return true;
        case ChannelViewEdit: editChannel(); return true;
        case HillslopeViewEdit: editHillslope(); return true;
        case ViewAsRect: viewHillslopeAs(HillslopeObject::kRectangle); return true;
        case ViewAsPolygon: viewHillslopeAs(HillslopeObject::kPolygon); return true;
        case ViewAsPoint: viewHillslopeAs(HillslopeObject::kPoint); return true;
        case AddVertex: addVertex(cursorMapPoint); return true;
        case DeleteVertex: deleteVertex(cursorMapPoint); return true;
        case SetDirection: chooseDirection(); return true;
        case DeleteHillslope: deleteHillslope(); return true;
        case DeleteChannel: deleteChannel(); return true;
        case DeleteImpoundment: deleteImpoundment(); return true;
        case ImpoundmentViewEdit: editImpoundmentRecord(); return true;
        case PivotViewEdit:
        case PivotDelete: return true;  // a pivot has no editor and is not deleted here
        case ImportHillslope: importHillslope(); return true;
        case ImportClimate: importClimate(); return true;
        case ImportSoil: importChannelSoil(hovered); return true;
        case ImportSlope: importChannelSlope(hovered); return true;
        case ImportChannel: importChannelDefinition(hovered); return true;
        case ImportImpoundment: importImpoundmentDefinition(); return true;
        case ClimateViewEdit: editClimate(); return true;
        case ImportImage: importBackgroundImage(); return true;
        default: return false;
    }
}

void CWaterView::setSelectedObject(MapObject* object) { elements_->setSelectedObject(object); }
void CWaterView::changeHillslopeWidth() { elements_->changeHillslopeWidth(); }
void CWaterView::changeHillslopeLength() { elements_->changeHillslopeLength(); }
void CWaterView::changeChannelLength() { elements_->changeChannelLength(); }
void CWaterView::changeChannelWidth() { elements_->changeChannelWidth(); }
void CWaterView::changePivotSize(MapObject* hoveredPivot) { elements_->changePivotSize(hoveredPivot); }
void CWaterView::undoChannelLength() { elements_->undoChannelLength(); }
float CWaterView::savedChannelLength() const { return elements_->savedChannelLength(); }
void CWaterView::editChannel() { elements_->editChannel(); }
void CWaterView::editHillslope() { elements_->editHillslope(); }
void CWaterView::viewHillslopeAs(int mode) { elements_->viewHillslopeAs(mode); }
void CWaterView::addVertex(QPoint mapPoint) { elements_->addVertex(mapPoint); }
void CWaterView::deleteVertex(QPoint mapPoint) { elements_->deleteVertex(mapPoint); }
void CWaterView::deleteHillslope() { elements_->deleteHillslope(); }
void CWaterView::deleteChannel() { elements_->deleteChannel(); }
void CWaterView::deleteImpoundment() { elements_->deleteImpoundment(); }
void CWaterView::deleteSelectedObject() { elements_->deleteSelectedObject(); }
void CWaterView::editImpoundmentRecord() { elements_->editImpoundmentRecord(); }
const ChannelDefaults& CWaterView::channelDefaults() const { return elements_->channelDefaults(); }

void CWaterView::installChannelEditorNotice() {
    static const bool installed = [] {
        CChanEditor::setViewNotice([](CWaterView& view, WsChannel& channel, bool lengthChanged, bool changed) {
            // A new length moves what hangs on the channel's tail and may size its side hillslopes.
            if (lengthChanged)
                if (WatershedEditController* map = WatershedEditController::of(view))
                    map->matchHillslopeLengthToChannel(&channel);
            if (changed) view.markChanged();
            view.updateLayoutView();
        });
        return true;
    }();
    static_cast<void>(installed);
}

// ---- imports ----

void CWaterView::importHillslope() { imports_->importHillslope(); }
void CWaterView::importClimate() { imports_->importClimate(); }
void CWaterView::importChannelSoil(MapObject* hoveredChannel) { imports_->importChannelSoil(hoveredChannel); }
void CWaterView::importChannelSlope(MapObject* hoveredChannel) { imports_->importChannelSlope(hoveredChannel); }
void CWaterView::importChannelDefinition(MapObject* hoveredChannel) {
    imports_->importChannelDefinition(hoveredChannel);
}
void CWaterView::importImpoundmentDefinition() { imports_->importImpoundmentDefinition(); }
void CWaterView::importBackgroundImage() { imports_->importBackgroundImage(); }
void CWaterView::editClimate() { imports_->editClimate(); }

// ---- hillslope windows ----

std::string CWaterView::hillslopeWindowPath(const WsHillslope& hillslope) const {
    return hillslopeWindows_->windowPath(hillslope);
}
QWidget* CWaterView::findHillslopeDocument(const std::string& windowPath, CHollinView** view) const {
    return hillslopeWindows_->find(windowPath, view);
}
CHollinView* CWaterView::openHillslopeWindow(WsHillslope& hillslope) { return hillslopeWindows_->open(hillslope); }

// ---- printing ----

void CWaterView::OnPrint(QPainter& painter, const QRect& page, int dpi) { printout_->printPage(painter, page, dpi); }
int CWaterView::printWatershed(bool direct) { return printout_->print(direct); }
void CWaterView::previewPrintout() { printout_->preview(); }
