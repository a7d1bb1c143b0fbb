/*
 * Tests pedex's model without its dialog, on real archives in a scratch folder. The usual path is
 * to copy an archive into the source folder, choose a state so that the model lists the archive's
 * files, and extract rows of that list. The outcome is then read from the model's texts, from the
 * recorded reports and from the files on disk. Questions are answered from a queue filled
 * beforehand, in the order the model asks them. Most of the cases concern files that must stay as
 * they were and partial failures.
 */
#include "soiltools/pedex/PedexModel.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Reporter.h"
#include "soiltools/pedex/PedexFixture.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"

using namespace pedex_fixture;
using pedex::PedexModel;
namespace fs = std::filesystem;

namespace {

// The sample Iowa archive as the LZH listing shows it: without the extension and in alphabetical
// order.
const std::vector<std::string> kIowa{"clarionc", "nicolletc", "tama", "websterr"};

// Every file below the folder, by its path relative to it, sorted.
std::vector<std::string> filesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), folder).string());
    // A directory is walked in no fixed order, so the paths are sorted to make two snapshots
    // comparable.
    std::sort(files.begin(), files.end());
    return files;
}

struct PedexModelTest : ::testing::Test {
    Scratch scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    trov::RecordingReporter reports;
    FakeProgress progress;
    // Runs before the members are destroyed, so the recorded reports can still be printed. They
    // often show why a model call went wrong when an assertion only shows that it did.
    ~PedexModelTest() override {
        if (HasFailure())
            for (const auto& e : reports.entries()) std::fprintf(stderr, "report [%s] %s\n", e.caption.c_str(), e.text.c_str());
    }
    PedexModel model = scratch.model();

    // The state's folder is made in advance, so extracting to it raises no question about creating
    // it, and the queued answers begin with a later one. The scratch member is already built when
    // this body runs.
    PedexModelTest() { fs::create_directories(iowa()); }

    fs::path iowa() const { return scratch.soils() / "IA"; }
    // The caption must match in full, the text only in part, and warnings or errors with the same
    // words do not count.
    bool hasInfo(const std::string& caption, const std::string& textPart) const {
        for (const auto& e : reports.entries())
            if (e.kind == trov::RecordingReporter::Kind::Info && e.caption == caption &&
                e.text.find(textPart) != std::string::npos)
                return true;
        return false;
    }
    // Turns names into the row numbers that extract() takes, in list order and not in the order
    // given. A name that is not listed is left out silently, so check the listing first if a test
    // depends on it.
    std::vector<int> rowsOf(const std::vector<std::string>& names) const {
        std::vector<int> rows;
        for (std::size_t i = 0; i < model.entries().size(); ++i)
            if (std::find(names.begin(), names.end(), model.entries()[i]) != names.end())
                rows.push_back(static_cast<int>(i));
        return rows;
    }
    std::vector<int> allRows() const {
        std::vector<int> rows(model.entries().size());
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
        return rows;
    }
};

TEST_F(PedexModelTest, ChoosingStatesMovesBetweenSiblingSubfolders) {
    scratch.copySample("usIA.lzh");
    scratch.copySample("usKS.lzh");
    model.chooseState("KS ( Kansas )", progress);
    EXPECT_EQ(model.destination, (scratch.soils() / "KS").string());
    model.chooseState("IA ( Iowa )", progress);
    // The KS folder is replaced, not extended: the result is soils/IA and not soils/KS/IA.
    EXPECT_EQ(model.destination, (scratch.soils() / "IA").string());
    EXPECT_EQ(model.entries(), kIowa);
    EXPECT_EQ(model.listedCountText, "4 files could be selected.");
    // The Kansas archive lies in the same source folder but is not taken for Iowa.
    EXPECT_EQ(model.archiveList(), std::vector<std::string>{"usIA.lzh"});
    EXPECT_TRUE(reports.empty());

    // A state without archives drops its subfolder again.
    model.chooseState("AK ( Alaska )", progress);
    // Archives are present, only none for this state, so the list shows another notice than for a
    // source folder without archives.
    EXPECT_EQ(model.entries(), std::vector<std::string>{pedex::kNoInfo});
    EXPECT_EQ(model.stateText, "( None )");
    EXPECT_EQ(model.destination, scratch.soils().string());
    model.chooseState("IA ( Iowa )", progress);
    model.chooseState("( None )", progress);
    EXPECT_EQ(model.entries(), std::vector<std::string>{pedex::kSelectState});
    // Going back to no state also takes the subfolder off the destination.
    EXPECT_EQ(model.destination, scratch.soils().string());
}

