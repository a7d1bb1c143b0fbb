// The shipped residue, grazing and initial-condition databases of the sample
// installation, loaded by a session as the desktop starts one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "KindTesting.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own copy of the sample installation with a started session, so edits made by
// a test stay out of the shipped files. The reporter is a member and therefore exists before SetUp
// runs, which lets the tests check the messages of loading as well as their own.
class SampleSession : public testing::Test {
protected:
    void SetUp() override {
        install_ = (tmp_ / "install").string();
        testing_support::copySampleInstall(install_);
        fs::current_path(install_);
        // The interface has to start before the configuration. A failed ASSERT returns from SetUp
        // at once, so initConfiguration is not tried on an interface that did not start.
        ASSERT_EQ(initInterface(install_ + "/trovdesk/database.txt", install_, install_, install_), 1);
        ASSERT_TRUE(initConfiguration());
    }
    void TearDown() override {
        // The session ends while the installation is still the current directory. The directory is
        // then left before tmp_ is destroyed, since some platforms refuse to remove a current
        // directory.
        termInterface();
        fs::current_path(previous_);
    }

    // Every record's printed body stands in the shipped file right after its header and name lines.
    void expectBodiesAsShipped(Database& db, const std::string& file) {
        const std::string text = testing_support::readText(install_ + "/data/databases/" + file);
        // The database itself keeps the position of this walk, so the loop body must not start
        // another walk over the same database.
        for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
            EXPECT_TRUE(r->isLocked()) << r->getName();
            // This is an exact text search: a number printed with other decimals or a lost blank
            // line fails it. It does not check the order of the records in the file.
            EXPECT_NE(text.find(r->getKey() + " 1\n" + r->getName() + "\n" + kind_testing::printed(*r)), std::string::npos)
                << r->getName();
        }
    }

    // Shown in English and entered back, every editor parameter shows the same metric text.
    static void expectEditorRoundTrips(Database& db) {
        for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord())
            for (int i = 0; i < r->editorParameterCount(); ++i) {
                // The metric text is the reference for both legs, first back from English and then
                // entered directly. Both write into the live record, so the walk also proves that
                // its texts end as they began.
                const std::string metric = r->getParameterText(i, false);
                r->setParameterText(i, r->getParameterText(i, true), true);
                EXPECT_EQ(r->getParameterText(i, false), metric) << r->getName() << " " << i;
                r->setParameterText(i, metric, false);
                EXPECT_EQ(r->getParameterText(i, false), metric) << r->getName() << " " << i;
            }
    }

    testing_support::TempDir tmp_;
    std::string install_;
    // Taken when the fixture is constructed, before SetUp changes the current directory.
    fs::path previous_ = fs::current_path();
    trov::RecordingReporter rec_;
};

}  // namespace

TEST_F(SampleSession, IniDBRecordsNameShippedCropsAndKeepTheirEditorTexts) {
    IniDB* db = gDatabaseManager->getIniDB();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->getRecordCount(), 4);
    EXPECT_EQ(db->definitions().size(), 23u);
    expectBodiesAsShipped(*db, "initial.db");
    Database* crops = gDatabaseManager->findDatabase("CropDef");
    ASSERT_NE(crops, nullptr);
    std::vector<std::string> cropKeys;
    // A record without a crop key adds an empty key, which is then looked up like the others.
    for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord())
        cropKeys.push_back(static_cast<IniRecord*>(r)->getCropKey().value_or(""));
    for (const std::string& key : cropKeys) EXPECT_NE(crops->findRecordByKey(key), nullptr) << key;
    expectEditorRoundTrips(*db);
    EXPECT_TRUE(rec_.empty());
}

TEST_F(SampleSession, ResidueDBRecordsOfEveryKindNameShippedCropsAndImplements) {
    ResidueDB* db = gDatabaseManager->getResidueDB();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->getRecordCount(), 11);
    EXPECT_EQ(db->definitions().size(), 11u);
    expectBodiesAsShipped(*db, "residue.db");
    std::vector<int> kinds;
    std::vector<std::string> crops, implements;
    for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) {
        const auto* residue = static_cast<ResidueRecord*>(r);
        kinds.push_back(residue->getKind());
        // Both keys are optional, so a record lacking one adds nothing to that list and is left
        // out of that lookup.
        if (residue->getCropKey()) crops.push_back(*residue->getCropKey());
        if (residue->getOperationKey()) implements.push_back(*residue->getOperationKey());
    }
    // The 11 records must cover the kinds 1 to 7, with at least one record each.
    for (int kind = 1; kind <= 7; ++kind) EXPECT_NE(std::count(kinds.begin(), kinds.end(), kind), 0) << kind;
    for (const std::string& key : crops)
        EXPECT_NE(gDatabaseManager->findDatabase("CropDef")->findRecordByKey(key), nullptr) << key;
    for (const std::string& key : implements)
        EXPECT_NE(gDatabaseManager->findDatabase("OpCropDef")->findRecordByKey(key), nullptr) << key;
    EXPECT_NE(db->parameterName(6, 0), "?");
    expectEditorRoundTrips(*db);
    EXPECT_TRUE(rec_.empty());
}

TEST_F(SampleSession, GrazeDBSchedulesOfCroplandAndRangeland) {
    GrazeDB* db = gDatabaseManager->getGrazeDB();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->getRecordCount(), 4);
    expectBodiesAsShipped(*db, "grazing.db");
    int cropland = 0;
    for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) {
        // Grazing records offer no editor parameters, so a round trip through the editor texts
        // would have nothing to visit.
        EXPECT_EQ(r->editorParameterCount(), 0);
        cropland += static_cast<GrazeRecord*>(r)->isCropland() ? 1 : 0;
    }
    EXPECT_EQ(cropland, 2);
    EXPECT_TRUE(rec_.empty());
}
