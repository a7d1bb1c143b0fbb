#pragma once
// Start-up tests run the application object on a copy of the sample
// installation, with every box recorded and the recent-file list kept in a
// folder of the test.

#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <memory>
#include <regex>

#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CSplashWnd.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"

namespace shell_fixture {

namespace fs = std::filesystem;

class StartedShell : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        savedDir_ = fs::current_path();
        testing_support::copySampleInstall(install.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.str()));
        setProfile("startScreen", "no");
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
