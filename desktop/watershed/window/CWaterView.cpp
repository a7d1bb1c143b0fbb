#include "desktop/watershed/window/CWaterView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/hillslope/window/ProjectOpenReport.h"
#include "desktop/map/CChannelObject.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/map/ImpoundObject.h"
#include "desktop/map/MapLayerLegend1.h"
#include "desktop/map/PivotObject.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/panel/SidePanelElement.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/MdiChildFrame.h"

namespace {

CWaterView::StatusPanes gStatusPanes;

// The map widget inside the scroll area: it is the zoomed map, so its own
// coordinates are the map's device pixels.
class MapCanvas : public QWidget {
public:
    MapCanvas(CWaterView& view, QWidget* parent) : QWidget(parent), view_(view) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setClipRect(event->rect());
        view_.paintCanvas(painter, visibleRegion().boundingRect());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        view_.cursorMoved(event->position().toPoint());
        QWidget::mouseMoveEvent(event);
    }

private:
    CWaterView& view_;
};

}  // namespace

void CWaterView::setStatusPanes(StatusPanes panes) { gStatusPanes = std::move(panes); }

const CWaterView::StatusPanes& CWaterView::statusPanes() { return gStatusPanes; }

CWaterView::CWaterView(QWidget* parent)
    : trov::qt::View(parent),
      metric_(gConfiguration && gConfiguration->isMetric()),
      scroll_(new QScrollArea(this)),
      canvas_(new MapCanvas(*this, nullptr)) {
    installChannelEditorNotice();
    legends_ = {std::make_unique<MapLayerLegend1>(2), std::make_unique<MapLayerLegend1>(1),
                std::make_unique<MapLayerLegend1>(0)};
    HillslopeObject::setMetricUnits(metric_);
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->horizontalScrollBar()->setSingleStep(60);
    scroll_->verticalScrollBar()->setSingleStep(60);
    canvas_->resize(kMapExtent, kMapExtent);
    // F1 on the map opens the watershed window's page.
    setProperty("helpTopic", kHelpTopic);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    new WatershedEditController(*this);  // the map's mouse, keys, context menus and tools
}

CWaterView::~CWaterView() {
    // The controller filters the canvas's events and reads the view as it goes: it
    // goes first, while the view is whole, not among the children after the canvas.
    delete WatershedEditController::of(*this);
    closeWatershedSummary();
    // The objects point into the project's elements: they go first.
    state_.clearObjects();
    if (CWaterDoc* doc = getDocument()) doc->setProject(nullptr);
    // The project's end empties the watershed's working folder.
    watershedProject_.reset();
}

CWaterDoc* CWaterView::getDocument() const { return dynamic_cast<CWaterDoc*>(document()); }

CLayoutView* CWaterView::getLayoutView() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* split = qobject_cast<QSplitter*>(w))
            return split->count() > 1 ? dynamic_cast<CLayoutView*>(split->widget(1)) : nullptr;
    return nullptr;
}

// ---- set-up ----

void CWaterView::onInitialUpdate() {
    state_.setZoom(1.0f);
    CWaterDoc* doc = getDocument();
    if (!doc) return;
    if (!readProject(doc->pathName())) {
        openFailed_ = true;
        return;
    }
    ProjectNet& net = *watershedProject_;
    doc->setProject(&net);
    doc->cleanUpHillslopeFiles();
    firstNodeHillslopeCode_ = net.firstNodeHillslopeCode();
    firstNodeImpoundmentCode_ = net.firstNodeImpoundmentCode();
    state_.setMetresPerPixel(net.scale() > 0 ? net.scale() : 1.0f);
    loadBackground(net);

    for (const auto& node : nodesInOrder(net)) addNodeObject(node);
    MapObject* outlet = state_.objects().empty() ? nullptr : state_.objects().back().get();
    state_.setOutlet(outlet);
    ObjectIndex index(state_.objects());
    if (outlet) {
        outlet->markOutlet();
        linkUpstream(outlet, nullptr, index);
    }
    for (CenterPivot* p = net.firstPivot(); p; p = net.nextPivot()) addPivotObject(p);
    // Hillslopes the network does not hold are still drawn.
    for (const auto& h : net.hillslopes()) hillslopeObjectFor(h.get(), &index);
    for (const auto& o : state_.objects()) {
        o->setZoom(state_.zoom());
        o->setMetresPerPixel(state_.metresPerPixel());
    }
    // The arrows are off at construction: the two toggles switch them on.
    toggleChannelDirection();
    toggleHillslopeDirection();
    updateFrameTitle();
    if (CLayoutView* layout = getLayoutView()) {
        layout->attach(&net, doc);
        layout->setMetric(metric_);
        layout->onInitialUpdate();
    }
    showScale();
    repaintMap();
}