TEST_F(PedexModelTest, KindsFilterTheListing) {
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    model.filterFileList(pedex::CropLandFiles);
    EXPECT_EQ(model.entries(), (std::vector<std::string>{"clarionc", "nicolletc"}));
    model.filterFileList(pedex::RangeLandFiles);
    EXPECT_EQ(model.entries(), std::vector<std::string>{"websterr"});
    model.filterFileList(pedex::AllFiles);
    EXPECT_EQ(model.entries(), kIowa);
    // 7 is none of the file kinds, and it is reported instead of being treated as one of them.
    model.filterFileList(7);
    EXPECT_TRUE(reports.hasError("Error", "Radio buttons selection error!"));
}

TEST_F(PedexModelTest, NoArchiveAtAllIsAnError) {
    // The source folder is empty here, which is an error and not merely a state without data.
    model.chooseState("IA ( Iowa )", progress);
    EXPECT_TRUE(reports.hasError("Error", "No Zip or LZH file in the source directory\n"));
    EXPECT_EQ(model.entries(), std::vector<std::string>{pedex::kNoArchive});
}

// A file the destination has stays as it was and is said to be kept; the new copy
// leaves no trace in the soils folder, and a soil of that name in the work folder
// itself is never overwritten by the archiver.
TEST_F(PedexModelTest, SelectedLzhFilesAreMovedAndCounted) {
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    ASSERT_TRUE(trov::writeFileSafely(iowa() / "tama.sol", "mine\n"));
    ASSERT_TRUE(trov::writeFileSafely(scratch.soils() / "clarionc.sol", "a soil of the top folder\n"));
    // Taken after the two files are planted, so the comparison further down covers them as well as
    // any leftover of the extraction.
    const auto before = filesBelow(scratch.soils());
    // The no answers the question whether to exit, and extract() passes that on: it returns false
    // here although a file was extracted, so its result does not tell success from failure.
    reports.answerYesNo(false);
    EXPECT_FALSE(model.extract(rowsOf({"clarionc", "tama"}), progress));
    EXPECT_TRUE(fs::is_regular_file(iowa() / "clarionc.sol"));
    EXPECT_EQ(trov::readWholeFile(iowa() / "tama.sol"), "mine\n") << "an existing file stays";
    // The work folder is the soils folder itself, so an archiver unpacking straight into it would
    // have replaced this file.
    EXPECT_EQ(trov::readWholeFile(scratch.soils() / "clarionc.sol"), "a soil of the top folder\n");
    auto expected = before;
    // Just one path may be new: clarionc in the state's folder. tama was there before and adds
    // nothing.
    expected.push_back((fs::path("IA") / "clarionc.sol").string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesBelow(scratch.soils()), expected) << "no stray copy, no staging folder";
    // Two files were selected, but only the one that was moved is counted.
    EXPECT_EQ(model.statusLine, "  1 file extracted successfully");
    EXPECT_TRUE(hasInfo("Extract Soil Data File",
                                "1 of the selected files is in the destination already and was left as it "
                                "was:\n\ttama.sol"));
    EXPECT_TRUE(reports.errors().empty());
    ASSERT_FALSE(reports.entries().empty());
    // The success message comes last, after the note on the file that was kept.
    EXPECT_EQ(reports.entries().back().caption, "Success");
}

