#include "platform/qt/DesktopOpener.h"

#include <QDesktopServices>
#include <utility>

namespace trov::qt {

namespace {
UrlOpener& currentOpener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

bool openWithDesktop(const QUrl& url) {
    if (const UrlOpener& opener = currentOpener()) return opener(url);
    return QDesktopServices::openUrl(url);
}

bool openFileWithDesktop(const QString& path) { return openWithDesktop(QUrl::fromLocalFile(path)); }

UrlOpener setUrlOpener(UrlOpener opener) { return std::exchange(currentOpener(), std::move(opener)); }

}  // namespace trov::qt
