#pragma once
// The record editors' tests: a copy of the sample installation opened as a
// session (databases, configuration), a recording reporter and help, and a
// reload of the session to see what the editors wrote.

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace desktop_testing {

class SampleSessionTest : public QtTest {
protected:
    void SetUp() override {
        install_ = (tmp_ / "install").string();
        testing_support::copySampleInstall(install_);
        std::filesystem::current_path(install_);
        open();
    }
    void TearDown() override {
        termInterface();
        std::filesystem::current_path(previous_);
    }
    void open() {
        ASSERT_EQ(initInterface(install_ + "/trovdesk/database.txt", install_, install_, install_), 1);
        ASSERT_TRUE(initConfiguration());
    }
    // Saves what the session holds and opens it again from the files.
    void reload() {
        termInterface();
        open();
    }
    static std::vector<std::string> namesOf(Database* db) {
        std::vector<std::string> names;
        for (auto n = db->firstRecordName(); n; n = db->nextRecordName()) names.push_back(*n);
        return names;
    }
    // With TROV_GRAB_DIR set, saves the window there as a PNG, to look at.
    static void grab(QWidget& w, const std::string& name) { desktop_testing::grabToDir(w, name); }

    testing_support::TempDir tmp_;
    std::string install_;
    std::filesystem::path previous_ = std::filesystem::current_path();
    trov::RecordingReporter rec_;
    desktop_testing::RecordingAppServices services_;
};

}  // namespace desktop_testing
