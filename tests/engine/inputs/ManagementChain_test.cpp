// The chain from what a user sets to what the model reads: rotation files
// written by hand (and the editor's rows) read as a run's managements, the
// management file generated, and its sections compared with lines worked out
// by hand under tests/fixtures/chain. What the file cannot carry is told to
// the user before the run.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/CropDB.h"
#include "engine/inputs/ManagementFileChecker.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using namespace management_test;
using namespace crop_event;

namespace {

std::string chainFixture(const std::string& name) { return std::string(TROV_FIXTURES_DIR) + "/chain/" + name; }
// Rotations with rows of the kinds the shipped samples no longer hold.
std::string editorRotation(const std::string& name) {
    return std::string(TROV_FIXTURES_DIR) + "/editor-rotations/" + name;
}
std::string sampleRotation(const std::string& name) {
    return std::string(TROV_SOURCE_DIR) + "/sample/install/data/managements/" + name;
}

// Managements read from rotation files (or built from rows), one OFE each.
class FileProject : public ManagementProject {
public:
    rotation& add(std::unique_ptr<rotation> r) {
        rotations_.push_back(std::move(r));
        return *rotations_.back();
    }
    rotation& add(const std::string& path) { return add(std::make_unique<rotation>(path)); }

    int managementSectionCount() const override { return static_cast<int>(rotations_.size()); }
    std::string managementSectionName(int section) const override {
        return rotations_.at(static_cast<size_t>(section))->getName();
    }
    rotation& managementSectionRotation(int section) override { return *rotations_.at(static_cast<size_t>(section)); }
    int buildOfeTable() override { return std::max(managementSectionCount(), 1); }
    rotation& ofeRotation(int ofe) override { return managementSectionRotation(ofe); }
    int getRunNumber() const override { return 1; }
    int getSimulationYears() const override { return years; }
    bool usesContouring2012() const override { return false; }

    int years = 1;

private:
    std::vector<std::unique_ptr<rotation>> rotations_;
};

class ManagementChainTest : public ManagementTest {
protected:
    // The management file of the project; every count and scenario number must check out.
    std::string generateFile(FileProject& project) {
        ManagementFile file(project);
        EXPECT_TRUE(file.writeManagementFile(runs));
        const std::string text = testing_support::readText(runs + "/p1.man");
        for (const std::string& p : checkManagementText(text).problems) ADD_FAILURE() << "management file: " << p;
        return text;
    }
    // The text of the first "Warning in management" box that names operations not simulated.
    std::string notSimulatedBox() const {
        for (const auto& e : reports.errors())
            if (e.caption == "Warning in management" && e.text.find("are not simulated") != std::string::npos)
                return e.text;
        return {};
    }
};

struct SectionCase {
    std::vector<const char*> rotations;
    int years;
    const char* from;  // the first line of the section
    const char* to;    // the line after it; empty for the end of the file
    const char* golden;
};

const char* const kVersions[] = {"98.4", "2017.1", "2024.5"};

}  // namespace

// Each rotation under each management version: the section's lines as worked
// out by hand from the rules of the management file.
TEST_F(ManagementChainTest, SectionsAsWorkedOutByHand) {
    const SectionCase cases[] = {
        // Winter wheat planted in autumn, cut in spring: the cuttings belong to the harvest year's scenario.
        {{"winter-wheat-cut.rot"}, 2, "# Yearly Section", "", "winter-wheat-cut.%s.yearly"},
        // Alfalfa cut with removal, cut by a fraction, then grazed by days with two amounts.
        {{"alfalfa-cut-graze.rot"}, 4, "# Yearly Section", "", "alfalfa-cut-graze.%s.yearly"},
        // Tillage, planting, herbicide, harvest, residue removal, silage and drainage.
        {{"corn-worked.rot"}, 2, "# Surface Effects Section", "# Contouring Section", "corn-worked.%s.surface"},
        {{"corn-worked.rot"}, 2, "# Yearly Section", "", "corn-worked.%s.yearly"},
        // One contour record on two OFEs with spans of their own.
        {{"corn-contour-early.rot", "corn-contour-long.rot"}, 1, "# Contouring Section", "# Drainage Section",
         "corn-contour.%s.contour"},
    };
    for (const char* version : kVersions) {
        for (const SectionCase& c : cases) {
            SCOPED_TRACE(std::string(version) + " " + c.golden);
            useVersion(version);
            FileProject project;
            for (const char* r : c.rotations) project.add(chainFixture(r));
            project.years = c.years;
            const std::string text = generateFile(project);
            EXPECT_EQ(linesOf(text).at(0), version);
            std::string golden = c.golden;
            golden.replace(golden.find("%s"), 2, std::string(version) == "98.4" ? "984" : "later");
            EXPECT_EQ(sectionOf(text, c.from, c.to), testing_support::readText(chainFixture(golden)));
        }
    }
}

