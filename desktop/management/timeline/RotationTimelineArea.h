#pragma once
// The drawing area of the rotation timeline, 100 pixels high: paints the
// layout of the window and data it is given and reports pointer moves.

#include <QWidget>
#include <functional>

#include "desktop/management/timeline/RotationTimelineLayout.h"

class RotationTimelineArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 100;

    // window and data stay the caller's and must outlive the area.
    RotationTimelineArea(const RotationTimelineWindow& window, const RotationTimelineData& data,
                         QWidget* parent = nullptr);

    // The layout of what is on show now.
    RotationTimelineLayout currentLayout() const;
    // Called with the layout and the position on every pointer move.
    void onPointer(std::function<void(const RotationTimelineLayout&, QPoint)> handler) {
        pointer_ = std::move(handler);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const RotationTimelineWindow& window_;
    const RotationTimelineData& data_;
    std::function<void(const RotationTimelineLayout&, QPoint)> pointer_;
};
