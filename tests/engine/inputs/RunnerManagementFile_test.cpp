// The runner's management file beside the desktop's: always "2017.1" with the
// later versions' rules, contouring by the profile's model text, the built-in
// treatments as operations, no dated residue scenarios, the runner's headers
// and dates, and the crops offered to the calibration. Every file generated
// here passes the structural checker.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/config/records/CropDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/session/RunnerEngineFixture.h"
#include "engine/inputs/ManagementFileChecker.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Reporter.h"

using namespace runner_engine_test;
using namespace management_test;
using namespace crop_event;

namespace {

// Remembers the crops the generation offers to the calibration.
class CalibratedProject : public TestProject {
public:
    // Keys are kept in the order they are offered, repeats included, so a crop offered twice would
    // show in the list.
    void addCalibrationCrop(const CropRecord& crop) override { offered.push_back(crop.getKey()); }
    std::vector<std::string> offered;
};

// Gives each test the sample databases and a runs folder, and sends every generated file through
// one path, generate(). Tests compare either the text or the facts counted from it.
class RunnerManagementTest : public RunnerEngineTest {
protected:
    void SetUp() override {
        RunnerEngineTest::SetUp();
        // Sets the model text of the profile. The management version is a separate setting, which
        // tests change through gConfiguration, and the two may disagree on purpose.
        configure("98.4");
        addSampleDatabases();
        // Only the first entry spells out the tuple; the braces after it are converted to its
        // type. The number is the type that readBlock needs for the keyword beside it.
        for (auto [keyword, type, file] : {std::tuple{"ContourDB", 5, "contours.db"}, {"ResidueDB", 7, "residue.db"},
                                           {"GrazeDB", 8, "grazing.db"}})
            readBlock(blockFromDatabaseFile(keyword, sampleDatabase(file)), type);
        runs = work + "/runs";
    }

    // What one generation gave. The facts are counted from the written text, while scenarios is
    // the length of the generator's own list, so comparing the two shows yearly scenarios that
    // were added only while writing.
    struct Generated {
        bool written = false;
        std::string text;
        ManagementFileFacts facts;
        size_t scenarios = 0;
    };
    // Writes the management file, reads it back from the runs folder and has it checked. Each
    // problem found becomes a test failure here, so callers need not look at facts.problems. A
    // failed write does not stop the method; a caller that depends on it looks at written.
    Generated generate(ManagementProject& project) {
        Generated g;
        ManagementFile file(project);
        g.written = file.writeManagementFile(runs);
        g.scenarios = file.scenarios().size();
        g.text = testing_support::readText(runs + "/p1.man");
        g.facts = checkManagementText(g.text);
        for (const std::string& p : g.facts.problems) ADD_FAILURE() << "management file: " << p;
        // The whole run goes into one management file; a numbered second one must not appear.
        EXPECT_FALSE(fs::exists(runs + "/p1_1.man"));
        return g;
    }

