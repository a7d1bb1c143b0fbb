/*
 * Tests how parameter definition files turn into names, units and valid ranges.
 * readParameterDefinitions takes the lines and returns a set of sections and definitions, from
 * which unitName, isValidValue and validRangeText answer for one definition. The first tests feed
 * it text directly; the later ones write .par files into a Sandbox and let a database constructor
 * read them. Where errors are checked, the RecordingReporter has to exist before the database,
 * since they are reported during construction.
 */
#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/databases/ParameterDefinitions.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

namespace {

// Wraps one line as the only definition of an untitled section. at(0) throws if nothing was read,
// so a bad line fails the test instead of reading past the end.
ParameterDefinition definitionOf(const std::string& line) {
    TextLineSource in("1\n{\n" + line + "\n}\n");
    ParameterDefinitionSet set = readParameterDefinitions(in);
    return set.definitions.at(0);
}

}  // namespace

TEST(ParameterDefinition, UnitTable) {
    struct Case {
        const char* field;
        int code;
        const char* metric;
        const char* english;
    };
    // Units match without regard to case, as c and C show. An empty unit gives code 1, and kg/ha
    // gets code 2 with the same text in both systems.
    const std::vector<Case> cases{
        {"", 1, "", ""},          {"c", 3, "Degrees C", "Degrees F"}, {"C", 3, "Degrees C", "Degrees F"},
        {"kg/m2", 4, "kg/sq.m", "lbs/acre"}, {"M2/KG", 5, "sq.m/kg", "acres/lb"}, {"m", 6, "meters", "feet"},
        {"mm", 7, "mm", "inches"}, {"CM", 8, "cm", "inches"}, {"CDAYS", 9, "Degrees C.days", "Degrees F.days"},
        {"KG/MJ", 10, "kg/MJ", "lbs/btu"}, {"S/M", 11, "s/m", "s/ft"}, {"N/M2", 12, "N/sq.m", "lbs/sq.ft"},
        {"m2", 13, "sq.m", "sq.ft"}, {"m/m", 14, "m/m", "ft/ft"}, {"m3/s", 15, "cubic m/s", "cubic ft/s"},
        {"m/s", 16, "m/s", "ft/s"}, {"m/d", 17, "m/day", "ft/day"}, {"kg/ha", 2, "kg/ha", "kg/ha"},
    };
    for (const Case& c : cases) {
        ParameterDefinition d = definitionOf(std::string("1 \"Name\" \"") + c.field + "\"");
        EXPECT_EQ(d.unitCode, c.code) << c.field;
        EXPECT_EQ(unitName(d, false), c.metric) << c.field;
        EXPECT_EQ(unitName(d, true), c.english) << c.field;
    }
    ParameterDefinition outside;
    outside.unitCode = 40;
    EXPECT_EQ(unitName(outside, false), "");
}

TEST(ParameterDefinition, RangesAndTheirTexts) {
    // A number before the comma alone sets a lower limit, range kind 1; numbers on both sides give
    // kind 2, with both limits included, so 10 passes and 10.5 does not.
    ParameterDefinition minOnly = definitionOf("1 \"Depth\" \"m\" \"0,\"");
    EXPECT_EQ(minOnly.rangeKind, 1);
    EXPECT_FALSE(isValidValue(minOnly, "-1"));
    EXPECT_TRUE(isValidValue(minOnly, "5"));
    EXPECT_EQ(validRangeText(minOnly), "must be >= 0.000000");

    ParameterDefinition both = definitionOf("1 \"Count\" \"\" \"1,10\"");
    EXPECT_EQ(both.rangeKind, 2);
    EXPECT_TRUE(isValidValue(both, "1"));
    EXPECT_TRUE(isValidValue(both, "10"));
    EXPECT_FALSE(isValidValue(both, "10.5"));
    // With a range set, text that is not a number fails; without one, as in the loop below, it
    // passes.
    EXPECT_FALSE(isValidValue(both, "ten"));
    EXPECT_EQ(validRangeText(both), "valid range is 1.000000 to 10.000000");

    for (const char* none : {"1 \"A\" \"\" \"x,y\"", "1 \"A\" \"\" \"\"", "1 \"A\" \"\""}) {
        ParameterDefinition d = definitionOf(none);
        EXPECT_EQ(d.rangeKind, 0) << none;
        EXPECT_TRUE(isValidValue(d, "anything")) << none;
        EXPECT_EQ(validRangeText(d), "") << none;
    }
}

