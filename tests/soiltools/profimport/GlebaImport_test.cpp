/*
 * Checks how an in-memory GLEBA export becomes a tree of survey areas, map units and components,
 * and how converting an item of that tree writes soil files. A test fills db, calls build(), picks
 * an item by its place in the tree and hands it to import().convert(). The tree and the importer
 * share keys: items hold an index and the importer looks the key up, so build() has to come before
 * convert(). Results are read back from the scratch folder, the recorded reports and the paths
 * given to the viewer.
 */
#include "soiltools/profimport/GlebaImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Reporter.h"
#include "soiltools/profimport/SoilFixture.h"
#include "support/SaveFault.h"

using namespace soil_fixture;
using soiltools::GlebaImport;
using soiltools::GlebaItem;
using testing_support::ScopedSaveFault;
namespace fs = std::filesystem;

namespace {

// A folder that cannot be opened gives an end iterator through the error_code overload, so a
// missing folder lists as empty. Names are sorted because the order of a directory is unspecified.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct ImportTest : ::testing::Test {
    ScratchFolder soils{"import"};
    MemorySoilDatabase db;
    trov::RecordingReporter reports;
    soiltools::GlebaKeys keys;
    std::vector<GlebaItem> tree;
    std::vector<std::string> viewed;

    void build() { tree = soiltools::buildGlebaTree(db, keys); }
    // Each call gives a new importer on the same db, keys and folder, so a test that needs one
    // importer for two conversions has to keep it. The callback records the paths to view instead
    // of opening anything.
    GlebaImport import() {
        return GlebaImport(db, keys, soils.str(), [this](const std::string& p) { viewed.push_back(p); }, kStamp);
    }
    fs::path area() const { return soils.path() / "IA001 - Adair County"; }
    // Compares the caption exactly but looks at neither the kind of report nor its place, for
    // tests where other boxes may come first.
    bool told(const std::string& caption) const {
        const auto& all = reports.entries();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.caption == caption; });
    }
};

// Parents are linked by address: Webster-30 leads through its map unit to tree[0] itself, which
// holds after build() because moving a vector leaves its elements in place. The area has key index
// 0, the value for no key.
TEST_F(ImportTest, TreeShowsAreasMapUnitsAndComponentsInNameOrder) {
    addSurvey(db);
    build();
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].text, "IA001 - Adair County");
    EXPECT_EQ(tree[0].keyIndex, 0);
    ASSERT_EQ(tree[0].children.size(), 3u);
    const GlebaItem& clarion = tree[0].children[0];
    EXPECT_EQ(clarion.text, "138B - Clarion loam");
    ASSERT_EQ(clarion.children.size(), 2u);
    EXPECT_EQ(clarion.children[0].text, "Clarion-55");
    EXPECT_EQ(clarion.children[1].text, "Webster-30");
    EXPECT_EQ(keys.key(clarion.keyIndex), "mu1");
    EXPECT_EQ(keys.key(clarion.children[1].keyIndex), "co2");
    EXPECT_EQ(clarion.children[1].parent->parent, &tree[0]);
    EXPECT_EQ(tree[0].children[2].text, "W - Water");
    EXPECT_TRUE(tree[0].children[2].children.empty());
    EXPECT_TRUE(reports.empty());
}

// The mapunit table is there but legend is not, and the message names the missing table.
TEST_F(ImportTest, AnExportWithoutLegendIsRefused) {
    db.addTable("mapunit");
    build();
    EXPECT_TRUE(tree.empty());
    EXPECT_TRUE(reports.hasError("Error", "Database is not recognized as a GLEBA database.\nMissing legend table"));
}

// Map units are still listed when the component query fails; they just stay without children. The
// report quotes the query with its placeholder, not the key.
TEST_F(ImportTest, FailingQueryShowsItsTextAndAddsNothingBelow) {
    addSurvey(db);
    db.breakTable("component");
    build();
    EXPECT_EQ(tree[0].children.size(), 3u);
    EXPECT_TRUE(tree[0].children[0].children.empty());
    EXPECT_TRUE(reports.hasError("failed", "select * from [component] where [mukey] = ? order by [compname]"));
}

