#pragma once
// Shared by the tests of the record kinds: a configured management-file version
// for the scope of a test, the shipped sample files and the kinds' fixtures, a
// record's printed texts, bodies read from a text, the damaged-record message,
// and the round trips every record kind must survive.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseRecord.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace kind_testing {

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

inline std::string fixture(std::string_view kind, std::string_view name) {
    return std::string(TROV_FIXTURES_DIR) + "/kinds/" + std::string(kind) + "/" + std::string(name);
}

// The record body as its record file carries it.
inline std::string printed(const DatabaseRecord& record) {
    std::ostringstream out;
    record.print(out);
    return out.str();
}

// The lines a record writes into the management file.
template <class Rec, class... Args>
std::string managementOf(const Rec& r, Args... args) {
    std::ostringstream out;
    r.writeManagement(out, args...);
    return out.str();
}

// The record of that name (a failure and an empty stand-in when there is none).
template <class Rec>
Rec& recordOf(Database& db, std::string_view name) {
    auto* r = dynamic_cast<Rec*>(db.findRecord(name));
    EXPECT_NE(r, nullptr) << name;
    static Rec none("", "");
    return r ? *r : none;
}

// The text of the damaged-record box: where ("<file>, line <n>", or "line <n>"
// for a body read from memory), then the record and what is wrong.
inline std::string damagedText(std::string_view where, std::string_view kind, std::string_view key,
                               std::string_view what) {
    return std::string(where) + ": " + std::string(kind) + " record \"" + std::string(key) + "\": " + std::string(what);
}

// The one damaged-record box of a case, whose text holds the part; none for an empty part.
inline void expectDamagedBox(const trov::RecordingReporter& rec, std::string_view part, std::string_view name) {
    if (part.empty()) {
        EXPECT_TRUE(rec.empty()) << name;
        return;
    }
    ASSERT_EQ(rec.errors().size(), 1u) << name;
    EXPECT_TRUE(rec.hasError(kDamagedRecordCaption, part)) << name << ": " << rec.errors()[0].text;
}

// The one damaged-record box of a case, exactly: the file's name (none for a
// body read from memory), the line and what is wrong from the message
// ("line <n>: <what>"), and the record; no box for an empty message.
inline void expectFault(const trov::RecordingReporter& rec, std::string_view file, std::string_view kind,
                        std::string_view key, std::string_view message, std::string_view name) {
    if (message.empty()) {
        EXPECT_TRUE(rec.empty()) << name;
        return;
    }
    const size_t colon = message.find(": ");
    ASSERT_NE(colon, std::string_view::npos) << name;
    ASSERT_EQ(rec.errors().size(), 1u) << name;
    EXPECT_EQ(rec.errors()[0].caption, kDamagedRecordCaption) << name;
    const std::string where = (file.empty() ? "" : std::string(file) + ", ") + std::string(message.substr(0, colon));
    EXPECT_EQ(rec.errors()[0].text, damagedText(where, kind, key, message.substr(colon + 2))) << name;
}

// A new record whose parameter lines are read from the text, which must read without a fault.
template <class Rec>
std::unique_ptr<Rec> readRecord(std::string_view body) {
    trov::RecordingReporter rec;
    TextLineSource in{std::string(body)};
    auto record = std::make_unique<Rec>("K", "Name");
    record->readBody(in);
    EXPECT_TRUE(rec.empty()) << body;
    return record;
}

template <class Rec>
std::string printedBody(std::string_view body) {
    return printed(*readRecord<Rec>(body));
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

// Every record of the file keeps every editor value through its English text.
template <class DB>
void expectEnglishRoundTrips(const std::string& file) {
    DB db("Def", file, 1, true);
    ASSERT_GT(db.getRecordCount(), 0) << file;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) expectEnglishRoundTrip(*r);
}

// Every editor parameter entered back as shown in metric units leaves the record's body unchanged.
inline void expectMetricEntryKeepsTheBody(DatabaseRecord& record) {
    const std::string before = printed(record);
    for (int i = 0; i < record.editorParameterCount(); ++i)
        record.setParameterText(i, record.getParameterText(i, false), false);
    EXPECT_EQ(printed(record), before) << record.getName();
}

// The records of db (found by their names, renamed), saved as user record files
// into a new folder of the box and read back into a database of the kind, keep
// their keys, are not locked and print as they did.
template <class DB, class Rename>
void expectSavedRecordsReadBack(DB& db, const std::vector<std::string>& names, const database_test::Sandbox& box,
                                Rename renamed) {
    const std::string folder = box.root().string() + "/written";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(db.saveAll(folder));
    DB back(db.getName(), "not_a_database", 1, false);
    for (const std::string& file : database_test::filesIn(folder)) back.loadMore(folder + "/" + file);
    ASSERT_EQ(back.getRecordCount(), static_cast<int>(names.size()));
    for (const std::string& name : names) {
        const DatabaseRecord* original = db.findRecord(renamed(name));
        const DatabaseRecord* readBack = back.findRecord(renamed(name));
        ASSERT_NE(original, nullptr) << name;
        ASSERT_NE(readBack, nullptr) << name;
        EXPECT_EQ(readBack->getKey(), original->getKey()) << name;
        EXPECT_FALSE(readBack->isLocked()) << name;
        EXPECT_EQ(printed(*readBack), printed(*original)) << name;
    }
}

// Every record of the source, copied as a user record, written and read back,
// prints the same body and keeps its key.
template <class DB>
void expectUserRecordsReadBack(DB& source, const database_test::Sandbox& box) {
    DB copies(source.getName(), "not_a_database", 1, false);
    std::vector<std::string> names;
    for (auto name = source.firstRecordName(); name; name = source.nextRecordName()) names.push_back(*name);
    for (const std::string& name : names) {
        copies.copyRecordFrom(source, name, name + " copy");
        DatabaseRecord* copy = copies.findRecord(name + " copy");
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->getKey(), source.findRecord(name)->getKey()) << name;
        EXPECT_EQ(printed(*copy), printed(*source.findRecord(name))) << name;
    }
    expectSavedRecordsReadBack(copies, names, box, [](const std::string& name) { return name + " copy"; });
}

// Every record of the file, unlocked, written as a user record and read back, prints the same.
template <class DB>
void expectWrittenRecordsReadBack(const std::string& file, const database_test::Sandbox& box) {
    DB db("Def", file, 1, true);
    ASSERT_GT(db.getRecordCount(), 0) << file;
    std::vector<std::string> names;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        r->setLocked(0);
        names.push_back(r->getName());
    }
    expectSavedRecordsReadBack(db, names, box, [](const std::string& name) { return name; });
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
// message it gives after the file's name (empty: no message).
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
        const std::string path = box.write("install/data/damaged.db", c.file);
        DB db("Damaged", path, 1, true);
        EXPECT_EQ(db.getRecordCount(), c.records) << c.what;
        expectDamagedBox(rec, c.message.empty() ? std::string() : path + ", " + c.message, c.what);
        if (c.records == 2) checkSecond(db, c.what);
    }
    trov::RecordingReporter rec;
    DB missing("Damaged", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    EXPECT_TRUE(rec.empty());
}

}  // namespace kind_testing