    std::string runs;
    trov::RecordingReporter reports;
};

// Lets the record write its own block, so the whole-file test checks where the block stands and
// not each number in it. The flag must fit the database, since it decides whether the record is
// taken as initial conditions or as a crop.
std::string runnerManagementFileBlockOf(const char* database, const char* key, bool initial = false) {
    std::ostringstream out;
    DatabaseRecord* r = gDatabaseManager->findDatabase(database)->findRecordByKey(key);
    if (initial)
        dynamic_cast<IniRecord*>(r)->writeManagement(out, true);
    else
        dynamic_cast<CropRecord*>(r)->writeManagement(out, true);
    return out.str();
}

// An annual corn year with every dated treatment inside its crop cycle.
void cornWithTreatments(TestProject& project) {
    // The treatments fall between planting on 1 May and harvest on 15 October, and the events are
    // added in date order. The only ordinary operation is the tillage in April, which the counts
    // in the test below rely on.
    rotation& r = project.addSection("Corn, treated");
    setInitial(r, "IniCropDef.CORNRES");
    addEvent(r, Tillage, 4, 20, 1, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
    addEvent(r, PlantAnnual, 5, 1, 1, "CropDef.CORN_HI").setFloat(0, 0.76f);
    addBuiltIn(r, HerbicideApp, 6, 1, 1);
    // Shares as rotation files hold them, in percent.
    addBuiltIn(r, Burning, 7, 1, 1, 50.0f, 25.0f);
    // Given as 40 percent, this must come out as the key 40_SHRED and the amount 0.4.
    addBuiltIn(r, Shredding, 8, 1, 1, 40.0f);
    addBuiltIn(r, Silage, 9, 1, 1);
    addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
}

}  // namespace

TEST_F(RunnerManagementTest, WholeFileOfARotationWithoutEvents) {
    TestProject project;
    setInitial(project.addSection("Corn stubble"), "IniCropDef.CORNRES");
    project.simulationYears = 2;
    Generated g = generate(project);
    ASSERT_TRUE(g.written);

    // The build line names the build; its time is the compiler's.
    const std::regex build("\n# Build Version: " + trov::buildDateText() + " \\d\\d:\\d\\d:\\d\\d\n");
    std::smatch m;
    // Asserted, because the positions in m are used next. On failure the start of the text is
    // printed, where the build line belongs.
    ASSERT_TRUE(std::regex_search(g.text, m, build)) << g.text.substr(0, 80);
    // The match takes in the line breaks on both sides, so the replacement puts both back and the
    // lines around it stay whole.
    g.text.replace(static_cast<size_t>(m.position(0)), static_cast<size_t>(m.length(0)), "\n# Build Version: BUILD\n");
    // The crop and initial blocks are rendered from the records. Everything else, down to the
    // blank lines after the contour count, is compared literally.
    const std::string expected =
        noEventManagementFile({.header = "2017.1\n#\n# Build Version: BUILD\n#\n#\n\n",
                               .crop = runnerManagementFileBlockOf("CropDef", "CORN_HI"),
                               .initial = runnerManagementFileBlockOf("IniCropDef", "CORNRES", true),
                               .afterContourCount = "\n\n\n",
                               .yearlyTitleEnd = " (type=3)"});
    EXPECT_EQ(g.text, expected);
    // The crop entry is the runner's, with four values on its last line.
    EXPECT_NE(runnerManagementFileBlockOf("CropDef", "CORN_HI").find("-5.00000 3.50000 0.85000 0.00000\n\n"), std::string::npos);
}

// With the profile's model text "98.4" the desktop writes the treatments as
// dated residue scenarios; the runner writes them as operations and adds no
// yearly scenario for them.
TEST_F(RunnerManagementTest, TreatmentsAreOperationsWhateverTheModelText) {
    Generated desktop;
    {
        // The desktop's forms hold only inside this block; the runner half below must run without
        // them.
        EngineVariantScope forms(EngineVariant::Desktop);
        gConfiguration->setManagementVersion("98.4");
        TestProject project;
        cornWithTreatments(project);
        desktop = generate(project);
        // The version belongs to the configuration and not to the engine variant, so it is set
        // again by hand for the runner half.
        gConfiguration->setManagementVersion("2017.1");
    }
    EXPECT_EQ(desktop.facts.version, "98.4");
    // Only the tillage is an operation here. The runner's file below has five: the same tillage
    // and the four treatments.
    EXPECT_EQ(desktop.facts.operations, 1);
    // The dated treatments add yearly scenarios beyond the generator's own list; in the runner's
    // file the two numbers are equal.
    EXPECT_GT(desktop.facts.yearly, static_cast<int>(desktop.scenarios));
    // Forgets what the desktop half reported, so the last check speaks for the runner's generation
    // alone.
    reports.clear();

    TestProject project;
    cornWithTreatments(project);
    const Generated g = generate(project);
    EXPECT_EQ(g.facts.version, "2017.1");
    EXPECT_EQ(g.facts.operations, 5);
    EXPECT_EQ(g.facts.yearly, static_cast<int>(g.scenarios));
    for (const char* op : {"# op --- Herbicide", "# op --- Burning", "# op --- Shredding", "# op --- Silage"})
        EXPECT_EQ(countLinesWith(g.text, op), 1) << op;
    EXPECT_EQ(countLinesWith(g.text, "residue man - <burning>"), 0);
    // Every yearly scenario carries the line for no residue management, so none of them holds a
    // treatment a second time beside its operation.
    EXPECT_EQ(countLinesWith(g.text, "   6   # residue man - <none>"), g.facts.yearly);
    // The built-in burning gives the model the fractions of the percentages it was made for, as the desktop does;
    // the runner's key names the fractions times 100.
    const std::string ops = sectionOf(g.text, "# Operation Section", "# Initial Conditions");
    // The event was made with 50 and 25 percent. The key repeats these numbers, while the value
    // lines hold 50 / 100 = 0.5 and 25 / 100 = 0.25.
    EXPECT_NE(ops.find("50_25_BURN    # Burning\n"), std::string::npos);
    EXPECT_NE(ops.find("0 0 0 0 0 0 0 0 0\n0.5 \n0.25  \n"), std::string::npos);
    EXPECT_NE(ops.find("\n40_SHRED    # Shredding\n"), std::string::npos);
    EXPECT_NE(ops.find("\n0.4  # amount\n"), std::string::npos);
    EXPECT_FALSE(reports.hasError("Warning in management"));
}

TEST_F(RunnerManagementTest, ContouringFollowsTheModelText) {
    auto contouredCorn = [](TestProject& project) {
        // The contour spans differ from year to year: 1 May to 1 November, then 1 April to 1 June.
        // Written with their days they need two blocks; without days both years have the same
        // values and share one.
        rotation& r = project.addSection("Corn on the contour");
        setInitial(r, "IniCropDef.CORNRES");
        addEvent(r, StartContour, 5, 1, 1, "ContourDef.CONT1_10");
        addEvent(r, PlantAnnual, 5, 5, 1, "CropDef.CORN_HI");
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        addEvent(r, StopContour, 11, 1, 1, "ContourDef.CONT1_10");
        addEvent(r, StartContour, 4, 1, 2, "ContourDef.CONT1_10");
        addEvent(r, StopContour, 6, 1, 2, "ContourDef.CONT1_10");
    };
    // The management version and the model text disagree in each case, so the result shows which
    // of them decides. The runner leaves the days out for "98.4" and writes them for "2012.1",
    // while the desktop writes them under "2017.1" although the model text is "98.4".
    struct Case {
        EngineVariant forms;
        const char* managementVersion;
        const char* modelText;
        const char* valueLine;
        int blocks;  // dated blocks: one per span with days of its own
    };
    const Case cases[] = {
        {EngineVariant::Runner, "2017.1", "98.4", "0.01000 0.10000 100.00000 0.76200\n\n", 1},
        {EngineVariant::Runner, "98.4", "2012.1", "0.01000 0.10000 100.00000 0.76200  121 305\n\n", 2},
        {EngineVariant::Desktop, "2017.1", "98.4", "0.01000 0.10000 100.00000 0.76200  121 305 0\n\n", 2},
    };
    for (const Case& c : cases) {
        configure(c.modelText);
        gConfiguration->setManagementVersion(c.managementVersion);
        EngineVariantScope forms(c.forms, work);
        TestProject project;
        contouredCorn(project);
        const Generated g = generate(project);
        // Holds for the second case too, where the configured management version is "98.4": the
        // runner does not take its version from there.
        EXPECT_EQ(g.facts.version, "2017.1") << c.modelText;
        EXPECT_EQ(g.facts.contours, c.blocks) << c.modelText;
        // Cutting out the section first keeps an equal line elsewhere in the file from satisfying
        // the check.
        const std::string contours = sectionOf(g.text, "# Contouring Section", "# Drainage Section");
        EXPECT_NE(contours.find("1  #landuse\n" + std::string(c.valueLine)), std::string::npos)
            << c.modelText << "\n" << contours;
    }
}

// The shares set on the row, not the record's 0.5 flat: runhost gives the model
// what the desktop's run gives it.
TEST_F(RunnerManagementTest, FractionalResidueRemovalTakesTheRowsShares) {
    TestProject project;
    rotation& r = project.addSection("Corn, residue raked");
    setInitial(r, "IniCropDef.CORNRES");
    addEvent(r, PlantAnnual, 5, 1, 1, "CropDef.CORN_HI");
    addEvent(r, HarvestAnnual, 10, 1, 1, "CropDef.CORN_HI");
    rotationEvent& removal = addEvent(r, ResidueRemovalFrac, 11, 1, 1, "ResidueDef.REMFLAT");
    // The event holds standing before flat, and the file wants them the other way round: 0.6 is
    // written first as flat, then 0.3 as standing. Equal shares would not show a mix-up.
    removal.setFloat(0, 0.3f);  // standing
    removal.setFloat(1, 0.6f);  // flat
    // The number is taken just before generating, so that exactly one new line can be asked for
    // and back() is known to be that line.
    const size_t before = reports.consoleLines().size();  // the loads of the set-up show theirs
    const Generated g = generate(project);
    ASSERT_EQ(reports.consoleLines().size(), before + 1);
    EXPECT_EQ(reports.consoleLines().back().text, "Found ResidueRemovalFrac\n");
    const std::string ops = sectionOf(g.text, "# Operation Section", "# Initial Conditions");
    EXPECT_NE(ops.find("REMFLAT      # ResidueRemovalFrac\n"), std::string::npos) << ops;
    EXPECT_NE(ops.find("18 # res removal fraction - no disturb\n0 0 0 0 0 0 0 0 0\n0.6   # flat amount removed\n"
                       "0.3   # standing amount removed\n\n\n"),
              std::string::npos)
        << ops;
    // Counts the heading of the operation, which must be written once for the single event.
    EXPECT_EQ(countLinesWith(g.text, "# op --- Fraction Residue Rem"), 1);
}

TEST_F(RunnerManagementTest, PerennialDatesCarryTheYearAndCuttingsTheirFractions) {
    // Used for both variants, so any difference between the two texts comes from the engine forms
    // and not from the rotation.
    auto alfalfa = [](TestProject& project) {
        rotation& r = project.addSection("Alfalfa");
        setInitial(r, "IniCropDef.ALFALFA3");
        addEvent(r, PlantPerennial, 4, 10, 1, "CropDef.ALFALFA").setFloat(0, 0.19f);
        addEvent(r, CutPerennial, 6, 5, 1, "CropDef.ALFALFA");
        addEvent(r, CutPerennial, 7, 15, 1, "CropDef.ALFALFA");
        addEvent(r, KillPerennial, 9, 1, 1, "CropDef.ALFALFA");
    };
    Generated desktop;
    {
        EngineVariantScope forms(EngineVariant::Desktop);
        TestProject project;
        alfalfa(project);
        desktop = generate(project);
    }
    TestProject project;
    alfalfa(project);
    const Generated g = generate(project);
    // The first number is the day of the year: 10 April is 31 + 28 + 31 + 10 = 100, and 1
    // September is 243 + 1 = 244.
    const std::string planted = "   100 # perennial plant date --- 4 /10";
    const std::string stopped = "   244 # perennial stop growth date --- 9/1";
    EXPECT_EQ(countLinesWith(desktop.text, planted + "\n"), 0);
    // The runner appends the year of the rotation to the date, here year 1. In the desktop's text,
    // checked below, the line ends after the day.
    EXPECT_EQ(countLinesWith(g.text, planted + " /1"), 1) << g.text;
    EXPECT_EQ(countLinesWith(g.text, stopped + "/1"), 1);
    EXPECT_NE(desktop.text.find(planted + "\n"), std::string::npos);
    EXPECT_NE(desktop.text.find(stopped + "\n"), std::string::npos);
    for (const std::string* text : std::initializer_list<const std::string*>{&desktop.text, &g.text})
        EXPECT_EQ(countLinesWith(*text, "   1 # crop management - <perennial cutting and removal>"), 1);
    // 5 June is day 151 + 5 = 156. The desktop writes the day alone, the runner a fraction after
    // it, which is 0.000000 because these cuts set none.
    EXPECT_NE(desktop.text.find("         156 # cutting date --- 6/5\n"), std::string::npos);
    EXPECT_NE(g.text.find("         156 0.000000 # cutting date --- 6/5\n"), std::string::npos);
    EXPECT_NE(g.text.find("(type=2)"), std::string::npos);
}

// A project of two OFEs whose rotations use the same crop offers it once; the desktop offers none.
TEST_F(RunnerManagementTest, CropsAreOfferedToTheCalibrationOnce) {
    // Two sections with two crops each make four plantings, but only two different crops.
    auto build = [](CalibratedProject& project) {
        for (const char* name : {"Corn upslope", "Corn downslope"}) {
            rotation& r = project.addSection(name);
            setInitial(r, "IniCropDef.CORNRES");
            addEvent(r, PlantAnnual, 5, 1, 1, "CropDef.CORN_HI");
            addEvent(r, HarvestAnnual, 10, 1, 1, "CropDef.CORN_HI");
            addEvent(r, PlantAnnual, 5, 1, 2, "CropDef.SOY_MID");
            addEvent(r, HarvestAnnual, 10, 1, 2, "CropDef.SOY_MID");
        }
    };
    CalibratedProject runner;
    build(runner);
    generate(runner);
    // Each crop appears once, in the order of first use: corn in year 1, soybeans in year 2.
    EXPECT_EQ(runner.offered, (std::vector<std::string>{"CORN_HI", "SOY_MID"}));
    // This scope lasts to the end of the test, so the runner's part has to come before it.
    EngineVariantScope desktop(EngineVariant::Desktop);
    CalibratedProject desk;
    build(desk);
    generate(desk);
    EXPECT_TRUE(desk.offered.empty());
}

// A rotation that carries its own records runs without any database file; its
// initial conditions of two final values keep their short line.
TEST_F(RunnerManagementTest, RotationWithItsOwnRecordsNeedsNoDatabaseFile) {
    // Exchanges the sample databases for ones made from the definitions alone. This must happen
    // before the project below is built, because its member reads the rotation file at
    // construction and the records in that file go into the current databases. The global pointer
    // owns its manager, so the old one is deleted and release() hands over the new one.
    delete gDatabaseManager;
    gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
    // One rotation serves as the only section and as the only OFE. Both methods return the same
    // object, so what the file carries is used without a copy.
    struct OwnRotation : CalibratedProject {
        rotation read{fixturePath("corn-with-records.rot")};
        int managementSectionCount() const override { return 1; }
        std::string managementSectionName(int) const override { return read.getName(); }
        rotation& managementSectionRotation(int) override { return read; }
        int buildOfeTable() override { return 1; }
        rotation& ofeRotation(int) override { return read; }
    } project;
    const Generated g = generate(project);
    ASSERT_TRUE(g.written);
    EXPECT_EQ(g.facts.plants, 1);
    EXPECT_EQ(g.facts.operations, 1);
    EXPECT_EQ(g.facts.initial, 1);
    const std::string initial = sectionOf(g.text, "# Initial Conditions Section", "# Surface Effects Section");
    EXPECT_NE(initial.find("0.15000 0.20000\n\n\n"), std::string::npos) << initial;
    EXPECT_EQ(project.offered, std::vector<std::string>{"CORN"});
    // An offered crop is also marked on its record. The record found here can only have come from
    // the rotation file, as no database file was read.
    EXPECT_EQ(dynamic_cast<CropRecord*>(gDatabaseManager->getCropDB()->findRecordByKey("CORN"))->getCalibrateFlag(), 1);
}
