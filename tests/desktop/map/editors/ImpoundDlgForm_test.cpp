// The impoundment editor's plain parts: keys of new records, form titles,
// picture names and the parsing of the table grids into a record.

#include <gtest/gtest.h>

#include <set>

#include "desktop/map/editors/ImpoundRecordForm.h"
#include "engine/config/records/ImpoundDB.h"

using namespace impound_form;

// A key is made of up to three characters of the name, an underscore and the number padded to four
// digits. Characters such as a blank or a quote become underscores, so "A B" with 42 gives
// "A_B_0042".
TEST(ImpoundRecordForm, KeysTakeTheNameStemAndAvoidKeysInUse) {
    struct Case {
        const char* name;
        const char* key;
    };
    for (const Case& c : {Case{"A B", "A_B_0042"}, Case{"X", "X_0042"}, Case{"\"Qu", "_Qu_0042"},
                          Case{"Pond one", "Pon_0042"}}) {
        EXPECT_EQ(makeRecordKey(c.name, [](std::string_view) { return false; }, [] { return 42; }), c.key);
    }
    // Two keys in the same second: the taken one is passed over.
    std::set<std::string> used{"Pon_0042"};
    // The counter walks through the draws: 42 is in use twice, then 7 is free and gives
    // "Pon_0007". If no key is ever free, as in the last check, the search gives up with an empty
    // result instead of running on.
    int n = 0;
    const std::vector<int> draws{42, 42, 7};
    const auto key = makeRecordKey(
        "Pond", [&](std::string_view k) { return used.count(std::string(k)) > 0; },
        [&] { return draws[static_cast<size_t>(n++)]; });
    EXPECT_EQ(key, "Pon_0007");
    EXPECT_FALSE(makeRecordKey("Z", [](std::string_view) { return true; }, [] { return 1; }));
}

TEST(ImpoundRecordForm, TitlesAndPictures) {
    EXPECT_EQ(kindForTitle("culvert #2"), 10);
    EXPECT_EQ(kindForTitle("USER SPECIFIED STAGE-DISCHARGE RELATIONSHIP"), 6);
    EXPECT_EQ(kindForTitle("nothing"), -1);
    // An unknown kind of -1 still has a picture, while kind 9 has none and gives an empty
    // optional.
    EXPECT_EQ(pictureFileForKind(-1), "drop_spillway.jpg");
    EXPECT_EQ(pictureFileForKind(10), "culvert.jpg");
    EXPECT_EQ(pictureFileForKind(9), std::nullopt);
}

TEST(ImpoundRecordForm, TablesStoreTheirPointsUpToTheFirstIncompleteOne) {
    ImpoundRecord record("K", "N");
    std::vector<TableRow> sal{{"0", {"0", "0", "0"}}, {"1", {"1", "100", "10"}}, {"2", {"2", "", "20"}},
                              {"3", {"3", "300", "30"}}};
    // The result 2 is the index of the first incomplete row. Row 3 is complete but comes after the
    // gap, so it is not stored, and the count of 1 leaves out point 0.
    EXPECT_EQ(storeStageAreaLength(record, sal, false), 2);
    EXPECT_EQ(record.salPointCount, 1);
    EXPECT_EQ(record.getParameterText(9, 8, false, 1), "100.0000");

    // Point 0 of the stage-discharge table needs a stage only.
    std::vector<TableRow> sd{{"0", {"0.5", ""}}, {"1", {"1", "0.2"}}, {"2", {"2", ""}}};
    EXPECT_EQ(storeStageDischarge(record, sd, true), 2);
    EXPECT_EQ(record.dischargePointCount, 1);
    EXPECT_EQ(record.getParameterText(6, 0, true, 1), "1.0000");

    // The flag in the fourth place gives structure index 4, and reading the record back must give
    // the same flags.
    PendingStructures pending{0, 0, 0, 1, 0, 0, 0};
    pending.applyTo(record);
    EXPECT_EQ(record.structureIndex(), 4);
    EXPECT_EQ(PendingStructures::fromRecord(record), pending);
}
