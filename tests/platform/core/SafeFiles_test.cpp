#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::ScopedSaveFault;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A tiny file system that is full, where the test may mount one (it needs root); unmounted at the end.
class FullFolder {
public:
    FullFolder() {
        if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=64k") != 0) return;
        mounted_ = true;
        writeText(dir_ / "notes.txt", "old");
        // Fill it up, leaving no block free.
        std::ofstream fill(dir_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())) && fill.flush()) {
        }
    }
    ~FullFolder() {
        if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    fs::path operator/(std::string_view name) const { return dir_ / name; }
    const fs::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
    bool mounted_ = false;
};

// Runs the save in a child process with its saves stopped before the rename of
// the named file, and kills the child there; the child's process id.
pid_t killedBeforeRename(const std::string& name, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ScopedSaveFault::set("stop-before-rename", name);
        ::_exit(save() ? 0 : 3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) return -1;
    ::kill(child, SIGKILL);
    return ::waitpid(child, &status, 0) == child ? child : -1;
}

}  // namespace

// A save killed just before its rename leaves the old file whole; the next start
// of the program removes the temporary, and only temporaries of dead processes.
TEST(SafeFiles, AKilledSaveLeavesTheOldFileAndItsTemporaryGoesAtTheNextStart) {
    TempDir tmp;
    const fs::path target = tmp / "hill.prj";
    writeText(target, "old");
    const pid_t child = killedBeforeRename("hill.prj", [&] { return trov::writeFileSafely(target, "new content"); });
    ASSERT_GT(child, 0);
    EXPECT_EQ(readText(target), "old");
    const std::vector<std::string> left = namesIn(tmp.path());
    ASSERT_EQ(left.size(), 2u);
    const std::string temp = left[0];
    EXPECT_TRUE(temp.starts_with(".hill.prj.tmp-" + std::to_string(child) + "-")) << temp;
    EXPECT_EQ(readText(tmp / temp), "new content");

    // Beside it: a save of this (running) process in progress, and files that only look alike.
    trov::SafeFileWriter running(tmp / "open.rot");
    ASSERT_TRUE(running.isOpen());
    for (const char* name : {".notes.tmp-x-1", ".notes.tmp-1", "plain.tmp-1-2", ".tmp-1-2"}) writeText(tmp / name, "");
    fs::create_directory(tmp / (".dir.tmp-" + std::to_string(child) + "-7"));
    const std::vector<std::string> others = [&] {
        std::vector<std::string> names = namesIn(tmp.path());
        names.erase(std::find(names.begin(), names.end(), temp));
        return names;
    }();

    EXPECT_EQ(trov::removeStaleTemporaries(tmp.path()), 1);
    EXPECT_EQ(namesIn(tmp.path()), others);
    EXPECT_EQ(readText(target), "old");
    ASSERT_TRUE(running.commit());
    EXPECT_EQ(trov::removeStaleTemporaries(tmp / "no such folder"), 0);
}

// A batch killed among its renames leaves each file whole, old or new; the
// temporaries of the files not yet renamed go at the next start.
TEST(SafeFiles, ABatchKilledAmongItsRenamesLeavesEveryFileWhole) {
    TempDir tmp;
    const std::vector<std::string> names = {"a.db", "b.db", "c.db"};
    for (const std::string& name : names) writeText(tmp / name, "old " + name);
    const pid_t child = killedBeforeRename("b.db", [&] {
        trov::SafeWriteBatch batch;
        for (const std::string& name : names) {
            trov::SafeFileWriter w(tmp / name);
            w.write("new " + name);
            if (!w.commit()) return false;
        }
        return batch.finish();
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(readText(tmp / "a.db"), "new a.db");
    EXPECT_EQ(readText(tmp / "b.db"), "old b.db");
    EXPECT_EQ(readText(tmp / "c.db"), "old c.db");
    EXPECT_EQ(namesIn(tmp.path()).size(), 5u);
    EXPECT_EQ(trov::removeStaleTemporaries(tmp.path()), 2);
    EXPECT_EQ(namesIn(tmp.path()), names);
}

// Each step that fails fails the save, names itself and the system's reason, and
// leaves the old file and no temporary; the copy fails the same way.
TEST(SafeFiles, EachFailedStepFailsTheSaveAndKeepsTheOldFile) {
    struct Case {
        const char* fault;
        trov::SafeWriteStep step;
        const char* words;
        bool replaced;  // the rename was done; only the folder's sync failed
    };
    for (const Case& c : {Case{"write", trov::SafeWriteStep::Write, "Could not write ", false},
                          Case{"close", trov::SafeWriteStep::Close, "Could not close ", false},
                          Case{"sync", trov::SafeWriteStep::Sync, "Could not sync ", false},
                          Case{"rename", trov::SafeWriteStep::Replace, "Could not replace ", false},
                          Case{"dirsync", trov::SafeWriteStep::FolderSync, "Could not sync the folder of ", true}}) {
        SCOPED_TRACE(c.fault);
        TempDir tmp;
        const fs::path target = tmp / "soil.sol";
        writeText(target, "old");
        writeText(tmp / "other.sol", "other");
        writeText(tmp / "source.txt", "copied");
        const ScopedSaveFault fault(c.fault, "soil.sol");
        {
            trov::SafeFileWriter w(target);
            ASSERT_TRUE(w.isOpen());
            w.write("new");
            EXPECT_FALSE(w.commit());
            EXPECT_EQ(w.failedStep(), c.step);
            EXPECT_EQ(w.failure(), c.words + target.string() + ": Input/output error");
        }
        EXPECT_EQ(readText(target), c.replaced ? "new" : "old");
        writeText(target, "old");
        std::string why;
        EXPECT_FALSE(trov::copyFileSafely(tmp / "source.txt", target, &why));
        EXPECT_EQ(why, c.words + target.string() + ": Input/output error");
        EXPECT_EQ(readText(target), c.replaced ? "copied" : "old");
        // Other files are not touched by the fault; no temporary stays.
        EXPECT_TRUE(trov::writeFileSafely(tmp / "other.sol", "other 2"));
        EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{"other.sol", "soil.sol", "source.txt"}));
    }

    TempDir tmp;
    std::string why;
    EXPECT_FALSE(trov::writeFileSafely(tmp / "missing" / "x.txt", "x", &why));
    EXPECT_EQ(why,
              "Could not create a temporary file in " + (tmp / "missing").string() + ": No such file or directory");
    EXPECT_FALSE(trov::copyFileSafely(tmp / "absent.txt", tmp / "x.txt", &why));
    EXPECT_EQ(why, "Could not open " + (tmp / "absent.txt").string() + ": No such file or directory");
    EXPECT_TRUE(namesIn(tmp.path()).empty());
}

