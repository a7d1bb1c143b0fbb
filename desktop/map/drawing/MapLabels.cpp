// The drawing helpers of MapObject: edit handles and element labels.
#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "desktop/map/drawing/LabelLayout.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/map/drawing/MapPens.h"

void MapObject::drawHandle(MapSurface& dc, int x, int y) const {
    QPainter* p = dc.painter();
    if (!p) return;
    const QPen previous = p->pen();
    p->setPen(mapPen(0));
    const int h = handleSize / 2;
    // A rectangle built from two points includes both corners, and drawRect's outline reaches one
    // pixel past the width, hence the -1. With h = 3 the width 7 becomes 6, and a one-pixel pen
    // covers x - 3 to x + 3, centred on the point.
    p->drawRect(QRect(QPoint(x - h, y - h), QPoint(x + h, y + h)).adjusted(0, 0, -1, -1));
    p->setPen(previous);
}

void MapObject::drawLabelText(MapSurface& dc, std::string_view text, int x, int y) {
    if (dc.holdsLabels()) {
        // The text is copied because the view may end before the held labels are drawn. No layout
        // is recorded, so the label is later laid out in a temporary one.
        dc.holdLabel({std::string(text), QPoint(x, y)});
        return;
    }
    LabelLayout layout;
    drawLabelText(dc, text, x, y, layout);
}

void MapObject::drawHeldLabels(MapSurface& dc) {
    // Holding has to end first, or the calls below would queue the labels again instead of
    // painting them.
    dc.holdLabels(false);
    for (const MapSurface::HeldLabel& label : dc.takeHeldLabels()) {
        if (label.layout)
            drawLabelText(dc, label.text, label.at.x(), label.at.y(), *label.layout);
        else
            drawLabelText(dc, label.text, label.at.x(), label.at.y());
    }
}

void MapObject::drawOwnLabel(MapSurface& dc, std::string_view text, int x, int y) const {
    // The object's own layout survives between paints, so unchanged text is not laid out again. A
    // held label keeps a pointer to it.
    drawLabelText(dc, text, x, y, label_);
}

void MapObject::drawLabelText(MapSurface& dc, std::string_view text, int x, int y, LabelLayout& layout) {
    QPainter* p = dc.painter();
    if (!p) return;
    if (dc.holdsLabels()) {
        dc.holdLabel({std::string(text), QPoint(x, y), &layout});
        return;
    }
    const QPoint at = dc.toDevice(QPoint(x, y));
    // Labels are many on a map: only what is changed here is put back, not the whole state.
    const QTransform transform = p->transform();
    const QPen pen = p->pen();
    // In device space the text keeps its size at every zoom; only its position, already converted,
    // follows the map.
    dc.useDeviceSpace();
    if (dc.isPrinting()) {
        const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QFont previous = p->font();
        // 150 twips whatever the page's resolution.
        QFont font(QStringLiteral("Arial"));
        // At 600 dots per inch this gives 600 * 150 / 1440 = 62 pixels. The lower bound of 1 is
        // there because Qt accepts only positive pixel sizes.
        font.setPixelSize(std::max(1, dc.deviceDpi() * 150 / 1440));
        font.setBold(true);
        p->setFont(font);
        // Measured as the page draws it: a printer's glyphs are not those of the screen.
        const QFontMetrics metrics(font, p->device());
        const QRect box(at, QSize(metrics.horizontalAdvance(label), metrics.height()));
        p->fillRect(box, QColor(255, 255, 255));
        p->setPen(QColor(255, 0, 0));
        p->drawText(box, Qt::AlignLeft | Qt::AlignTop, label);
        p->setFont(previous);
    } else {
        layout.update(text, p->font(), p->device());
        // The text starts at the box's top left corner, so the four extra pixels lie to its right
        // and the extra one below.
        const QRect box(at, QSize(layout.width() + 4, layout.height() + 1));
        p->fillRect(box, QColor(255, 255, 0));
        p->setPen(QColor(0, 0, 0));
        p->drawStaticText(at, layout.text());
    }
    p->setPen(pen);
    p->setTransform(transform);
}
