/*
 * Tests the static parsers of OpsbankLibrary on short texts, without a database. The operation
 * cases pair an XML fragment with the summary expected from it, and the crop cases do the same for
 * yield and unit. Output variables are filled with other values first, so the tests also show that
 * a parser resets what it is given, whether or not the text can be parsed.
 */
#include <gtest/gtest.h>

#include "desktop/exchange/OpsbankLibrary.h"

namespace {

std::string operation(const std::string& inside) { return "<trovoperation>" + inside + "</trovoperation>"; }

// The expected summary is compared field by field, so a new field in the summary needs a check of
// its own in the loop.
struct OperationCase {
    const char* what;
    std::string text;
    OpsbankOperationSummary expected;
};

// Starts from a default summary and lets the caller change it, so a case lists only the fields
// that differ from the start values.
OpsbankOperationSummary summary(auto&& fill) {
    OpsbankOperationSummary s;
    fill(s);
    return s;
}

TEST(OpsbankRecordParse, OperationSummaries) {
    const OperationCase cases[] = {
        {"named plant, then residue without a name",
         operation("<process><plant name=\"Soybeans\"/></process><process><add-residue name=\"\"/></process>"),
         summary([](auto& s) {
             // The crop has a name, so the default yield is not applied and stays at its start
             // value. The residue's empty name is replaced by the default residue, with an amount
             // of 250.
             s.hasPlant = true;
             s.cropName = "Soybeans";
             s.hasResidue = true;
             s.residueName = "weed residue; 0-3 mo";
             s.residueAmount = 250.0f;
         })},
        {"plant with an empty name", operation("<process><plant name=\"\"><rowWidth>0.76</rowWidth></plant></process>"),
         summary([](auto& s) {
             // An empty plant name brings in the default crop together with its yield and unit.
             s.hasPlant = true;
             s.cropName = "Corn, grain, seed";
             s.yield = 112.0f;
             s.yieldUnit = "bu/ac";
         })},
        {"plant without a name attribute", operation("<process><plant/></process>"), summary([](auto& s) {
             // A missing attribute is treated in the same way as an empty one.
             s.hasPlant = true;
             s.cropName = "Corn, grain, seed";
             s.yield = 112.0f;
             s.yieldUnit = "bu/ac";
         })},
        {"a later named plant keeps the default yield",
         operation("<process><plant name=\"\"/></process><process><plant name=\"Wheat, winter\"/></process>"),
         summary([](auto& s) {
             // The first plant sets the default crop, yield and unit; the second overwrites only
             // the crop name, so wheat ends up with 112 bu/ac.
             s.hasPlant = true;
             s.cropName = "Wheat, winter";
             s.yield = 112.0f;
             s.yieldUnit = "bu/ac";
         })},
        {"named residue and a kill", operation("<process><add-residue name=\"Corn stalks\"/><kill-crop/></process>"),
         summary([](auto& s) {
             s.hasResidue = true;
             s.residueName = "Corn stalks";
             s.residueAmount = 250.0f;
             s.killsCrop = true;
         })},
        {"annual kill", operation("<process><kill-annual-crop/></process>"),
         summary([](auto& s) { s.killsCrop = true; })},
        {"stir read", operation("<aeola-tags><ostir>12.5</ostir></aeola-tags>"),
         summary([](auto& s) { s.stir = 12.5f; })},
        {"stir not numeric", operation("<aeola-tags><ostir>high</ostir></aeola-tags>"), OpsbankOperationSummary{}},
        {"stir under the other tag group", operation("<aeolatags><ostir>40</ostir></aeolatags>"),
         OpsbankOperationSummary{}},
        {"elements outside a process", operation("<plant name=\"Oats\"/><kill-crop/>"), OpsbankOperationSummary{}},
        {"another root", "<trovcrop><process><plant name=\"Oats\"/></process></trovcrop>", OpsbankOperationSummary{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpsbankOperationSummary s;
        // Must be gone after parsing, even in the cases where the text names no crop.
        s.cropName = "left over";
        // Well-formed XML is enough for success: an element outside a process, or a different
        // root, is passed over and leaves the default summary.
        ASSERT_TRUE(OpsbankLibrary::parseOperation(c.text, s));
        EXPECT_EQ(s.hasPlant, c.expected.hasPlant);
        EXPECT_EQ(s.cropName, c.expected.cropName);
        EXPECT_EQ(s.yield, c.expected.yield);
        EXPECT_EQ(s.yieldUnit, c.expected.yieldUnit);
        EXPECT_EQ(s.hasResidue, c.expected.hasResidue);
        EXPECT_EQ(s.residueName, c.expected.residueName);
        EXPECT_EQ(s.residueAmount, c.expected.residueAmount);
        EXPECT_EQ(s.killsCrop, c.expected.killsCrop);
        EXPECT_EQ(s.stir, c.expected.stir);
    }
}

// Empty text, unclosed elements, plain words and mismatched tags all make both parsers return
// false.
TEST(OpsbankRecordParse, TextThatIsNotXmlFailsWithStartValues) {
    for (const std::string text : {"", "<trovoperation><process>", "plain words", "<a></b>"}) {
        SCOPED_TRACE(text);
        OpsbankOperationSummary s;
        s.hasPlant = true;
        s.residueName = "left over";
        s.stir = 3.0f;
        EXPECT_FALSE(OpsbankLibrary::parseOperation(text, s));
        EXPECT_FALSE(s.hasPlant);
        EXPECT_EQ(s.residueName, "");
        // The start value of the yield is -999 and not 0, so a yield that was never set can be
        // told from a yield of zero. The crop parser below uses 0 instead.
        EXPECT_EQ(s.yield, -999.0f);
        EXPECT_EQ(s.stir, 0.0f);

        float yield = 5.0f;
        std::string unit = "left over";
        EXPECT_FALSE(OpsbankLibrary::parseCrop(text, yield, unit));
        EXPECT_EQ(yield, 0.0f);
        EXPECT_EQ(unit, "");
    }
}

TEST(OpsbankRecordParse, CropTargetYieldAndUnit) {
    // Yield and unit are read independently: a yield of n/a gives 0 while t/ac is kept. A crop's
    // tag group is spelled aeolatags, so a yield of 9 under an operation's aeola-tags is not seen.
    struct {
        const char* what;
        std::string text;
        float yield;
        std::string unit;
    } const cases[] = {
        {"both tags",
         "<trovcrop><aeolatags><hyldunits>bu/ac</hyldunits><tgtyield>150.5</tgtyield></aeolatags></trovcrop>", 150.5f,
         "bu/ac"},
        {"no tag group", "<trovcrop><name>Rye, winter, cover</name></trovcrop>", 0.0f, ""},
        {"yield not numeric",
         "<trovcrop><aeolatags><hyldunits>t/ac</hyldunits><tgtyield>n/a</tgtyield></aeolatags></trovcrop>", 0.0f,
         "t/ac"},
        {"tags of an operation's spelling", "<trovcrop><aeola-tags><tgtyield>9</tgtyield></aeola-tags></trovcrop>",
         0.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither start value is expected in a case, so a parser that left its outputs alone would
        // fail.
        float yield = -1.0f;
        std::string unit = "x";
        ASSERT_TRUE(OpsbankLibrary::parseCrop(c.text, yield, unit));
        EXPECT_EQ(yield, c.yield);
        EXPECT_EQ(unit, c.unit);
    }
}

// Accepts text that the other two parsers would refuse, and sets the value to 0 instead of leaving
// the 7 it came with.
TEST(OpsbankRecordParse, ResidueIsNotInterpreted) {
    float value = 7.0f;
    EXPECT_TRUE(OpsbankLibrary::parseResidue("not even XML", value));
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