// Indexes start at 1, so "4998", the 4999th key stored, comes back under 4999. Index 0 is kept for
// no key: a full table and a nullopt both give it, and key(0) yields nothing.
TEST_F(ImportTest, KeysBeyondTheTableCapacityAreNotKept) {
    soiltools::GlebaKeys k;
    int last = 0;
    for (int i = 0; i < soiltools::GlebaKeys::kCapacity; ++i) last = k.setItemKey(std::to_string(i));
    EXPECT_EQ(last, 4999);
    EXPECT_EQ(k.setItemKey(std::string("more")), 0);
    EXPECT_EQ(k.setItemKey(std::nullopt), 0);
    EXPECT_EQ(k.key(4999), "4998");
    EXPECT_FALSE(k.key(0));
}

TEST_F(ImportTest, SingleComponentOffersToGoOn) {
    addSurvey(db);
    build();
    const GlebaItem& clarion = tree[0].children[0].children[0];
    reports.answerYesNo(true);
    EXPECT_EQ(import().convert(clarion), GlebaImport::Outcome::KeepOpen);
    EXPECT_TRUE(fs::is_regular_file(area() / "138B - Clarion loam" / "Clarion-55.sol"));
    ASSERT_EQ(reports.entries().size(), 1u);
    EXPECT_EQ(reports.entries()[0].caption, "Finished");
    EXPECT_EQ(reports.entries()[0].text, "Trov Soil File Created\n\nCreate more soil files?");
    // The file of the first conversion is still there, so the second asks twice, in this order:
    // whether to overwrite, then whether to go on. The No to the latter turns the outcome into
    // Close.
    reports.answerYesNo(true);  // overwrite
    reports.answerYesNo(false);
    EXPECT_EQ(import().convert(clarion), GlebaImport::Outcome::Close);
    EXPECT_FALSE(fs::exists(soils.path() / "glebaimport.txt")) << "single conversions write no log";
}

// Webster-30 lacks some values, so its notes come in an Info box in place of the question whether
// to go on, and the outcome is KeepOpen without an answer.
TEST_F(ImportTest, SingleComponentWithNotesShowsThemAndStays) {
    addSurvey(db);
    build();
    EXPECT_EQ(import().convert(tree[0].children[0].children[1]), GlebaImport::Outcome::KeepOpen);
    ASSERT_EQ(reports.entries().size(), 1u);
    EXPECT_EQ(reports.entries()[0].kind, trov::RecordingReporter::Kind::Info);
    EXPECT_TRUE(reports.entries()[0].text.starts_with("Not all fields in the GEOPED database"));
}

// An area without map units has no children to go through, and as areas carry index 0 there is no
// key to look up either.
TEST_F(ImportTest, ItemWithoutKeyCannotBeConverted) {
    db.add("legend", {{"areasymbol", "IA002"}, {"areaname", "Empty"}, {"lkey", "l2"}});
    db.addTable("mapunit");
    build();
    EXPECT_EQ(import().convert(tree[0]), GlebaImport::Outcome::KeepOpen);
    EXPECT_TRUE(reports.hasError("Error", "Could not get data for selected item"));
}