TEST(ParameterDefinition, SectionsAndRowsShareOneSequence) {
    TextLineSource in(
        "6\n"
        "Growth {\n"
        "  3 \"Biomass\" \"KG/M2\" \"0,\"\n"
        "  4 \"Height\" \"M\"\n"
        "  x \"Bad number\" \"\"\n"
        "}\n"
        "between, not a definition\n"
        "Roots {\n"
        "  7 \"Depth\" \"m\"\n"
        "  8 \"Mass\" \"\"\n"
        "  9 \"Last\" \"\"\n"
        "}\n");
    ParameterDefinitionSet set = readParameterDefinitions(in);
    ASSERT_EQ(set.sections.size(), 2u);
    EXPECT_EQ(set.sections[0].title, "Growth ");
    EXPECT_EQ(set.sections[0].row, 1);
    EXPECT_EQ(set.sections[1].title, "Roots ");
    EXPECT_EQ(set.sections[1].row, 5);
    ASSERT_EQ(set.definitions.size(), 6u);
    const std::vector<int> rows{2, 3, 4, 6, 7, 8};
    // The field number x cannot be read and becomes 0, but the line still counts as a definition.
    const std::vector<int> fields{3, 4, 0, 7, 8, 9};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(set.definitions[i].row, rows[i]);
        EXPECT_EQ(set.definitions[i].fieldNumber, fields[i]);
        EXPECT_EQ(set.definitions[i].section, i < 3 ? 0 : 1);
    }
    EXPECT_EQ(set.definitions[0].name, "Biomass");
}

TEST(ParameterDefinition, LinesOutsideSectionsAndAnEleventhSection) {
    std::string text = "13\n\"Loose\" \"mm\"\n";
    // No section is closed; each new title simply starts the next one. The count of 13 covers the
    // loose line, eleven P lines and Extra.
    for (int s = 0; s < 11; ++s) text += "S" + std::to_string(s) + " {\n 1 \"P" + std::to_string(s) + "\" \"\"\n";
    text += " 2 \"Extra\" \"\"\n";
    TextLineSource in(text);
    ParameterDefinitionSet set = readParameterDefinitions(in);
    ASSERT_EQ(set.definitions.size(), 13u);
    EXPECT_EQ(set.definitions[0].name, "Loose");
    EXPECT_EQ(set.definitions[0].section, -1);
    EXPECT_EQ(set.definitions[0].fieldNumber, 0);
    EXPECT_EQ(set.definitions[0].row, 1);
    EXPECT_EQ(set.sections.size(), ParameterDefinitionSet::kMaxSections);
    // Index 0 is the loose line, so P0 is at 1 and P10 at 11.
    EXPECT_EQ(set.definitions[11].name, "P10");
    EXPECT_EQ(set.definitions[11].section, 9);  // joins the tenth section
}

TEST(ParameterDefinition, BadInputTable) {
    struct Case {
        const char* what;
        std::string text;
        size_t definitions;
    };
    // An announced count of 50 does not fail: reading ends with the text, after two definitions.
    const std::vector<Case> cases{
        {"empty", "", 0},
        {"count not a number", "many\n{\n1 \"A\" \"\"\n", 0},
        {"count larger than the lines", "50\n{\n1 \"A\" \"\"\n2 \"B\" \"\"\n", 2},
        {"missing quotes", "1\n{\n1 A mm\n", 1},
        {"unclosed quote", "1\n{\n1 \"Name\n", 1},
        {"over-long line", "1\n{\n1 \"" + std::string(5000, 'n') + "\" \"mm\" \"1,2\"\n", 1},
        {"file ends after a closing brace", "2\n{\n1 \"A\" \"\"\n}\n", 2},
    };
    for (const Case& c : cases) {
        TextLineSource in(c.text);
        ParameterDefinitionSet set = readParameterDefinitions(in);
        EXPECT_EQ(set.definitions.size(), c.definitions) << c.what;
        for (const ParameterDefinition& d : set.definitions)
            if (d.name.empty()) {
                // A definition left without a name must not carry a range, so it accepts any
                // value.
                EXPECT_EQ(d.rangeKind, 0) << c.what;
            }
    }
}

