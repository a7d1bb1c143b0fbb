#pragma once
// A data root for the soil web service: the county database built from
// fixtures/soil_web/counties.sql, an empty soils folder, the session's folders
// pointing at it and a URL table of the test's choice. Restores the session's
// folders and configuration when it ends.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "support/TestSupport.h"

namespace soil_web_testing {

namespace fs = std::filesystem;

class SoilWebSession {
public:
    SoilWebSession() {
        fs::create_directories(soils());
        sqlite3* db = nullptr;
        const std::string path = (root / "data" / "trov-counties-sqlite.db").string();
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string sql = testing_support::readText(TROV_FIXTURES_DIR "/soil_web/counties.sql");
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        gDirectories.set(root.str(), root.str(), root.str());
    }
    ~SoilWebSession() {
        gDirectories = savedDirectories_;
        gConfiguration = savedConfiguration_;
    }
    SoilWebSession(const SoilWebSession&) = delete;
    SoilWebSession& operator=(const SoilWebSession&) = delete;

    void useUrlTable(const std::string& table) {
        testing_support::writeText(root / "trovdesk" / "urls.txt", table);
        config_ = std::make_unique<Configuration>(root.str());
        config_->loadUrls(root.str(), "urls.txt");
        gConfiguration = config_.get();
    }
    fs::path soils() const { return root / "data" / "soils"; }

    // Every file below the root but the database and the URL table, relative to the root.
    std::vector<std::string> writtenFiles() const {
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root.path()))
            if (e.is_regular_file() && e.path().filename() != "trov-counties-sqlite.db" && e.path().filename() != "urls.txt")
                files.push_back(fs::relative(e.path(), root.path()).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    testing_support::TempDir root;

private:
    Directories savedDirectories_ = gDirectories;
    Configuration* savedConfiguration_ = gConfiguration;
    std::unique_ptr<Configuration> config_;
};

}  // namespace soil_web_testing
