#pragma once
// The black frame of the international station map: draws the map picture
// stretched over itself and reports the pointer in its own coordinates.

#include <QFrame>

class CDib;

class IntlMapFrame : public QFrame {
    Q_OBJECT
public:
    IntlMapFrame(CDib& picture, QWidget* parent);

signals:
    void pointerMoved(QPointF point);
    void pointerLeft();
    void clicked(QPointF point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CDib& picture_;
};
