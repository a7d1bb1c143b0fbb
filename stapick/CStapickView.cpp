/*
 * Handles the map's window size, scrolling, zooming, history, hover box and the double-click that
 * opens the station dialog. The viewport object vp_ holds the scale and scroll offset; the scroll
 * bars mirror it, and the user's scrolling is copied back into it. A scale change first has the
 * document place its objects again, then updates the bars and repaints, and only then is the new
 * view pushed to the history. Changes to the map mark the buffer dirty, while the hover box and
 * zoom rectangle ask for a plain repaint.
 */
#include "stapick/CStapickView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include "stapick/CPluvexDlg.h"
#include "stapick/MapHover.h"

CStapickView::CStapickView(CStapickDoc& doc, const CClimateCmdLine& options, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), options_(options) {
    // Without tracking, Qt sends move events only while a button is held, and the hover box needs
    // them all the time.
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
}

void CStapickView::placeWindow() {
    QWidget* frame = window();
    if (options_.width <= 0 || options_.height <= 0 || !frame) return;
    // Never larger than the screen, title bar and borders included, so that
    // it can still be moved and closed. The window manager tells the borders
    // only once it has framed the window: then the bound is taken again.
    const QMargins borders = frame->windowHandle() ? frame->windowHandle()->frameMargins() : QMargins();
    // Null margins mean the window is not framed yet; eventFilter calls back here once they are
    // known.
    if (borders.isNull()) frame->installEventFilter(this);
    QSize size(options_.width, options_.height);
    // With 1280 by 700 available and borders of 4 left, 4 right, 30 top and 4 bottom, the limit is
    // 1272 by 666: a requested 2000 by 600 becomes 1272 by 600.
    if (const QScreen* screen = frame->screen())
        size = size.boundedTo(screen->availableGeometry().size() -
                              QSize(borders.left() + borders.right(), borders.top() + borders.bottom()));
    frame->move(0, 0);
    frame->resize(size);
    frame->raise();
}

bool CStapickView::eventFilter(QObject* watched, QEvent* event) {
    QWidget* frame = window();
    if (watched == frame && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        frame->windowHandle() && !frame->windowHandle()->frameMargins().isNull()) {
        // Removed before placeWindow, whose move and resize would otherwise bring the same events
        // back into this filter.
        frame->removeEventFilter(this);
        placeWindow();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CStapickView::OnInitialUpdate() {
    placeWindow();
    syncClient();
    applyScroll();
    emit scaleShown(vp_.value());
    const QSize m = vp_.mapSize();
    // The history starts at the middle of the whole map. Its y is negative: a map of 1000 by 600
    // starts at (500, -300). A state option then pushes a second entry, so undo leads back to the
    // whole map.
    undo_.start(m.width() / 2, -(m.height() / 2), vp_.value());
    if (!options_.state.empty()) {
        zoomToState(QString::fromStdString(options_.state));
        emit stateShown(QString::fromStdString(options_.state));
        showCounties_ = true;
        showStations_ = true;
        currentState_ = options_.state;
        redrawMap();
    }
    emit historyChanged();
}

void CStapickView::syncClient() { vp_.setClientSize(viewport()->size()); }

// Copies the viewport's scroll state into the scroll bars. Setting ranges and values makes Qt call
// scrollContentsBy, and applying_ keeps that from writing half-updated bar values back into vp_.
void CStapickView::applyScroll() {
    applying_ = true;
    const QPoint most = vp_.maxScroll();
    horizontalScrollBar()->setRange(0, most.x());
    verticalScrollBar()->setRange(0, most.y());
    horizontalScrollBar()->setPageStep(vp_.clientSize().width());
    verticalScrollBar()->setPageStep(vp_.clientSize().height());
    horizontalScrollBar()->setValue(vp_.scroll().x());
    verticalScrollBar()->setValue(vp_.scroll().y());
    applying_ = false;
    // Scroll bars that came or went change the client area.
    if (viewport()->size() != vp_.clientSize()) {
        syncClient();
        // The offset is set again so that it is checked against the new client size before the
        // bars are filled a second time.
        vp_.setScroll(vp_.scroll());
        applying_ = true;
        horizontalScrollBar()->setRange(0, vp_.maxScroll().x());
        verticalScrollBar()->setRange(0, vp_.maxScroll().y());
        horizontalScrollBar()->setValue(vp_.scroll().x());
        verticalScrollBar()->setValue(vp_.scroll().y());
        applying_ = false;
    }
    redrawMap();
}

void CStapickView::redrawMap() {
    bufferDirty_ = true;
    viewport()->update();
}

void CStapickView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    syncClient();
    vp_.setScroll(vp_.scroll());
    applyScroll();
}

// Does work only for scrolling that did not come from applyScroll, taking the bars as the source.
void CStapickView::scrollContentsBy(int, int) {
    if (applying_) return;
    vp_.setScroll({horizontalScrollBar()->value(), verticalScrollBar()->value()});
    showTip({}, {}, true);
    redrawMap();
}

// Does not touch the history, so showEntry can use it too; callers that make a new view push the
// entry themselves.
void CStapickView::afterScaleChange() {
    doc_.rescale();
    drawnSinceChange_ = false;
    tipShown_ = false;
    applyScroll();
    emit scaleShown(vp_.value());
}

void CStapickView::pushUndo() {
    undo_.push(vp_.viewCentre().x(), vp_.viewCentre().y(), vp_.value());
    emit historyChanged();
}

void CStapickView::zoomStep(bool in) {
    vp_.zoomStep(in);
    afterScaleChange();
    pushUndo();
}

void CStapickView::zoomToScale(float scale) {
    vp_.zoomToScale(scale);
    afterScaleChange();
    pushUndo();
}

// Goes from degrees to scale to position: the extent in degrees picks the scale, less room for
// both scroll bars, and the extent in map units is right only once rescale has run at that scale.
// An unknown code changes nothing and adds no history entry.
void CStapickView::zoomToState(const QString& code) {
    CMapUSState* state = doc_.findState(code.toStdString());
    if (!state) return;
    const StateExtent e = state->getExtent(false);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    vp_.setScale(vp_.scaleForExtent(e.east - e.west, e.north - e.south, QSize(bar, bar)));
    doc_.rescale();
    drawnSinceChange_ = false;
    // Brings client size and bars up to date for the new scale before centring; the second call
    // then shows the centred offset.
    applyScroll();
    vp_.centreOn(state->getExtent(true).mapUnits);
    applyScroll();
    emit scaleShown(vp_.value());
    pushUndo();
}

void CStapickView::OnUndo() { showEntry(undo_.undo()); }

void CStapickView::OnRedo() { showEntry(undo_.redo()); }

void CStapickView::showEntry(const std::optional<CUndoQItem>& entry) {
    if (entry) {
        vp_.setScale(entry->scale);
        afterScaleChange();
        // The scale is restored first, because the entry's centre is in map units of that scale.
        // Nothing is pushed, so stepping through the history does not add to it.
        vp_.showCentre({entry->x, entry->y});
        applyScroll();
    }
    emit historyChanged();
}

void CStapickView::toggle(bool& flag) {
    flag = !flag;
    redrawMap();
}

QPoint CStapickView::clientPointOf(float longitude, float latitude) const {
    return vp_.mapToClient({stapick::mapUnitX(longitude, vp_.value()), stapick::mapUnitY(latitude, vp_.value())});
}

void CStapickView::reveal(float longitude, float latitude) {
    vp_.showCentre({stapick::mapUnitX(longitude, vp_.value()), stapick::mapUnitY(latitude, vp_.value())});
    applyScroll();
}

void CStapickView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        const QPoint d = at - dragStart_;
        // Built from start and size so that dragging up or left gives a negative size instead of
        // moving the start: from (100, 80) to (60, 50) gives -40 by -30.
        dragRect_ = QRect(dragStart_, QSize(d.x(), d.y()));
        viewport()->update();
        return;
    }
    if (!viewport()->rect().contains(at)) {
        armed_ = false;
        showTip({}, {}, true);
        return;
    }
    const HoverResult hover =
        hoverText(doc_, vp_.clientToMap(at), vp_.value(), showStations_, showCounties_, currentState_);
    viewport()->setCursor(hover.onStation ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The first move after the pointer enters or the view gains focus only arms the hover box; the
    // next one may show it.
    if (!armed_) {
        if (at.y() < 50) QToolTip::hideText();
        armed_ = true;
        showTip({}, {}, true);
        return;
    }
    showTip(at, QString::fromStdString(hover.text), false);
}

