#pragma once
// The preference sheet's tests: a copy of the sample installation opened as a
// session, the sheet shown on it, boxes recorded, and a fresh configuration
// read from the profile to see what a save wrote.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/COptionProp.h"
#include "desktop/shell/CPageProfile.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace preferences_testing {

class PreferencesTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        previousDir_ = std::filesystem::current_path();
        install_ = (tmp_ / "install").string();
        testing_support::copySampleInstall(install_);
        std::filesystem::current_path(install_);
        previousReporter_ = trov::setReporter(&rec);
        ASSERT_EQ(initInterface(install_ + "/trovdesk/database.txt", install_, install_, install_), 1);
        ASSERT_TRUE(initConfiguration());
    }
    void TearDown() override {
        sheet_.reset();
        termInterface();
        trov::setReporter(previousReporter_);
        std::filesystem::current_path(previousDir_);
    }

    std::string profilePath() const { return install_ + "/trovdesk/default.pro"; }

    // The sheet, shown on the View page.
    COptionProp& sheet() {
        if (!sheet_) {
            sheet_ = std::make_unique<COptionProp>(COptionProp::kCaption, nullptr, 1);
            sheet_->show();
        }
        return *sheet_;
    }
    // Brings the page with the tab text to the front.
    void showPage(const QString& tab) {
        QTabWidget* tabs = sheet().tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == tab) tabs->setCurrentIndex(i);
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()), tab);
    }
    template <class W = QWidget>
    W* control(int id) {
        W* w = sheet().tabs()->currentWidget()->findChild<W*>(res::controlName(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Replaces an edit's text as typing would.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        edit->del();
        edit->insert(text);
        emit edit->textEdited(edit->text());
    }
    // "Save Preferences to current profile".
    void saveProfile() {
        showPage("User Profiles");
        control<QAbstractButton>(CPageProfile::SaveCurrent)->click();
    }
    // The profile as a new session would read it.
    std::unique_ptr<Configuration> reread() const { return std::make_unique<Configuration>(install_); }

    bool saw(trov::RecordingReporter::Kind kind, const std::string& caption, const std::string& text) const {
        for (const auto& e : rec.entries())
            if (e.kind == kind && e.caption == caption && e.text == text) return true;
        return false;
    }

    // With TROV_GRAB_DIR set, saves the sheet there as a PNG, to look at.
    void grab(const std::string& name) {
        if (const char* dir = std::getenv("TROV_GRAB_DIR"))
            sheet().grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }

    trov::RecordingReporter rec;
    desktop_testing::RecordingAppServices services;
    testing_support::TempDir tmp_;
    std::string install_;

private:
    std::unique_ptr<COptionProp> sheet_;
    std::filesystem::path previousDir_;
    trov::Reporter* previousReporter_ = nullptr;
};

}  // namespace preferences_testing
