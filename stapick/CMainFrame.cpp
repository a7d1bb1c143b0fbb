/*
 * Joins the toolbar, the map view and the status bar by signals, so that toolbar and view need not
 * know each other. Commands and box choices go from the toolbar to the view; the view's scale,
 * state and history signals come back to refresh the toolbar. The toolbar exists from
 * construction, while the view arrives later through setView, and until then the map buttons are
 * not connected.
 */
#include "stapick/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QStatusBar>

#include "stapick/CMapToolBar.h"
#include "stapick/CStapickView.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), toolBar_(new CMapToolBar(this)) {
    setMinimumSize(500, 500);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    statusBar()->showMessage(QString::fromLatin1(kIdlePrompt));
    // The prompt comes back whenever a button's prompt goes.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& m) {
        // showMessage emits messageChanged again, but now with a text that is not empty, so the
        // handler does not loop.
        if (m.isEmpty()) statusBar()->showMessage(QString::fromLatin1(kIdlePrompt));
    });
}

void CMainFrame::setScaleText(float scale) { toolBar_->setScaleText(scale); }

void CMainFrame::selectState(const QString& code) { toolBar_->selectState(code); }

// Needs a view that is not null and two callable functions, which are copied into the handlers and
// called unchecked. Connections are added to those already there, so a second call with the same
// view would run each command twice.
void CMainFrame::setView(CStapickView* view, std::function<void()> openHelp, std::function<void()> newDocument) {
    view_ = view;
    setCentralWidget(view);
    using C = CMapToolBar::Command;
    CMapToolBar* t = toolBar_;
    connect(t->action(C::kZoomIn), &QAction::triggered, view, &CStapickView::OnZoomIn);
    connect(t->action(C::kZoomOut), &QAction::triggered, view, &CStapickView::OnZoomOut);
    connect(t->action(C::kUndo), &QAction::triggered, view, &CStapickView::OnUndo);
    connect(t->action(C::kRedo), &QAction::triggered, view, &CStapickView::OnRedo);
    connect(t->action(C::kStateLines), &QAction::triggered, view, &CStapickView::OnShowStateLines);
    connect(t->action(C::kCountyLines), &QAction::triggered, view, &CStapickView::OnShowCountyLines);
    connect(t->action(C::kStations), &QAction::triggered, view, &CStapickView::OnShowStations);
    connect(t->action(C::kRefresh), &QAction::triggered, view, &CStapickView::OnRefresh);
    connect(t->action(C::kExit), &QAction::triggered, this, &QWidget::close);
    connect(t->action(C::kHelp), &QAction::triggered, this, [openHelp] { openHelp(); });
    // Connected after the view's own slots, so updateCommands runs once the view has switched its
    // layer and sets the button to what the view reports. setChecked does not emit triggered, so
    // this cannot start another round.
    for (C c : {C::kStateLines, C::kCountyLines, C::kStations})
        connect(t->action(c), &QAction::triggered, this, &CMainFrame::updateCommands);
    connect(t, &CMapToolBar::scaleChosen, view, &CStapickView::zoomToScale);
    connect(t, &CMapToolBar::stateChosen, view, &CStapickView::zoomToState);
    connect(view, &CStapickView::scaleShown, this, &CMainFrame::setScaleText);
    connect(view, &CStapickView::stateShown, this, &CMainFrame::selectState);
    connect(view, &CStapickView::historyChanged, this, &CMainFrame::updateCommands);
    // Queued, so the view's handler that emitted the pick returns before the window closes.
    connect(view, &CStapickView::locationPicked, this, &QWidget::close, Qt::QueuedConnection);
    // The undo key steps back through the views as the toolbar's Undo does (and is as grey).
    t->action(C::kUndo)->setShortcut(QKeySequence::Undo);
    auto* newKey = new QShortcut(QKeySequence::New, this);
    connect(newKey, &QShortcut::activated, this, [newDocument] { newDocument(); });
    updateCommands();
}

void CMainFrame::updateCommands() {
    // There is no state to show before setView has stored the view.
    if (!view_) return;
    using C = CMapToolBar::Command;
    toolBar_->action(C::kUndo)->setEnabled(view_->canUndo());
    toolBar_->action(C::kRedo)->setEnabled(view_->canRedo());
    toolBar_->action(C::kStateLines)->setChecked(view_->showsStateLines());
    toolBar_->action(C::kCountyLines)->setChecked(view_->showsCountyLines());
    toolBar_->action(C::kStations)->setChecked(view_->showsStations());
}
