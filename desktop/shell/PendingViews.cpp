/*
 * Links the watershed map to the main frame's status bar and supplies plain widgets that show one
 * centred text. watershedStatusPanes returns a set of callbacks that reach the frame through a
 * guarded pointer. PendingView makes its label in the constructor but fills it in onInitialUpdate,
 * where it asks for its document.
 */
#include "desktop/shell/PendingViews.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CTrovStatusBar.h"

CWaterView::StatusPanes watershedStatusPanes(CMainFrame& mainFrame) {
    CWaterView::StatusPanes panes;
    // The panes outlive no main frame: a view made after it is gone sets nothing.
    const QPointer<CMainFrame> frame(&mainFrame);
    panes.coordinates = [frame](const QString& x, const QString& y) {
        // The guarded pointer turns null when the frame is destroyed, so it is tested before the
        // bar is asked for; with either missing the call does nothing.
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

PendingView::PendingView(QWidget* parent) : trov::qt::View(parent) {
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

void PendingView::onInitialUpdate() {
    // A document with an empty path shows its title instead.
    if (trov::qt::Document* doc = document())
        label_->setText(doc->pathName().empty() ? doc->title() : QString::fromStdString(doc->pathName()));
}

PendingSidePane::PendingSidePane(const QString& text, int dialog, QWidget* parent) : QWidget(parent) {
    if (dialog != 0) setObjectName(res::dialogName(dialog));
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
