#pragma once
// "Set Direction": a compass rose on which the user points and clicks the
// watershed's direction (degrees clockwise from north, up on the screen).
// The angle under the pointer shows in the top-left corner.

#include <QDialog>

#include "desktop/map/editors/CompassGeometry.h"

class QLabel;
class QPushButton;

class CCompass : public QDialog {
    Q_OBJECT
public:
    CCompass(float direction, QWidget* parent = nullptr);

    // The direction after "Set"; the caller applies it only within 0 to 360.
    float getDirection() const { return direction_; }

    QPoint centre() const;
    compass_geometry::Needle needle() const { return needle_; }
    QPoint labelPoint() const { return label_; }
    QLabel* angleText() const { return angle_; }
    QPushButton* setButton() const { return set_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeNeedle(float degrees, bool opening);
    QSize textSize() const;

    float direction_;
    compass_geometry::Needle needle_;
    QPoint label_;
    QLabel* angle_;
    QPushButton* set_;
};
