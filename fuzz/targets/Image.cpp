// A background picture in one of the formats the map windows read
// (TROV_FUZZ_IMAGE 0 BMP, 1 JPEG, 2 TIFF), then drawn as the windows draw it.
#include <QFile>
#include <QImage>
#include <QPainter>

#include "desktop/common/CDib.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.img", fuzz::World::Folders, [](const std::string& path) {
        CDib dib;
        bool read = false;
        if (TROV_FUZZ_IMAGE == 0) {
            QFile file(QString::fromStdString(path));
            read = file.open(QIODevice::ReadOnly) && dib.read(file);
        } else if (TROV_FUZZ_IMAGE == 1) {
            read = loadJpegIntoDib(path, dib);
        } else {
            read = dib.readTiff(path) == 1;
        }
        if (!read) return;
        QImage target(64, 48, QImage::Format_RGB32);
        QPainter painter(&target);
        dib.drawStretched(painter, QPoint(0, 0), QSize(64, 48));
    });
    return 0;
}
