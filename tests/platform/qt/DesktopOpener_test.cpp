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
// which becomes a box naming the file, and telling a missing file from a missing program.
TEST(DesktopOpener, ALauncherThatFailsIsToldInABoxNamingTheFile) {
    qt_testing::application();
    testing_support::TempDir dir;
    const fs::path launcher = dir.path() / "xdg-open";
    testing_support::writeText(launcher, "#!/bin/sh\nexit 3\n");
    fs::permissions(launcher, fs::perms::owner_all);
    testing_support::writeText(dir.path() / "131173.html", "<html></html>\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dir.str()) + ":" + path);
    const struct {
        std::string file;
        const char* why;
    } cases[] = {
        {(dir.path() / "131173.html").string(), "No program to open it is installed"},
        {(dir.path() / "pwa1.txt").string(), "The file does not exist."},
    };
    for (const auto& c : cases) {
        trov::RecordingReporter rec;
        EXPECT_TRUE(trov::qt::openFileWithDesktop(QString::fromStdString(c.file)));
        testing_support::waitUntil(
            [&] {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                return !rec.errors().empty();
            },
            std::chrono::seconds(20));
        EXPECT_TRUE(rec.hasError("Open", c.file)) << c.file;
        EXPECT_TRUE(rec.hasError("Open", c.why)) << c.file;
        ASSERT_EQ(rec.errors().size(), 1u);
    }
    qputenv("PATH", path);
}