// Archives spell names as their makers did: the list shows them lower-cased, the
// file is taken and kept under the archive's own spelling.
TEST_F(PedexModelTest, MixedCaseEntriesAreExtractedUnderTheArchivesSpelling) {
    const fs::path packed = scratch.root() / "packed";
    fs::create_directories(packed);
    ASSERT_TRUE(trov::writeFileSafely(packed / "Clarion01.sol", "Clarion01\n"));
    ASSERT_TRUE(trov::writeFileSafely(packed / "Tama.Sol", "Tama\n"));
    // The build's own LZH packer (the archiver here only unpacks).
    const fs::path packer = fs::path(TROV_INSTALL_DIR).parent_path() / "sample" / "soiltools" / "mklzh";
    // Checked on its own, so that an unbuilt packer is named here and not seen only as a failed
    // command.
    ASSERT_TRUE(fs::is_regular_file(packer)) << packer;
    // Each path is put in single quotes, so the shell takes a path with spaces as one argument.
    const std::string command = "'" + packer.string() + "' '" + (scratch.source() / "usIA.lzh").string() + "' '" +
                                (packed / "Clarion01.sol").string() + "' '" + (packed / "Tama.Sol").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    model.chooseState("IA ( Iowa )", progress);
    // The listing is in lower case and without extensions, even for ".Sol", while the extraction
    // below still finds the entry as it is spelled in the archive.
    ASSERT_EQ(model.entries(), (std::vector<std::string>{"clarion01", "tama"}));
    reports.answerYesNo(false);  // do not exit
    EXPECT_FALSE(model.extract(rowsOf({"clarion01"}), progress));
    EXPECT_EQ(trov::readWholeFile(iowa() / "Clarion01.sol"), "Clarion01\n");
    EXPECT_EQ(model.statusLine, "  1 file extracted successfully");
    ASSERT_FALSE(reports.entries().empty());
    EXPECT_EQ(reports.entries().back().caption, "Success");

    // A file already there under another letter case is the same file: it stays.
    ASSERT_TRUE(trov::writeFileSafely(iowa() / "tama.sol", "mine\n"));
    // Removes the first run's reports, so that the note checked below belongs to the second run.
    reports.clear();
    // Set directly, this takes the route that extracts the whole archive in one run, which has to
    // respect existing files just as the route for single files does.
    model.allSelected = true;
    EXPECT_FALSE(model.extract(allRows(), progress));
    EXPECT_EQ(trov::readWholeFile(iowa() / "tama.sol"), "mine\n");
    EXPECT_FALSE(fs::exists(iowa() / "Tama.Sol"));
    // Both files count as present: Clarion01.sol from the first run and tama.sol in another letter
    // case. The message uses the archive's spelling, not that of the file on disk.
    EXPECT_TRUE(hasInfo("Extract Soil Data File", "left as they were:\n\tClarion01.sol\n\tTama.Sol"));
    EXPECT_FALSE(fs::exists(scratch.soils() / "Tama.Sol"));
}

TEST_F(PedexModelTest, SelectAllExtractsEveryFileInOneRun) {
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    EXPECT_EQ(model.selectAll(), PedexModel::SelectAll::SelectEvery);
    EXPECT_TRUE(model.allSelected);
    // Yes to the exit question makes extract() return true.
    reports.answerYesNo(true);
    EXPECT_TRUE(model.extract(allRows(), progress));
    for (const std::string& name : kIowa) EXPECT_TRUE(fs::is_regular_file(iowa() / (name + ".sol"))) << name;
    EXPECT_EQ(model.statusLine, "All files extracted successfully");
    // The list spans both calls, the listing by chooseState() and the extraction, so a phase that
    // is added, dropped or moved in either one shows up here.
    EXPECT_EQ(progress.modes, (std::vector<int>{0, 1, 2, 1}));
    // Compares the content with the sample the archive stands for, since the existence of a file
    // says nothing about how it was unpacked.
    EXPECT_EQ(trov::readWholeFile(iowa() / "tama.sol"), trov::readWholeFile(fs::path(TROV_SOURCE_DIR) / "sample/soiltools/IA/tama.sol"));
}

