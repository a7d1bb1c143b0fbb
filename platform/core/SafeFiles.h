#pragma once
// Files that replace ones a user may own: written to a temporary beside the
// target, synced, renamed over it and the folder synced, so that a kill, a full
// disk or a power cut leaves the old file or the new one, never a torn one.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace trov {

namespace fs = std::filesystem;

// The steps of a safe save, as a failure names them.
enum class SafeWriteStep {
    None,
    Open,        // the temporary beside the target could not be made or opened
    Write,       // the content could not be written into it
    Close,       // it could not be closed
    Sync,        // it could not be brought to the disk
    Replace,     // it could not take the target's place
    FolderSync,  // the folder holding the new name could not be brought to the disk
};

// The box caption of a failed step ("Could not write file").
std::string_view safeWriteStepCaption(SafeWriteStep step);

// Writes one file safely. A target that is a symbolic link is resolved first:
// the file it names is replaced and the link stays.
class SafeFileWriter {
public:
    explicit SafeFileWriter(fs::path target);
    ~SafeFileWriter();  // an uncommitted temporary is removed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool isOpen() const;
    std::ostream& stream() { return out_; }
    void write(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    // Flushes, closes, syncs and renames over the target, then syncs the folder;
    // false when any step failed (failure() names it). Inside a SafeWriteBatch
    // the file is only written and closed here: the batch syncs and renames it.
    [[nodiscard]] bool commit();
    // The path as the caller gave it.
    const fs::path& target() const { return target_; }
    // The step that failed and the system's reason, in words ("Could not sync
    // /a/b.prj: No space left on device"); empty while nothing failed.
    const std::string& failure() const { return failure_; }
    SafeWriteStep failedStep() const { return failedStep_; }

private:
    // The temporary's own buffer: it keeps the system's reason of a write that failed.
    class Buffer;
    bool fail(SafeWriteStep step, std::string_view words, const fs::path& path, int error);

    fs::path target_;
    // The mode bits the new file takes, those of the file replaced; set with resolved_, so declared before it.
    unsigned mode_ = 0644;
    fs::path resolved_;  // the file replaced: the target, or the file its link names
    fs::path temp_;
    std::unique_ptr<Buffer> buffer_;
    std::ostream out_;
    std::string failure_;
    SafeWriteStep failedStep_ = SafeWriteStep::None;
    bool committed_ = false;
};

// While one lives on a thread, the commits of that thread's writers wait for no
// disk: each only writes and closes its temporary. finish() then syncs them all
// at once (one sync of each file system written to), renames each over its
// target and syncs each file system once more, for the new names. Saves of many
// small files (a database's record files) so pay two waits for the disk instead
// of two per file. Until finish() the targets keep their old content; a failed
// sync leaves them all so.
// A file written more than once in a batch takes the last content, renamed once.
class SafeWriteBatch {
public:
    SafeWriteBatch();
    ~SafeWriteBatch();  // finishes, when finish() was not called
    SafeWriteBatch(const SafeWriteBatch&) = delete;
    SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;

    // Syncs, renames and syncs the folders; true when every file of the batch
    // took its place and is on the disk.
    [[nodiscard]] bool finish();
    // What failed for the whole batch (a sync of the disk or of a folder): no
    // file of the batch counts as saved then. Empty when nothing, or only single
    // files, failed.
    const std::string& failure() const { return failure_; }
    SafeWriteStep failedStep() const { return failedStep_; }
    // After finish(): why that file (as its writer's target named it) did not
    // take its place; empty when it did.
    std::string failureOf(const fs::path& target) const;
    // After finish(): everything that failed, one failure a line (the whole
    // batch's, or each file's that did not take its place); empty when nothing did.
    std::string failuresText() const;

    // The batch of this thread, if one is open.
    static SafeWriteBatch* current();
    // Called by a commit inside the batch: the closed temporary and the file it replaces.
    void add(const fs::path& target, const fs::path& temp, const fs::path& replaced);

private:
    struct Pending;
    bool failAll(SafeWriteStep step, std::string text);

    std::unique_ptr<Pending> pending_;
    SafeWriteBatch* outer_ = nullptr;
    std::string failure_;
    SafeWriteStep failedStep_ = SafeWriteStep::None;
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
// True when the text is a process id (digits only) of no running process: what
// names a leftover of a process that is gone.
bool namesEndedProcess(std::string_view pid);

}  // namespace trov
