#include "desktop/watershed/drawing/MapBackground.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "engine/projects/watershed/ProjectNet.h"

namespace {

QColor mapBackgroundColourOf(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

void MapBackground::load(const ProjectNet& net) {
    colour_ = net.backgroundColour();
    // A project with a picture stores no colour of its own: white under it, not
    // black, so that a map without the picture still shows its hillslope fills.
    if (net.backgroundImagePath() && colour_ == 0) colour_ = 0xFFFFFF;
    loaded_ = false;
    settling_ = false;
    image_.clear();
    if (!net.backgroundImagePath()) return;
    path_ = *net.backgroundImagePath();
    // Decoded while the window is built and shown: the first paint takes it in.
    image_.startLoading(path_);
    settling_ = true;
}

void MapBackground::settle() const {
    if (!settling_) return;
    settling_ = false;
    loaded_ = !image_.isEmpty();
}

bool MapBackground::hasImage() const {
    settle();
    return loaded_;
}

unsigned MapBackground::colour() const {
    settle();
    return colour_;
}

void MapBackground::toggleImage() {
    settle();
    if (loaded_)
        loaded_ = false;
    else if (image_.size().width() >= 1)
        loaded_ = true;
}

void MapBackground::setColour(unsigned colour) {
    settle();
    loaded_ = false;
    colour_ = colour;
}

bool MapBackground::showImage(const std::string& path) {
    settle();
    if (!image_.load(path)) return false;
    path_ = path;
    loaded_ = true;
    return true;
}

void MapBackground::paint(QPainter& painter, const QRect& clip, float zoom) {
    settle();
    if (!loaded_) {
        painter.fillRect(clip, mapBackgroundColourOf(colour_));
        return;
    }
    const QImage& picture = image_.atZoom(zoom);
    // White where the picture does not reach, the picture over the rest.
    for (const QRect& r : QRegion(clip).subtracted(QRegion(picture.rect()))) painter.fillRect(r, Qt::white);
    painter.drawImage(clip.topLeft(), picture, clip);
}

void MapBackground::print(QPainter& painter, const QRectF& mapRect) {
    settle();
    if (loaded_)
        image_.draw(painter, image_.size());
    else
        painter.fillRect(mapRect, mapBackgroundColourOf(colour_));
}