// The editor's rows, as a user enters them, give the file the rotation file gives.
TEST_F(ManagementChainTest, EditorRowsGiveTheSameFile) {
    useVersion("2017.1");
    const std::string wheat = gDatabaseManager->getCropDB()->nameForKey("WWHEAT").value_or("");
    ASSERT_FALSE(wheat.empty());
    std::vector<manEditOperation> rows(5);
    rows[0].type = 18;
    rows[0].setName(gDatabaseManager->findDatabase("IniCropDef")->nameForKey("FALLOW"));
    rows[0].rowWidth = 0.19f;
    auto row = [&](manEditOperation& r, int month, int day, int year, int type, float fraction = 0) {
        r.month = month;
        r.day = day;
        r.year = year;
        r.type = type;
        r.setName(wheat);
        r.rowWidth = 0.19f;
        r.firstFraction = fraction;
    };
    row(rows[1], 9, 25, 1, PlantAnnual);
    row(rows[2], 4, 5, 2, CutAnnualLeave, 0.15f);
    row(rows[3], 4, 25, 2, CutAnnualLeave, 0.10f);
    row(rows[4], 7, 10, 2, HarvestAnnual);
    auto edited = std::make_unique<rotation>();
    edited->setName("Winter wheat cut in spring");
    edited->fromEventArray(rows);

    FileProject fromRows;
    fromRows.add(std::move(edited));
    fromRows.years = 2;
    const std::string text = generateFile(fromRows);
    EXPECT_EQ(sectionOf(text, "# Yearly Section", ""),
              testing_support::readText(chainFixture("winter-wheat-cut.later.yearly")));
}

// What the management file cannot carry is told before the run, row by row;
// what it carries raises no such box.
TEST_F(ManagementChainTest, OperationsNotSimulatedAreTold) {
    const std::string another = ": its crop already has cuttings or grazing of another kind";
    const std::string old = ": management version 98.4 has no cuttings of this kind";
    struct Case {
        std::string path;
        const char* version;
        std::vector<std::string> lines;  // none: no box
    };
    const Case cases[] = {
        {chainFixture("winter-wheat-cut.rot"), "2017.1", {}},
        {chainFixture("alfalfa-cut-graze.rot"), "2024.5", {}},
        {chainFixture("corn-worked.rot"), "98.4", {}},
        {chainFixture("winter-wheat-cut.rot"),
         "98.4",
         {"+Cut Leave - Annual on 4/5, year 2" + old, "+Cut Leave - Annual on 4/25, year 2" + old}},
        {chainFixture("alfalfa-cut-graze.rot"),
         "98.4",
         {"+Cut Leave - Perennial on 6/1, year 2" + old, "+Cut Leave - Perennial on 7/10, year 2" + old}},
        // A year cut both ways and grazed both ways writes its first cutting's form only.
        {editorRotation("alfalfa-hay-grazing.rot"),
         "2017.1",
         {"+Cut Leave - Perennial on 7/15, year 1" + another, "+Graze Perennial on 8/25, year 1" + another,
          "Start Grazing Schedule on 10/1, year 1" + another, "+Cut Leave - Perennial on 8/20, year 2" + another}},
        {editorRotation("brome-pasture.rot"),
         "2017.1",
         {"+Graze by Amount on 5/15, year 1: the management file has no form for grazing by amounts"}},
        {editorRotation("wheat-fallow-residue.rot"), "2017.1", {"+Cut - Annual on 4/25, year 2" + another}},
        {editorRotation("wheat-fallow-residue.rot"),
         "98.4",
         {"+Cut Leave - Annual on 4/5, year 2" + old, "+Cut - Annual on 4/25, year 2" + old,
          "+Residue Stand+Flat Removal on 8/15, year 2: management version 98.4 has no residue removal by "
          "fractions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.version);
        useVersion(c.version);
        reports.clear();
        FileProject project;
        const rotation& r = project.add(c.path);
        project.years = r.countYears();
        generateFile(project);
        std::string expected;
        if (!c.lines.empty()) {
            expected = "These operations of " + r.getName() + " are not simulated:\n";
            for (const std::string& line : c.lines) expected += "\n" + line;
        }
        EXPECT_EQ(notSimulatedBox(), expected);
    }
}

// Every row of the shipped rotations reaches the model, under every version:
// their management files raise no box.
TEST_F(ManagementChainTest, TheShippedRotationsTellNothing) {
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        for (const auto& entry : std::filesystem::directory_iterator(sampleRotation(""))) {
            if (entry.path().extension() != ".rot") continue;
            SCOPED_TRACE(entry.path().filename().string() + " " + version);
            useVersion(version);
            reports.clear();
            FileProject project;
            const rotation& r = project.add(entry.path().string());
            project.years = r.countYears();
            generateFile(project);
            EXPECT_TRUE(reports.errors().empty()) << reports.errors().front().text;
        }
    }
}

// An alfalfa year cut both ways and grazed both ways: what it can write is its first cutting's form.
TEST_F(ManagementChainTest, AYearCutAndGrazedWritesItsCuttings) {
    useVersion("2017.1");
    FileProject project;
    project.add(editorRotation("alfalfa-hay-grazing.rot"));
    project.years = 3;
    const std::string text = generateFile(project);
    EXPECT_NE(text.find("   1 # crop management - <perennial cutting and removal>\n"
                        "      1 # number of cuttings \n"
                        "         156 # cutting date --- 6/5\n"),
              std::string::npos);
}