// A disk that is full refuses the write: the old file stays, no temporary is left.
TEST(SafeFiles, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    FullFolder full;
    if (!full.mounted()) GTEST_SKIP() << "no file system can be mounted here; the injected failures stand in";
    std::string why;
    EXPECT_FALSE(trov::writeFileSafely(full / "notes.txt", std::string(256 * 1024, 'n'), &why));
    EXPECT_EQ(why, "Could not write " + (full / "notes.txt").string() + ": No space left on device");
    EXPECT_EQ(readText(full / "notes.txt"), "old");
    EXPECT_EQ(namesIn(full.path()), (std::vector<std::string>{"filler", "notes.txt"}));
}

// Saving through a link writes the file it names; the link stays a link.
TEST(SafeFiles, ASaveThroughALinkReplacesTheFileItNames) {
    TempDir tmp;
    writeText(tmp / "store" / "crop.db", "old");
    fs::create_directory(tmp / "work");
    fs::create_symlink("../store/crop.db", tmp / "work" / "first.db");
    fs::create_symlink("first.db", tmp / "work" / "second.db");
    ASSERT_TRUE(trov::writeFileSafely(tmp / "work" / "second.db", "new"));
    EXPECT_TRUE(fs::is_symlink(tmp / "work" / "second.db"));
    EXPECT_TRUE(fs::is_symlink(tmp / "work" / "first.db"));
    EXPECT_EQ(readText(tmp / "store" / "crop.db"), "new");
    EXPECT_EQ(namesIn(tmp / "store"), (std::vector<std::string>{"crop.db"}));
    EXPECT_EQ(namesIn(tmp / "work"), (std::vector<std::string>{"first.db", "second.db"}));
}

// The new file keeps the mode bits of the one it replaces, through a link too; a new one gets the usual ones.
TEST(SafeFiles, ASaveKeepsTheModeBitsOfTheFileItReplaces) {
    TempDir tmp;
    writeText(tmp / "private.cfg", "old");
    fs::permissions(tmp / "private.cfg", fs::perms::owner_read | fs::perms::owner_write);
    writeText(tmp / "shared.db", "old");
    fs::permissions(tmp / "shared.db", static_cast<fs::perms>(0664));
    fs::create_symlink("shared.db", tmp / "link.db");
    const auto modeOf = [](const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()); };
    {
        trov::SafeWriteBatch batch;
        ASSERT_TRUE(trov::writeFileSafely(tmp / "link.db", "batch"));
        ASSERT_TRUE(batch.finish());
    }
    ASSERT_TRUE(trov::writeFileSafely(tmp / "private.cfg", "new"));
    ASSERT_TRUE(trov::writeFileSafely(tmp / "fresh.txt", "new"));
    EXPECT_EQ(modeOf(tmp / "private.cfg"), 0600u);
    EXPECT_EQ(modeOf(tmp / "shared.db"), 0664u);
    EXPECT_EQ(readText(tmp / "shared.db"), "batch");
    EXPECT_EQ(modeOf(tmp / "fresh.txt"), 0644u);
}

