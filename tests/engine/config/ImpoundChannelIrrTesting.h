#pragma once
// Shared by the impoundment, channel, irrigation and daily irrigation tests:
// record bodies read from a text, the kinds' fixture files, and the written
// user records read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CropOperationsTesting.h"
#include "DatabaseTestSupport.h"
#include "engine/config/LineSource.h"
#include "platform/core/Reporter.h"

namespace kinds_testing {

using crop_ops_testing::expectEnglishRoundTrip;
using crop_ops_testing::printed;
using crop_ops_testing::sampleDatabase;

inline std::string fixture(std::string_view kind, std::string_view name) {
    return std::string(TROV_FIXTURES_DIR) + "/kinds/" + std::string(kind) + "/" + std::string(name);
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

// The one damaged-record box of a case ("<prefix><message>"), or none for an empty message.
inline void expectFault(const trov::RecordingReporter& rec, std::string_view prefix, std::string_view message,
                        std::string_view name) {
    if (message.empty()) {
        EXPECT_TRUE(rec.empty()) << name;
        return;
    }
    ASSERT_EQ(rec.errors().size(), 1u) << name;
    EXPECT_EQ(rec.errors()[0].caption, "Damaged database record") << name;
    EXPECT_EQ(rec.errors()[0].text, std::string(prefix) + std::string(message)) << name;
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
    const std::string folder = box.root().string() + "/written";
    std::filesystem::create_directories(folder);
    db.saveAll(folder);
    DB back("Def", "not_a_database", 1, false);
    for (const std::string& name : database_test::filesIn(folder)) back.loadMore(folder + "/" + name);
    ASSERT_EQ(back.getRecordCount(), db.getRecordCount());
    for (const std::string& name : names) {
        DatabaseRecord* readBack = back.findRecord(name);
        ASSERT_NE(readBack, nullptr) << name;
        EXPECT_EQ(printed(*readBack), printed(*db.findRecord(name))) << name;
    }
}

// Every record of the file keeps every editor value through its English text.
template <class DB>
void expectEnglishRoundTrips(const std::string& file) {
    DB db("Def", file, 1, true);
    ASSERT_GT(db.getRecordCount(), 0) << file;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) expectEnglishRoundTrip(*r);
}

}  // namespace kinds_testing
