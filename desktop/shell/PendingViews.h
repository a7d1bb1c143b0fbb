#pragma once
// The documents and views of the three templates until their own windows are
// built: each window shows the file it was opened on. The hillslope view keeps
// the entries the shell calls (run, open, project set, watershed, climate labels).

#include "platform/qt/Document.h"
#include "platform/qt/View.h"

class QLabel;

class CHollinDoc : public trov::qt::Document {
    Q_OBJECT
};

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

class CHollinView : public PendingView {
    Q_OBJECT
public:
    using PendingView::PendingView;
    void doRun() {}
    void doFileOpen() {}
    void doOpenProjectSet() {}
    void doOpenWatershed() {}
    void updateClimateLabels() {}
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
