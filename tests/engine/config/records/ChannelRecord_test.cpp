/*
 * Checks a channel record on its way through three text forms: the record file body, the channel
 * input block with fewer decimals, and the editor texts in metric or English units. The record
 * tests build a ChannelRecord directly or from body text, while the ChannelDB tests load whole
 * files, copy records between databases and read damaged files. Editor indexes tie the forms
 * together: 0 to 2 are the codes, 3 to 15 are channelValue[0] to channelValue[12], and 16 is the
 * management path. Faults found while reading go to a RecordingReporter that must exist before the
 * read.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using namespace kind_testing;

namespace {

// Control structure 4, the second number, is the rating curve. The reserved 7 and the words after
// the closing quote are there to show what the printed forms keep or drop.
constexpr std::string_view kRatingCurveBody =
    "2 4 1 7\n"
    "0.02 0.05\n"
    "1 0.004 3.5 0.25 2\n"
    "0.01 0.03 1\n"
    "1.8 1.5 0.05\n"
    "\"sub\\ditch.rot\" and more\n";

// The thirteen values follow the body's lines of 2, 5, 3 and 3 numbers, so editor index i shows
// channelValue[i - 3]; index 8, for example, shows the 0.3 in channelValue[5].
std::unique_ptr<ChannelRecord> sampleChannel() {
    auto r = std::make_unique<ChannelRecord>("GW", "Grassed waterway");
    r->channelShape = 1;
    r->controlStructure = 2;
    r->frictionMethod = 2;
    r->channelValue = {0.04f, 0.1f, 5, 0.004f, 3.5f, 0.3f, 1, 0.005f, 0.04f, 1, 1.8f, 1.5f, 0.05f};
    r->managementPath = "grass.rot";
    return r;
}

std::string channelInput(const ChannelRecord& r) {
    std::ostringstream out;
    r.writeChannelInput(out);
    return out.str();
}

}  // namespace

TEST(ChannelRecord, BodyIsReadAndPrintedInTheRecordFileLayout) {
    // The three leading empty lines are the comment lines, which the body text does not hold.
    // Numbers come back with six decimals, the reserved 7 is kept, and the text after the closing
    // quote is gone.
    EXPECT_EQ(printedBody<ChannelRecord>(kRatingCurveBody),
              "\n\n\n"
              "2 4 1 7\n"
              "0.020000 0.050000\n"
              "1.000000 0.004000 3.500000 0.250000 2.000000\n"
              "0.010000 0.030000 1.000000\n"
              "1.800000 1.500000 0.050000\n"
              "\"sub\\ditch.rot\"\n"
              "\n");
    // A record without a management writes empty quotes.
    EXPECT_EQ(printed(ChannelRecord("K", "N")),
              "\n\n\n0 0 0 0\n0.000000 0.000000\n0.000000 0.000000 0.000000 0.000000 0.000000\n"
              "0.000000 0.000000 0.000000\n0.000000 0.000000 0.000000\n\"\"\n\n");
}

TEST(ChannelRecord, ManagementLineForms) {
    trov::RecordingReporter rec;
    struct Case {
        std::string_view line;
        const char* management;  // null: none
    };
    // A quoted part wins wherever it stands in the line, and a missing closing quote lets the path
    // run to the line end. Without quotes the first word is taken. Empty quotes give an empty
    // path, which is still a path, while a blank line gives none and is a fault.
    const Case cases[] = {
        {"\"a b.rot\"", "a b.rot"},
        {"x \"q.rot\" y", "q.rot"},
        {"\"unclosed.rot", "unclosed.rot"},
        {"  word.rot rest", "word.rot"},
        {"\"\"", ""},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        TextLineSource in("1 0 1 0\n0 0\n0 0 0 0 0\n0 0 0\n0 0 0\n" + std::string(c.line) + "\n");
        auto r = std::make_unique<ChannelRecord>("K", "Name");
        r->readBody(in);
        if (c.management)
            EXPECT_EQ(r->managementPath, std::string(c.management)) << c.line;
        else
            EXPECT_FALSE(r->managementPath) << c.line;
        // The definition text is null exactly when the record has no management path, so empty
        // quotes still give a text.
        EXPECT_EQ(r->getDefinitionText() != nullptr, c.management != nullptr);
        expectFault(rec, "", "Channel", "K", c.management ? "" : "line 6: the management file is missing", c.line);
        // The reporter outlives the loop; without clearing, a later case would see the fault of an
        // earlier one.
        rec.clear();
    }
}

TEST(ChannelRecord, ChannelInputBlock) {
    auto r = readRecord<ChannelRecord>(kRatingCurveBody);
    r->setComment(0, "c0");
    r->setComment(1, "c1");
    r->setComment(2, "c2");
    // The '%' marks where expected() puts the digit of the control structure, the only character
    // that differs between the two checks.
    const std::string common =
        "c0\nc1\nc2\n"
        "2\n%\n1\n"
        "0\n"  // always 0, whatever the reserved value holds
        "0.02000 0.05000\n"
        "1.00000 0.00400 3.50000 0.25000 2.00000\n"
        "0.01000 0.03000 1.00000\n";
    auto expected = [&](char control) {
        std::string text = common;
        text[text.find('%')] = control;
        return text;
    };
    // The line with the last three values is written for control structure 4 only; with 3 the
    // block ends one line earlier. Numbers have five decimals here, not the six of the record
    // file.
    EXPECT_EQ(channelInput(*r), expected('4') + "1.80000 1.50000 0.05000\n");
    r->controlStructure = 3;
    EXPECT_EQ(channelInput(*r), expected('3'));
}

TEST(ChannelRecord, EditorTextsInBothUnitSystems) {
    Sandbox box;
    const auto channel = sampleChannel();
    const ChannelRecord& r = *channel;
    // Each pair is the metric text, then the English one. Lengths are multiplied by 3.2808, so 0.3
    // becomes 0.9842. The erodibility is per length and is divided instead: 0.004 / 3.2808 =
    // 0.0012192. Values without a unit read the same in both.
    const std::pair<const char*, const char*> shown[ChannelRecord::kParameterCount] = {
        {"Triangular", "Triangular"},
        {"Normal Flow", "Normal Flow"},
        {"Friction slope equal to bed slope", "Friction slope equal to bed slope"},
        {"0.0400", "0.0400"},
        {"0.1000", "0.1000"},
        {"5.0000", "5.0000"},
        {"0.004000", "0.0012192"},  // s/m and s/ft
        {"3.5000", "0.073096"},     // N/sq.m and lbs/sq.ft
        {"0.3000", "0.9842"},
        {"1.0000", "3.2808"},
        {"0.5000", "0.5000"},  // a fraction shown in percent
        {"0.0400", "0.0400"},
        {"1.0000", "1.0000"},
        {"1.8000", "1.8000"},
        {"1.5000", "1.5000"},
        {"0.0500", "0.1640"},
        {"grass", "grass"},
    };
    for (int i = 0; i < ChannelRecord::kParameterCount; ++i) {
        EXPECT_EQ(r.getParameterText(i, false), shown[i].first) << i;
        EXPECT_EQ(r.getParameterText(i, true), shown[i].second) << i;
    }
    // 17 is one past the last index and gives an empty text.
    EXPECT_EQ(r.getParameterText(17, false), "");
}

// Every value shown in English and entered back unchanged keeps its metric text;
// the erodibility (s/m) used to be divided on the way back as well.
TEST(ChannelRecord, EnglishEntryTakesTheValueBack) {
    Sandbox box;
    auto channel = sampleChannel();
    ChannelRecord& r = *channel;
    expectEnglishRoundTrip(r);
    // The way back multiplies: 0.0012192 * 3.2808 = 0.00399995, which shows as 0.004000.
    r.setParameterText(6, "0.0012192", true);
    EXPECT_EQ(r.getParameterText(6, false), "0.004000");
    // 10 ft / 3.2808 = 3.048037 m, stored in channelValue[5] because index 8 is three ahead of it.
    r.setParameterText(8, "10", true);
    EXPECT_NEAR(r.channelValue[5], 3.048037f, 1e-6);
    // Index 10 is typed in percent and stored as a fraction, so 2 becomes 0.02.
    r.setParameterText(10, "2", false);
    EXPECT_FLOAT_EQ(r.channelValue[7], 0.02f);
    // Text that is not a number leaves the stored value as it was.
    r.setParameterText(7, "not a number", false);
    EXPECT_FLOAT_EQ(r.channelValue[4], 3.5f);
}

// This overload works on the text it is given, not on the stored values, so a record without any
// values is enough.
TEST(ChannelRecord, TypedTextConvertedBetweenUnits) {
    const ChannelRecord r("K", "N");
    struct Case {
        int index;
        bool english;
        const char* text;
        bool textEnglish;
        const char* expected;
    };
    // The first flag is the system wanted, the second the system the text is in. When both agree,
    // or the value has no unit to convert, the text comes back as typed, "2.5" and not "2.5000".
    // Text that is not a number is also returned unchanged.
    const Case cases[] = {
        {8, false, "3.2808", true, "1.000000"},
        {9, true, "1", false, "3.280800"},
        {15, false, "3.2808", true, "1.000000"},
        {7, false, "1", true, "47.8826"},
        {7, true, "47.8826", false, "1.000001"},
        {6, true, "0.004", false, "0.0012192"},
        {6, false, "0.0012192", true, "0.004000"},
        {8, true, "2.5", true, "2.5"},
        {8, true, "abc", false, "abc"},
        {10, true, "50", false, "50"},
        {3, false, "0.5", true, "0.5"},
        {16, true, "sub\\x", false, "sub\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.getParameterText(c.index, c.english, c.text, c.textEnglish), c.expected)
            << c.index << " " << c.text;
}

TEST(ChannelRecord, CodesByName) {
    auto channel = sampleChannel();
    ChannelRecord& r = *channel;
    r.setParameterText(0, "Naturally Eroded", false);
    EXPECT_EQ(r.channelShape, 2);
    r.setParameterText(0, "Triangular", true);
    EXPECT_EQ(r.channelShape, 1);
    r.setParameterText(2, "CREAMS", false);
    EXPECT_EQ(r.frictionMethod, 1);
    // Names are compared with case: "creams" is not "CREAMS" and gives code 2.
    r.setParameterText(2, "creams", false);
    EXPECT_EQ(r.frictionMethod, 2);
    r.setParameterText(1, "Rating Curve at outlet", false);
    EXPECT_EQ(r.controlStructure, 4);
    r.setParameterText(1, "Normal Flow (different roughness", false);
    EXPECT_EQ(r.controlStructure, 4);
    r.setParameterText(1, "No Control Structure", false);
    EXPECT_EQ(r.controlStructure, 0);
    // A code without a name shows as an empty text.
    r.controlStructure = 9;
    EXPECT_EQ(r.getParameterText(1, false), "");
}

TEST(ChannelRecord, ManagementShownWithoutExtension) {
    Sandbox box;
    ChannelRecord r("K", "N");
    EXPECT_EQ(r.getParameterText(16, false), "");
    // The setter adds ".rot" and the getter takes it off, so the editor does not show the
    // extension while the stored path has it.
    r.setParameterText(16, "sub\\grass", false);
    EXPECT_EQ(r.managementPath, "sub\\grass.rot");
    EXPECT_EQ(r.getParameterText(16, false), "sub\\grass");
    // A path below the managements folder is shown relative to it, with its subfolder kept:
    // "sub/corn", but just "corn" for a file directly inside.
    const std::string managements = gDirectories.getManagementsDir();
    r.managementPath = managements + "/sub/corn.rot";
    EXPECT_EQ(r.getParameterText(16, true), "sub/corn");
    r.managementPath = managements + "/corn.rot";
    EXPECT_EQ(r.getParameterText(16, true), "corn");
    // Outside the managements folder the whole folder stays, so entering it back names the same file.
    r.managementPath = "/elsewhere/rotations/wheat.rot";
    EXPECT_EQ(r.getParameterText(16, false), "/elsewhere/rotations/wheat");
    r.setParameterText(16, r.getParameterText(16, false), false);
    EXPECT_EQ(r.managementPath, "/elsewhere/rotations/wheat.rot");
}

TEST(ChannelDB, SampleFileLoadsEditsAndReadsBack) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string file = sampleDatabase("channels.db");
    ChannelDB db("ChannelDef", file, 1, true);
    EXPECT_TRUE(db.isCurrent());
    EXPECT_EQ(db.definitions().size(), static_cast<size_t>(ChannelRecord::kParameterCount));
    // The sample must hold at least one rating curve, or the round trips below would not cover the
    // line that only control structure 4 writes.
    bool ratingCurve = false;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        // Records loaded from this file are locked, each one.
        EXPECT_TRUE(r->isLocked());
        ratingCurve = ratingCurve || static_cast<ChannelRecord*>(r)->controlStructure == 4;
    }
    EXPECT_TRUE(ratingCurve);
    // The definitions' field numbers are the editor's indexes.
    for (size_t i = 0; i < db.definitions().size(); ++i)
        EXPECT_EQ(db.definitions()[i].fieldNumber, static_cast<int>(i));
    expectEnglishRoundTrips<ChannelDB>(file);
    expectWrittenRecordsReadBack<ChannelDB>(file, box);
    EXPECT_TRUE(rec.empty());
}

TEST(ChannelDB, CopyKeepsEveryValue) {
    Sandbox box;
    ChannelDB source("ChannelDef", "not_a_database", 1, false);
    ChannelRecord* r = source.addRecord("GW", "Grassed waterway");
    // The sample is destroyed at the end of this statement, so the record must hold its own copy
    // of the values and of the path.
    r->copyParametersFrom(*sampleChannel());
    ChannelDB target("ChannelDef", "not_a_database", 1, false);
    target.copyRecordFrom(source, "Grassed waterway", "Copy");
    auto* copy = static_cast<ChannelRecord*>(target.findRecord("Copy"));
    ASSERT_NE(copy, nullptr);
    // The printed body holds neither key nor name, so the two can be compared although the copy
    // has a new name.
    EXPECT_EQ(printed(*copy), printed(*r));
    // Only the name is replaced; the key comes along from the source.
    EXPECT_EQ(copy->getKey(), "GW");
}

TEST(ChannelDB, DamagedFiles) {
    Sandbox box;
    trov::RecordingReporter rec;
    struct Case {
        const char* name;
        std::string text;
        int records;
        bool current;
        const char* message;  // "line <n>: <what>"; empty: none
    };
    const std::string record = "C1 1\nFirst\n\n\n\n";
    const std::string second = "C2 1\nSecond\n\n\n\n" + std::string(kRatingCurveBody);
    const Case cases[] = {
        {"old version", "98.4\n1\n" + record + std::string(kRatingCurveBody), 0, false, ""},
        {"no version", "channels\n1\n" + record + std::string(kRatingCurveBody), 0, false, ""},
        {"truncated body", "99.2\n1\n" + record + "1 4 1 0\n0.02 0.05\n", 1, true,
         "line 9: the file ends inside the record"},
        {"non-numbers", "99.2\n2\n" + record + "a b c d\nx\n1 2 x 4 5\n\n\n\"m.rot\"\n" + second, 2, true,
         "line 8: a number is missing or is not a number"},
        {"over-long line", "99.2\n1\n" + record + std::string(5000, '7') + "\n" + std::string(kRatingCurveBody), 1,
         true, "line 8: a number is missing or is not a number"},
    };
    for (const Case& c : cases) {
        // Clearing comes before the constructor, because that is where the file is read and faults
        // are raised.
        rec.clear();
        const std::string path = box.write(std::string("install/data/") + c.name + ".db", c.text);
        ChannelDB db("ChannelDef", path, 1, true);
        EXPECT_EQ(db.getRecordCount(), c.records) << c.name;
        EXPECT_EQ(db.isCurrent(), c.current) << c.name;
        expectFault(rec, path, "Channel", "C1", c.message, c.name);
    }
    rec.clear();
    ChannelDB missing("ChannelDef", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    // A line that does not parse leaves the values it should have set.
    ChannelDB partial("ChannelDef", box.install() + "/data/non-numbers.db", 1, true);
    // The file is the one the loop wrote for the "non-numbers" case, so that case must keep its
    // name.
    auto* r = static_cast<ChannelRecord*>(partial.firstRecord());
    EXPECT_EQ(r->channelShape, 0);
    // The body's third line is "1 2 x 4 5" and starts at channelValue[2]: the 1 and 2 before the
    // bad word are stored, and the value at the x stays 0.
    EXPECT_FLOAT_EQ(r->channelValue[2], 1);
    EXPECT_FLOAT_EQ(r->channelValue[3], 2);
    EXPECT_FLOAT_EQ(r->channelValue[4], 0);
    // A bad line uses up just itself, so the management is still found on the sixth line of the
    // body.
    EXPECT_EQ(r->managementPath, "m.rot");
    EXPECT_EQ(static_cast<ChannelRecord*>(partial.findRecord("Second"))->controlStructure, 4);
}
