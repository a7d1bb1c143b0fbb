#pragma once
// The child frame of every document window: one view for a hillslope, and for
// the watershed and DEM windows a splitter with the view on the left and a
// side pane on the right, whose width is remembered across windows.

#include <QPointer>
#include <QSplitter>

#include <functional>

#include "platform/qt/MdiChildFrame.h"

class CChildFrame : public trov::qt::MdiChildFrame {
    Q_OBJECT
public:
    enum Kind { NoKind = 0, WatershedKind = 1, DemKind = 2, HillslopeKind = 3 };
    // Makes the right-hand pane of a split window; null when it cannot be made.
    using PaneFactory = std::function<QWidget*()>;
    static constexpr int kInitialPaneWidth = 300;

    explicit CChildFrame(Kind kind, PaneFactory sidePane = {}, QWidget* parent = nullptr);

    bool onCreateClient(trov::qt::DocTemplate& docTemplate, trov::qt::Document& document) override;
    // Shows or hides the side pane of a split window.
    void showSidePane(bool show);

    int kind() const { return kind_; }
    QSplitter* splitter() const { return splitter_; }
    // The right-hand pane of a split window; null for a window of one view.
    QWidget* sidePane() const { return splitter_ && splitter_->count() > 1 ? splitter_->widget(1) : nullptr; }
    // The side pane's width to show it with, shared by all frames of the session.
    static int rememberedPaneWidth();
    static void setRememberedPaneWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    // A minimised window shrinks to its title bar: its least size holds only while it is not.
    void changeEvent(QEvent* event) override;

private:
    bool createSplit(trov::qt::DocTemplate& docTemplate, trov::qt::Document& document, double viewShare);

    Kind wanted_;
    PaneFactory sidePane_;
    int kind_ = NoKind;
    bool maximiseOnShow_ = false;  // split windows open maximised in the MDI area
    QPointer<QSplitter> splitter_;
};
