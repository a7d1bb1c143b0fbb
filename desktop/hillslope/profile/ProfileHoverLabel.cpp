/*
 * Draws a hover label straight onto the finished picture and takes it away by copying back the
 * pixels saved beneath it. Showing a label first erases the previous one, so at most one is kept
 * at a time, and text_ alone tells whether one is shown.
 */
#include "desktop/hillslope/profile/ProfileHoverLabel.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "desktop/hillslope/profile/ProfileTools.h"

namespace {

// The image a painter draws on, when it draws on one.
const QImage* imageOf(QPainter& painter) {
    QPaintDevice* device = painter.device();
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

}  // namespace

QRect ProfileHoverLabel::rectFor(int x, int y, const QString& text) {
    const QFontMetrics metrics(profile_tools::hoverFont());
    return {x, y, metrics.horizontalAdvance(text) + 4, metrics.height() + 1};
}

void ProfileHoverLabel::showHoverText(QPainter& screen, int x, int y, const QString& text, QColor textColour,
                                      QColor background) {
    // Before the new pixels are saved: where the two rectangles overlap, the old label would
    // otherwise be saved as part of the picture.
    eraseHoverText(screen);
    rect_ = rectFor(x, y, text);
    text_ = text;
    if (text.isEmpty()) return;
    const QRect kept = rect_.intersected(QRect(x, y, kSaveWidth, kSaveHeight));
    if (const QImage* image = imageOf(screen)) {
        savedAt_ = kept.intersected(image->rect());
        saved_ = image->copy(savedAt_);
    }
    screen.save();
    screen.resetTransform();
    screen.setClipRect(kept);
    screen.fillRect(rect_, background);
    screen.setFont(profile_tools::hoverFont());
    screen.setPen(textColour);
    profile_tools::drawTextTopLeft(screen, rect_.topLeft(), text);
    screen.restore();
}

void ProfileHoverLabel::eraseHoverText(QPainter& screen) {
    if (!saved_.isNull()) {
        screen.save();
        screen.resetTransform();
        // The caller's clip must not hold back part of the kept pixels, and Source mode replaces
        // the label's pixels instead of blending with them.
        screen.setClipping(false);
        screen.setCompositionMode(QPainter::CompositionMode_Source);
        screen.drawImage(savedAt_.topLeft(), saved_);
        screen.restore();
    }
    saved_ = QImage();
    savedAt_ = QRect();
    text_.clear();
}

void ProfileHoverLabel::showAgain(QPainter& screen) {
    if (!isShown()) return;
    // Dropped first, or the erase inside showHoverText would paint the old pixels over the new
    // picture.
    saved_ = QImage();
    const QRect at = rect_;
    // A copy, because that erase clears text_ while showHoverText still reads its text by
    // reference.
    const QString text = text_;
    showHoverText(screen, at.x(), at.y(), text, QColor(profile_tools::kBlack), QColor(profile_tools::kYellow));
}
