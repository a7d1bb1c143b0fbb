/*
 * Turns a label's text, font and device resolution into a prepared static text with its pixel
 * size, and repeats the work only when one of the three differs from the last call.
 */
#include "desktop/map/drawing/LabelLayout.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QTransform>

void LabelLayout::update(std::string_view text, const QFont& font, const QPaintDevice* device) {
    const QSize dpi = device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize();
    // laidOut_ keeps a first call with empty text, a default font and no device from matching the
    // untouched members.
    if (laidOut_ && text == source_ && font == font_ && dpi == dpi_) return;
    source_.assign(text);
    font_ = font;
    dpi_ = dpi;
    const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    text_ = QStaticText(label);
    text_.setTextFormat(Qt::PlainText);
    text_.prepare(QTransform(), font);
    const QFontMetrics metrics(font, device);
    width_ = metrics.horizontalAdvance(label);
    height_ = metrics.height();
    laidOut_ = true;
}