TEST_F(PedexModelTest, NothingMovedIsNoSuccess) {
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    ASSERT_TRUE(trov::writeFileSafely(iowa() / "tama.sol", "mine\n"));
    // The only selected file exists already, so nothing moves; the count stays 0 and no success
    // may be announced.
    EXPECT_FALSE(model.extract(rowsOf({"tama"}), progress));
    EXPECT_EQ(model.statusLine, "  0 file extracted successfully");
    for (const auto& e : reports.entries()) EXPECT_NE(e.caption, "Success");
}

TEST_F(PedexModelTest, SelectionChecksBeforeExtracting) {
    scratch.copySample("usIA.lzh");
    model.resetFileList(pedex::kSelectState);
    // Row 0 exists but holds the notice to select a state, which must not be taken for a file
    // name.
    EXPECT_FALSE(model.extract({0}, progress));
    EXPECT_TRUE(reports.hasError("Warning", "No file selected.\n"));
    EXPECT_FALSE(model.extract(std::vector<int>(5000, 0), progress));
    EXPECT_TRUE(reports.hasError("error", "Too many files seleced.\nThe max num is 5000"));

    model.chooseState("IA ( Iowa )", progress);
    // The destination is changed after the state was chosen, as a user may do by typing. Neither
    // of its two levels exists yet.
    model.destination = (scratch.root() / "new" / "deeper").string();
    fs::remove(iowa());
    // No to creating the folder ends the extraction before anything is written, so not even the
    // upper level appears.
    reports.answerYesNo(false);
    EXPECT_FALSE(model.extract({0}, progress));
    EXPECT_FALSE(fs::exists(scratch.root() / "new"));
    // The second attempt needs two answers: yes to creating the folder, then no to leaving the
    // program.
    reports.answerYesNo(true);
    reports.answerYesNo(false);
    model.extract({0}, progress);
    // Both missing levels were made, and row 0 of the list is clarionc.
    EXPECT_TRUE(fs::is_regular_file(scratch.root() / "new" / "deeper" / "clarionc.sol"));
}

TEST_F(PedexModelTest, SelectionCountTexts) {
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    model.selectionChanged(0);
    // Zero takes the singular form, and the plural starts with more than one file.
    EXPECT_EQ(model.selectedCountText, "0 file has been selected.");
    model.selectionChanged(3);
    EXPECT_EQ(model.selectedCountText, "3 files have been selected.");
    model.filterFileList(pedex::CropLandFiles);
    model.selectAll();
    // The list is filtered to two files, so selecting all of them is not the same as taking the
    // whole archive; the one-run extraction would also bring the files that are not shown.
    EXPECT_FALSE(model.allSelected) << "only All Files extracts in one run";
    EXPECT_EQ(model.selectAllText, "DeSelect All");
    model.selectionChanged(1);
    // Selecting one row of two ends the state in which all are selected, so the button offers to
    // select all again.
    EXPECT_EQ(model.selectAllText, "Select All");
    model.resetFileList(pedex::kSelectState);
    model.selectionChanged(1);
    // The list holds only a notice, so a selected row still counts as no file.
    EXPECT_EQ(model.selectedCountText, "0 file has been selected.");
    EXPECT_EQ(model.selectAll(), PedexModel::SelectAll::Nothing);
}

