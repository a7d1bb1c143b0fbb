// A watershed map's background picture, read by the map's loader under the
// extension its first bytes suggest (BMP, JPEG, else TIFF): TROV_FUZZ_PICTURE 0
// reads it into a bitmap and draws it as the map draws it; 1 reads it as the
// window holds it (a JPEG decoded straight into the picture, at once and on the
// worker thread), scaled to the zooms the map asks for and painted.
#include <QImage>
#include <QPainter>

#include "desktop/common/CDib.h"
#include "desktop/watershed/drawing/BackgroundPicture.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char* fileName(const std::uint8_t* data, std::size_t size) {
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return "background.bmp";
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return "background.jpg";
    return "background.tif";
}

void readIntoBitmap(const std::string& path) {
    CDib dib;
    if (!map_background::load(path, dib)) return;
    QImage target(64, 48, QImage::Format_RGB32);
    QPainter painter(&target);
    dib.drawStretched(painter, QPoint(0, 0), QSize(64, 48));
}

void use(BackgroundPicture& picture) {
    if (picture.isEmpty()) return;
    picture.size();
    for (const float zoom : {1.0f, 0.25f, 0.5f, 0.25f}) picture.atZoom(zoom);
    QImage target(64, 48, QImage::Format_RGB32);
    QPainter painter(&target);
    picture.draw(painter, QSize(64, 48));
}

void readAsPicture(const std::string& path) {
    BackgroundPicture picture;
    picture.load(path);
    use(picture);
    picture.startLoading(path);
    use(picture);
    picture.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, fileName(data, size), fuzz::World::Folders,
                    TROV_FUZZ_PICTURE == 0 ? readIntoBitmap : readAsPicture);
    return 0;
}
