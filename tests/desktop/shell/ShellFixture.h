#pragma once
// Start-up tests run the application object on a copy of the sample
// installation, with every box recorded and the recent-file list kept in a
// folder of the test.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <regex>

#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CSplashWnd.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"
#include "tests/platform/qt/RouteTable.h"
#include "tests/platform/qt/KeyHook.h"

namespace shell_fixture {

namespace fs = std::filesystem;

// A click as the mouse gives it, in the middle of the widget: press and release, the press giving focus.
inline void click(QWidget* widget) { route_table::mouseClick(widget); }

class StartedShell : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        savedDir_ = fs::current_path();
        testing_support::copySampleInstall(install.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.str()));
        setProfile("startScreen", "no");
        // The sample rotations hold operations the management file cannot carry,
        // which each run of them tells before it starts.
        modals.dismiss([](const QMessageBox& box) {
            return box.windowTitle() == "Warning in management" && box.text().contains(" are not simulated:\n");
        });
    }
    void TearDown() override {
        EXPECT_EQ(modals.unexpected(), 0) << "a window came up that the test did not expect";
        app.reset();
        termInterface();
        CSplashWnd::hideIfShown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fs::current_path(savedDir_);
    }

    std::string programPath() const { return (install / "trovdesk" / "trovdesk").string(); }
    fs::path profilePath() const { return install / "trovdesk" / "default.pro"; }

    // Replaces the value of a "key = value" line of the profile.
    void setProfile(const std::string& key, const std::string& value) {
        const std::string text = testing_support::readText(profilePath());
        const std::regex line("(^|\\n)" + key + " = [^\\n]*");
        testing_support::writeText(profilePath(), std::regex_replace(text, line, "$1" + key + " = " + value));
    }

    CHollinApp::Outcome start(std::vector<std::string> arguments = {}) {
        app = std::make_unique<CHollinApp>(programPath(), std::move(arguments));
        return app->InitInstance();
    }
    static bool runs(const CHollinApp::Outcome& o) { return o.kind == CHollinApp::Outcome::Kind::Run; }
    static bool endsAtOnce(const CHollinApp::Outcome& o, int code) {
        return o.kind == CHollinApp::Outcome::Kind::EndAtOnce && o.exitCode == code;
    }

    // The main menu's entry at the end of a caption path ("&Tools", "Change Background", "Import Image"),
    // each menu opened as a user opens it; null when the path leads nowhere.
    QAction* entry(const QStringList& path) const {
        QList<QAction*> actions = app->mainFrame()->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : path) {
            found = nullptr;
            for (QAction* a : actions)
                if (a->text().section(QLatin1Char('\t'), 0, 0) == caption) found = a;
            if (!found) return nullptr;
            if (QMenu* menu = found->menu()) {
                emit menu->aboutToShow();
                actions = menu->actions();
            }
        }
        return found;
    }

    // Typed in the main frame as a keyboard sends it: the modifiers go down first and up last.
    void type(int key, Qt::KeyboardModifiers modifiers) const {
        CMainFrame* frame = app->mainFrame();
        QWindow* window = frame->windowHandle();
        ASSERT_TRUE(window);
        QApplication::setActiveWindow(frame);
        const auto modifier = [&](QEvent::Type kind, Qt::KeyboardModifier m, int k, Qt::KeyboardModifiers held) {
            if (modifiers & m) qt_handleKeyEvent(window, kind, k, held);
        };
        modifier(QEvent::KeyPress, Qt::ControlModifier, Qt::Key_Control, Qt::ControlModifier);
        modifier(QEvent::KeyPress, Qt::ShiftModifier, Qt::Key_Shift, modifiers);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
        modifier(QEvent::KeyRelease, Qt::ShiftModifier, Qt::Key_Shift, modifiers & Qt::ControlModifier);
        modifier(QEvent::KeyRelease, Qt::ControlModifier, Qt::Key_Control, Qt::NoModifier);
    }

    bool hasInfo(const std::string& caption, const std::string& textPart = {}) const {
        for (const auto& e : rec.entries())
            if (e.kind == trov::RecordingReporter::Kind::Info && e.caption == caption &&
                e.text.find(textPart) != std::string::npos)
                return true;
        return false;
    }

    testing_support::TempDir install;
    testing_support::TempDir settings;
    trov::RecordingReporter rec;
    qt_testing::ModalDriver modals;  // answers the dialogs a test queues, closes any other
    std::unique_ptr<CHollinApp> app;

private:
    fs::path savedDir_;
};

}  // namespace shell_fixture
