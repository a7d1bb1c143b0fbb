#pragma once
// The DEM template's window: its document holds nothing and its view shows the
// file it was opened on, beside the pane of the DEM controls.

#include "platform/qt/Document.h"
#include "platform/qt/View.h"

class QLabel;

// Shows the document's file name.
class DemFileView : public trov::qt::View {
    Q_OBJECT
public:
    explicit DemFileView(QWidget* parent = nullptr);
    void onInitialUpdate() override;
    QSize sizeHint() const override { return {640, 420}; }

private:
    QLabel* label_ = nullptr;
};

// The right-hand pane of the DEM window: a text where the controls go.
class DemControlPane : public QWidget {
    Q_OBJECT
public:
    // dialog: its resource number, 0 for none.
    DemControlPane(const QString& text, int dialog, QWidget* parent = nullptr);
};

class CWaterDemDoc : public trov::qt::Document {
    Q_OBJECT
};
class CWaterDemView : public DemFileView {
    Q_OBJECT
public:
    using DemFileView::DemFileView;
};
