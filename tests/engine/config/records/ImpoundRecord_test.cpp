/*
 * Checks the impoundment record, which holds the outlet structures of a pond and its stage tables,
 * in three views: the record file's text, the model's input block and the editor's parameters.
 * Values are reached by group, index and table row, or by one flat index that runs through the
 * groups. Some drop spillway and riser values share their storage, so a change made through one
 * shows in the other. The point counts and their vectors must agree after reading, editing,
 * copying and damage. The database tests then repeat the round trips on the sample file and on
 * broken ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/ImpoundDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using namespace kind_testing;

namespace {

// Every structure at once; the riser's lines override the values it shares
// with the drop spillway.
constexpr std::string_view kEveryStructure =
    "1\n1\n"
    "0.6 2.5 1.7 0.61\n0.3 15 0.2 0.02 0.5\n0.5 0.2 0.013\n"
    "1\n2\n0.1963 0.5 12 0.3 0.02 1.5\n0.5 0.024 1\n"
    "1\n3\n0.2827 0.6 10 0.25 0.015 1.8\n0.6 0.025 2\n"
    "1\n4 1.2 1.5 0.15 1\n"
    "2\n2\n1.25\n1.5\n2\n0.15\n0.6\n"
    "1\n30 0.6 0.55 2\n"
    "1\n2 0.3 0.2 0.35 0.025 0.0039 2.1\n16 0.25 0.03 0.35 0.62 1.8 0.65 8\n0.55 0.25 0.014\n"
    "0.5 0 0.01 1 0.3\n"
    "2 1\n"
    "2\n0 5 3\n0.5\n1\n150\n400\n20\n30\n";

// The first two zeros are the drop spillway's presence and type. The next six stand for the two
// culverts, the checkdam, the emergency spillway, the filter fence and the riser; an absent
// structure has no further lines.
constexpr std::string_view kNoStructure = "0\n0\n0\n0\n0\n0\n0\n0\n0 0 0 0 0\n1 0\n0\n0 0 0\n";

std::string modelBlock(const ImpoundRecord& r) {
    std::ostringstream out;
    r.writeImpoundmentInput(out);
    return out.str();
}

// The outlet-structure definition files of the sample installation, where the database reads them.
void copyStructureDefinitions(const Sandbox& box) {
    // The .db.par files go to the sandbox's data directory. copy_file throws if the target exists,
    // so this can run once for a sandbox.
    const std::filesystem::path data = std::filesystem::path(TROV_SOURCE_DIR) / "sample/install/data";
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().ends_with(".db.par"))
            std::filesystem::copy_file(entry.path(), box.install() + "/data/" + entry.path().filename().string());
}

}  // namespace

TEST(ImpoundRecord, NoStructureWritesOnlyThePresenceLines) {
    const auto r = readRecord<ImpoundRecord>(kNoStructure);
    // Without stage-area-length points the block ends in three empty rows, one each for stages,
    // areas and lengths.
    EXPECT_EQ(modelBlock(*r),
              "\n\n\n"
              "0\t# Drop Spillway\n"
              "0 0\t# Culvert 1\n"
              "0 0\t# Culvert 2\n"
              "0\t# Rockfill Checkdam\n"
              "0\t# Emergency Spillway\n"
              "0\t# Filter Fence\n"
              "0\t# Perforated Riser\n"
              "0.0000 0.0000 0.0000 0.0000 0.000000\n"
              "1 0\n"
              "0\t # Number of stage-area-length points\n"
              "0.0000 0.0000 0.0000\n"
              "\n\n\n");
    EXPECT_EQ(printed(*r),
              "\n\n\n0\n0\n0\n0\n0\n0\n0\n0\n0.000000 0.000000 0.000000 0.000000 0.000000\n1 0\n0\n"
              "0.000000 0.000000 0.000000\n");
    // A new record prints the same.
    EXPECT_EQ(printed(ImpoundRecord("K", "Name")), printed(*r));
}

TEST(ImpoundRecord, EveryStructureInTheModelBlock) {
    const auto r = readRecord<ImpoundRecord>(kEveryStructure);
    // The drop spillway shows the riser's numbers: 1.7 was read and 1.8 is written, 0.61 became
    // 0.65 and 15 became 16. Each culvert's last line gets four numbers that the record's text
    // does not hold. Tables go out as one row with a blank after each value, where the record file
    // has one value to a line.
    EXPECT_EQ(modelBlock(*r),
              "\n\n\n"
              "1\t# Drop Spillway\n"
              "Name\n"
              "0.6000 2.5000 1.8000 0.6500\n"
              "0.3500 16.0000 0.2500 0.0300 0.5000\n"
              "0.5500 0.2500 0.0140\n"
              "1 2\t# Culvert 1\n"
              "Name\n"
              "0.1963 0.5000 12.0000 0.3000 0.0200 1.5000\n"
              "0.5000 0.0240 1.0000 0.519 0.64 0.0289 0.9\n"
              "1 3\t# Culvert 2\n"
              "Name\n"
              "0.2827 0.6000 10.0000 0.2500 0.0150 1.8000\n"
              "0.6000 0.0250 2.0000 0.519 0.64 0.0289 0.9\n"
              "1\t# Rockfill Checkdam\n"
              "Name\n"
              "4.0000 1.2000 1.5000 0.1500 1.0000\n"
              "2\t# Emergency Spillway\n"
              "Name\n"
              "2\n"
              "1.2500\n"
              "1.500000 2.000000 \n"
              "0.150000 0.600000 \n"
              "1\t# Filter Fence\n"
              "Name\n"
              "30.0000 0.6000 0.5500 2.0000\n"
              "1\t# Perforated Riser\n"
              "Name\n"
              "2.0000 0.3000 0.2000 0.3500 0.0250 0.0039 2.1000\n"
              "16.0000 0.2500 0.0300 0.3500\n 0.6200 1.8000 0.6500 8.0000\n"
              "0.5500 0.2500 0.0140 0\n"
              "0.5000 0.0000 0.0100 1.0000 0.300000\n"
              "2 1\n"
              "2\t # Number of stage-area-length points\n"
              "0.0000 5.0000 3.0000\n"
              "0.5000 1.0000 \n"
              "150.0000 400.0000 \n"
              "20.0000 30.0000 \n");
}

TEST(ImpoundRecord, StageDischargeTableWithoutPoints) {
    ImpoundRecord r("K", "Outlet");
    // Type 2 without points still has its leading stage, held in emergencyValue[3]. The model
    // block keeps two empty rows for stages and discharges, while the record file goes straight on
    // to the next structure's line.
    r.emergencyType = 2;
    r.emergencyValue[3] = 1.5f;
    const std::string block = modelBlock(r);
    EXPECT_NE(block.find("2\t# Emergency Spillway\nOutlet\n0\n1.5000\n\n\n0\t# Filter Fence\n"), std::string::npos)
        << block;
    EXPECT_NE(printed(r).find("\n2\n0\n1.500000\n0\n"), std::string::npos);
    EXPECT_EQ(printedBody<ImpoundRecord>(std::string_view(printed(r)).substr(3)), printed(r));
}

TEST(ImpoundRecord, RecordFileLayoutReadsBackTheSame) {
    const auto r = readRecord<ImpoundRecord>(kEveryStructure);
    const std::string body = printed(*r);
    // The print already holds the shared values as the riser left them, 1.8 and 0.65, so reading
    // it again changes nothing.
    EXPECT_TRUE(body.starts_with(
        "\n\n\n1\n1\n0.600000 2.500000 1.800000 0.650000\n0.350000 16.000000 0.250000 0.030000 0.500000\n"))
        << body;
    EXPECT_NE(body.find("\n2\n2\n1.250000\n1.500000\n2.000000\n0.150000\n0.600000\n1\n30.000000"), std::string::npos);
    EXPECT_EQ(printedBody<ImpoundRecord>(std::string_view(body).substr(3)), body);
}

TEST(ImpoundRecord, DropSpillwayLinesByType) {
    struct Case {
        int type;
        const char* db;     // after the type line
        const char* model;  // after the presence line
    };
    // The numbers differ within a case, so a value stored or written in the wrong place shows.
    // Type 1 has four values on its first line, types 2 and 3 have five; type 3 has six on the
    // second line, the others five. The last line, 14 15 16, is common to them.
    const Case cases[] = {
        {1, "1 4 5 6\n7 10 11 12 13\n14 15 16\n",
         "Name\n1.0000 4.0000 5.0000 6.0000\n7.0000 10.0000 11.0000 12.0000 13.0000\n14.0000 15.0000 16.0000\n"},
        {2, "2 3 4 5 6\n7 10 11 12 13\n14 15 16\n",
         "Name\n2.0000 3.0000 4.0000 5.0000 6.0000\n7.0000 10.0000 11.0000 12.0000 13.0000\n14.0000 15.0000 16.0000\n"},
        {3, "2 3 4 5 6\n8 9 10 11 12 13\n14 15 16\n",
         "Name\n2.0000 3.0000 4.0000 5.0000 6.0000\n8.0000 9.0000 10.0000 11.0000 12.0000 13.0000\n14.0000 15.0000 "
         "16.0000\n"},
        {4, "14 15 16\n", ""},  // another type keeps only the last line, and the model block none
    };
    for (const Case& c : cases) {
        // substr(4) cuts the two lines "0\n0\n", the absent drop spillway, from the text, and the
        // case's presence, type and value lines take their place.
        const auto r = readRecord<ImpoundRecord>("1\n" + std::to_string(c.type) + "\n" + c.db +
                                                 std::string(kNoStructure.substr(4)));
        EXPECT_FLOAT_EQ(r->tail3, 16) << c.type;
        // The comparison starts at position 3, after the block's three leading line ends.
        const std::string block = modelBlock(*r);
        const std::string head = std::to_string(c.type) + "\t# Drop Spillway\n";
        EXPECT_EQ(block.substr(3, head.size() + std::string(c.model).size()), head + c.model) << c.type;
        EXPECT_EQ(printedBody<ImpoundRecord>(std::string_view(printed(*r)).substr(3)), printed(*r)) << c.type;
    }
}

TEST(ImpoundRecord, StructureKindAndGroup) {
    ImpoundRecord r("K", "N");
    // With several structures present the kind follows a fixed precedence. The second culvert
    // alone gives 7, the first culvert beside it gives 2, and a drop spillway wins over the riser,
    // the emergency spillway and both culverts with 1.
    r.updateStructureKind();
    EXPECT_EQ(r.structureKind, 0);
    EXPECT_EQ(r.structureIndex(), -1);
    r.culvertPresent[1] = 1;
    r.updateStructureKind();
    EXPECT_EQ(r.structureKind, 7);
    EXPECT_EQ(r.structureIndex(), 10);
    r.culvertPresent[0] = 1;
    r.updateStructureKind();
    EXPECT_EQ(r.structureKind, 2);
    EXPECT_EQ(r.structureIndex(), 3);
    r.riserPresent = 1;
    r.emergencyType = 2;
    r.dropSpillwayType = 3;
    r.updateStructureKind();
    EXPECT_EQ(r.structureKind, 1);
    EXPECT_EQ(r.structureIndex(), 2);
    // The group is worked out from the current type at each call, without another
    // updateStructureKind: drop spillway type 3 gives group 2, and type 4 has no group.
    r.dropSpillwayType = 4;
    EXPECT_EQ(r.structureIndex(), -1);
    // For kind 4 the emergency type picks the group: type 2 gives 6, and type 3 gives none.
    r.structureKind = 4;
    EXPECT_EQ(r.structureIndex(), 6);
    r.emergencyType = 3;
    EXPECT_EQ(r.structureIndex(), -1);
    const std::pair<int, int> groups[] = {{3, 4}, {5, 7}, {6, 8}, {8, -1}, {-1, -1}};
    for (auto [kind, group] : groups) {
        r.structureKind = kind;
        EXPECT_EQ(r.structureIndex(), group) << kind;
    }
}

TEST(ImpoundRecord, EditorValuesInBothUnitSystems) {
    auto r = readRecord<ImpoundRecord>(kEveryStructure);
    // The arguments are group, index, text, the English flag, table row and point count. Values
    // are stored in metric units, so 10 feet becomes 3.048.
    r->setParameterText(0, 0, "10", true, 0, 0);
    EXPECT_FLOAT_EQ(r->drop1, 3.048f);
    EXPECT_EQ(r->getParameterText(0, 0, false, 0), "3.0480");
    EXPECT_EQ(r->getParameterText(0, 0, true, 0), "10.0000");
    // Areas and discharges by the square and cube of the foot.
    EXPECT_EQ(r->getParameterText(3, 1, true, 0), "2.1130");  // 0.1963 sq.m
    // 0.15 / 0.3048³ = 5.2972. A discharge needs the cube of the foot, where the area above needs
    // its square.
    EXPECT_EQ(r->getParameterText(6, 1, true, 1), "5.2972");  // 0.15 cubic m/s
    r->setParameterText(3, 1, "1", true, 0, 0);
    EXPECT_FLOAT_EQ(r->culvertValue[0][0], 0.09290304f);
    EXPECT_EQ(r->getParameterText(0, 2, true, 0), "1.8000");  // no unit
    // The culvert setting and the size.
    EXPECT_EQ(r->getParameterText(10, 0, true, 0), "3");
    r->setParameterText(10, 0, "1", false, 0, 0);
    EXPECT_EQ(r->culvertSetting[1], 1);
    EXPECT_EQ(r->getParameterText(9, 5, false, 0), "large");
    r->setParameterText(9, 5, "small", false, 0, 0);
    EXPECT_EQ(r->structureSize, 1);
    EXPECT_EQ(r->getParameterText(9, 5, false, 0), "small");
    // The match is exact: "small" in lower case gives 1, and "Small" gives 2.
    r->setParameterText(9, 5, "Small", false, 0, 0);
    EXPECT_EQ(r->structureSize, 2);
    // Out of range.
    EXPECT_EQ(r->getParameterText(4, 5, false, 0), "");
    EXPECT_EQ(r->getParameterText(11, 0, false, 0), "");
    r->setParameterText(-1, 0, "5", false, 0, 0);
    EXPECT_EQ(r->culvertEditorMode, 1);
}

TEST(ImpoundRecord, RiserSharesValuesWithTheDropSpillway) {
    auto r = readRecord<ImpoundRecord>(kEveryStructure);
    // Index 7 is the first value on the riser's second line. It is stored in drop10, so the new
    // value shows in the drop spillway's text and twice in the model block.
    r->setParameterText(8, 7, "20", false, 0, 0);
    EXPECT_FLOAT_EQ(r->drop10, 20);
    EXPECT_EQ(r->getParameterText(0, 5, false, 0), "20.0000");
    EXPECT_NE(modelBlock(*r).find("0.3500 20.0000 0.2500"), std::string::npos);
    EXPECT_NE(modelBlock(*r).find("20.0000 0.2500 0.0300 0.3500\n"), std::string::npos);
    // The first seven riser values are its own and sit in riserValue under the same index.
    r->setParameterText(8, 3, "0.4", false, 0, 0);
    EXPECT_FLOAT_EQ(r->riserValue[3], 0.4f);
    r->setParameterText(8, 1, "0.45", false, 0, 0);
    EXPECT_FLOAT_EQ(r->riserValue[1], 0.45f);
    EXPECT_EQ(r->getParameterText(8, 3, false, 0), "0.4000");
    EXPECT_EQ(r->getParameterText(8, 12, false, 0), "1.8000");  // drop5
    // Group 1 can be read although the record's spillway is of type 1, because the types share the
    // same fields.
    EXPECT_EQ(r->getParameterText(1, 3, false, 0), "1.8000");
}

TEST(ImpoundRecord, StageTablesRowByRow) {
    auto r = readRecord<ImpoundRecord>(kEveryStructure);
    // Row 0 is the leading value; the discharge has none.
    EXPECT_EQ(r->getParameterText(6, 0, false, 0), "1.2500");
    EXPECT_EQ(r->getParameterText(6, 0, false, 2), "2.0000");
    EXPECT_EQ(r->getParameterText(6, 1, false, 0), "");
    EXPECT_EQ(r->getParameterText(6, 1, false, 3), "");
    EXPECT_EQ(r->getParameterText(9, 7, false, 0), "0.0000");
    EXPECT_EQ(r->getParameterText(9, 8, false, 0), "5.0000");
    EXPECT_EQ(r->getParameterText(9, 9, false, 2), "30.0000");
    // Neither call stores anything: the discharge has no row 0, and row 5 is past the two points.
    r->setParameterText(6, 1, "9", false, 0, 2);
    r->setParameterText(6, 1, "9", false, 5, 2);
    EXPECT_EQ(r->dischargeFlow, (std::vector<float>{0.15f, 0.6f}));
    // Row 0 of the stage goes to emergencyValue[3] and not into the vector.
    r->setParameterText(6, 0, "3", false, 0, 2);
    EXPECT_FLOAT_EQ(r->emergencyValue[3], 3);
    // A new point count discards the former points first.
    r->setParameterText(6, 0, "1.5", false, 1, 3);
    EXPECT_EQ(r->dischargePointCount, 3);
    EXPECT_EQ(r->dischargeStage, (std::vector<float>{1.5f, 0, 0}));
    EXPECT_EQ(r->dischargeFlow, (std::vector<float>{0, 0, 0}));
    // 10.7639 square feet are about 1 square metre, hence the tolerance. The count falls from 2 to
    // 1, which also resets the stages and lengths.
    r->setParameterText(9, 8, "10.7639", true, 1, 1);
    EXPECT_EQ(r->salPointCount, 1);
    EXPECT_NEAR(r->salArea[0], 1.0f, 1e-5);
    EXPECT_EQ(r->salStage, (std::vector<float>{0}));
    EXPECT_EQ(r->salLength.size(), 1u);
}

TEST(ImpoundRecord, GenericEditorViewWalksEveryGroup) {
    auto r = readRecord<ImpoundRecord>(kEveryStructure);
    // 12 + 13 + 14 + 10 + 5 + 10 + (3 + 3) + 4 + 18 + (7 + 3 * 3) + 10 parameters and rows.
    EXPECT_EQ(r->editorParameterCount(), 118);
    EXPECT_EQ(r->getParameterText(0, false), "0.6000");
    // The first ten groups take indexes 0 to 107, so the second culvert starts at 108 and its last
    // value is at 117.
    EXPECT_EQ(r->getParameterText(117, false), "2.0000");  // culvert 2, value 9
    EXPECT_EQ(r->getParameterText(118, false), "");
    // The groups before it hold 12 + 13 + 14 + 10 + 5 + 10 = 64 parameters. Group 6 then lists its
    // column of stages, rows 0 to 2, at 64 to 66, and its discharges at 67 to 69, so 68 is the
    // first discharge of the table.
    EXPECT_EQ(r->getParameterText(64, false), "1.2500");  // group 6, the leading stage
    EXPECT_EQ(r->getParameterText(67, false), "");        // no leading discharge
    r->setParameterText(68, "0.2", false);
    EXPECT_FLOAT_EQ(r->dischargeFlow[0], 0.2f);
    expectEnglishRoundTrip(*r);
}

TEST(ImpoundDB, SampleFileWithTheStructureDefinitions) {
    Sandbox box;
    // Has to come before the database below, which takes its structure groups from these files.
    copyStructureDefinitions(box);
    trov::RecordingReporter rec;
    const std::string file = sampleDatabase("impoundments.db");
    ImpoundDB db("ImpoundmentDef", file, 1, true);
    // The definitions are held by structure group, so the general list stays empty.
    EXPECT_TRUE(db.definitions().empty());
    // One definition per editor parameter of each group; the two culverts share a file.
    ImpoundRecord points("K", "N");
    // One point in each table makes row 1 readable; without it the table parameters would give
    // empty texts in the loop below.
    points.setParameterText(6, 0, "1", false, 1, 1);
    points.setParameterText(9, 7, "1", false, 1, 1);
    for (int g = 0; g < kStructureGroupCount; ++g) {
        const int n = static_cast<int>(db.structureGroup(g).size());
        EXPECT_GT(n, 0) << g;
        for (int i = 0; i < n; ++i) EXPECT_NE(points.getParameterText(g, i, false, 1), "") << g << " " << i;
        // The index just past the definitions must be empty, which shows that the record has no
        // parameter without a definition.
        EXPECT_EQ(points.getParameterText(g, n, false, 1), "") << g;
    }
    EXPECT_EQ(db.unitName(1, true, 3), "sq.ft");
    EXPECT_EQ(db.unitName(1, true, 6), "cubic ft/s");
    EXPECT_EQ(db.unitName(0, true, 10), "");
    // One record of each structure kind, each kind as the presence flags give it.
    std::vector<int> kinds;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        auto* i = static_cast<ImpoundRecord*>(r);
        kinds.push_back(i->structureKind);
        // The kind set at loading is kept, then worked out again from the presence flags, and the
        // two must agree.
        const int stored = i->structureKind;
        i->updateStructureKind();
        EXPECT_EQ(i->structureKind, stored) << r->getName();
        EXPECT_NE(i->structureIndex(), -1) << r->getName();
        EXPECT_TRUE(r->isLocked());
    }
    // Sorting comes first because std::unique only removes equal neighbours.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    expectEnglishRoundTrips<ImpoundDB>(file);
    expectWrittenRecordsReadBack<ImpoundDB>(file, box);
    EXPECT_TRUE(rec.empty());
}

TEST(ImpoundDB, CopyTakesThePresentStructures) {
    Sandbox box;
    ImpoundDB db("ImpoundmentDef", "not_a_database", 1, false);
    ImpoundRecord* source = db.addRecord("P1", "Pond");
    {
        TextLineSource in{std::string(kEveryStructure)};
        source->readBody(in);
    }
    // An absent culvert prints just its 0, so the two prints agree although the copy lacks the
    // culvert's setting and values.
    source->culvertPresent[0] = 0;  // its setting and values stay behind in the source
    source->culvertEditorMode = 0;
    db.copyRecordFrom(db, "Pond", "Pond copy");
    auto* copy = static_cast<ImpoundRecord*>(db.findRecord("Pond copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(printed(*copy), printed(*source));
    EXPECT_EQ(copy->culvertSetting[0], 0);
    EXPECT_FLOAT_EQ(copy->culvertValue[0][0], 0);
    // The source had 0 here: the editor mode is not copied, and the print does not show it either.
    EXPECT_EQ(copy->culvertEditorMode, 1);
    EXPECT_EQ(copy->dischargeStage, source->dischargeStage);
    EXPECT_EQ(copy->salLength, source->salLength);
    EXPECT_EQ(db.getRecordCount(), 2);
}

TEST(ImpoundDB, DamagedFiles) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string head = "1\nP1 1\nPond\n\n\n\n";
    struct Case {
        const char* name;
        std::string text;
        int records;
        const char* message;  // "line <n>: <what>"; empty: none
    };
    const Case cases[] = {
        {"version not a number", "impoundments\n" + head + std::string(kEveryStructure), 1, ""},
        {"truncated table", "2004.1\n" + head + "0\n0\n0\n0\n0\n2\n1000000000\n1\n2\n3\n", 1,
         "line 17: the file ends inside the record"},
        {"negative counts", "2004.1\n" + head + "0\n0\n0\n0\n0\n2\n-5\n1\n0\n0\n0 0 0 0 0\n1 0\n-3\n0 0 0\n", 1, ""},
        {"non-numbers",
         "2004.1\n2\nP1 1\nPond\n\n\n\nx\ny\nz\n0\n0\n0\n0\n0\n0 0 0 0 0\n1 0\n1\n0 0 0\nabc\n1\n2\n"
         "P2 1\nSecond\n\n\n\n" +
             std::string(kEveryStructure),
         2, "line 8: a number is missing or is not a number"},
        {"over-long line", "2004.1\n" + head + std::string(4000, '9') + "\n" + std::string(kNoStructure), 1,
         "line 8: a number is missing or is not a number"},
        {"count beyond the records", "2004.1\n5\nP1 1\nPond\n\n\n\n" + std::string(kNoStructure), 1, ""},
    };
    for (const Case& c : cases) {
        rec.clear();
        const std::string path = box.write(std::string("install/data/") + c.name + ".db", c.text);
        ImpoundDB db("ImpoundmentDef", path, 1, true);
        EXPECT_EQ(db.getRecordCount(), c.records) << c.name;
        expectFault(rec, path, "Impoundment", "P1", c.message, c.name);
        for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
            auto* i = static_cast<ImpoundRecord*>(r);
            // The count has to match the vectors even after a cut or a bad table.
            EXPECT_EQ(i->dischargeStage.size(), static_cast<size_t>(i->dischargePointCount)) << c.name;
            EXPECT_EQ(i->dischargeFlow.size(), static_cast<size_t>(i->dischargePointCount)) << c.name;
            EXPECT_EQ(i->salArea.size(), static_cast<size_t>(i->salPointCount)) << c.name;
            EXPECT_EQ(printedBody<ImpoundRecord>(std::string_view(printed(*i)).substr(3)), printed(*i)) << c.name;
        }
    }
    ImpoundDB truncated("ImpoundmentDef", box.install() + "/data/truncated table.db", 1, true);
    auto* t = static_cast<ImpoundRecord*>(truncated.firstRecord());
    // Of the three numbers in the file the first is the leading stage, 1, and the other two are
    // stages 2 and 3. The count drops from 1000000000 to the 2 points that were read.
    EXPECT_EQ(t->dischargePointCount, 2);  // the lines the file still held
    EXPECT_FLOAT_EQ(t->emergencyValue[3], 1);
    EXPECT_EQ(t->dischargeStage, (std::vector<float>{2, 3}));
    ImpoundDB bad("ImpoundmentDef", box.install() + "/data/non-numbers.db", 1, true);
    auto* b = static_cast<ImpoundRecord*>(bad.firstRecord());
    EXPECT_EQ(b->salPointCount, 1);
    // The stage line "abc" becomes 0 and its point stays, so the area on the next line is still
    // read as 1.
    EXPECT_EQ(b->salStage, (std::vector<float>{0}));
    EXPECT_EQ(b->salArea, (std::vector<float>{1}));
    EXPECT_EQ(static_cast<ImpoundRecord*>(bad.findRecord("Second"))->riserPresent, 1);
    // Loading the two damaged files again filled the reporter; it is emptied so that the last
    // check covers the absent file alone.
    rec.clear();
    ImpoundDB missing("ImpoundmentDef", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    EXPECT_TRUE(rec.empty());
}
