// The record sections (plants, operations, initial conditions, contouring,
// drainage) and the surface effects section: numbering, merging, the blocks
// that differ by version, and the reuse of surface-effects scenarios.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/inputs/ManagementFileChecker.h"

using namespace management_test;
using namespace crop_event;

namespace {

// Builds small projects in memory, generates their management file and checks its text and the
// counts returned with it. cornSection gives a management that touches each of the record
// sections, so a test states just what it adds or changes. References to earlier sections are held
// while later ones are added and are read again after generation, when they carry the surface
// scenario number of each year. The last tests need no project: they call rotation's matching and
// searching functions directly.
class ManagementRecordsTest : public ManagementTest {
protected:
    // Tillage, corn and contouring in one year; drainage TILE10_15.
    rotation& cornSection(TestProject& project, const char* name) {
        rotation& r = project.addSection(name);
        setInitial(r, "IniCropDef.CORNRES");
        r.setDrainageName("TILE10_15");
        // April 20 is day 110. Day, depth and record are the same in every section built here, so
        // their first years can share one surface scenario.
        addEvent(r, Tillage, 4, 20, 1, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI").setFloat(0, 0.76f);
        addEvent(r, StartContour, 5, 1, 1, "ContourDef.CONT1_10");
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        addEvent(r, StopContour, 10, 20, 1, "ContourDef.CONT1_10");
        return r;
    }
};

}  // namespace

// Records used by several managements are written once; residue events get a
// block each; a drainage record named "None" and a missing record add nothing.
TEST_F(ManagementRecordsTest, RecordsAreNumberedAtFirstUseAndWrittenOnce) {
    // Stops the test if the extra drainage file is not loaded, since the drainage counts below
    // would then prove nothing.
    ASSERT_EQ(gDatabaseManager->getDrainDB()->loadMore(std::string(TROV_FIXTURES_DIR) +
                                                       "/management/extra-drainage.db"),
              1);
    TestProject project;
    cornSection(project, "Corn A");
    rotation& second = cornSection(project, "Corn B");
    addEvent(second, ResidueRemoval, 10, 25, 1, "ResidueDef.BALESTRAW");
    addEvent(second, ResidueRemoval, 10, 26, 1, "ResidueDef.BALESTRAW");
    addEvent(second, Tillage, 11, 1, 1, "OpCropDef.NO_SUCH_OP");
    cornSection(project, "Corn C").setDrainageName("NODRAIN");
    // The OFEs name managements by index from 0. Corn B stands on two of the four, which must not
    // write its records again.
    project.setOfes({0, 1, 2, 1});

    const Generated g = generate(project);
    ASSERT_TRUE(g.written);
    EXPECT_EQ(g.facts.plants, 1);
    // One chisel block shared by the three managements and one block for each of the two removals:
    // 1 + 2 = 3.
    EXPECT_EQ(g.facts.operations, 3);
    EXPECT_EQ(g.facts.initial, 1);
    EXPECT_EQ(g.facts.contours, 1);
    EXPECT_EQ(g.facts.drains, 1);
    EXPECT_EQ(countLinesWith(g.text, "BALESTRAW      # ResidueRemoval"), 2);
    // The surface effects point at blocks by number. The chisel took 1 at its first use in Corn A,
    // so the two removals are 2 and 3 although they name the same record.
    EXPECT_EQ(countLinesWith(g.text, "  2  # op --- NO-DISTURB Res Rem"), 1);
    EXPECT_EQ(countLinesWith(g.text, "  3  # op --- NO-DISTURB Res Rem"), 1);
    // The tillage of a missing record has no block, so no surface effect names it.
    EXPECT_EQ(countLinesWith(g.text, "NO_SUCH_OP"), 0);
    // One line for each of the four OFEs, all with index 1 because the three managements start
    // from the same record.
    EXPECT_EQ(countLinesWith(g.text, "    1   # initial condition index"), 4);
    // The third management's scenario has no drainage block.
    EXPECT_EQ(countLinesWith(g.text, "0  # drainage scenario"), 1);
}

// Herbicide, silage, burning and shredding are operations only after 98.4.
TEST_F(ManagementRecordsTest, BuiltInOperationsDependOnTheVersion) {
    struct Case {
        const char* version;
        int operations;
        int surfaceOperations;
    };
    for (const Case& c : {Case{"98.4", 0, 0}, Case{"2017.1", 4, 5}, Case{"2024.5", 4, 5}}) {
        SCOPED_TRACE(c.version);
        useVersion(c.version);
        TestProject project;
        rotation& r = project.addSection("Corn");
        setInitial(r, "IniCropDef.CORNRES");
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
        addBuiltIn(r, HerbicideApp, 5, 1, 1);
        addBuiltIn(r, Burning, 5, 2, 1, 50, 25);
        // The same percentages as the day before, so this burning reuses that block but remains an
        // entry of its own: the later versions get four blocks and five entries.
        addBuiltIn(r, Burning, 5, 3, 1, 50, 25);
        addBuiltIn(r, Shredding, 5, 4, 1, 40);
        addBuiltIn(r, Silage, 9, 1, 1);
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        const Generated g = generate(project);
        EXPECT_EQ(g.facts.operations, c.operations);
        EXPECT_EQ(countLinesWith(g.text, "# mdate"), c.surfaceOperations);
        const int later = c.operations ? 1 : 0;
        EXPECT_EQ(countLinesWith(g.text, "000_HERB    # Herbicide"), later);
        // The block's name carries the event's percentages in hundredths: 50 and 25 give
        // 5000_2500, and 40 gives 4000 in the next check.
        EXPECT_EQ(countLinesWith(g.text, "5000_2500_BURN    # Burning"), later);
        EXPECT_EQ(countLinesWith(g.text, "4000_SHRED    # Shredding"), later);
        EXPECT_EQ(countLinesWith(g.text, "000_SILAGE    # Silage"), later);
        // Both burning days refer to the single burning block, hence two lines for one block.
        EXPECT_EQ(countLinesWith(g.text, "# op --- Burning"), 2 * later);
    }
}

// Calls the block writer without a project. The type decides which arguments reach the text: an
// addition writes the plant index 3 and the amount 0.5, a removal just the 0.5, and a removal by
// fractions writes the last amount, 0.25, as flat before the first, 0.5, as standing.
TEST_F(ManagementRecordsTest, ResidueBlocksWithoutImplement) {
    ResidueDB* residues = gDatabaseManager->getResidueDB();
    struct Case {
        const char* version;
        const char* key;
        int type;
        const char* title;
        const char* rest;
    };
    // The row of zeros depends on version and type: an addition has seven in 98.4 and nine in
    // 2017.1, while the removal by fractions has nine even in 98.4.
    const Case cases[] = {
        {"98.4", "ADDCORN", ResidueAddition, "ADDCORN     # ResidueAddition\n",
         "10  # res add- no disturb\n0 0 0 0 0 0 0\n3  # plant index\n0.5  # amount added\n\n\n"},
        {"2017.1", "ADDCORN", ResidueAddition, "ADDCORN     # ResidueAddition\n",
         "10  # res add- no disturb\n0 0 0 0 0 0 0 0 0\n3  # plant index\n0.5  # amount added\n\n\n"},
        {"98.4", "BALESTRAW", ResidueRemoval, "BALESTRAW      # ResidueRemoval\n",
         "11 # res removal - no disturb\n0 0 0 0 0 0 0\n0.5   # amount removed\n\n\n"},
        {"98.4", "REMFLAT", ResidueRemovalFrac, "REMFLAT      # ResidueRemovalStandFlat\n",
         "18 # res removal fraction - no disturb\n0 0 0 0 0 0 0 0 0\n0.25   # flat amount removed\n"
         "0.5   # standing amount removed\n\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.key);
        useVersion(c.version);
        const auto* residue = dynamic_cast<const ResidueRecord*>(residues->findRecordByKey(c.key));
        // The lookup returns a base record, so a missing key and a record of another kind both end
        // here, before the pointer is used.
        ASSERT_TRUE(residue);
        std::ostringstream comments, out;
        // The expected comment lines come from the record itself, so the test holds whatever
        // comments the database has.
        residue->printComments(comments);
        rotation::writeResidueOperations(*residue, c.type, 0.5f, 0.25f, 3, out);
        EXPECT_EQ(out.str(), std::string(c.title) + comments.str() +
                                 "1  # landuse <CROPLAND>\n0 0 0  # place holder for interrill frag,non-frag, rows\n" +
                                 c.rest);
    }
}

// 98.4 writes each contour record once without dates; the later versions date
// a block by its span, to day 365 when no stop follows, and a span of the
// same record with other days gets a block of its own.
TEST_F(ManagementRecordsTest, ContourBlocksAndSpans) {
    struct Case {
        const char* version;
        int blocks;
        std::vector<const char*> values;
        const char* secondYear;  // the contour line of the first management's second year
    };
    // Both versions give three blocks, for different reasons. 98.4 has one for each record named:
    // CONT1_10, CONT2_10, and CONT05_20, which only a stop names. 2017.1 has one for each span:
    // days 121 to 293, 121 to 152 and 182 to 365; the stop without a start makes none.
    const Case cases[] = {
        {"98.4",
         3,
         {"0.01000 0.10000 100.00000 0.76200", "0.00500 0.20000 200.00000 1.01600"},
         "1  # contour scenario"},
        {"2017.1",
         3,
         {"0.01000 0.10000 100.00000 0.76200  121 293 1", "0.01000 0.10000 100.00000 0.76200  121 152 1",
          "0.02000 0.10000 100.00000 0.76200  182 365 1"},
         "2  # contour scenario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        useVersion(c.version);
        TestProject project;
        // Set for both versions, so the differing expectations come from the version alone.
        project.contouring2012 = true;
        rotation& first = cornSection(project, "Contoured corn");
        // A stop before any span, and a second span of the same record.
        addEvent(first, StopContour, 3, 1, 2, "ContourDef.CONT05_20");
        addEvent(first, StartContour, 5, 1, 2, "ContourDef.CONT1_10");
        addEvent(first, StopContour, 6, 1, 2, "ContourDef.CONT1_10");
        rotation& open = cornSection(project, "Open span");
        // Drops the span that cornSection opened and closed, leaving a start with no stop. The
        // initial condition is set again afterwards, so the section has one whatever the clearing
        // removes.
        open.clearEvents();
        setInitial(open, "IniCropDef.CORNRES");
        addEvent(open, StartContour, 7, 1, 1, "ContourDef.CONT2_10");
        const Generated g = generate(project);
        EXPECT_EQ(g.facts.contours, c.blocks);
        for (const char* line : c.values) EXPECT_EQ(countLinesWith(g.text, line), 1) << line;
        // The first management's first year names its first block, the second year its own span's.
        const std::string yearly = sectionOf(g.text, "# Yearly Section", "# Management Section");
        // The search is kept to the yearly section and the second one starts past the first hit.
        // In 98.4 both years name block 1, so searching again from the start would find the first
        // year's line twice.
        const size_t firstYear = yearly.find("1  # contour scenario");
        ASSERT_NE(firstYear, std::string::npos);
        EXPECT_NE(yearly.find(c.secondYear, firstYear + 1), std::string::npos);
    }
}

// Scenarios are shared within a management and between managements, and numbered over the whole
// project. A's first two years and B's first year till on day 110 and share number 1; B's second
// year tills on day 111 and gets number 2.
TEST_F(ManagementRecordsTest, EqualYearsShareASurfaceScenario) {
    TestProject project;
    rotation& a = cornSection(project, "Corn A");
    addEvent(a, Tillage, 4, 20, 2, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
    addEvent(a, HarvestAnnual, 10, 15, 3, "CropDef.CORN_HI");
    rotation& b = cornSection(project, "Corn B");
    addEvent(b, Tillage, 4, 21, 2, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
    const Generated g = generate(project);
    EXPECT_EQ(g.facts.surfaces, 2);
    EXPECT_EQ(scenarioValueAt(a, 0), 1);
    EXPECT_EQ(scenarioValueAt(a, 1), 1);
    EXPECT_EQ(scenarioValueAt(a, 2), 0);  // a harvest disturbs nothing
    EXPECT_EQ(scenarioValueAt(b, 0), 1);
    EXPECT_EQ(scenarioValueAt(b, 1), 2);  // one day later
}

// matchSurfaceScenario looks for a year's operations among the scenarios kept so far. On a match
// it stores that scenario's number, counted from 1, for the year; otherwise it appends the
// operations to the kept list and the year's value stays 0.
TEST(SurfaceScenarioMatch, ComparesDaysNumbersDepthsAndTypesButNotNames) {
    // The fields are day, name, depth, type and operation number. The cases below change one at a
    // time.
    const SurfaceOperation chisel{110, "CHISEL", 0.15f, 1, 1};
    struct Case {
        const char* what;
        std::vector<SurfaceOperation> year;
        bool matches;
        int number = 2;  // of the scenario matched
    };
    // The default number is 2 because the chisel is the second kept scenario. Negative zero equals
    // zero but has other bits, so the hash must treat the two alike or the scenario would be
    // missed. The last case begins with the chisel yet differs in length, so a common start is not
    // enough.
    const Case cases[] = {
        {"same but the name", {SurfaceOperation{110, "OTHER", 0.15f, 1, 1}}, true},
        {"another day", {SurfaceOperation{111, "CHISEL", 0.15f, 1, 1}}, false},
        {"another depth", {SurfaceOperation{110, "CHISEL", 0.2f, 1, 1}}, false},
        {"another type", {SurfaceOperation{110, "CHISEL", 0.15f, 2, 1}}, false},
        {"another operation", {SurfaceOperation{110, "CHISEL", 0.15f, 1, 2}}, false},
        {"a depth of -0 for 0", {SurfaceOperation{50, "X", -0.0f, 2, 3}}, true, 1},
        {"one more entry", {chisel, SurfaceOperation{120, "DISK", 0.1f, 2, 2}}, false},
    };
    // Each case runs with an empty hash list and with one hash for each kept scenario; both ways
    // must give the same result.
    for (const Case& c : cases)
        for (const bool hashed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (hashed ? ", by hashes" : ""));
            rotation r;
            // The kept operations lie one after another in a flat list, and counts tells how many
            // belong to each scenario, here one each. That is why each hash below covers a span of
            // one.
            std::vector<SurfaceOperation> kept{SurfaceOperation{50, "X", 0, 2, 3}, chisel};
            const std::vector<int> counts{1, 1};
            std::vector<std::size_t> hashes;
            if (hashed)
                for (size_t i = 0; i < kept.size(); ++i)
                    hashes.push_back(rotation::surfaceOperationsHash(std::span(kept).subspan(i, 1)));
            EXPECT_EQ(r.matchSurfaceScenario(kept, c.year, counts, 4, hashes), c.matches);
            // The year is passed as 4, counted from 1, and read back at index 3.
            EXPECT_EQ(scenarioValueAt(r, 3), c.matches ? c.number : 0);
            EXPECT_EQ(kept.size(), c.matches ? 2u : 2u + c.year.size());
        }
}

// Both bounds are excluded: neither 100 nor 200 lies between 100 and 200, but moving either bound
// out by one takes in the day at that end. An empty list gives false even for a wide range.
TEST(AnyValueBetween, IsStrict) {
    const std::vector<int> days{100, 200};
    EXPECT_FALSE(rotation::anyValueBetween(days, 100, 200));
    EXPECT_TRUE(rotation::anyValueBetween(days, 99, 200));
    EXPECT_TRUE(rotation::anyValueBetween(days, 100, 201));
    EXPECT_FALSE(rotation::anyValueBetween(std::span(days).first(0), 0, 1000));
}