bool CWaterView::readProject(const std::string& path) {
    {
        // The reader's boxes of a file it could not read whole become the one box below.
        ProjectOpenReport gathered;
        watershedProject_ = std::make_unique<ProjectNet>(path);
        if (watershedProject_->isReadWhole()) gathered.replay();
    }
    const ProjectNet& net = *watershedProject_;
    if (net.isReadWhole()) return true;
    if (!net.holdsElements()) {
        trov::showErrorBox("Could not open TROV watershed project",
                           path + "\n\nIt is not a readable watershed project: " + net.unreadReason() + ".");
        watershedProject_.reset();
        return false;
    }
    trov::showErrorBox("Watershed project not read whole",
                       path + "\n\nIt was not read whole: " + net.unreadReason() +
                           ".\nWhat was read is shown. Save does not write over this file: it asks for a new name.");
    return true;
}

std::vector<NetworkNode*> CWaterView::nodesInOrder(const ProjectNet& net) {
    std::vector<NetworkNode*> nodes;
    for (NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) nodes.push_back(n);
    return nodes;
}

void CWaterView::loadBackground(const ProjectNet& net) {
    // An image that cannot be read leaves the project's colour, never black.
    backgroundColour_ = net.backgroundColour();
    backgroundLoaded_ = false;
    backgroundSettling_ = false;
    backgroundImage_.clear();
    if (!net.backgroundImagePath()) return;
    backgroundPath_ = *net.backgroundImagePath();
    // Decoded while the window is built and shown: the first paint takes it in.
    backgroundImage_.startLoading(backgroundPath_);
    backgroundSettling_ = true;
}

void CWaterView::settleBackground() {
    if (!backgroundSettling_) return;
    backgroundSettling_ = false;
    backgroundLoaded_ = !backgroundImage_.isEmpty();
    if (!backgroundLoaded_ && backgroundColour_ == 0) {
        // A project with an image stores no colour of its own: show white, not black.
        backgroundColour_ = 0xFFFFFF;
    }
}

bool CWaterView::hasBackgroundImage() {
    settleBackground();
    return backgroundLoaded_;
}

unsigned CWaterView::getBackgroundColour() {
    settleBackground();
    return backgroundColour_;
}

// ---- the object list ----

namespace {

std::unique_ptr<MapObject> nodeObject(NetworkNode* node, float metresPerPixel) {
    if (node->kind() == NetworkNode::kChannel) {
        if (!node->channelElement()) return nullptr;
        return std::make_unique<CChannelObject>(node, metresPerPixel);
    }
    if (!node->impoundmentElement()) return nullptr;
    return std::make_unique<ImpoundObject>(node, metresPerPixel);
}

}  // namespace

MapObject* CWaterView::addNodeObject(NetworkNode* node) {
    auto o = node ? nodeObject(node, state_.metresPerPixel()) : nullptr;
    return o ? state_.put(std::move(o), false) : nullptr;
}

MapObject* CWaterView::insertNodeObject(NetworkNode* node) {
    auto o = node ? nodeObject(node, state_.metresPerPixel()) : nullptr;
    return o ? state_.put(std::move(o), true) : nullptr;
}

MapObject* CWaterView::addHillslopeObject(WsHillslope* hillslope) {
    return hillslope ? state_.put(std::make_unique<HillslopeObject>(hillslope, state_.metresPerPixel()), true)
                     : nullptr;
}

MapObject* CWaterView::addPivotObject(CenterPivot* pivot) {
    return pivot ? state_.put(std::make_unique<PivotObject>(pivot, state_.metresPerPixel()), true) : nullptr;
}

