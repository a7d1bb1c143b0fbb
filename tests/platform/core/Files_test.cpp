/*
 * Exercises the file helpers on names alone and on real files in temporary folders. Lookups and
 * reads answer a missing file with an empty optional, so the tests check for a value as well as
 * for content. SafeFileWriter is driven both without a commit and through writeFileSafely, to show
 * that the target changes only when the save is completed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

TEST(Files, NameHelpers) {
    EXPECT_EQ(trov::libraryFileName("maptrovzlib.dll"), "maptrovzlib.so");
    EXPECT_EQ(trov::libraryFileName("ZLIB.DLL"), "ZLIB.so");
    EXPECT_EQ(trov::programFileName("trov.exe"), "trov");
    EXPECT_EQ(trov::programFileName("trov"), "trov");
    EXPECT_EQ(trov::normalizeSeparators("bitmap\\backgrounds\\x.jpg"), "bitmap/backgrounds/x.jpg");
    // The joint gets exactly one separator even if both sides bring one, and an empty first part
    // adds none, so "b" does not turn into the absolute path "/b".
    EXPECT_EQ(trov::joinPath("a/", "/b"), "a/b");
    EXPECT_EQ(trov::joinPath("", "b"), "b");

    struct Mask {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Case is ignored, '?' takes exactly one character, and '*' may take none, as in ".db". The
    // whole name must match: for "x.DB.db" the star cannot stop at the first ".DB", since ".db"
    // would be left over, so it has to stretch over "x.DB".
    for (const Mask& m : std::vector<Mask>{{"a.SOL", "*.sol", true},
                                           {"a.sol.bak", "*.sol", false},
                                           {"ab.rot", "a?.rot", true},
                                           {"a.rot", "a?.rot", false},
                                           {".db", "*.db", true},
                                           {"db", "*.db", false},
                                           {"x.DB.db", "*.db", true},
                                           {"x.dbx", "*.db", false},
                                           {"anything", "*", true},
                                           {"a.db", "*.d?", true},
                                           {"a.db", "*d*", true}})
        EXPECT_EQ(trov::matchesMask(m.name, m.mask), m.matches) << m.name << " " << m.mask;
}

TEST(Files, FindsExactThenIgnoringCase) {
    TempDir tmp;
    writeText(tmp / "Soil.SOL", "x");
    EXPECT_EQ(trov::findFileIgnoringCase(tmp / "Soil.SOL"), tmp / "Soil.SOL");
    EXPECT_EQ(trov::findFileIgnoringCase(tmp / "soil.sol"), tmp / "Soil.SOL");
    EXPECT_FALSE(trov::findFileIgnoringCase(tmp / "other.sol").has_value());
    EXPECT_FALSE(trov::findFileIgnoringCase(tmp / "nofolder" / "soil.sol").has_value());
}

TEST(Files, ExecutableAndModificationTime) {
    TempDir tmp;
    writeText(tmp / "tool", "#!/bin/sh\n");
    EXPECT_FALSE(trov::isExecutableFile(tmp / "tool"));
    fs::permissions(tmp / "tool", fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_TRUE(trov::isExecutableFile(tmp / "tool"));
    EXPECT_FALSE(trov::isExecutableFile(tmp / "missing"));

    // The file clock may count from another epoch than time_t, so the time has to be converted.
    // The date lies thirty years of 365 days back, and the check below asks for more than 29,
    // which leaves a year of slack.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30);
    fs::last_write_time(tmp / "tool", when);
    const std::optional<std::time_t> read = trov::fileModificationTime(tmp / "tool");
    ASSERT_TRUE(read.has_value());
    EXPECT_LT(*read, std::time(nullptr) - 3600L * 24 * 365 * 29);
    EXPECT_FALSE(trov::fileModificationTime(tmp / "missing").has_value());
}

TEST(Files, SafeWriterReplacesOnlyOnCommitAndKeepsModeBits) {
    TempDir tmp;
    const fs::path target = tmp / "user.rot";
    writeText(target, "old");
    // The target is read-only from here on. A rename needs write access to the folder, not to the
    // file it replaces, so the save below still works, and its result must be read-only again.
    ASSERT_TRUE(trov::makeReadOnly(target));
    {
        trov::SafeFileWriter w(target);
        ASSERT_TRUE(w.isOpen());
        w.write("half");
    }  // not committed
    EXPECT_EQ(readText(target), "old");
    // A single entry means that the writer dropped without a commit took its temporary with it.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);

    EXPECT_TRUE(trov::writeFileSafely(target, "new"));
    EXPECT_EQ(readText(target), "new");
    EXPECT_TRUE(trov::isReadOnlyFile(target));
    EXPECT_TRUE(trov::makeWritable(target));
    EXPECT_FALSE(trov::isReadOnlyFile(target));
    EXPECT_FALSE(trov::writeFileSafely(tmp / "missing" / "x.txt", "x"));
}

// A temporary is named by the process that made it, a forked child too: a
// leftover is removed by that name once the process is gone.
TEST(Files, UniqueFilesAreNamedByTheProcessThatMakesThem) {
    TempDir tmp;
    const auto namedBy = [&](pid_t pid) {
        // The file comes back open, and closing the descriptor is up to the caller.
        const auto file = trov::openUniqueFile(tmp.path(), ".x.tmp");
        if (!file) return false;
        ::close(file->fd);
        // The dashes on both sides keep a process id such as 12 from matching inside 123.
        return file->path.filename().string().find("-" + std::to_string(pid) + "-") != std::string::npos;
    };
    ASSERT_TRUE(namedBy(::getpid()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status, because a failed check in its copy of the test
    // would not reach the parent. It leaves by _exit so that the parent's exit handlers and
    // buffered output do not run a second time.
    if (child == 0) ::_exit(namedBy(::getpid()) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Files, LineReaderAcceptsBothLineEnds) {
    TempDir tmp;
    writeText(tmp / "f.txt", "one\r\ntwo\nthree");
    trov::LineReader r(tmp / "f.txt");
    std::vector<std::string> lines;
    // The carriage return goes with the line end, and "three" counts as a line although no line
    // end follows it.
    for (std::string line; r.next(line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_FALSE(trov::LineReader(tmp / "missing.txt").isOpen());
}

// Whole files as they lie, over several reads of the file and none; nothing for a file that is not there.
TEST(Files, ReadsWholeFilesByteForByte) {
    TempDir tmp;
    std::string large;
    // The factor is odd, so each run of 256 steps yields every byte value once, zero and line ends
    // included. The largest product, about 2.4 billion, still fits in 32 unsigned bits.
    for (unsigned i = 0; i < 300000; ++i) large.push_back(static_cast<char>((i * 7919u) % 256u));
    // The explicit length of 6 keeps the zero byte and the 'c' behind it, where a plain literal
    // would stop at "b".
    for (const std::string& content : {std::string(), std::string("a\r\nb\0c", 6), large}) {
        writeText(tmp / "f.bin", content);
        EXPECT_EQ(trov::readWholeFile(tmp / "f.bin"), content) << content.size();
    }
    EXPECT_FALSE(trov::readWholeFile(tmp / "missing.bin").has_value());
    // A folder gives an empty text, unlike a missing file, so having a value does not prove that a
    // regular file was read.
    EXPECT_EQ(trov::readWholeFile(tmp.path()), std::string());
}