TEST_F(ImportTest, SurveyAreaIsConvertedAsABatchWithALog) {
    addSurvey(db);
    build();
    reports.answerYesNo(true);
    EXPECT_EQ(import().convert(tree[0]), GlebaImport::Outcome::Close);
    EXPECT_TRUE(fs::is_regular_file(area() / "138B - Clarion loam" / "Clarion-55.sol"));
    EXPECT_TRUE(fs::is_regular_file(area() / "138B - Clarion loam" / "Webster-30.sol"));
    EXPECT_TRUE(fs::is_regular_file(area() / "55 - Nicollet loam" / "Nicollet-90.sol"));
    const std::string dashes(68, '-');
    const std::string log = readText(soils.path() / "glebaimport.txt");
    EXPECT_TRUE(log.starts_with("138B - Clarion loam - Clarion-55 Trov Soil File Created. \n" + dashes + "\n"
                                "138B - Clarion loam - Webster-30 TROV soil File Information \n"
                                "Not all fields in the GEOPED database"))
        << log;
    // A log entry starts with the parent's text and the item's own. Water has no component, so its
    // entry names area and map unit, where Nicollet-90 is named by map unit and component.
    EXPECT_TRUE(log.ends_with("55 - Nicollet loam - Nicollet-90 Trov Soil File Created. \n" + dashes + "\n"
                              "IA001 - Adair County - W - Water Could not get any soil data.\n" + dashes + "\n"))
        << log;
    // Four items were logged but three files counted, as Water gives none.
    ASSERT_EQ(reports.entries().size(), 2u);
    EXPECT_EQ(reports.entries()[0].caption, "Finished, 3 soil files created");
    EXPECT_EQ(reports.entries()[1].text, "Finished, 3 soil files created");
    EXPECT_EQ(viewed, std::vector<std::string>{(soils.path() / "glebaimport.txt").string()});
}

TEST_F(ImportTest, BatchWithoutFilesStillWritesTheLog) {
    addSurvey(db);
    build();
    // The empty map unit alone is taken for a component without horizons.
    EXPECT_EQ(import().convert(tree[0].children[2]), GlebaImport::Outcome::KeepOpen);
    EXPECT_TRUE(reports.hasError("W - Water", "No horizon information exists for soil."));
    reports.clear();
    db.add("legend", {{"areasymbol", "IA003"}, {"areaname", "Lake"}, {"lkey", "l3"}});
    db.add("mapunit", {{"lkey", "l3"}, {"musym", "W"}, {"muname", "Water"}, {"mukey", "mu9"}});
    build();
    // An area is a batch even if its one map unit is empty, so the log is written and both boxes
    // appear with a count of 0. The same kind of map unit converted by itself, as above, is
    // reported as an error instead.
    EXPECT_EQ(import().convert(tree[1]), GlebaImport::Outcome::Close);
    EXPECT_EQ(readText(soils.path() / "glebaimport.txt"),
              "IA003 - Lake - W - Water Could not get any soil data.\n" + std::string(68, '-') + "\n");
    ASSERT_EQ(reports.entries().size(), 2u);
    EXPECT_EQ(reports.entries()[0].caption, "Finished, 0 soil files created");
    EXPECT_EQ(reports.entries()[1].text, "See the file `" + (soils.path() / "glebaimport.txt").string() +
                                             "` for any error messages\n\n0 TROV soil files created.");
}