TEST_F(PedexModelTest, ZipIsExtractedFromTheArchiveListed) {
    scratch.copySample("zip/IA_2020.zip");
    model.chooseState("IA ( Iowa )", progress);
    ASSERT_TRUE(model.isZip());
    // Unlike the LZH listing, a ZIP listing keeps the extensions, so rows have to be looked up
    // with ".sol".
    EXPECT_EQ(model.entries(), (std::vector<std::string>{"clarionc.sol", "nicolletc.sol", "tama.sol", "websterr.sol"}));
    model.filterFileList(pedex::CropLandFiles);
    EXPECT_EQ(model.entries().size(), 4u) << "ZIP entries are not filtered";

    ASSERT_TRUE(trov::writeFileSafely(iowa() / "tama.sol", "mine\n"));
    // For a ZIP an existing file raises a question, where an LZH extraction keeps it and says so
    // afterwards. Hence two answers are queued here.
    reports.answerYesNo(false);  // keep tama.sol
    reports.answerYesNo(false);  // do not exit
    model.extract(rowsOf({"clarionc.sol", "tama.sol"}), progress);
    EXPECT_TRUE(fs::is_regular_file(iowa() / "clarionc.sol"));
    EXPECT_EQ(trov::readWholeFile(iowa() / "tama.sol"), "mine\n");
    EXPECT_EQ(model.statusLine, "  1 file extracted successfully");
    // The question about replacing is the first report and has the full path of the file as its
    // caption.
    EXPECT_EQ(reports.entries()[0].caption, (iowa() / "tama.sol").string());

    reports.clear();
    reports.answerYesNo(true);   // replace tama.sol
    reports.answerYesNo(false);
    model.extract(rowsOf({"tama.sol"}), progress);
    EXPECT_NE(trov::readWholeFile(iowa() / "tama.sol"), "mine\n");
    // Files are unpacked into a staging folder inside the destination before they take their
    // places, and it has to be gone after both runs.
    for (const auto& entry : fs::directory_iterator(iowa()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".pedex")) << "no staging folder is left";
}

TEST_F(PedexModelTest, ZipEntriesThatLeaveTheDestinationAreRefused) {
    writeStoredZip(scratch.source() / "ia.zip", {{"../../escaped.sol", "x\n"}, {"/tmp/trov-pedex-abs.sol", "x\n"},
                                                 {"good.sol", "95.7\n"}});
    model.chooseState("IA ( Iowa )", progress);
    // All three entries are listed; the refusal happens only when they are extracted.
    ASSERT_EQ(model.entries().size(), 3u);
    reports.answerYesNo(false);
    model.extract(allRows(), progress);
    EXPECT_TRUE(fs::is_regular_file(iowa() / "good.sol"));
    // Two levels up from soils/IA is the scratch root. The next check covers the same name
    // resolved from a staging folder inside IA, where two levels up is the soils folder.
    EXPECT_FALSE(fs::exists(scratch.root() / "escaped.sol"));
    EXPECT_FALSE(fs::exists(scratch.soils() / "escaped.sol"));
    EXPECT_FALSE(fs::exists("/tmp/trov-pedex-abs.sol"));
    // The two refused entries are counted in one warning, and they do not keep good.sol from being
    // extracted.
    EXPECT_TRUE(reports.hasError("Warning", "2 of the selected files could not be extracted:"));
}

