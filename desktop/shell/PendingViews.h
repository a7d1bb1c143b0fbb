#pragma once
// The documents and views of the watershed and DEM templates until their own
// windows are built: each window shows the file it was opened on, beside a side
// pane that says what it will hold. The hillslope window is its own.

#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/CHollinDoc.h"
#include "desktop/hillslope/CHollinView.h"
#include "platform/qt/Document.h"
#include "platform/qt/View.h"

class QLabel;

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

class CWaterDoc : public trov::qt::Document {
    Q_OBJECT
};
class CWaterView : public PendingView {
    Q_OBJECT
public:
    using PendingView::PendingView;
};

class CWaterDemDoc : public trov::qt::Document {
    Q_OBJECT
};
class CWaterDemView : public PendingView {
    Q_OBJECT
public:
    using PendingView::PendingView;
};
