#pragma once
// The OPSBANK detail dialogs' tests: the shared record library installed for
// the sample database, or for a small database of the test's own records.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace opsbank_testing {

inline const std::string kSampleData = std::string(TROV_INSTALL_DIR) + "/data";

// A record of one table: "operations", "vegetations" or "residues".
struct FixtureRecord {
    std::string table;
    std::string name;
    std::string data;
};

class OpsbankDialogTest : public desktop_testing::QtTest {
protected:
    void TearDown() override { opsbank_shared::setLibrary(nullptr); }

    static void useSample() { opsbank_shared::setLibrary(std::make_unique<OpsbankLibrary>(kSampleData)); }

    // A database of these records only, with bound values as the library reads them.
    void useRecords(const std::vector<FixtureRecord>& records) {
        const std::string path = (tmp_ / std::string(OpsbankLibrary::kDatabaseFileName)).string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        for (const char* table : {"operations", "vegetations", "residues"})
            ASSERT_EQ(sqlite3_exec(db, (std::string("CREATE TABLE ") + table + " (name TEXT, data TEXT);").c_str(),
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        for (const FixtureRecord& r : records) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = "INSERT INTO " + r.table + " (name, data) VALUES (?, ?);";
            ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
            sqlite3_bind_text(st, 1, r.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, r.data.c_str(), -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        opsbank_shared::setLibrary(std::make_unique<OpsbankLibrary>(tmp_.str()));
    }

    // With TROV_GRAB_DIR set, saves the window there as a PNG, to look at.
    static void grab(QWidget& w, const std::string& name) { desktop_testing::grabToDir(w, name); }

    testing_support::TempDir tmp_;
    trov::RecordingReporter rec_;
    desktop_testing::RecordingAppServices services_;
};

// An operation record with the given processes (each "<kind>...</kind>") and tags.
inline std::string operationXml(const std::string& name, const std::string& processes,
                                const std::string& tags = "<aeolatags><ostir>12.5</ostir>"
                                                          "<oenergyarea>3.1</oenergyarea></aeolatags>") {
    return "<trovoperation><name>" + name + "</name><path>Operations\\Test\\" + name +
           "</path><comments>Test record.</comments>" + tags + processes + "</trovoperation>";
}

}  // namespace opsbank_testing