MapObject* CWaterView::hillslopeObjectFor(WsHillslope* hillslope, ObjectIndex* index) {
    if (!hillslope) return nullptr;
    if (index) {
        // One object per element.
        if (index->drawnHillslopes.count(hillslope)) return nullptr;
    } else {
        for (const auto& o : state_.objects())
            if (o->getHillslope() == hillslope) return nullptr;
    }
    MapObject* o = addHillslopeObject(hillslope);
    if (index && o) index->add(*o, true);
    return o;
}

// ---- the index of the object list while a watershed is linked ----

CWaterView::ObjectIndex::ObjectIndex(const std::vector<std::unique_ptr<MapObject>>& objects) {
    for (const auto& o : objects) add(*o, false);
}

void CWaterView::ObjectIndex::add(MapObject& o, bool first) {
    if (o.getHillslope()) drawnHillslopes.insert(o.getHillslope());
    // As the list is searched: the first object of a name that is not a pivot.
    if (o.getTypeCode() == 'p') return;
    if (first)
        byName[o.getName()] = &o;
    else
        byName.emplace(o.getName(), &o);
}

MapObject* CWaterView::ObjectIndex::find(const std::string& name) const {
    if (WatershedMapState::namesNothing(name)) return nullptr;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

std::unique_ptr<MapObject> CWaterView::removeMapObject(MapObject* object) {
    if (!state_.holds(object)) return nullptr;
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    return state_.take(object);
}

MapObject* CWaterView::findObjectByName(const std::string& name) const { return state_.findByName(name); }

void CWaterView::linkUpstream(MapObject* object, MapObject* downstream) {
    ObjectIndex index(state_.objects());
    linkUpstream(object, downstream, index);
}

void CWaterView::linkUpstream(MapObject* object, MapObject* downstream, ObjectIndex& index) {
    if (!object) return;
    object->setDownstream(downstream);
    NetworkNode* node = object->getNode();
    // A network that names an element twice, or drains into itself, is linked once.
    if (!node || !index.visited.insert(object).second) return;
    const auto follow = [&](MapObject* up) {
        if (up && !index.visited.count(up) && up != object) {
            linkUpstream(up, object, index);
            return up;
        }
        return static_cast<MapObject*>(nullptr);
    };
    const auto hillslopeOr = [&](MapObject* found, WsHillslope* h) {
        return found ? found : hillslopeObjectFor(h, &index);
    };
    object->setRightLink(follow(hillslopeOr(index.find(node->impoundmentName2()), node->hillslope2())));
    object->setChannelLink2(follow(index.find(node->channelName2())));
    MapObject* top = index.find(node->channelName3());
    if (!top) top = index.find(node->impoundmentName3());
    object->setTopLink(follow(hillslopeOr(top, node->hillslope3())));
    object->setChannelLink1(follow(index.find(node->channelName1())));
    object->setLeftLink(follow(hillslopeOr(index.find(node->impoundmentName1()), node->hillslope1())));
}

// ---- geometry ----

void CWaterView::setZoom(float zoom) {
    state_.setZoom(zoom);
    const int extent = static_cast<int>(std::trunc(kMapExtent * static_cast<double>(state_.zoom())));
    canvas_->resize(extent, extent);
    showScale();
    repaintMap();
}

void CWaterView::setMetresPerPixel(float metresPerPixel) {
    if (!(metresPerPixel > 0)) return;
    if (watershedProject_) watershedProject_->setScale(metresPerPixel);
    state_.setMetresPerPixel(metresPerPixel);
    showScale();
    repaintMap();
}

void CWaterView::rescaleMap(float measured, float wanted) {
    if (measured > 0) setMetresPerPixel(wanted / measured * state_.metresPerPixel());
}

void CWaterView::showScale() const {
    if (gStatusPanes.scale) gStatusPanes.scale(state_.metresPerPixel() / state_.zoom(), metric_);
}

void CWaterView::cursorMoved(QPoint device) {
    const QPoint map = state_.transform().toMap(device);
    const double metresPerPixel = state_.metresPerPixel();
    cursorWorld_ = QPointF(map.x() * metresPerPixel, map.y() * metresPerPixel);
    if (gStatusPanes.coordinates)
        gStatusPanes.coordinates(QString::asprintf("X:%.1f", cursorWorld_.x()), QString::asprintf("Y:%.1f", cursorWorld_.y()));
}

// ---- what the document and the side panel ask ----

void CWaterView::showWatershedSummary() {
    closeWatershedSummary();
    if (!watershedProject_) return;
    // Owned by the main frame's window, so a click on the frame does not bury it.
    auto* window =
        new CShedOutput(*watershedProject_, metric_, [this](CShedOutput*) { summary_ = nullptr; }, this->window());
    summary_ = window;
    window->refill();
    window->show();
}

void CWaterView::closeWatershedSummary() {
    if (CShedOutput* window = summary_) {
        summary_ = nullptr;
        window->closeFromOwner();
    }
}

void CWaterView::hillslopeProjectClosed(project* hillslope, bool discarded) {
    takeBackHillslopeProject(hillslope, discarded);
    forgetEditedHillslope();
    repaintMap();
}

std::optional<SidePanelElement> CWaterView::sidePanelElement(const MapObject* o) {
    if (!o) return std::nullopt;
    switch (o->getTypeCode()) {
        case 'h': return o->getHillslope() ? std::optional(SidePanelElement::of(*o->getHillslope())) : std::nullopt;
        case 'c': return o->getChannel() ? std::optional(SidePanelElement::of(*o->getChannel())) : std::nullopt;
        case 'i':
            return o->getImpoundment() ? std::optional(SidePanelElement::of(*o->getImpoundment())) : std::nullopt;
        case 'p': return SidePanelElement::pivot();
        default: return std::nullopt;
    }
}

void CWaterView::updateLayoutView() {
    CLayoutView* layout = getLayoutView();
    if (!layout) return;
    layout->showComponentDetails(sidePanelElement(state_.selected()));
    layout->plotSlopeProfile();
}

void CWaterView::onDocumentCommand(int code) {
    switch (code) {
        case ZoomInCode: WatershedEditController::of(*this)->zoomIn(); break;
        case ZoomOutCode: WatershedEditController::of(*this)->zoomOut(); break;
        case MeasureCode: WatershedEditController::of(*this)->toggleMeasure(); break;
        case PolygonModeCode: togglePolygonMode(); break;
        case ManagementLayerCode: toggleManagementLayer(); break;
        case SoilLayerCode: toggleSoilLayer(); break;
        case ClearLayersCode: clearLayers(); break;
        case ErosionLayerCode: toggleErosionLayer(); break;
        case SoilLossLegendCode: toggleSoilLossLegend(); break;
        case SedimentLegendCode: toggleSedimentLegend(); break;
        case RunoffLegendCode: toggleRunoffLegend(); break;
        default: break;
    }
}

std::optional<bool> CWaterView::onDocumentCommandUpdate(int code) const {
    switch (code) {
        case MeasureCode: return WatershedEditController::of(*this)->measureMode();
        case PolygonModeCode: return hillslopeViewMode_ == 1;
        case ManagementLayerCode: return state_.layer() == ShownLayer::Management;
        case SoilLayerCode: return state_.layer() == ShownLayer::Soil;
        case ClearLayersCode: return state_.layer() == ShownLayer::None;
        case ErosionLayerCode: return state_.layer() == ShownLayer::ErosionOutput && hillslopeViewMode_ == 0;
        case SoilLossLegendCode: return resultLayerOn_[2];
        case SedimentLegendCode: return resultLayerOn_[1];
        case RunoffLegendCode: return resultLayerOn_[0];
        default: return std::nullopt;
    }
}

bool CWaterView::onDocumentCommandEnabled(int code) const {
    const CWaterDoc* doc = getDocument();
    const bool results = doc && doc->hasRunResults();
    switch (code) {
        case ErosionLayerCode: return results && hillslopeViewMode_ == 0;
        case SoilLossLegendCode:
        case SedimentLegendCode:
        case RunoffLegendCode: return results;
        default: return true;
    }
}
