// The element commands that reach the hillslope window of a watershed
// hillslope: View/Edit, and the window closed or given a new length.

#include <QCoreApplication>
#include <QMdiArea>
#include <QWidget>

#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/MapObject.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/qt/MdiChildFrame.h"

namespace {

trov::qt::MdiChildFrame* cWaterViewHillslopeCommandsFrameOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) return frame;
    return nullptr;
}

}  // namespace

// Does nothing unless the selected element is a hillslope.
void CWaterView::editHillslope() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    // A maximized watershed window would hide the small hillslope window.
    if (trov::qt::MdiChildFrame* frame = cWaterViewHillslopeCommandsFrameOf(this); frame && frame->isMaximized() && frame->mdiArea()) {
        frame->mdiArea()->cascadeSubWindows();
        // Runs the pending events so that the cascade has taken effect before the new window is
        // placed at the bottom of the area.
        QCoreApplication::processEvents();
    }
    openHillslopeWindow(*h);
}

bool CWaterView::hillslopeWindowOpen(const WsHillslope& hillslope) const {
    return findHillslopeDocument(hillslopeWindowPath(hillslope)) != nullptr;
}

void CWaterView::closeHillslopeWindow(const WsHillslope& hillslope) {
    if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(findHillslopeDocument(hillslopeWindowPath(hillslope)))) {
        frame->closeWithoutAsking();
        // Carries out deletions that the close has put off with deleteLater, so that they are done
        // before the caller goes on and not at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Passes the length only; the width is handed over when the window opens. Without an open window,
// or a hillslope view in it, nothing happens.
void CWaterView::passLengthToHillslopeWindow(const WsHillslope& hillslope) {
    CHollinView* view = nullptr;
    if (!findHillslopeDocument(hillslopeWindowPath(hillslope), &view) || !view) return;
    view->setHillslopeLength(hillslope.height());
    view->update();
}
