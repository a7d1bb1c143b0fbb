#include "desktop/watershed/MapBackground.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "desktop/common/CDib.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"

namespace map_background {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

bool load(const std::string& path, CDib& image) {
    image.clear();
    const std::string file =
        std::filesystem::path(path).has_parent_path() ? path : trov::joinPath(gDirectories.getBackgroundsDir(), path);
    const std::string ext = lowerExtension(file);
    bool read = false;
    if (ext == ".bmp") {
        QFile in(QString::fromStdString(file));
        read = in.open(QIODevice::ReadOnly) && image.read(in);
    } else if (ext == ".jpg" || ext == ".jpeg") {
        read = loadJpegIntoDib(file, image);
    } else if (ext == ".tif" || ext == ".tiff") {
        read = image.readTiff(file) == 1;
    }
    if (!read) image.clear();
    return read && !image.getSize().isEmpty();
}

}  // namespace map_background
