#include "desktop/watershed/window/CWaterView.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/ProjectOpenReport.h"
#include "desktop/map/editors/CChanEditor.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/FrameOf.h"
#include "desktop/watershed/drawing/HillslopeLayers.h"
#include "desktop/watershed/drawing/WatershedMapPainter.h"
#include "desktop/watershed/editing/MapObjectFactory.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementEditor.h"
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "desktop/watershed/imports/ElementImports.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/printing/WatershedPrintout.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/MdiDocumentWindows.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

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
    documents_ = std::make_unique<MdiDocumentWindows>(*this);
    painter_ = std::make_unique<WatershedMapPainter>(
        *this, *canvas_, background_, labels_, grid_,
        WatershedMapPainter::Document{[this] {
                                          const CWaterDoc* doc = getDocument();
                                          return doc && doc->runNeeded();
                                      },
                                      [this] {
                                          const CWaterDoc* doc = getDocument();
                                          return doc ? doc->gridSpacing() : 0.0f;
                                      },
                                      [this] { updateFrameTitle(); }});
    layers_ = std::make_unique<HillslopeLayers>(*this, state_, labels_);
    hillslopeWindows_ = std::make_unique<WatershedHillslopeWindows>(*this, *documents_);
    elements_ = std::make_unique<ElementEditor>(
        *this, state_, *hillslopeWindows_, [this](int mode) { layers_->setHillslopeViewMode(mode); },
        [this](WsChannel& c) {
            CChanEditor editor(c, metric_, this, this);
            editor.exec();
        });
    imports_ = std::make_unique<ElementImports>(*this, *hillslopeWindows_, background_);
    printout_ = std::make_unique<WatershedPrintout>(*this, *painter_, background_, *canvas_);
    fillCommandTable();
    HillslopeObject::setMetricUnits(metric_);
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The map itself takes the focus when its window is activated: with it come
    // its keys and the status bar's scale.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->horizontalScrollBar()->setSingleStep(60);
    scroll_->verticalScrollBar()->setSingleStep(60);
    canvas_->resize(kMapExtent, kMapExtent);
    // F1 on the map opens the watershed window's page.
    setProperty("helpTopic", kHelpTopic);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    new WatershedEditController(*this, state_);  // the map's mouse, keys, context menus and tools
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
    const CChildFrame* frame = frameOf<CChildFrame>(parentWidget());
    return frame ? dynamic_cast<CLayoutView*>(frame->sidePane()) : nullptr;
}

void CWaterView::markChanged() {
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
}

QString CWaterView::documentTitle() const {
    const CWaterDoc* doc = getDocument();
    return doc ? doc->title() : QString();
}

void CWaterView::updateFrameTitle() {
    if (!watershedProject_) return;
    const climate* c = watershedProject_->getClimate();
    const QString title =
        QString::fromStdString(std::filesystem::path(watershedProject_->path()).stem().string()) + " - " +
        QString::fromStdString(c ? c->getStation() : std::string());
    if (trov::qt::MdiChildFrame* frame = frameOf(parentWidget()); frame && frame->windowTitle() != title)
        frame->setWindowTitle(title);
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
    background_.load(net);

    map_objects::addWatershed(state_, net);
    // The arrows are off at construction: the two toggles switch them on.
    toggleChannelDirection();
    toggleHillslopeDirection();
    updateFrameTitle();
    // Save As names the document by its file, and the window after it; queued, the window
    // then takes the "name - station" form back.
    connect(doc, &trov::qt::Document::titleChanged, this, [this] { updateFrameTitle(); }, Qt::QueuedConnection);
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

// ---- geometry ----

void CWaterView::setZoom(float zoom) {
    state_.setZoom(zoom);
    const int extent = MapTransform::viewportExtent(state_.zoom());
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

void CWaterView::hideScale() const {
    if (gStatusPanes.scale) gStatusPanes.scale(-1, metric_);
}

void CWaterView::hideCoordinates() const {
    if (gStatusPanes.hideCoordinates) gStatusPanes.hideCoordinates();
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
    // The frame owns it, so it would float above any map: it shows only while
    // its own watershed window is the active one.
    if (trov::qt::MdiChildFrame* own = frameOf(this); own && own->mdiArea())
        connect(own->mdiArea(), &QMdiArea::subWindowActivated, window, [window, own](QMdiSubWindow* active) {
            // None active: the frame lost the focus (to the summary itself, say).
            if (!active) return;
            if (active != own) {
                window->hide();
                return;
            }
            if (window->isVisible()) return;
            // Back with its map, it leaves the focus where the user put it.
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            window->show();
            own->window()->activateWindow();
        });
}

void CWaterView::closeWatershedSummary() {
    if (CShedOutput* window = summary_) {
        summary_ = nullptr;
        window->closeFromOwner();
    }
}

void CWaterView::hillslopeProjectClosed(project* hillslope, bool discarded) {
    hillslopeWindows_->takeBack(hillslope, discarded);
    hillslopeWindows_->forgetEdited();
    repaintMap();
}

void CWaterView::updateLayoutView() {
    CLayoutView* layout = getLayoutView();
    if (!layout) return;
    layout->showComponentDetails(sidePanelElement(state_.selected()));
    layout->plotSlopeProfile();
}

void CWaterView::onDocumentCommand(int code) { commands_.run(WatershedCommandTable::Route::Routed, code); }

std::optional<bool> CWaterView::onDocumentCommandUpdate(int code) const {
    return commands_.checked(WatershedCommandTable::Route::Routed, code);
}

bool CWaterView::onDocumentCommandEnabled(int code) const {
    return commands_.enabled(WatershedCommandTable::Route::Routed, code).value_or(true);
}
