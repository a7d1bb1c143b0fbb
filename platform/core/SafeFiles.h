#pragma once
// Files that replace ones a user may own: written to a temporary beside the
// target, synced, renamed over it and the folder synced, so that a kill, a full
// disk or a power cut leaves the old file or the new one, never a torn one.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace trov {

namespace fs = std::filesystem;

// Writes one file safely. A target that is a symbolic link is resolved first:
// the file it names is replaced and the link stays.
class SafeFileWriter {
public:
    explicit SafeFileWriter(fs::path target);
    ~SafeFileWriter();  // an uncommitted temporary is removed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool isOpen() const { return out_.is_open(); }
    std::ostream& stream() { return out_; }
    void write(std::string_view text) { out_ << text; }
    // Flushes, closes, syncs and renames over the target, then syncs the folder;
    // false when any step failed (failure() names it). Inside a SafeWriteBatch
    // the syncs are the batch's.
    [[nodiscard]] bool commit();
    // The path as the caller gave it.
    const fs::path& target() const { return target_; }
    // The step that failed and the system's reason, in words ("Could not sync
    // /a/b.prj: No space left on device"); empty while nothing failed.
    const std::string& failure() const { return failure_; }

private:
    bool fail(std::string_view step, const fs::path& path, int error);

    fs::path target_;
    fs::path resolved_;  // the file replaced: the target, or the file its link names
    fs::path temp_;
    std::ofstream out_;
    std::string failure_;
    bool committed_ = false;
};

// While one lives on a thread, the commits of that thread's writers wait for no
// disk: they are renamed in place and their files and folders are synced once,
// together, by finish(). Saves of many small files (a database's record files)
// so pay one wait for the disk instead of one per file.
class SafeWriteBatch {
public:
    SafeWriteBatch();
    ~SafeWriteBatch();  // finishes, when finish() was not called
    SafeWriteBatch(const SafeWriteBatch&) = delete;
    SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;

    // Syncs what the batch's commits wrote; false when a sync failed.
    [[nodiscard]] bool finish();
    const std::string& failure() const { return failure_; }

    // The batch of this thread, if one is open.
    static SafeWriteBatch* current();
    // Called by a commit inside the batch: the file and its folder to sync.
    void addCommitted(const fs::path& file);

private:
    struct Pending;
    std::unique_ptr<Pending> pending_;
    SafeWriteBatch* outer_ = nullptr;
    std::string failure_;
    bool finished_ = false;
};

// Writes the whole content safely (as SafeFileWriter); false when it failed,
// with the reason in *why when given.
[[nodiscard]] bool writeFileSafely(const fs::path& target, std::string_view content, std::string* why = nullptr);

// Copies a file over another safely: through a temporary beside the target,
// synced and renamed; the target keeps its mode bits. False when it failed,
// with the reason in *why when given; the target is then as it was.
[[nodiscard]] bool copyFileSafely(const fs::path& from, const fs::path& to, std::string* why = nullptr);

// Removes from a folder the temporaries that saves of a process no longer
// running left (".<name>.tmp-<pid>-<n>"): only files of that pattern, only of
// dead processes. Returns how many were removed.
int removeStaleTemporaries(const fs::path& dir);

// True when a process of that id is running.
bool processIsRunning(long pid);

}  // namespace trov
