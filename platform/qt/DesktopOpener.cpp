#include "platform/qt/DesktopOpener.h"

#include <QDesktopServices>
#include <utility>

#include "platform/core/Reporter.h"

namespace trov::qt {

namespace {
UrlOpener& currentOpener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

bool openWithDesktop(const QUrl& url) {
    const UrlOpener& opener = currentOpener();
    if (opener ? opener(url) : QDesktopServices::openUrl(url)) return true;
    const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const char* what = url.isLocalFile() ? "file" : "page";
    trov::showErrorBox("Open", "Could not open the " + std::string(what) + "\n" + name.toStdString() +
                                   "\nNo program to open it is installed on this system.");
    return false;
}

bool openFileWithDesktop(const QString& path) { return openWithDesktop(QUrl::fromLocalFile(path)); }

UrlOpener setUrlOpener(UrlOpener opener) { return std::exchange(currentOpener(), std::move(opener)); }

}  // namespace trov::qt
