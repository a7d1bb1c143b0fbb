/*
 * Builds the callbacks through which a watershed map writes to the main frame's status bar. Each
 * callback keeps its own copy of a QPointer, which turns null when the frame is destroyed, so each
 * tests it before use and a late call does nothing.
 */
#include "desktop/shell/WatershedStatusPanes.h"

#include <QPointer>

#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CTrovStatusBar.h"

CWaterView::StatusPanes watershedStatusPanes(CMainFrame& mainFrame) {
    CWaterView::StatusPanes panes;
    // The panes outlive no main frame: a view made after it is gone sets nothing.
    const QPointer<CMainFrame> frame(&mainFrame);
    panes.coordinates = [frame](const QString& x, const QString& y) {
        if (CTrovStatusBar* bar = frame ? frame->trovStatusBar() : nullptr) {
            bar->setPaneDisabled(CTrovStatusBar::X, false);
            bar->setPaneDisabled(CTrovStatusBar::Y, false);
            bar->setPaneText(CTrovStatusBar::X, x);
            bar->setPaneText(CTrovStatusBar::Y, y);
        }
    };
    panes.scale = [frame](float unitsPerPixel, bool metric) {
        if (frame) frame->setMapScale(unitsPerPixel, metric ? 1 : 0);
    };
    panes.hideCoordinates = [frame] {
        if (frame) frame->hideCoordinatePanes();
    };
    return panes;
}
