// A value shown in English units and entered back unchanged must leave the
// stored value as it was: for every kind, every record of the sample
// installation and every parameter the record editor shows.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace {

using EnglishRoundTrip = database_test::SampleSessionTest;

std::string englishRoundTripPrinted(const DatabaseRecord& record) {
    std::ostringstream out;
    record.print(out);
    return out.str();
}

// The first line where two record prints differ, as "line N: before -> after".
std::string firstDifference(const std::string& before, const std::string& after) {
    std::istringstream a(before), b(after);
    std::string x, y;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return {};
        if (!moreA) x = "(none)";
        if (!moreB) y = "(none)";
        if (x != y || moreA != moreB) return "line " + std::to_string(n) + ": \"" + x + "\" -> \"" + y + "\"";
    }
}

TEST_F(EnglishRoundTrip, EveryEditorParameterOfEveryKindSurvivesTheEnglishText) {
    trov::RecordingReporter rec;
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    ASSERT_NE(gDatabaseManager, nullptr);
    DatabaseManager& m = *gDatabaseManager;

    struct Row {
        const char* kind;
        std::function<Database*()> database;
    };
    const std::vector<Row> rows{
        {"crop", [&] { return m.getCropDB(); }},
        {"operations", [&] { return m.getOperationsDB(); }},
        {"initial conditions", [&] { return m.getIniDB(); }},
        {"range plants", [&] { return m.getRangeDB(); }},
        {"irrigation", [&] { return m.getIrrDB(); }},
        {"contours", [&] { return m.getContourDB(); }},
        {"drainage", [&] { return m.getDrainDB(); }},
        {"residue", [&] { return m.getResidueDB(); }},
        {"grazing", [&] { return m.getGrazeDB(); }},
        {"range initial conditions", [&] { return m.getIniRangeDB(); }},
        {"channels", [&] { return m.getChannelDB(); }},
        {"impoundments", [&] { return m.getImpoundDB(); }},
        {"daily irrigation", [&] { return m.getDailyIrrDB(); }},
    };
    for (const Row& row : rows) {
        Database* db = row.database();
        ASSERT_NE(db, nullptr) << row.kind;
        EXPECT_GT(db->getRecordCount(), 0) << row.kind;
        // Taken first: entering a text may look records up and move the list's cursor.
        std::vector<DatabaseRecord*> records;
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) records.push_back(r);
        for (DatabaseRecord* r : records) {
            for (int i = 0; i < r->editorParameterCount(); ++i) {
                const std::string body = englishRoundTripPrinted(*r);
                const std::string metric = r->getParameterText(i, false);
                const std::string english = r->getParameterText(i, true);
                const std::string where = std::string(row.kind) + " record \"" + r->getName() + "\" parameter " +
                                          std::to_string(i) + " (English \"" + english + "\")";
                // Saved back unchanged through the editor's entry, the record stays as it was.
                r->enterParameterText(i, english, true);
                EXPECT_EQ(firstDifference(body, englishRoundTripPrinted(*r)), "") << where << ": the record's lines changed";
                // Entered as typed, the conversion pair matches the display: the metric text returns.
                r->setParameterText(i, english, true);
                EXPECT_EQ(r->getParameterText(i, false), metric) << where;
            }
        }
    }
    for (const auto& entry : rec.entries()) ADD_FAILURE() << entry.caption << ": " << entry.text;
}

}  // namespace
