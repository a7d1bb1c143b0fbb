#pragma once
// The document and view of the DEM template until its own window is built: it
// shows the file it was opened on, beside a side pane that says what it will
// hold. The watershed window (desktop/watershed) is wired to the main frame here.

#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/Document.h"
#include "platform/qt/View.h"

class CMainFrame;
class QLabel;

// The watershed map's X, Y and scale panes in the main frame's status bar.
CWaterView::StatusPanes watershedStatusPanes(CMainFrame& frame);

// Shows the document's file name.
class PendingView : public trov::qt::View {
    Q_OBJECT
public:
    explicit PendingView(QWidget* parent = nullptr);
    void onInitialUpdate() override;
    QSize sizeHint() const override { return {640, 420}; }

private:
    QLabel* label_ = nullptr;
};

// The right-hand pane of a split window until its own is built.
class PendingSidePane : public QWidget {
    Q_OBJECT
public:
    // dialog: its resource number, 0 for none yet.
    PendingSidePane(const QString& text, int dialog, QWidget* parent = nullptr);
};

class CWaterDemDoc : public trov::qt::Document {
    Q_OBJECT
};
class CWaterDemView : public PendingView {
    Q_OBJECT
public:
    using PendingView::PendingView;
};
