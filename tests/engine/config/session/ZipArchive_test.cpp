/*
 * Exercises ZipArchive, which does its work through a zip library loaded at run time. An archive
 * is made with create, addFile and close, and read with open, firstEntry, nextEntry, extract and
 * close. The tests send files through both paths, compare the results with the zip and unzip
 * commands, and provoke refusals and failed saves. Entry names depend on the current folder, so
 * tests that add files by relative path make a folder current first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/config/session/Directories.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

// Naming the library outright keeps these tests independent of the default search, which has a
// test of its own at the end.
const std::vector<std::string> kLibrary{std::string(TROV_PROGRAM_DIR) + "/maptrovzlib.so"};

// Makes a folder current for one scope.
class CurrentDir {
public:
    // The old folder is stored in the initialiser, before the body changes it. The destructor goes
    // back even when a failed ASSERT leaves the scope early.
    explicit CurrentDir(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~CurrentDir() { fs::current_path(saved_); }
    // A copy would switch the folder back a second time, at the end of its own life.
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

private:
    fs::path saved_;
};

// The status is the wait status from pclose, not the bare exit code: 0 means success, and -1 also
// stands for a pipe that could not be opened.
struct CommandResult {
    int status;
    std::string output;
};

// Runs a shell command and collects its output, with error messages mixed in so that a failed
// expectation can show them. The pipe is read to its end before pclose waits, so a command with
// much output cannot block on a full pipe.
CommandResult run(const std::string& command) {
    CommandResult result{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.output.append(chunk, got);
    result.status = ::pclose(pipe);
    return result;
}

// The shell would otherwise split a path at its blanks.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Walks the entries as the project import does, extracting each into the folder.
std::vector<std::string> extractAll(ZipArchive& zip, const fs::path& into) {
    std::vector<std::string> names;
    // The limit of 100 names stops a walk that never reaches its end. Extraction happens between
    // two steps of the walk, so extract must not disturb the position that nextEntry goes on from.
    for (auto name = zip.firstEntry(); name && names.size() < 100; name = zip.nextEntry()) {
        EXPECT_TRUE(zip.extract(*name, into.string())) << *name;
        names.push_back(*name);
    }
    return names;
}

// Writes an archive with one file, stored under a name of the given length,
// then puts the wanted name in its place (the name is not covered by the CRC).
void writeArchiveWithEntryName(const TempDir& tmp, const fs::path& zipPath, const std::string& entryName) {
    // Equal length keeps the offsets and length fields of the archive valid after the swap:
    // "../evil.txt" has 11 characters and is stored first as eleven q's.
    const std::string placeholder(entryName.size(), 'q');
    writeText(tmp / "src" / placeholder, "evil");
    {
        // With the source folder current, the entry gets the bare placeholder as its name, with no
        // folder in front.
        CurrentDir here(tmp / "src");
        ZipArchive zip(kLibrary);
        ASSERT_TRUE(zip.create(zipPath.string()));
        ASSERT_TRUE(zip.addFile(placeholder));
        ASSERT_TRUE(zip.close());
    }
    std::string bytes = readText(zipPath);
    int replaced = 0;
    // The search goes on from the place just changed, which is enough because the new name does
    // not contain the placeholder.
    for (size_t at = bytes.find(placeholder); at != std::string::npos; at = bytes.find(placeholder, at)) {
        bytes.replace(at, placeholder.size(), entryName);
        ++replaced;
    }
    ASSERT_EQ(replaced, 2);  // the local header and the central directory
    writeText(zipPath, bytes);
}

}  // namespace

// Entry names follow the paths files were added by; the walk extracts every
// entry back below a folder under that name, replacing what is there.
TEST(ZipArchive, RoundTripKeepsRelativeNames) {
    struct Case {
        const char* file;   // below the temporary folder
        const char* given;  // '@' stands for the temporary folder
        const char* entry;
    };
    // The current folder is install. A file below a folder named data is stored from the last such
    // folder on, so d/data/managements/data/m.rot becomes m.rot, and this goes before the current
    // folder: install/data/projects/q.prj becomes projects/q.prj. Other files below the current
    // folder keep their path relative to it, and files elsewhere keep just their own name.
    // Backslashes count as separators, and "." and ".." are resolved first.
    const std::vector<Case> cases{
        {"install/bitmap/backgrounds/x.jpg", "bitmap\\backgrounds\\x.jpg", "bitmap/backgrounds/x.jpg"},
        {"install/sub/y.txt", "@/install/sub/y.txt", "sub/y.txt"},
        // Named from the data folder even under the current one: the import unpacks into it.
        {"install/data/projects/q.prj", "@/install/data/projects/q.prj", "projects/q.prj"},
        {"install/sub/z.txt", "./sub/../sub/z.txt", "sub/z.txt"},
        {"d/data/projects/p.prj", "@/d/data/projects/p.prj", "projects/p.prj"},
        {"d/data/managements/data/m.rot", "@/d/data/managements/data/m.rot", "m.rot"},
        {"d/data/soils/s.sol", "../d/data/soils/s.sol", "soils/s.sol"},
        {"other/w.prw", "@/other/w.prw", "w.prw"},
        {"other/c.cli", "..\\other\\c.cli", "c.cli"},
        {"install/sub/y.txt", "sub/y.txt", "sub/y.txt"},  // the same entry twice
    };
    TempDir tmp;
    // Each line names its file, so swapped contents would be noticed. For install/sub/y.txt a line
    // has 25 bytes, which makes 75,000 bytes in all.
    auto contentOf = [](const std::string& file) {
        std::string text;
        for (int i = 0; i < 3000; ++i) text += file + " line " + std::to_string(i % 7) + "\n";
        return text;
    };
    std::vector<std::string> expected;
    const fs::path zipPath = tmp / "project.zip";
    {
        // The files come first because writing them also creates the install folder that is made
        // current next.
        for (const Case& c : cases) writeText(tmp / c.file, contentOf(c.file));
        CurrentDir here(tmp / "install");
        ZipArchive zip(kLibrary);
        ASSERT_TRUE(zip.create(zipPath.string()));
        for (const Case& c : cases) {
            std::string given = c.given;
            if (given.front() == '@') given = tmp.str() + given.substr(1);
            EXPECT_TRUE(zip.addFile(given)) << given;
            // Names are kept in the order of adding, the repeated sub/y.txt included, so the walk
            // has to return ten entries in that same order.
            expected.push_back(c.entry);
        }
        EXPECT_TRUE(zip.close());
    }

    // An older file waits where projects/p.prj will be unpacked, to show that extraction replaces
    // it.
    writeText(tmp / "import" / "projects" / "p.prj", "old project");
    ZipArchive zip(kLibrary);
    ASSERT_TRUE(zip.open(zipPath.string()));
    EXPECT_EQ(extractAll(zip, tmp / "import"), expected);
    EXPECT_TRUE(zip.close());
    for (const Case& c : cases) EXPECT_EQ(readText(tmp / "import" / c.entry), contentOf(c.file)) << c.entry;
}

TEST(ZipArchive, OurArchivesListAndTestWithUnzip) {
    TempDir tmp;
    // 20,000 equal letters are sure to shrink, so this entry is stored deflated, which unzip -v
    // shows as "Defl:N".
    writeText(tmp / "bitmap" / "backgrounds" / "x.jpg", std::string(20000, 'a'));
    writeText(tmp / "notes.txt", "short\n");
    const fs::path zipPath = tmp / "out.zip";
    {
        CurrentDir here(tmp.path());
        ZipArchive zip(kLibrary);
        ASSERT_TRUE(zip.create(zipPath.string()));
        ASSERT_TRUE(zip.addFile("bitmap/backgrounds/x.jpg"));
        ASSERT_TRUE(zip.addFile("notes.txt"));
        ASSERT_TRUE(zip.close());
    }
    const CommandResult list = run("unzip -l " + quoted(zipPath));
    EXPECT_EQ(list.status, 0) << list.output;
    EXPECT_NE(list.output.find("bitmap/backgrounds/x.jpg"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("notes.txt"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("2 files"), std::string::npos) << list.output;
    const CommandResult verbose = run("unzip -v " + quoted(zipPath));
    EXPECT_NE(verbose.output.find("Defl:N"), std::string::npos) << verbose.output;
    // The -t option unpacks the entries in memory and compares their checksums, so it covers the
    // data and not just the directory that the listing reads.
    const CommandResult test = run("unzip -tq " + quoted(zipPath));
    EXPECT_EQ(test.status, 0) << test.output;
}

TEST(ZipArchive, ArchivesOfTheZipCommandReadBack) {
    TempDir tmp;
    const std::string big(50000, 'z');
    writeText(tmp / "src" / "a.txt", "alpha\n");
    writeText(tmp / "src" / "sub" / "b.dat", big);
    const fs::path zipPath = tmp / "made.zip";
    // With -r, zip also stores an entry for the folder itself, "sub/". The walk must return it and
    // extract must accept it, although it has no content.
    const CommandResult made = run("cd " + quoted(tmp / "src") + " && zip -qr " + quoted(zipPath) + " a.txt sub");
    ASSERT_EQ(made.status, 0) << made.output;

    ZipArchive zip(kLibrary);
    ASSERT_TRUE(zip.open(zipPath.string()));
    std::vector<std::string> names = extractAll(zip, tmp / "out");
    // Sorted because the order in which zip stores the entries is not under test.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "sub/", "sub/b.dat"}));
    EXPECT_TRUE(zip.close());
    EXPECT_EQ(readText(tmp / "out" / "a.txt"), "alpha\n");
    EXPECT_EQ(readText(tmp / "out" / "sub" / "b.dat"), big);
}

// Entries that would land outside the destination are refused and write nothing.
TEST(ZipArchive, UnsafeEntryNamesAreRefused) {
    TempDir tmp;
    // The names climb out at once, climb out after first going down (a/../../ ends one level
    // above), use a backslash, carry a drive letter with and without a slash, or start at a root.
    const std::vector<std::string> names{
        "../evil.txt", "a/../../evil.txt", "..\\evil.txt", "C:/evil.txt", "c:evil.txt", "\\evil.txt",
        (tmp / "abs" / "evil.txt").string(),
    };
    for (const std::string& name : names) {
        const fs::path zipPath = tmp / "unsafe.zip";
        writeArchiveWithEntryName(tmp, zipPath, name);
        ZipArchive zip(kLibrary);
        ASSERT_TRUE(zip.open(zipPath.string())) << name;
        const auto entry = zip.firstEntry();
        ASSERT_TRUE(entry.has_value()) << name;
        EXPECT_EQ(*entry, name);  // names are handed out as stored
        // The destination lies two levels down, so "../evil.txt" would land in out, where the next
        // check would find it. That check also shows that a refused entry does not even get its
        // destination folder created.
        EXPECT_FALSE(zip.extract(*entry, (tmp / "out" / "dest").string())) << name;
        EXPECT_FALSE(fs::exists(tmp / "out")) << name;
        EXPECT_FALSE(fs::exists(tmp / "abs")) << name;
        EXPECT_TRUE(zip.close());
    }
}

TEST(ZipArchive, FailuresOfTheLibraryArePassedOn) {
    TempDir tmp;
    writeText(tmp / "not-a-zip.zip", "plain text, not an archive\n");
    writeText(tmp / "f.txt", "f");
    // One object goes through all the failures and is then used for a good archive, so a failed
    // call must not spoil the later ones.
    ZipArchive zip(kLibrary);
    EXPECT_FALSE(zip.open((tmp / "missing.zip").string()));
    EXPECT_FALSE(zip.open((tmp / "not-a-zip.zip").string()));
    EXPECT_FALSE(zip.firstEntry().has_value());
    EXPECT_FALSE(zip.addFile((tmp / "f.txt").string()));  // nothing open for adding
    EXPECT_FALSE(zip.create((tmp / "no" / "folder" / "x.zip").string()));

    const fs::path zipPath = tmp / "one.zip";
    ASSERT_TRUE(zip.create(zipPath.string()));
    EXPECT_FALSE(zip.addFile((tmp / "missing.txt").string()));
    EXPECT_FALSE(zip.addFile(tmp.str()));  // a folder
    // addFileIfPresent reports success for the same missing file and folder that addFile has just
    // refused, so a caller can offer optional files without checking them.
    EXPECT_TRUE(zip.addFileIfPresent((tmp / "missing.txt").string()));  // passed over
    EXPECT_TRUE(zip.addFileIfPresent(tmp.str()));
    EXPECT_TRUE(zip.addFile((tmp / "f.txt").string()));
    EXPECT_TRUE(zip.close());
    ASSERT_TRUE(zip.open(zipPath.string()));
    EXPECT_EQ(zip.firstEntry(), "f.txt");  // the failed additions left no entry
    EXPECT_FALSE(zip.nextEntry().has_value());
    // Asking again past the last entry must still give nothing and not start over.
    EXPECT_FALSE(zip.nextEntry().has_value());
    EXPECT_FALSE(zip.extract("g.txt", (tmp / "out").string()));
    EXPECT_TRUE(zip.close());
    EXPECT_FALSE(fs::exists(tmp / "out"));
}

// An archive takes its name whole at close or not at all: one whose save fails,
// or one released unclosed, leaves the old file and no temporary beside it.
TEST(ZipArchive, AnArchiveReplacesTheOldOneOnlyWhole) {
    TempDir tmp;
    writeText(tmp / "f.txt", "new content");
    const fs::path zipPath = tmp / "out" / "kept.zip";
    writeText(zipPath, "the old archive");
    // The directory iterator also lists names that begin with a dot, so a hidden temporary would
    // show up here.
    const auto namesInFolder = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(zipPath.parent_path())) names.push_back(e.path().filename());
        return names;
    };
    const std::vector<std::string> onlyTheArchive{"kept.zip"};
    CurrentDir here(tmp.path());
    // The lambda returns nothing, as a function must for ASSERT to be used in it.
    const auto fill = [&](ZipArchive& zip) {
        ASSERT_TRUE(zip.create(zipPath.string()));
        ASSERT_TRUE(zip.addFile("f.txt"));
    };
    for (const char* step : {"write", "sync", "rename"}) {
        // Declared before the archive and so destroyed after it: the fault is still active while
        // the archive's destructor cleans up. Creating and filling succeed even with the write
        // fault, and the failure appears at close.
        const testing_support::ScopedSaveFault fault(step, "kept.zip");
        ZipArchive zip(kLibrary);
        fill(zip);
        EXPECT_FALSE(zip.close()) << step;
        EXPECT_EQ(readText(zipPath), "the old archive") << step;
        EXPECT_EQ(namesInFolder(), onlyTheArchive) << step;
    }
    {
        // Leaving this scope without close must discard what was added.
        ZipArchive zip(kLibrary);
        fill(zip);
    }
    EXPECT_EQ(readText(zipPath), "the old archive");
    EXPECT_EQ(namesInFolder(), onlyTheArchive);

    // With no fault active the same steps succeed, which shows that the failures above came from
    // the faults.
    ZipArchive zip(kLibrary);
    fill(zip);
    ASSERT_TRUE(zip.close());
    EXPECT_EQ(namesInFolder(), onlyTheArchive);
    ASSERT_TRUE(zip.open(zipPath.string()));
    EXPECT_EQ(zip.firstEntry(), "f.txt");
    EXPECT_TRUE(zip.close());
}

// Without an interface object only create says why; the rest fail silently.
TEST(ZipArchive, WithoutInterfaceObjectCreateShowsWhy) {
    TempDir tmp;
    const std::string zipPath = (tmp / "x.zip").string();
    struct Case {
        std::string library;
        std::string caption;
        std::string text;
    };
    const std::vector<Case> cases{
        {(tmp / "nowhere" / "maptrovzlib.so").string(), "Missing zip DLL",
         "Could not load zip extension (maptrovzlib.dll)"},
        {"libm.so.6", zipPath, "Could not create zip file"},  // loads, but has no initZip
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        ZipArchive zip({c.library});
        EXPECT_FALSE(zip.create(zipPath));
        EXPECT_FALSE(zip.addFile(zipPath));
        EXPECT_FALSE(zip.close());
        EXPECT_FALSE(zip.open(zipPath));
        EXPECT_FALSE(zip.firstEntry().has_value());
        EXPECT_FALSE(zip.nextEntry().has_value());
        EXPECT_FALSE(zip.extract("a.txt", tmp.str()));
        // One entry for seven calls means that create alone reported something. ASSERT is needed
        // because the next lines index the first error.
        ASSERT_EQ(rec.entries().size(), 1u) << c.library;
        // The caption is fixed when the library cannot be loaded, but is the path of the archive
        // when the library loads without its entry point.
        EXPECT_EQ(rec.errors()[0].caption, c.caption);
        EXPECT_EQ(rec.errors()[0].text, c.text);
        EXPECT_FALSE(fs::exists(zipPath));
    }
}

// A test program does not live in the program folder: the library is found
// through the install directory.
TEST(ZipArchive, DefaultSearchFindsTheInstallDirectory) {
    TempDir tmp;
    // gDirectories is shared by the whole test program, so it is put back at the end. The checks
    // in between use EXPECT, which lets the test go on to that line after a failure.
    const Directories saved = gDirectories;
    gDirectories.set(TROV_INSTALL_DIR, tmp.str(), tmp.str());
    {
        trov::RecordingReporter rec;
        ZipArchive zip;
        EXPECT_TRUE(zip.create((tmp / "x.zip").string()));
        EXPECT_TRUE(zip.close());
        EXPECT_TRUE(rec.empty());
    }
    gDirectories = saved;
    EXPECT_TRUE(fs::exists(tmp / "x.zip"));
}