// A soil file that cannot take its place is logged with the reason, told in a
// box and not counted; when the disk cannot be synced no file of the batch
// takes its place, and none is left behind half written.
TEST_F(ImportTest, BatchFilesThatCannotTakeTheirPlaceAreLoggedAndNotCounted) {
    addSurvey(db);
    build();
    const fs::path clarion = area() / "138B - Clarion loam";
    {
        // Fails the rename of Webster-30.sol alone. Clarion-55 and Nicollet-90 still take their
        // places, so the count is 2 of 3. The block ends this fault before the next one is set.
        const ScopedSaveFault fault("rename", "Webster");
        EXPECT_EQ(import().convert(tree[0]), GlebaImport::Outcome::Close);
    }
    EXPECT_EQ(filesIn(clarion), std::vector<std::string>{"Clarion-55.sol"});
    const std::string log = readText(soils.path() / "glebaimport.txt");
    EXPECT_NE(log.find((clarion / "Webster-30.sol").string() + " Could not create soil file: Could not replace " +
                       (clarion / "Webster-30.sol").string() + ": Input/output error\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(reports.hasError("Could not create soil file", "Could not replace"));
    EXPECT_TRUE(told("Finished, 2 soil files created"));

    // Files left from the first run would spoil the check for an empty folder below, and old
    // reports would still be found by hasError() and told().
    fs::remove_all(area());
    reports.clear();
    {
        // The fault names one file, yet the count is 0: a failed sync holds back the whole batch,
        // while a failed rename costs just its own file.
        const ScopedSaveFault fault("sync", "Nicollet");
        EXPECT_EQ(import().convert(tree[0]), GlebaImport::Outcome::Close);
    }
    EXPECT_TRUE(filesIn(clarion).empty());
    EXPECT_TRUE(reports.hasError("Could not create soil file", "Could not sync"));
    EXPECT_TRUE(told("Finished, 0 soil files created"));
}

// Each conversion makes the folders again, though the last one made them: the user may have removed them since.
TEST_F(ImportTest, AConversionAfterTheFoldersWereRemovedMakesThemAgain) {
    addSurvey(db);
    build();
    // One importer is kept for both conversions; a second import() would start afresh and could
    // not show that folders made earlier are made again.
    auto cut = import();
    EXPECT_EQ(cut.convert(tree[0]), GlebaImport::Outcome::Close);
    fs::remove_all(area());
    EXPECT_EQ(cut.convert(tree[0].children[0]), GlebaImport::Outcome::Close);
    EXPECT_EQ(filesIn(area() / "138B - Clarion loam"), (std::vector<std::string>{"Clarion-55.sol", "Webster-30.sol"}));
    EXPECT_TRUE(reports.errors().empty());
}

// What a batch tells its progress window; cancels at the component given (0: never).
struct RecordingProgress : soiltools::BatchProgress {
    int cancelAt = 0;
    std::vector<std::string> calls;
    void start(int total) override { calls.push_back("start " + std::to_string(total)); }
    // Records the count before answering, so the step that cancels is in calls too. False stops
    // the batch; with cancelAt 0 that never happens, as done starts at 1.
    bool advance(int done) override {
        calls.push_back(std::to_string(done));
        return done != cancelAt;
    }
    void finish() override { calls.push_back("finish"); }
};

// The total of 4 is Clarion-55, Webster-30, Nicollet-90 and the empty map unit Water, which is a
// step though it gives no file.
TEST_F(ImportTest, BatchCountsItsComponentsAndStopsWhenCancelled) {
    addSurvey(db);
    build();
    // Declared before the importer, which gets a pointer to it, so that it outlives the importer.
    RecordingProgress progress;
    auto whole = import();
    whole.setProgress(&progress);
    whole.convert(tree[0]);
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"start 4", "1", "2", "3", "4", "finish"}));
    const fs::path webster = area() / "138B - Clarion loam" / "Webster-30.sol";
    const std::string websterWhole = readText(webster);

    fs::remove_all(area());
    reports.clear();
    RecordingProgress cancelling;
    // Cancelling at 2 keeps the files of both components counted so far, and finish() is still
    // called. The folder of the next map unit is not made ahead.
    cancelling.cancelAt = 2;
    auto cut = import();
    cut.setProgress(&cancelling);
    EXPECT_EQ(cut.convert(tree[0]), GlebaImport::Outcome::Close);
    EXPECT_EQ(cancelling.calls, (std::vector<std::string>{"start 4", "1", "2", "finish"}));
    EXPECT_EQ(readText(webster), websterWhole) << "the files before the cancel are whole";
    EXPECT_EQ(filesIn(area() / "138B - Clarion loam"), (std::vector<std::string>{"Clarion-55.sol", "Webster-30.sol"}))
        << "no temporaries are left";
    EXPECT_FALSE(fs::exists(area() / "55 - Nicollet loam")) << "nothing after the cancelled component";
    const std::string log = readText(soils.path() / "glebaimport.txt");
    EXPECT_TRUE(log.starts_with("138B - Clarion loam - Clarion-55 Trov Soil File Created. \n")) << log;
    EXPECT_EQ(log.find("Nicollet"), std::string::npos) << log;
    ASSERT_FALSE(reports.entries().empty());
    EXPECT_EQ(reports.entries()[0].caption, "Finished, 2 soil files created");
}

}  // namespace
