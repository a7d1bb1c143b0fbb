#pragma once
// A frame that a chart paints its image into: the owner hands it the plot
// routine to call on every paint (with the frame as target window).

#include <QFrame>
#include <functional>

class QPainter;

class ChartFrame : public QFrame {
    Q_OBJECT
public:
    using ChartPainter = std::function<void(QWidget* target, QPainter& painter)>;

    explicit ChartFrame(QWidget* parent = nullptr);
    void setChartPainter(ChartPainter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartPainter painter_;
};
