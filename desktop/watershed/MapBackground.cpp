/*
 * Finds a background picture from its stored path and decodes it by extension, into a CDib or into
 * a QImage that also keeps one scaled copy. Both load functions share the lookup and the bitmap
 * readers but part for JPEG, which MapBackgroundImage decodes straight to an image. A failed read,
 * or one that gives an empty size, returns false.
 */
#include "desktop/watershed/MapBackground.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "desktop/common/CDib.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"

namespace {

enum class Kind { None, Bmp, Jpeg, Tiff };

struct Source {
    std::string file;
    Kind kind = Kind::None;
};

Source sourceOf(const std::string& path) {
    Source s;
    // A bare name is looked up in the backgrounds folder; a path with a folder part, even a
    // relative one, is used as given.
    s.file = std::filesystem::path(path).has_parent_path() ? path
                                                           : trov::joinPath(gDirectories.getBackgroundsDir(), path);
    std::string ext = std::filesystem::path(s.file).extension().string();
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".bmp") s.kind = Kind::Bmp;
    else if (ext == ".jpg" || ext == ".jpeg") s.kind = Kind::Jpeg;
    else if (ext == ".tif" || ext == ".tiff") s.kind = Kind::Tiff;
    return s;
}

// BMP and TIFF through the bitmap readers; JPEG by the caller's own choice.
bool readIntoDib(const Source& s, CDib& image) {
    switch (s.kind) {
        case Kind::Bmp: {
            QFile in(QString::fromStdString(s.file));
            return in.open(QIODevice::ReadOnly) && image.read(in);
        }
        case Kind::Jpeg: return loadJpegIntoDib(s.file, image);
        case Kind::Tiff: return image.readTiff(s.file) == 1;
        case Kind::None: break;
    }
    return false;
}

}  // namespace

namespace map_background {

bool load(const std::string& path, CDib& image) {
    image.clear();
    const bool read = readIntoDib(sourceOf(path), image);
    if (!read) image.clear();
    return read && !image.getSize().isEmpty();
}

}  // namespace map_background

bool MapBackgroundImage::load(const std::string& path) {
    // The scaled copy is matched by zoom alone, so one from the previous picture has to go before
    // a new picture is read.
    clear();
    const Source s = sourceOf(path);
    if (s.kind == Kind::Jpeg) {
        image_ = loadJpegImage(s.file);
    } else {
        CDib dib;
        if (readIntoDib(s, dib)) image_ = dib.toImage();
    }
    if (image_.isNull() || image_.size().isEmpty()) image_ = QImage();
    return !image_.isNull();
}

void MapBackgroundImage::clear() {
    image_ = QImage();
    scaled_ = QImage();
    scaledZoom_ = 0;
}

// Scales only when the zoom differs from that of the kept copy, so repeated paints at one zoom
// reuse it. The returned reference is to a member and changes with a later load, clear or zoom.
const QImage& MapBackgroundImage::atZoom(float zoom) {
    if (zoom == 1.0f || image_.isNull()) return image_;
    if (scaledZoom_ != zoom || scaled_.isNull()) {
        const double z = zoom;
        // A height of 4 at zoom 0.125 cuts down to 0 and is raised to 1, because scaling to an
        // empty size gives a null image.
        const QSize size(std::max(1, static_cast<int>(image_.width() * z)),
                         std::max(1, static_cast<int>(image_.height() * z)));
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaledZoom_ = zoom;
    }
    return scaled_;
}

// Stretches the unscaled picture over the given size, without the kept copy; save and restore keep
// the changed hint from the caller's painter.
void MapBackgroundImage::draw(QPainter& painter, QSize size) const {
    if (image_.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0, 0, size.width(), size.height()), image_, QRectF(image_.rect()));
    painter.restore();
}