// A file that cannot take its place in the destination is named with the
// reason, the file there stays whole and the others arrive; from both kinds of archive.
TEST_F(PedexModelTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    const std::string clarion = (iowa() / "clarionc.sol").string();
    scratch.copySample("usIA.lzh");
    model.chooseState("IA ( Iowa )", progress);
    reports.answerYesNo(false);  // do not exit
    {
        // The fault lasts until the end of this block and hits only paths with clarionc in them,
        // so tama shows that the run goes on after a failure.
        const testing_support::ScopedSaveFault fault("write", "clarionc");
        EXPECT_FALSE(model.extract(rowsOf({"clarionc", "tama"}), progress));
    }
    // The failed write leaves no partial file under the final name.
    EXPECT_FALSE(fs::exists(clarion));
    EXPECT_TRUE(fs::is_regular_file(iowa() / "tama.sol"));
    EXPECT_EQ(model.statusLine, "  1 file extracted successfully");
    EXPECT_TRUE(reports.hasError("Warning", "1 of the selected files could not be extracted:\n\tclarionc.sol (Could "
                                            "not write " + clarion + ": Input/output error)"));

    // With the LZH archive gone, the ZIP is the only one left for Iowa, and the second half
    // repeats the case for that kind.
    fs::remove(scratch.source() / "usIA.lzh");
    scratch.copySample("zip/IA_2020.zip");
    ASSERT_TRUE(trov::writeFileSafely(clarion, "mine\n"));
    // The state is left and chosen again so that the source folder is read anew; the old listing
    // came from the removed archive.
    model.chooseState("( None )", progress);
    model.chooseState("IA ( Iowa )", progress);
    ASSERT_TRUE(model.isZip());
    reports.clear();
    reports.answerYesNo(true);   // replace clarionc.sol
    reports.answerYesNo(false);  // do not exit
    {
        // This time the rename fails, when a file of that name already stands in the destination
        // and the user has agreed to replace it.
        const testing_support::ScopedSaveFault fault("rename", "clarionc");
        model.extract(rowsOf({"clarionc.sol", "nicolletc.sol"}), progress);
    }
    // Agreeing to replace a file does not cost the old one: it is still whole when the new one
    // cannot arrive.
    EXPECT_EQ(trov::readWholeFile(clarion), "mine\n");
    EXPECT_TRUE(fs::is_regular_file(iowa() / "nicolletc.sol"));
    // The zip layer's extraction into the staging folder failed first: it gives no reason.
    EXPECT_TRUE(reports.hasError("Warning", "1 of the selected files could not be extracted:\n\tclarionc.sol"));
    for (const auto& entry : fs::directory_iterator(iowa()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(PedexModelTest, ArchiveNamesReachTheArchiverAsTheyAre) {
    // The name holds a space, quotes and semicolons. If it were pasted into a shell command
    // unquoted or in plain single quotes, the middle part would run as a command and leave a file
    // called pwned.
    const std::string odd = "us IA'; touch pwned; '.lzh";
    scratch.copySample("usIA.lzh", odd);
    model.chooseState("IA ( Iowa )", progress);
    EXPECT_EQ(model.entries(), kIowa);
    reports.answerYesNo(false);
    model.extract(rowsOf({"tama"}), progress);
    EXPECT_TRUE(fs::is_regular_file(iowa() / "tama.sol"));
    // Both folders are checked, as a stray command could have run in either of them.
    EXPECT_FALSE(fs::exists(scratch.source() / "pwned"));
    EXPECT_FALSE(fs::exists(scratch.soils() / "pwned"));
}

TEST_F(PedexModelTest, CancelEndsTheArchiver) {
    scratch.copySample("usIA.lzh");
    const fs::path fakes = scratch.root() / "bin";
    const fs::path pidFile = scratch.root() / "lha.pid";
    // The script notes its own process id and then becomes the sleep through exec, so the id stays
    // valid for the process to be ended. The path to sleep is written out because PATH holds only
    // the folder of fakes.
    writeScript(fakes / "lha", "echo $$ > '" + pidFile.string() + "'\nexec /bin/sleep 30\n");
    const PathSwitch path(fakes);
    // Cancel is pressed while the archiver runs, however late it started.
    progress.cancelWhen = [&] { return testing_support::pidInFile(pidFile) > 0; };
    // The fake archiver would sleep for 30 seconds, so returning in under 10 shows that it was
    // stopped and not waited for.
    const auto start = std::chrono::steady_clock::now();
    model.chooseState("IA ( Iowa )", progress);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(reports.hasError("Warning", "Operation has been canceled!"));
    EXPECT_EQ(model.entries(), std::vector<std::string>{pedex::kCanceled});
    // Ending the wait is not enough: the process itself must be gone, or it would go on working in
    // the folders after the cancel.
    EXPECT_TRUE(testing_support::waitForProcessEnd(testing_support::pidInFile(pidFile))) << "the archiver still runs";
}

TEST_F(PedexModelTest, MissingArchiverIsReported) {
    scratch.copySample("usIA.lzh");
    // The folder does not exist, so no archiver can be found through PATH.
    const PathSwitch path(scratch.root() / "nothing");
    model.chooseState("IA ( Iowa )", progress);
    // The error names the archive with its full path, and the list then shows the error notice
    // instead of staying empty.
    EXPECT_TRUE(reports.hasError("Error", "Error occurs when extracting file \n\t" +
                                              (scratch.source() / "usIA.lzh").string() + "\n"));
    EXPECT_EQ(model.entries(), std::vector<std::string>{pedex::kError});
}

}  // namespace
