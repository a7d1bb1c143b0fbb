#pragma once
// What the desktop's benchmarks share: one offscreen QApplication, and a
// session opened on a fresh copy of the sample installation.

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchInstall.h"
#include "engine/config/session/Session.h"

namespace bench {

inline QApplication& desktopApplication() {
    static int argc = 1;
    static char name[] = "trov-desktop-bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication* app = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return *app;
}

// Copies the installation into the folder, makes it current and opens the session there.
inline void openInstallCopy(const std::filesystem::path& dir, const std::string& install) {
    std::filesystem::copy(install, dir, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(dir);
    initInterface((dir / "trovdesk" / "database.txt").string(), dir.string(), dir.string(), dir.string());
    initConfiguration();
}

}  // namespace bench