TEST(ParameterDefinition, DatabasesReadTheirDefinitionFiles) {
    Sandbox box;
    const std::string crop = box.install() + "/data/crop.db";
    // The first line is the version, and the crop kind checks it: 99.12 is accepted here, while
    // 99.1 is refused in the next test.
    box.write("install/data/crop.db.par", "99.12 current\n1\nPlant {\n 2 \"Height\" \"M\" \"0,5\"\n}\n");
    trov::RecordingReporter rec;
    CropDB db("CropDef", crop, 1, false);
    EXPECT_FALSE(db.definitionsFailed());
    EXPECT_EQ(db.parameterName(0), "Height");
    EXPECT_EQ(db.unitName(0, true), "feet");
    EXPECT_TRUE(db.isValidValue(0, "5"));
    EXPECT_EQ(db.validRangeText(0), "valid range is 0.000000 to 5.000000");
    EXPECT_EQ(db.parameterName(9), "");
    EXPECT_EQ(db.sections().at(0).title, "Plant ");

    // Other kinds do not look at the version; a missing file leaves no definitions.
    box.write("install/data/graze.db.par", "1.0\n1\n\"Loose\" \"C\"\n");
    GrazeDB graze("GrazeDef", box.install() + "/data/graze.db", 1, false);
    EXPECT_EQ(graze.definitions().size(), 1u);
    GrazeDB none("GrazeDef", box.install() + "/data/none.db", 1, false);
    EXPECT_TRUE(none.definitions().empty());
    EXPECT_TRUE(rec.empty());
}

TEST(ParameterDefinition, AnOldCropDefinitionFileIsReportedAndStopsTheDatabase) {
    Sandbox box;
    const std::string crop = box.write("install/data/crop.db", "99\n1\nC\nCorn\n\n\n\n");
    // With the empty text the file starts at its count line, so the 1 is taken as the version and
    // is too old like the others.
    for (const char* version : {"98.4\n", "", "99.1\n"}) {
        box.write("install/data/crop.db.par", std::string(version) + "1\n{\n1 \"A\" \"\"\n");
        // Each round gets a new recorder, so that an error from an earlier version cannot satisfy
        // the check.
        trov::RecordingReporter rec;
        CropDB db("CropDef", crop, 1, true);
        EXPECT_TRUE(db.definitionsFailed()) << version;
        EXPECT_TRUE(rec.hasError("A newer version of the crop parameter file is required", "Can not continue"));
        // crop.db holds a record, but it is not loaded once the definitions have failed.
        EXPECT_EQ(db.getRecordCount(), 0);
        EXPECT_TRUE(db.definitions().empty());
    }
}

TEST(ParameterDefinition, StructureGroupsComeFromTheElevenFiles) {
    Sandbox box;
    // Groups 3 and 10 both come from this file, as the loop below checks.
    box.write("install/data/culvert.db.par", "version\n2\n\"Diameter\" \"m\"\n\"Count\" \"\"\n");
    // The blank line and the # line before the count are skipped.
    box.write("install/data/misc.db.par", "x\n\n# count\n1\n\"Area\" \"m2\"\n");
    box.write("install/data/filter_fence.db.par", "x\n3\n\"Only\n");  // short and unclosed
    box.write("install/data/crop.db.par", "98\n");  // never read by the impoundment database
    ImpoundDB db("ImpoundmentDef", box.install() + "/data/imp.db", 1, false);
    EXPECT_TRUE(db.definitions().empty());
    for (int g : {3, 10}) {
        ASSERT_EQ(db.structureGroup(g).size(), 2u);
        EXPECT_EQ(db.structureGroup(g)[0].name, "Diameter");
        EXPECT_EQ(db.unitName(0, true, g), "feet");
        EXPECT_EQ(db.unitName(1, false, g), "");
    }
    EXPECT_EQ(db.structureGroup(9)[0].name, "Area");
    EXPECT_EQ(db.unitName(0, false, 9), "sq.m");
    // Three definitions were announced but only one line follows, and its unclosed name is still
    // read up to the end of the line.
    EXPECT_EQ(db.structureGroup(7).size(), 1u);
    EXPECT_EQ(db.structureGroup(7)[0].name, "Only");
    EXPECT_TRUE(db.structureGroup(0).empty());
    EXPECT_TRUE(db.structureGroup(11).empty());
}