void CStapickView::showTip(QPoint at, const QString& text, bool hideOnly) {
    // After a scale change the old box is forgotten: the repaint covers it.
    if (!drawnSinceChange_) {
        tipShown_ = false;
        return;
    }
    // Asks for a repaint that wipes the old box, whether it is being hidden or replaced.
    if (tipShown_) viewport()->update();
    if (hideOnly || text.isEmpty()) {
        tipShown_ = false;
        return;
    }
    QToolTip::hideText();
    tipText_ = text;
    tipAt_ = at;
    tipShown_ = true;
    viewport()->update();
}

void CStapickView::leaveEvent(QEvent* event) {
    armed_ = false;
    showTip({}, {}, true);
    QAbstractScrollArea::leaveEvent(event);
}

void CStapickView::focusInEvent(QFocusEvent* event) {
    armed_ = false;
    QAbstractScrollArea::focusInEvent(event);
}

void CStapickView::wheelEvent(QWheelEvent* event) {
    showTip({}, {}, true);
    QAbstractScrollArea::wheelEvent(event);
}

void CStapickView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragging_) return;
    showTip({}, {}, true);
    dragStart_ = event->position().toPoint();
    dragRect_ = QRect(dragStart_, QSize(0, 0));
    dragging_ = true;
}

void CStapickView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint d = event->position().toPoint() - dragStart_;
    const QRect dragged(dragStart_, QSize(d.x(), d.y()));
    // A double-click clears dragging_ before its last release arrives, so that release does not
    // zoom.
    const bool wasDragging = dragging_;
    dragging_ = false;
    viewport()->update();
    // History grows only when zoomRect reports that it took the rectangle.
    if (wasDragging && vp_.zoomRect(dragged)) {
        afterScaleChange();
        pushUndo();
    }
}

// Qt delivers the second press of a double-click here instead of to mousePressEvent, so no new
// drag starts.
void CStapickView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    pick(event->position().toPoint());
}

// Turns the client point into degrees at the current scale and keeps the map units beside them.
// The picked point is set before the dialog runs, stays after OK and is dropped on Cancel.
void CStapickView::pick(QPoint client) {
    const QPoint map = vp_.clientToMap(client);
    CMapPoint p(stapick::longitudeOf(map.x(), vp_.value()), stapick::latitudeOf(map.y(), vp_.value()));
    p.setPoint(map.x(), map.y());
    picked_ = p;
    showTip({}, {}, true);
    redrawMap();
    // Modal and local: its destructor clears the station marks and redraws the map on both ways
    // out of this method.
    CPluvexDlg dlg(p.latitude, p.longitude, currentState_, doc_.stationList(), options_.interpolation != 0, this);
    dlg.setOutputFile(options_.outFile);
    if (dlg.exec() == QDialog::Accepted) {
        emit locationPicked();
        return;
    }
    picked_.reset();
    redrawMap();
}
