#pragma once
// The drawings over the map widget that follow the mouse while an element is
// dragged or a distance measured: the element's inverted drag outline at the
// current offset and the inverted lines of the measured polyline. A child of
// the map widget covering it, transparent for the mouse, repainted with the
// map under it, so a drawing goes away when its state ends.

#include <QWidget>

class WatershedEditController;

class FeedbackOverlay : public QWidget {
public:
    FeedbackOverlay(WatershedEditController& controller, QWidget* mapWidget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WatershedEditController& controller_;
};
