/*
 * Builds the window around a document's view, either alone or in a splitter with a side pane.
 * onCreateClient picks the layout from the kind asked for and records it in kind_ once the split
 * succeeds. Split windows are then maximised at their first show. showSidePane moves space between
 * view and pane, using a width shared by all frames.
 */
#include "desktop/common/CChildFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/View.h"

namespace {

int gPaneWidth = CChildFrame::kInitialPaneWidth;

}  // namespace

CChildFrame::CChildFrame(Kind kind, PaneFactory sidePane, QWidget* parent)
    : MdiChildFrame(parent), wanted_(kind), sidePane_(std::move(sidePane)) {}

int CChildFrame::rememberedPaneWidth() { return gPaneWidth; }
void CChildFrame::setRememberedPaneWidth(int width) { gPaneWidth = width; }

QSize CChildFrame::sizeHint() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return MdiChildFrame::sizeHint();
    const QSize s = screen->size();
    // A 1920 by 1080 screen gives 1820 by 930; the floor of 1 keeps the size valid on tiny
    // screens.
    return {std::max(s.width() - 100, 1), std::max(s.height() - 150, 1)};
}

QSize CChildFrame::minimumSizeHint() const {
    if (isMinimized()) return MdiChildFrame::minimumSizeHint();
    return gConfiguration && gConfiguration->getAeolaView() ? QSize(600, 400) : QSize(300, 200);
}

bool CChildFrame::onCreateClient(trov::qt::DocTemplate& docTemplate, trov::qt::Document& document) {
    setMinimumSize(minimumSizeHint());
    switch (wanted_) {
        case HillslopeKind:
            kind_ = HillslopeKind;
            return MdiChildFrame::onCreateClient(docTemplate, document);
        case WatershedKind:
            if (!createSplit(docTemplate, document, 1.0)) return false;
            kind_ = WatershedKind;
            break;
        case DemKind:
            if (!createSplit(docTemplate, document, 0.8)) return false;
            kind_ = DemKind;
            break;
        // Other kinds get no client at all, yet count as created.
        default: return true;
    }
    maximiseOnShow_ = true;
    return true;
}

void CChildFrame::changeEvent(QEvent* event) {
    // The fixed minimum would stop the window from shrinking to its title bar, so it is lifted
    // while minimised and set again afterwards.
    if (event->type() == QEvent::WindowStateChange) setMinimumSize(isMinimized() ? QSize(0, 0) : minimumSizeHint());
    MdiChildFrame::changeEvent(event);
}

void CChildFrame::showEvent(QShowEvent* event) {
    MdiChildFrame::showEvent(event);
    if (!maximiseOnShow_) return;
    // Cleared before maximising, so that a further show event does not maximise again and later
    // shows respect the user's own window state.
    maximiseOnShow_ = false;
    showMaximized();
}

bool CChildFrame::createSplit(trov::qt::DocTemplate& docTemplate, trov::qt::Document& document, double viewShare) {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    trov::qt::View* view = createView(docTemplate, document, splitter);
    QWidget* pane = sidePane_ ? sidePane_() : nullptr;
    // Either half may be the missing one; deleting null does nothing. The view and pane go before
    // the splitter, since a parent deletes the children it still has and a later delete would be a
    // second one.
    if (!view || !pane) {
        trov::showErrorBox("2", "Failed Create");
        delete view;
        delete pane;
        delete splitter;
        return false;
    }
    splitter->addWidget(view);
    splitter->addWidget(pane);
    splitter->setChildrenCollapsible(true);
    const int width = sizeHint().width();
    const int viewWidth = static_cast<int>(width * viewShare);
    // The DEM share of 0.8 splits a width of 1820 into 1456 and 364; a share of 1.0 starts with
    // the pane folded to 0.
    splitter->setSizes({viewWidth, viewShare < 1.0 ? width - viewWidth : 0});
    setWidget(splitter);
    setActiveView(view);
    splitter_ = splitter;
    return true;
}

void CChildFrame::showSidePane(bool show) {
    if (!splitter_ || splitter_->count() < 2) return;
    // With a client width of 1000 and a remembered 300, showing the pane gives 700 and 300.
    const int client = splitter_->width() - splitter_->handleWidth();
    if (show) {
        splitter_->setSizes({std::max(client - gPaneWidth, 0), gPaneWidth});
    } else {
        // Qt's pane sizes leave the handle out, so the width comes back as it was.
        const int current = splitter_->sizes().value(1);
        // A pane already at 0 must not overwrite the remembered width, or it could not be shown
        // again.
        if (current > 0) gPaneWidth = current;
        splitter_->setSizes({client, 0});
    }
    splitter_->refresh();
}
