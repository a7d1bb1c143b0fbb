#pragma once
// The main frame's status bar: the message pane, the map-scale pane (drawn as a
// red and blue bar with its labels once a map has set a scale), the X and Y
// panes and the three key panes.

#include <QStatusBar>
#include <QStringList>
#include <vector>

class QLabel;
class QPainter;

class CTrovStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPaneCount = 7;
    enum Pane { Message = 0, Scale = 1, X = 2, Y = 3, Caps = 4, Num = 5, Scroll = 6 };

    explicit CTrovStatusBar(QWidget* parent = nullptr);

    void setPaneText(int pane, const QString& text);
    QString paneText(int pane) const;
    QWidget* pane(int pane) const;
    int paneWidth(int pane) const;
    // A disabled pane shows nothing.
    void setPaneDisabled(int pane, bool disabled);
    bool isPaneDisabled(int pane) const;

    // The scale bar: the length the first segment stands for (metres when
    // metric, feet otherwise) and a segment's width in pixels.
    void setScale(int value, int pixels, int metric);
    void setScaleOwnerDrawn(bool ownerDrawn, int width);
    bool isScaleOwnerDrawn() const { return ownerDrawn_; }
    int scaleValue() const { return scaleValue_; }
    int segmentPixels() const { return segmentPixels_; }
    int scaleMetric() const { return metric_; }

    // The two labels after "0": "80m"/"160m", "0.1km"/"0.2km" or "%dft".
    static QStringList scaleLabels(int value, int metric);
    // Draws the scale pane into its rectangle.
    void DrawItem(QPainter& painter, const QRect& rect) const;

private:
    std::vector<QLabel*> panes_;
    std::vector<int> promptWidths_;
    int scaleValue_ = 0;
    int segmentPixels_ = 0;
    int metric_ = 0;
    bool ownerDrawn_ = false;
};
