#pragma once
// Shared by the crop and operation record tests: a configured management-file
// version for the scope of a test, the shipped sample files, and the two
// round trips every record kind must survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DatabaseTestSupport.h"
#include "engine/config/Configuration.h"
#include "engine/config/DatabaseRecord.h"
#include "engine/config/Session.h"
#include "platform/core/Reporter.h"

namespace crop_ops_testing {

// gConfiguration with the given management-file version while it lives.
class ManagementVersion {
public:
    explicit ManagementVersion(std::string_view version) : config_(dir_.str()), previous_(gConfiguration) {
        config_.setManagementVersion(version);
        gConfiguration = &config_;
    }
    ~ManagementVersion() { gConfiguration = previous_; }
    ManagementVersion(const ManagementVersion&) = delete;
    ManagementVersion& operator=(const ManagementVersion&) = delete;

private:
    testing_support::TempDir dir_;
    Configuration config_;
    Configuration* previous_;
};

inline std::string sampleDatabase(std::string_view name) {
    return std::string(TROV_SOURCE_DIR) + "/sample/install/data/databases/" + std::string(name);
}

inline std::string printed(const DatabaseRecord& record) {
    std::ostringstream out;
    record.print(out);
    return out.str();
}

// Every editor parameter shown in English and entered back shows the same metric text.
inline void expectEnglishRoundTrip(DatabaseRecord& record) {
    for (int i = 0; i < record.editorParameterCount(); ++i) {
        const std::string metric = record.getParameterText(i, false);
        record.setParameterText(i, record.getParameterText(i, true), true);
        EXPECT_EQ(record.getParameterText(i, false), metric) << record.getName() << " parameter " << i;
        record.setParameterText(i, metric, false);
        EXPECT_EQ(record.getParameterText(i, false), metric) << record.getName() << " parameter " << i;
    }
}

// Every editor parameter entered back as shown in metric units leaves the record's body unchanged.
inline void expectMetricEntryKeepsTheBody(DatabaseRecord& record) {
    const std::string before = printed(record);
    for (int i = 0; i < record.editorParameterCount(); ++i)
        record.setParameterText(i, record.getParameterText(i, false), false);
    EXPECT_EQ(printed(record), before) << record.getName();
}

// Every record of the source, copied as a user record, written and read back, prints the same body.
template <class DB>
void expectUserRecordsReadBack(DB& source, const database_test::Sandbox& box) {
    const std::string folder = box.root().string() + "/written";
    std::filesystem::create_directories(folder);
    DB copies(source.getName(), "not_a_database", 1, false);
    std::vector<std::string> names;
    for (auto name = source.firstRecordName(); name; name = source.nextRecordName()) names.push_back(*name);
    for (const std::string& name : names) copies.copyRecordFrom(source, name, name + " copy");
    copies.saveAll(folder);
    DB back(source.getName(), "not_a_database", 1, false);
    for (const std::string& file : database_test::filesIn(folder)) back.loadMore(folder + "/" + file);
    ASSERT_EQ(back.getRecordCount(), static_cast<int>(names.size()));
    for (const std::string& name : names) {
        DatabaseRecord* original = source.findRecord(name);
        DatabaseRecord* readBack = back.findRecord(name + " copy");
        ASSERT_NE(readBack, nullptr) << name;
        EXPECT_EQ(readBack->getKey(), original->getKey());
        EXPECT_FALSE(readBack->isLocked());
        EXPECT_EQ(printed(*readBack), printed(*original)) << name;
    }
}

// A shipped sample database loads without a message, all locked, with its
// definitions; its records survive the user record file and the editor.
template <class DB>
void expectSampleSurvives(const database_test::Sandbox& box, std::string_view file, int records, size_t definitions) {
    trov::RecordingReporter rec;
    DB sample("Sample", sampleDatabase(file), 1, true);
    ASSERT_EQ(sample.getRecordCount(), records);
    EXPECT_EQ(sample.definitions().size(), definitions);
    expectUserRecordsReadBack(sample, box);
    for (DatabaseRecord* r = sample.firstRecord(); r; r = sample.nextRecord()) {
        EXPECT_TRUE(r->isLocked());
        expectMetricEntryKeepsTheBody(*r);
        expectEnglishRoundTrip(*r);
    }
    EXPECT_TRUE(rec.empty());
}

// A damaged record file: how many records still load, and the part of the one
// message it gives (empty: no message).
struct DamagedFile {
    const char* what;
    std::string file;
    int records;
    std::string message;
};

// Loads each file into a database of the kind, checks the count and the message,
// and hands two-record databases to the check of the intact second record. A
// missing file gives no records and no message.
template <class DB, class CheckSecond>
void expectDamagedFiles(const database_test::Sandbox& box, const std::vector<DamagedFile>& cases, CheckSecond checkSecond) {
    for (const DamagedFile& c : cases) {
        trov::RecordingReporter rec;
        DB db("Damaged", box.write("install/data/damaged.db", c.file), 1, true);
        EXPECT_EQ(db.getRecordCount(), c.records) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(rec.empty()) << c.what;
        } else {
            ASSERT_EQ(rec.errors().size(), 1u) << c.what;
            EXPECT_TRUE(rec.hasError("Damaged database record", c.message)) << c.what << ": " << rec.errors()[0].text;
        }
        if (c.records == 2) checkSecond(db, c.what);
    }
    trov::RecordingReporter rec;
    DB missing("Damaged", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    EXPECT_TRUE(rec.empty());
}

}  // namespace crop_ops_testing
