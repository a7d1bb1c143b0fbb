#pragma once
// The small drawings the mouse code puts over the watershed map while it
// works: the hover label at the cursor, the feedback rectangle or outline of
// the element under the cursor, and the rubber bands of a new channel or
// impoundment. They are state here, set by the map view's drawing calls, and
// painted over the map's back buffer at each paint, so taking one away shows
// the map again. Points are the map widget's device pixels.

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

class MouseFeedback {
public:
    // Black on yellow at the point; an empty text only takes the old label away.
    void setHoverLabel(QPoint at, const QString& text);
    const QString& hoverText() const { return hoverText_; }
    QRect hoverRect() const { return hoverRect_; }
    // The label's box for a text at a point: the text's extent plus 4 by 1.
    static QRect hoverBox(QPoint at, const QString& text);

    // The pen the next rectangle or outline is drawn with (red until set).
    void setPen(QColor colour) { pen_ = colour; }
    // A closed rectangle; none takes the shown one away.
    void setRect(std::optional<QRect> rect);
    // An open line of four or five points (one outline for both); none takes it away.
    void setOutline(std::optional<QPolygon> points, int count);
    int outlineCount() const { return outlineCount_; }
    std::optional<QRect> rect() const { return rect_; }
    std::optional<QPolygon> outline() const { return outline_; }

    // Inverting rubber bands: drawn again with the same ends, a band goes.
    void toggleChannelBand(QPoint start, QPoint end);
    void toggleImpoundmentBand(QPoint start, QPoint end);
    bool hasBand() const { return band_.has_value(); }
    // The impoundment's triangle: apex at start, the other corners at the
    // distance start-end along its direction, half that distance to either side.
    static QPolygon impoundmentTriangle(QPoint start, QPoint end);

    bool isEmpty() const;
    void clear();
    void paint(QPainter& painter) const;

private:
    struct Band {
        bool impoundment;
        QPoint start, end;
        bool operator==(const Band&) const = default;
    };
    void toggleBand(const Band& band);

    QString hoverText_;
    QRect hoverRect_;
    QColor pen_ = QColor(255, 0, 0);
    std::optional<QRect> rect_;
    QColor rectPen_;
    std::optional<QPolygon> outline_;
    QColor outlinePen_;
    int outlineCount_ = 0;
    std::optional<Band> band_;
};