// The files of a batch take their places at its end, all of them or, when the
// disk cannot be synced, none; a file that cannot take its place fails alone.
TEST(SafeFiles, ABatchReplacesItsFilesAtItsEnd) {
    TempDir tmp;
    const auto save = [&](trov::SafeWriteBatch& batch, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            trov::SafeFileWriter w(tmp / name);
            w.write("new " + name);
            EXPECT_TRUE(w.commit());
            EXPECT_EQ(trov::SafeWriteBatch::current(), &batch);
        }
    };
    const std::vector<std::string> names = {"a.db", "b.db", "c.db"};
    for (const std::string& name : names) writeText(tmp / name, "old");
    {
        trov::SafeWriteBatch batch;
        save(batch, names);
        for (const std::string& name : names) EXPECT_EQ(readText(tmp / name), "old");
        EXPECT_TRUE(batch.finish());
        EXPECT_EQ(trov::SafeWriteBatch::current(), nullptr);
        EXPECT_TRUE(batch.failure().empty());
        for (const std::string& name : names) {
            EXPECT_EQ(readText(tmp / name), "new " + name);
            EXPECT_TRUE(batch.failureOf(tmp / name).empty());
        }
    }
    EXPECT_EQ(namesIn(tmp.path()), names);

    // A folder in the way of one file.
    fs::remove(tmp / "b.db");
    fs::create_directories(tmp / "b.db" / "inside");
    {
        trov::SafeWriteBatch batch;
        save(batch, {"a.db", "b.db"});
        EXPECT_FALSE(batch.finish());
        EXPECT_TRUE(batch.failure().empty());
        EXPECT_TRUE(batch.failureOf(tmp / "a.db").empty());
        EXPECT_TRUE(batch.failureOf(tmp / "b.db").starts_with("Could not replace " + (tmp / "b.db").string() + ": "));
        EXPECT_EQ(batch.failuresText(), batch.failureOf(tmp / "b.db"));
    }
    EXPECT_EQ(namesIn(tmp.path()), names);
    fs::remove_all(tmp / "b.db");

    // Failures of the whole batch: the disk's sync keeps every old file; the folder's comes after the renames.
    struct Case {
        const char* fault;
        trov::SafeWriteStep step;
        const char* words;
        bool replaced;
    };
    for (const Case& c : {Case{"sync", trov::SafeWriteStep::Sync, "Could not sync ", false},
                          Case{"dirsync", trov::SafeWriteStep::FolderSync, "Could not sync the folder ", true}}) {
        SCOPED_TRACE(c.fault);
        for (const std::string& name : names) writeText(tmp / name, "old");
        trov::SafeWriteBatch batch;
        save(batch, names);
        const ScopedSaveFault fault(c.fault, "c.db");
        EXPECT_FALSE(batch.finish());
        EXPECT_EQ(batch.failedStep(), c.step);
        EXPECT_TRUE(batch.failure().starts_with(c.words)) << batch.failure();
        EXPECT_TRUE(batch.failure().ends_with(": Input/output error")) << batch.failure();
        for (const std::string& name : names) EXPECT_EQ(readText(tmp / name), c.replaced ? "new " + name : "old");
        EXPECT_EQ(namesIn(tmp.path()), names);
    }

    // A batch that ends without finish() still puts its files in place; an inner batch is its own.
    writeText(tmp / "a.db", "old");
    {
        trov::SafeWriteBatch outer;
        save(outer, {"a.db"});
        {
            trov::SafeWriteBatch inner;
            writeText(tmp / "b.db", "old");
            save(inner, {"b.db"});
        }
        EXPECT_EQ(readText(tmp / "b.db"), "new b.db");
        EXPECT_EQ(readText(tmp / "a.db"), "old");
        EXPECT_EQ(trov::SafeWriteBatch::current(), &outer);
    }
    EXPECT_EQ(readText(tmp / "a.db"), "new a.db");
    EXPECT_EQ(trov::SafeWriteBatch::current(), nullptr);
}

// A file written more than once in a batch takes its last content; the
// earlier temporaries go at once, not at the batch's end.
TEST(SafeFiles, ABatchWritingAFileTwiceKeepsTheLastContent) {
    TempDir tmp;
    writeText(tmp / "scratch.slp", "old");
    trov::SafeWriteBatch batch;
    for (const char* text : {"first", "second", "third"}) {
        trov::SafeFileWriter w(tmp / "scratch.slp");
        w.write(text);
        ASSERT_TRUE(w.commit());
        EXPECT_EQ(namesIn(tmp.path()).size(), 2u);
    }
    EXPECT_EQ(readText(tmp / "scratch.slp"), "old");
    ASSERT_TRUE(batch.finish());
    EXPECT_TRUE(batch.failuresText().empty());
    EXPECT_EQ(readText(tmp / "scratch.slp"), "third");
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"scratch.slp"});
}
