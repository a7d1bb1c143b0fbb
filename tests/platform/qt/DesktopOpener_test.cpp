#include "platform/qt/DesktopOpener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

// The desktop's launcher found no program for the file: it says so only by its exit code,
// which becomes a box naming the file.
TEST(DesktopOpener, ALauncherThatFindsNoProgramIsToldInABoxNamingTheFile) {
    qt_testing::application();
    testing_support::TempDir dir;
    const fs::path launcher = dir.path() / "xdg-open";
    testing_support::writeText(launcher, "#!/bin/sh\nexit 3\n");
    fs::permissions(launcher, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dir.str()) + ":" + path);
    trov::RecordingReporter rec;
    const QString file = QStringLiteral("/data/help/131173.html");
    EXPECT_TRUE(trov::qt::openFileWithDesktop(file));
    testing_support::waitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return !rec.errors().empty();
        },
        std::chrono::seconds(20));
    qputenv("PATH", path);
    EXPECT_TRUE(rec.hasError("Open", file.toStdString()));
    EXPECT_TRUE(rec.hasError("Open", "No program to open it is installed"));
}
