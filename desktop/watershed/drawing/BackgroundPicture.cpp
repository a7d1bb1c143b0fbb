/*
 * Finds and reads a background picture by its file extension, and paints it from memory.
 * BackgroundPicture::load reads at once, while startLoading may leave a JPEG decoding on the
 * thread pool, its result waiting in decoding_ until settle moves it into image_. The accessors
 * and draw therefore call settle before they touch image_. clear drops the pending result, the
 * picture and the scaled copy together, so no copy of an old picture outlives it.
 */
#include "desktop/watershed/drawing/BackgroundPicture.h"

#include <QFile>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <new>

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
    s.file = std::filesystem::path(path).has_parent_path() ? path
                                                           : trov::joinPath(gDirectories.getBackgroundsDir(), path);
    std::string ext = std::filesystem::path(s.file).extension().string();
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char. Only the extension is lowered; the file name keeps its case.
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

// The picture of a readable file, else a null image.
QImage readPicture(const Source& s) {
    QImage image;
    if (s.kind == Kind::Jpeg) {
        image = loadJpegImage(s.file);
    } else {
        CDib dib;
        if (readIntoDib(s, dib)) image = dib.toImage();
    }
    // A picture without area becomes a null image, so callers need to test only isNull.
    return image.size().isEmpty() ? QImage() : image;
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

bool BackgroundPicture::load(const std::string& path) {
    clear();
    image_ = readPicture(sourceOf(path));
    return !image_.isNull();
}

void BackgroundPicture::startLoading(const std::string& path) {
    clear();
    Source s = sourceOf(path);
    // The JPEG decoder reports to no one; the bitmap readers may, and only
    // the GUI thread may show what they report.
    if (s.kind != Kind::Jpeg) {
        image_ = readPicture(s);
        return;
    }
    // A std::promise cannot be copied, and a callable kept in a std::function must be; the shared
    // pointer solves that and keeps the promise alive until the worker has set it.
    auto promise = std::make_shared<std::promise<QImage>>();
    decoding_ = promise->get_future();
    QThreadPool::globalInstance()->start([promise, s = std::move(s)] {
        // A picture too large for the memory left is one that cannot be read.
        QImage image;
        try {
            image = readPicture(s);
        } catch (const std::bad_alloc&) {
        }
        // Reached after bad_alloc too: settle then receives a null image and not a broken promise.
        promise->set_value(std::move(image));
    });
}

void BackgroundPicture::settle() const {
    // get() leaves the future invalid, so the wait happens once and later calls pass straight
    // through.
    if (decoding_.valid()) image_ = decoding_.get();
}

void BackgroundPicture::clear() {
    // This future comes from a promise, not from std::async, so dropping it does not wait. A
    // decode still running sets a result that nobody reads.
    decoding_ = {};
    image_ = QImage();
    scaled_ = QImage();
    scaledZoom_ = 0;
}

bool BackgroundPicture::isEmpty() const {
    settle();
    return image_.isNull();
}

QSize BackgroundPicture::size() const {
    settle();
    return image_.size();
}

// The reference is to a member, so a later clear, load or call with another zoom can change what
// it shows.
const QImage& BackgroundPicture::atZoom(float zoom) {
    settle();
    if (zoom == 1.0f || image_.isNull()) return image_;
    if (scaledZoom_ != zoom || scaled_.isNull()) {
        const double z = zoom;
        // A size of zero would give a null image. A picture of 3 x 200 at zoom 0.1 comes to 0 x 20
        // and is raised to 1 x 20.
        const QSize size(std::max(1, static_cast<int>(image_.width() * z)),
                         std::max(1, static_cast<int>(image_.height() * z)));
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaledZoom_ = zoom;
    }
    return scaled_;
}

void BackgroundPicture::draw(QPainter& painter, QSize size) const {
    settle();
    if (image_.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0, 0, size.width(), size.height()), image_, QRectF(image_.rect()));
    painter.restore();
}
