/*
 * Drives ProjectNet and its hillslope elements through working folders, run numbers, hillslope
 * runs, project lending, Save As and zip export. Each test builds a WatershedSandbox first, since
 * the paths and input files come from it. No model runs here: a FakeRunner must be alive before a
 * run is asked for, and it records the calls and the project text it was given and returns
 * whatever result the test sets. The archive tests also need DefinitionDatabases and a copy of the
 * zip library in the sandbox before exportZip is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

namespace {

using namespace watershed_test;
namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::writeText;

using database_test::filesIn;

// Three hillslopes feed the one channel C1, and the 0 entries in its network row are empty inputs.
// The 4 simulation years matter to the hillslope run test, which expects the smaller of 4 and the
// climate's own years.
const std::string kThreeHillslopes = "Climate {\n   File = \"fernhall_ridge_in.cli\"\n}\n" + channelsBlock({"C1"}) +
                                     hillslopesBlock({"H1", "H2", "H3"}) +
                                     "Network {\n   C1 (H1, H2, H3, 0, 0, 0, 0, 0, 0)\n}\n"
                                     "RunOptions {\n   SimulationYears = 4\n}\n";

}  // namespace

TEST(WatershedProject, EachOpenWatershedHasItsOwnWorkingFolderEmptiedWhenItCloses) {
    WatershedSandbox box;
    const std::string text = hillslopesBlock({"H1"});
    const std::string first = box.writeWatershed("same.prw", text);
    const std::string second = box.writeWatershed("other/same.prw", text);
    // Held by pointer so that the first watershed can be closed with reset() while the sandbox
    // stays; the second closes at the end of its own block.
    auto a = std::make_unique<ProjectNet>(first);
    {
        ProjectNet b(second);
        EXPECT_EQ(a->workingFolder(), box.watersheds() + "/same");
        // The folder is named after the file's stem without its directory, so same.prw and
        // other/same.prw both ask for "same". The first is still open, so the second gets the
        // suffix _2.
        EXPECT_EQ(b.workingFolder(), box.watersheds() + "/same_2");
        EXPECT_EQ(filesIn(a->workingFolder()), (std::vector<std::string>{"slope_H1"}));
        EXPECT_EQ(filesIn(b.workingFolder()), (std::vector<std::string>{"slope_H1"}));
    }
    // Closing the second leaves the first one's project in place.
    EXPECT_EQ(filesIn(box.watersheds() + "/same"), (std::vector<std::string>{"slope_H1"}));
    EXPECT_TRUE(a->hillslopes()[0]->getProject()->save());
    // A subfolder put there by someone else must survive: closing removes the hillslope files but
    // leaves "kept" and the working folder itself.
    fs::create_directories(a->workingFolder() + "/kept");
    a.reset();
    EXPECT_TRUE(fs::is_directory(box.watersheds() + "/same"));
    EXPECT_EQ(filesIn(box.watersheds() + "/same"), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(filesIn(box.watersheds() + "/same_2"), (std::vector<std::string>{}));
    // The folder "same" still exists on disk, yet the second file now gets that name. What
    // reserves a name is an open watershed, not a folder left behind.
    ProjectNet again(second);
    EXPECT_EQ(again.workingFolder(), box.watersheds() + "/same");
}

TEST(WatershedProject, RunNumbersAndSmallServices) {
    WatershedSandbox box;
    // Asking for the next number does not use it up: the net created next receives exactly this
    // one.
    const int next = ProjectNet::nextRunNumber();
    ProjectNet net(box.data("projects/none.prw"));
    EXPECT_EQ(net.runNumber(), next);
    // Hillslope projects count separately. The project created between the two nets takes its own
    // next number, and the second net still follows the first by one.
    const int hillslopeNext = project::nextRunNumber();
    project p(box.writeProject("p.prj", project_test::kTwoByTwo));
    ProjectNet other(box.data("projects/none.prw"));
    EXPECT_EQ(other.runNumber(), next + 1);
    EXPECT_EQ(p.serialNumber(), hillslopeNext);

    // Six comment lines go in and five are kept. A line is also cut after its first newline, so
    // "third\nsplit" becomes "third\n".
    net.setComments({"first\n", "second", "third\nsplit", "4", "5", "6"});
    EXPECT_EQ(net.comments().size(), 5u);
    EXPECT_EQ(net.comments()[2], "third\n");
    net.setComments({"first\n", "second"});
    // Joining the comments turns a stored "\n" into "\r\n" and adds no line end where a comment
    // had none.
    EXPECT_EQ(net.getComments(), "first\r\nsecond");
    net.setName(std::string(80, 'n'));
    // Names are cut at 63 characters, here from 80.
    EXPECT_EQ(net.name().size(), 63u);

    EXPECT_FALSE(net.mustExist(box.path("nothing.txt")));
    EXPECT_EQ(net.errorText(), "Could not open file(ProjectNet::mustExist): " + box.path("nothing.txt"));
    EXPECT_TRUE(net.mustExist(box.data("slopes/channel.slp")));

    // This net has no elements, so the search keeps its starting values: the largest stays at
    // -100000 and the smallest at 100000. A caller can tell that nothing was found because the
    // largest is below the smallest.
    float largest = 0, smallest = 0;
    net.soilLossExtremes(largest, smallest);
    EXPECT_FLOAT_EQ(largest, -100000.0f);
    EXPECT_FLOAT_EQ(smallest, 100000.0f);
    // Starting at -1 proves that the call writes 0 itself for an empty net, rather than leaving
    // the argument untouched.
    float size = -1;
    EXPECT_TRUE(net.maxElementSize(0, size));
    EXPECT_EQ(size, 0.0f);
    EXPECT_FALSE(net.maxElementSize(2, size));
    EXPECT_EQ(net.maxHillslopeValue(1, true), 0.0f);
    // A net holds at most 100 pivots; the next addPivot returns null, so callers have to check the
    // pointer. ASSERT stops the loop at the first null.
    for (int i = 0; i < 100; ++i) ASSERT_NE(net.addPivot(), nullptr);
    EXPECT_EQ(net.addPivot(), nullptr);
    // A new net's first pivot is Pivot-1, as the pivot run further down also expects. After a
    // removal the remaining 99 are numbered again from 1, so index 0 is Pivot-1 and index 98 is
    // Pivot-99. A pivot's name is therefore no lasting key.
    net.removePivot(net.pivots()[0].get());
    EXPECT_EQ(net.pivots()[0]->name(), "Pivot-1");
    EXPECT_EQ(net.pivots()[98]->name(), "Pivot-99");
    EXPECT_EQ(net.outletValue(12), 0.0f);
    net.setOutletValue(19, 7.5f);
    EXPECT_EQ(net.outletValue(19), 7.5f);
}

TEST(WatershedProject, AHillslopeRunMovesItsOutputsUnderItsNameAndTellsTheRunsResult) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("run.prw", kThreeHillslopes));
    WsHillslope& h = *net.findHillslope("H2");
    const project& p = *h.getProject();
    // Taken before the run so that the comparison afterwards shows whether the settings made for
    // the run were undone.
    const std::string before = FakeRunner::projectText(p);
    const float aspect = p.profile()->getAspect();
    FakeRunner runner;
    ASSERT_TRUE(h.run(2));
    ASSERT_EQ(runner.calls.size(), 1u);
    // The climate is continuous: its years, at most the watershed's 4.
    const int years = std::min(4, net.getClimate()->getYears());
    EXPECT_EQ(runner.calls[0], trov::strprintf("hillslope %d years %d index 2", p.serialNumber(), years));
    // The run was given what it needs; the project is as it was before.
    ASSERT_EQ(runner.asRun.size(), 1u);
    // asRun holds the project text as it stood during the call. Only there do the shortened years
    // and the pass file request appear; the project itself asks for no pass file once run()
    // returns.
    EXPECT_NE(runner.asRun[0].find(trov::strprintf("SimulationYears = %d\n", years)), std::string::npos);
    EXPECT_NE(runner.asRun[0].find("HillSlopePassFile = AutoName"), std::string::npos);
    EXPECT_EQ(runner.asRun[0].find("GraphFile"), std::string::npos);
    EXPECT_EQ(FakeRunner::projectText(p), before);
    EXPECT_EQ(p.profile()->getAspect(), aspect);
    EXPECT_FALSE(p.wants(ProjectOutput::Pass));
    // Outputs are filed under the element's name, H2, because the watershed run looks for them by
    // that name. They are moved rather than copied: the pass file under the project's own name is
    // gone afterwards.
    EXPECT_EQ(readText(box.path("runs/H2_pass.txt")), "pass");
    EXPECT_EQ(readText(box.path("runs/H2_slp.txt")), "slope input");
    EXPECT_TRUE(fs::exists(box.path("runs/H2_out.txt")));
    EXPECT_FALSE(fs::exists(p.passFileName(true)));
    EXPECT_FALSE(fs::exists(box.path("runs/H2_graphics.txt")));
    EXPECT_FLOAT_EQ(h.precipitation(), 12.5f);

    // Any test value other than 0 stands for a failed run; both ways of running must pass it on as
    // false.
    runner.result = 1;
    EXPECT_FALSE(h.run(3));
    EXPECT_FALSE(h.runAlone());
    runner.result = 0;
    EXPECT_TRUE(h.runAlone());
    // Run alone, the hillslope leaves its pass file under the project's own name, unlike run(),
    // which moved it to H2_pass.txt.
    EXPECT_TRUE(fs::exists(p.passFileName(true)));
}

TEST(WatershedProject, HillslopesRunAloneStopAtTheFirstFailureAndUseTheirPivot) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("alone.prw", kThreeHillslopes));
    // A value of 0 marks a hillslope to be run on its own. H2 keeps its setting and is passed
    // over, so two calls are expected from three hillslopes.
    net.findHillslope("H1")->setRunWithWatershed(0);
    net.findHillslope("H3")->setRunWithWatershed(0);
    // The square has its centre at 50,50 and its corners about 14.1 away (10 across, 10 up), so
    // the pivot of radius 20 covers it whole. H1 is given no polygon and takes the plain hillslope
    // run.
    net.findHillslope("H3")->setPolygon(std::vector<PolygonPoint>{{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    CenterPivot& pivot = *net.addPivot();
    pivot.setX(50);
    pivot.setY(50);
    pivot.setRadius(20);
    net.setMetric();
    FakeRunner runner;
    EXPECT_EQ(net.runHillslopesAlone(), WatershedRunResult::Completed);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[0].rfind("hillslope ", 0), 0u);
    EXPECT_NE(runner.calls[1].find("pivot Pivot-1"), std::string::npos);
    EXPECT_NE(runner.calls[1].find("at 50,50"), std::string::npos);
    ASSERT_EQ(runner.asRun.size(), 2u);
    EXPECT_NE(runner.asRun[0].find("Units = Metric"), std::string::npos);
    // Only the calls are cleared; asRun goes on growing, so its size must not be checked against
    // the second round.
    runner.calls.clear();
    runner.result = 1;
    trov::RecordingReporter rec;
    EXPECT_EQ(net.runHillslopesAlone(), WatershedRunResult::HillslopeFailed);
    // One call shows that H3 was not tried after H1 failed.
    EXPECT_EQ(runner.calls.size(), 1u);
    EXPECT_TRUE(rec.hasError("Hillslope run failed"));
    // Without a runner, runAlone reports failure. The previous runner is put back before the
    // FakeRunner goes out of scope.
    WatershedRunner* none = setWatershedRunner(nullptr);
    EXPECT_FALSE(net.findHillslope("H1")->runAlone());
    setWatershedRunner(none);
}

TEST(WatershedProject, AHillslopeWindowBorrowsTheProjectAndGivesItBack) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("lend.prw", kThreeHillslopes));
    WsHillslope& h = *net.findHillslope("H1");
    project* own = h.getProject();
    // Projects are counted by reference, so this one is not deleted here; the reference it starts
    // with is given up below by releaseReference.
    auto* window = new project(box.writeProject("w.prj", project_test::kTwoByTwo));
    h.shareProject(*window);
    EXPECT_EQ(h.getProject(), window);
    EXPECT_TRUE(h.isProjectShared());
    // The window lets go: the element is the last holder.
    EXPECT_EQ(window->releaseReference(), 1);
    EXPECT_FALSE(h.isProjectShared());
    h.restoreSavedProject();
    EXPECT_EQ(h.getProject(), own);
    // A second restore finds nothing saved and changes nothing, so callers may repeat it.
    h.restoreSavedProject();
    EXPECT_EQ(h.getProject(), own);

    // This project lives on the stack and holds one reference for itself. With the element's hold
    // the count is 2, and it must be back at 1 before the scope ends.
    project kept(box.writeProject("k.prj", project_test::kTwoByTwo));
    h.shareProject(kept);
    // Dropping the saved project makes the borrowed one stay: there is no way back to the
    // element's own project after this.
    h.dropSavedProject();
    EXPECT_EQ(h.getProject(), &kept);
    EXPECT_EQ(kept.referenceCount(), 2);
    // The count goes from 2 to 1 and back to 2, leaving the element's hold as it was.
    kept.releaseReference();
    kept.addReference();
    // Loading another project releases the borrowed one. The label joins the file's stem and the
    // element's name, k.prj and H1 giving k_H1, which keeps elements that use one file apart in
    // the working folder.
    h.loadProject("k.prj");
    EXPECT_EQ(kept.referenceCount(), 1);
    EXPECT_EQ(h.fileLabel(), "k_H1");
    EXPECT_EQ(h.projectPath(), net.workingFolder() + "/k_H1");
    EXPECT_TRUE(h.getProject()->isValid());
}

TEST(WatershedProject, SaveAsMovesTheHillslopeProjectsToTheNewWorkingFolder) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("before.prw", kThreeHillslopes));
    const std::string newPath = box.data("projects/after.prw");
    ASSERT_TRUE(net.saveAs(newPath));
    // Save As writes the watershed file; the hillslope copies follow only with this second call,
    // which also empties the old folder.
    net.renameHillslopeFiles(newPath);
    EXPECT_EQ(net.workingFolder(), box.watersheds() + "/after");
    EXPECT_EQ(filesIn(net.workingFolder()), (std::vector<std::string>{"slope_H1", "slope_H2", "slope_H3"}));
    EXPECT_EQ(filesIn(box.watersheds() + "/before"), (std::vector<std::string>{}));
    EXPECT_EQ(net.findHillslope("H2")->projectPath(), box.watersheds() + "/after/slope_H2");
}

// A hillslope's copy that could not be written in the new working folder stays
// to be written: the next save of the element writes it there.
TEST(WatershedProject, AHillslopeCopyThatCouldNotBeWrittenStaysToBeWritten) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("before.prw", kThreeHillslopes));
    WsHillslope& h2 = *net.findHillslope("H2");
    // Saving first clears the dirty flag, so the flag seen later can only come from the copy that
    // failed.
    ASSERT_TRUE(h2.saveProject(h2.projectPath()));
    ASSERT_FALSE(h2.isProjectDirty());
    const std::string newPath = box.data("projects/after.prw");
    ASSERT_TRUE(net.saveAs(newPath));
    {
        // The fault hits the rename of slope_H2 alone and ends with this block, so that the later
        // save can succeed.
        const testing_support::ScopedSaveFault fault("rename", "slope_H2");
        net.renameHillslopeFiles(newPath);
    }
    // One failed copy does not stop the others: H3 comes after H2 and is still written.
    EXPECT_EQ(filesIn(net.workingFolder()), (std::vector<std::string>{"slope_H1", "slope_H3"}));
    EXPECT_TRUE(h2.isProjectDirty());
    ASSERT_TRUE(h2.saveProject(h2.projectPath()));
    EXPECT_EQ(filesIn(net.workingFolder()), (std::vector<std::string>{"slope_H1", "slope_H2", "slope_H3"}));
}

TEST(WatershedProject, TheArchiveHoldsTheFilesTheWatershedNeeds) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    fs::create_directories(box.path("trovdesk"));
    fs::copy_file(std::string(TROV_PROGRAM_DIR) + "/maptrovzlib.so", box.path("trovdesk/maptrovzlib.so"));
    writeText(box.data("managements/grass.rot"), "Version = 2017.1\nName = grass\nLandUse = 1\n");
    writeText(box.path("bitmap/backgrounds/map.jpg"), "jpeg");
    std::string text = kThreeHillslopes + "Image {\n   File = \"map.jpg\"\n}\n";
    ProjectNet net(box.writeWatershed("zip.prw", text));
    // A user's own channel definition, used by two channels, goes in once.
    auto mine = std::make_unique<ChannelRecord>("MINE", "My channel");
    mine->managementPath = "grass.rot";
    mine->setTypeCode(10);
    gDatabaseManager->findDatabase("ChannelDef")->insertSorted(std::move(mine));
    // The record's file is named from its description and type code, "My channel" and 10. The
    // export packs this file, so it has to exist.
    writeText(box.data("userdb/My channel (10).db"), "record");
    net.findChannel("C1")->setDefinition("MINE");
    ASSERT_TRUE(net.addChannel(0, 0, 10, 0, "MINE", "harrowfield_silt_loam.sol", "channel.slp", 1));
    // Both rounds write the same zip.zip, so the second also shows that no entries are left over
    // or doubled from the first.
    for (bool withClimate : {false, true}) {
        ASSERT_TRUE(net.exportZip(withClimate));
        ZipArchive zip;
        ASSERT_TRUE(zip.open(box.data("projects/zip.zip")));
        std::vector<std::string> entries;
        // The limit of 50 ends the loop even if the archive kept on returning entries.
        for (auto e = zip.firstEntry(); e && entries.size() < 50; e = zip.nextEntry()) entries.push_back(*e);
        EXPECT_TRUE(zip.close());
        std::sort(entries.begin(), entries.end());
        // The soil and the record are named more than once but listed once. The added channel's
        // slope file is not listed, as slopes are not packed as files of their own.
        std::vector<std::string> expected{"bitmap/backgrounds/map.jpg",      "managements/corn.rot",
                                          "managements/grass.rot",           "projects/zip.prw",
                                          "soils/harrowfield_silt_loam.sol", "userdb/My channel (10).db"};
        if (withClimate) expected.push_back("climates/pluvex/fernhall_ridge_in.cli");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected) << withClimate;
    }
}

// Two user records whose names give one file name are kept in numbered files:
// each element's record goes in from its own file.
TEST(WatershedProject, TheArchiveTakesEachRecordFromItsOwnFile) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    fs::create_directories(box.path("trovdesk"));
    fs::copy_file(std::string(TROV_PROGRAM_DIR) + "/maptrovzlib.so", box.path("trovdesk/maptrovzlib.so"));
    ProjectNet net(box.writeWatershed("zip.prw", kThreeHillslopes + impoundmentsBlock({"I1"})));
    // The type code and file name are set before the record is moved into the database, which owns
    // it from then on.
    const auto userRecord = [](std::unique_ptr<DatabaseRecord> r, int type, const char* database, const char* file) {
        r->setTypeCode(type);
        r->setUserFileName(file);
        gDatabaseManager->findDatabase(database)->insertSorted(std::move(r));
    };
    // "a/b" and "a|b" both give the file name "a-b (<type>)".
    userRecord(std::make_unique<ChannelRecord>("FIRSTC", "a/b"), 10, "ChannelDef", "a-b (10)");
    userRecord(std::make_unique<ChannelRecord>("SECONDC", "a|b"), 10, "ChannelDef", "a-b (10) 2");
    userRecord(std::make_unique<ImpoundRecord>("FIRSTI", "a/b"), 11, "ImpoundmentDef", "a-b (11)");
    userRecord(std::make_unique<ImpoundRecord>("SECONDI", "a|b"), 11, "ImpoundmentDef", "a-b (11) 2");
    // All four files exist, so taking the wrong one would not fail for want of a file; it would
    // show in the list of entries.
    for (const char* file : {"a-b (10)", "a-b (10) 2", "a-b (11)", "a-b (11) 2"})
        writeText(box.data(std::string("userdb/") + file + ".db"), "record");
    // Both elements use the second record. A file name worked out from the record's name alone
    // would give "a-b (10)" and miss the number.
    net.findChannel("C1")->setDefinition("SECONDC");
    net.findImpoundment("I1")->setDefinition("SECONDI");
    ASSERT_TRUE(net.exportZip(false));
    ZipArchive zip;
    ASSERT_TRUE(zip.open(box.data("projects/zip.zip")));
    std::vector<std::string> records;
    for (auto e = zip.firstEntry(); e; e = zip.nextEntry())
        if (e->starts_with("userdb/")) records.push_back(*e);
    EXPECT_TRUE(zip.close());
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::string>{"userdb/a-b (10) 2.db", "userdb/a-b (11) 2.db"}));
}
