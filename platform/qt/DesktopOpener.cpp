#include "platform/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "platform/core/Reporter.h"

namespace trov::qt {

namespace {
UrlOpener& currentOpener() {
    static UrlOpener opener;
    return opener;
}

void reportNotOpened(const QUrl& url) {
    const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const char* what = url.isLocalFile() ? "file" : "page";
    // A launcher fails the same way for a file that is not there: that is not a missing program.
    const char* why = url.isLocalFile() && !QFileInfo::exists(name) ? "The file does not exist."
                                                                     : "No program to open it is installed on this system.";
    trov::showErrorBox("Open", "Could not open the " + std::string(what) + "\n" + name.toStdString() + "\n" + why);
}

#if defined(Q_OS_LINUX)
// The desktop's launcher tells that it found no program for the file or page only by its
// exit code, after it was started: that end is watched and told.
bool launchWithDesktop(const QUrl& url) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty() || !QCoreApplication::instance()) return QDesktopServices::openUrl(url);
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(launcher);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) reportNotOpened(url);
        process->deleteLater();
    });
    process->start();
    if (process->waitForStarted()) return true;
    process->deleteLater();
    return false;
}
#else
bool launchWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }
#endif

}  // namespace

bool openWithDesktop(const QUrl& url) {
    const UrlOpener& opener = currentOpener();
    if (opener ? opener(url) : launchWithDesktop(url)) return true;
    reportNotOpened(url);
    return false;
}

bool openFileWithDesktop(const QString& path) { return openWithDesktop(QUrl::fromLocalFile(path)); }

UrlOpener setUrlOpener(UrlOpener opener) { return std::exchange(currentOpener(), std::move(opener)); }

}  // namespace trov::qt
