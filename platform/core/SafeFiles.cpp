#include "platform/core/SafeFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <streambuf>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Files.h"

namespace trov {

namespace {

// Tests make a save fail or stop at a chosen step, in this process or in a
// program they start: TROV_SAFE_WRITE_FAULT="<step>[:<part of the file name>]",
// the step one of write, close, sync, rename, dirsync, stop-before-rename.
struct Fault {
    std::string step;
    std::string name;
};

// Read at each save, so that a test can set and clear it between saves.
std::optional<Fault> configuredFault() {
    const char* text = std::getenv("TROV_SAFE_WRITE_FAULT");
    if (!text || !*text) return std::nullopt;
    const std::string_view all(text);
    const auto colon = all.find(':');
    if (colon == std::string_view::npos) return Fault{std::string(all), {}};
    return Fault{std::string(all.substr(0, colon)), std::string(all.substr(colon + 1))};
}

bool faultAt(std::string_view step, const fs::path& file) {
    const auto fault = configuredFault();
    if (!fault || fault->step != step) return false;
    return fault->name.empty() || file.filename().string().find(fault->name) != std::string::npos;
}

// EIO for an injected failure: what a failing disk reports.
int injected() { return EIO; }

bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

bool syncFolder(const fs::path& dir) { return syncPath(dir.empty() ? fs::path(".") : dir, O_RDONLY | O_DIRECTORY); }

// The folder of a file's path and its name, as text: a batch of thousands of
// files keeps them so rather than as paths, each of which is a list of parts.
std::string folderTextOf(const std::string& file) {
    const auto slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

std::string nameTextOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// A link is followed to the file it names (links of links too), so that the
// rename replaces that file and leaves the link in place. `mode` gets that
// file's mode bits, the usual ones for a new file: the same look at the disk
// tells both.
fs::path resolveLinks(const fs::path& target, unsigned& mode) {
    std::error_code ec;
    fs::path path = target;
    fs::file_status status = fs::symlink_status(path, ec);
    for (int hops = 0; hops < 40 && fs::is_symlink(status); ++hops) {
        fs::path next = fs::read_symlink(path, ec);
        if (ec) break;
        path = next.is_absolute() ? next : folderOf(path) / next;
        status = fs::symlink_status(path, ec);
    }
    mode = fs::exists(status) && !fs::is_symlink(status) ? static_cast<unsigned>(status.permissions()) & 07777 : 0644;
    return path;
}

thread_local SafeWriteBatch* currentBatch = nullptr;

// The umask, read once before any thread runs: the system gives it only by
// setting it, which would race with files other threads make.
const mode_t processUmask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

// A temporary made with these bits already has the file's mode.
bool madeWithMode(unsigned mode) { return (mode & ~0777u) == 0 && (mode & processUmask) == 0; }

// The system's reason for a step: the injected one when a test asked for it.
int reasonOf(std::string_view step, const fs::path& file, int error) {
    return faultAt(step, file) ? injected() : error;
}

std::string failureText(std::string_view words, const fs::path& path, int error) {
    std::string text = std::string(words) + " " + path.string();
    if (error != 0) text += std::string(": ") + std::strerror(error);
    return text;
}

}  // namespace

std::string_view safeWriteStepCaption(SafeWriteStep step) {
    switch (step) {
        case SafeWriteStep::None: return {};
        case SafeWriteStep::Open: return "Could not open file for writing";
        case SafeWriteStep::Write: return "Could not write file";
        case SafeWriteStep::Close: return "Could not close file";
        case SafeWriteStep::Sync: return "Could not save file to disk";
        case SafeWriteStep::Replace: return "Could not replace file";
        case SafeWriteStep::FolderSync: return "Could not save folder to disk";
    }
    return {};
}

struct SafeWriteBatch::Pending {
    struct File {
        std::string target;
        std::string temp;
        std::string replaced;
        std::string folder;  // of the file replaced
    };
    std::vector<File> files;
    // Where each replaced file's entry is: a later write of it takes the entry's place.
    std::unordered_map<std::string, std::size_t> byReplaced;
    // Why a target did not take its place, by the target's path; only the few that failed.
    std::unordered_map<std::string, std::string> failures;
};

// Writes straight to the temporary's descriptor, so that the writer syncs the
// very file it wrote and knows why a write failed. After a failed write it
// takes nothing more (the stream goes bad).
class SafeFileWriter::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd), space_(std::make_unique_for_overwrite<char[]>(kSize)) { reset(); }
    ~Buffer() override { closeFile(); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    int fd() const { return fd_; }
    // The system's reason of the write that failed; 0 while none did.
    int error() const { return error_; }
    // Closes the descriptor; the system's reason when that failed, else 0.
    int closeFile() {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (count <= epptr() - pptr()) {
            std::memcpy(pptr(), text, static_cast<std::size_t>(count));
            pbump(static_cast<int>(count));
            return count;
        }
        // A piece larger than the room left goes out at once, behind what is buffered.
        if (!drain() || !writeAll(text, static_cast<std::size_t>(count))) return 0;
        return count;
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    static constexpr std::size_t kSize = 1 << 15;

    void reset() { setp(space_.get(), space_.get() + kSize); }

    bool writeAll(const char* data, std::size_t size) {
        if (error_ != 0 || fd_ < 0) return false;
        while (size > 0) {
            const ssize_t put = ::write(fd_, data, size);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                error_ = put < 0 ? errno : EIO;
                return false;
            }
            data += put;
            size -= static_cast<std::size_t>(put);
        }
        return true;
    }
    bool drain() {
        const bool ok = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        reset();
        return ok;
    }

    int fd_;
    int error_ = 0;
    std::unique_ptr<char[]> space_;
};

SafeFileWriter::SafeFileWriter(fs::path target)
    : target_(std::move(target)), resolved_(resolveLinks(target_, mode_)), out_(nullptr) {
    const fs::path dir = folderTextOf(resolved_.native());
    auto temp = openUniqueFile(dir, "." + nameTextOf(resolved_.native()) + ".tmp", mode_ & 0777);
    if (!temp) {
        fail(SafeWriteStep::Open, "Could not create a temporary file in", dir, errno);
        out_.setstate(std::ios::badbit);
        return;
    }
    temp_ = std::move(temp->path);
    buffer_ = std::make_unique<Buffer>(temp->fd);
    out_.rdbuf(buffer_.get());
}

SafeFileWriter::~SafeFileWriter() {
    if (committed_ || temp_.empty()) return;
    out_.rdbuf(nullptr);
    buffer_.reset();
    std::error_code ec;
    fs::remove(temp_, ec);
}

bool SafeFileWriter::isOpen() const { return buffer_ && buffer_->fd() >= 0; }

bool SafeFileWriter::fail(SafeWriteStep step, std::string_view words, const fs::path& path, int error) {
    failure_ = failureText(words, path, error);
    failedStep_ = step;
    return false;
}

bool SafeFileWriter::commit() {
    if (committed_) return true;
    if (!isOpen()) return failure_.empty() ? fail(SafeWriteStep::Open, "Could not open", resolved_, 0) : false;
    const int fd = buffer_->fd();
    out_.flush();
    if (!out_.good() || faultAt("write", resolved_)) {
        const int error = reasonOf("write", resolved_, buffer_->error());
        buffer_->closeFile();
        return fail(SafeWriteStep::Write, "Could not write", resolved_, error);
    }
    // Keep the old file's mode bits; a new file gets the usual ones.
    if (!madeWithMode(mode_)) ::fchmod(fd, static_cast<mode_t>(mode_));
    SafeWriteBatch* batch = SafeWriteBatch::current();
    // Outside a batch the content reaches the disk before its name does: a power
    // cut leaves the old file or the new one.
    if (!batch && (faultAt("sync", resolved_) || ::fsync(fd) != 0)) {
        const int error = reasonOf("sync", resolved_, errno);
        buffer_->closeFile();
        return fail(SafeWriteStep::Sync, "Could not sync", resolved_, error);
    }
    const int closeError = buffer_->closeFile();
    if (closeError != 0 || faultAt("close", resolved_))
        return fail(SafeWriteStep::Close, "Could not close", resolved_, reasonOf("close", resolved_, closeError));
    if (batch) {
        // The batch owns the temporary from here on.
        batch->add(target_, temp_, resolved_);
        committed_ = true;
        return true;
    }
    if (faultAt("stop-before-rename", resolved_)) ::raise(SIGSTOP);
    if (faultAt("rename", resolved_) || ::rename(temp_.c_str(), resolved_.c_str()) != 0)
        return fail(SafeWriteStep::Replace, "Could not replace", resolved_, reasonOf("rename", resolved_, errno));
    committed_ = true;
    // The new name is only durable once the folder is.
    if (faultAt("dirsync", resolved_) || !syncFolder(folderOf(resolved_)))
        return fail(SafeWriteStep::FolderSync, "Could not sync the folder of", resolved_,
                    reasonOf("dirsync", resolved_, errno));
    return true;
}

SafeWriteBatch::SafeWriteBatch() : pending_(std::make_unique<Pending>()), outer_(currentBatch) { currentBatch = this; }

SafeWriteBatch::~SafeWriteBatch() {
    if (!finished_) (void)finish();
}

SafeWriteBatch* SafeWriteBatch::current() { return currentBatch; }

void SafeWriteBatch::add(const fs::path& target, const fs::path& temp, const fs::path& replaced) {
    // Only the last write of a file counts: an earlier one's temporary goes now
    // rather than being synced and renamed for nothing.
    const auto [at, isNew] = pending_->byReplaced.try_emplace(replaced.native(), pending_->files.size());
    Pending::File file{target.native(), temp.native(), replaced.native(), folderTextOf(replaced.native())};
    if (isNew) {
        pending_->files.push_back(std::move(file));
        return;
    }
    Pending::File& earlier = pending_->files[at->second];
    ::unlink(earlier.temp.c_str());
    earlier = std::move(file);
}

std::string SafeWriteBatch::failureOf(const fs::path& target) const {
    const auto it = pending_->failures.find(target.native());
    return it == pending_->failures.end() ? std::string() : it->second;
}

std::string SafeWriteBatch::failuresText() const {
    if (!failure_.empty()) return failure_;
    std::string text;
    for (const Pending::File& f : pending_->files) {
        const auto why = pending_->failures.find(f.target);
        if (why == pending_->failures.end()) continue;
        if (!text.empty()) text += "\n";
        text += why->second;
    }
    return text;
}

bool SafeWriteBatch::failAll(SafeWriteStep step, std::string text) {
    failure_ = std::move(text);
    failedStep_ = step;
    return false;
}

bool SafeWriteBatch::finish() {
    if (finished_) return failure_.empty() && pending_->failures.empty();
    finished_ = true;
    if (currentBatch == this) currentBatch = outer_;
    const auto removeTemporaries = [this] {
        for (const Pending::File& f : pending_->files) ::unlink(f.temp.c_str());
    };
    // A test's injected failure is looked for only when one is set: a batch may hold thousands of files.
    const bool faults = configuredFault().has_value();
    const auto faultOf = [&](std::string_view step, const Pending::File& f) {
        return faults && faultAt(step, f.replaced);
    };
    for (const Pending::File& f : pending_->files)
        if (faultOf("sync", f)) {
            removeTemporaries();
            return failAll(SafeWriteStep::Sync, failureText("Could not sync", f.replaced, injected()));
        }
    // Each folder once, in the order first written to; compared as text, which is far cheaper than as paths.
    std::vector<std::string> folders;
    {
        std::unordered_set<std::string_view> seen;
        for (const Pending::File& f : pending_->files)
            if (seen.insert(f.folder).second) folders.push_back(f.folder);
    }
    // One folder of each file system written to, kept open: synced before any
    // name changes (every content on the disk) and again after the renames
    // (every new name on the disk). A sync of each file system stands for one
    // of each file and each folder, and waits for the disk once however many
    // folders the batch wrote to.
    struct FileSystem {
        dev_t device;
        int fd;
        const std::string* folder;
    };
    struct OpenFileSystems : std::vector<FileSystem> {
        OpenFileSystems() = default;
        OpenFileSystems(const OpenFileSystems&) = delete;
        OpenFileSystems& operator=(const OpenFileSystems&) = delete;
        ~OpenFileSystems() {
            for (const FileSystem& fsys : *this) ::close(fsys.fd);
        }
    } fileSystems;
    for (const std::string& dir : folders) {
        struct stat st {};
        const bool known = ::stat(dir.c_str(), &st) == 0;
        if (known && std::any_of(fileSystems.begin(), fileSystems.end(),
                                 [&](const FileSystem& fsys) { return fsys.device == st.st_dev; }))
            continue;
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::syncfs(fd) == 0;
        const int error = errno;
        if (!ok) {
            if (fd >= 0) ::close(fd);
            removeTemporaries();
            return failAll(SafeWriteStep::Sync, failureText("Could not sync the files in", dir, error));
        }
        fileSystems.push_back({st.st_dev, fd, &dir});
    }
    for (const Pending::File& f : pending_->files) {
        if (faultOf("stop-before-rename", f)) ::raise(SIGSTOP);
        // The last write of a target is the one that counts.
        if (!faultOf("rename", f) && ::rename(f.temp.c_str(), f.replaced.c_str()) == 0) {
            pending_->failures.erase(f.target);
            continue;
        }
        pending_->failures[f.target] =
            failureText("Could not replace", f.replaced, reasonOf("rename", f.replaced, errno));
        ::unlink(f.temp.c_str());
    }
    if (faults)
        for (const std::string& dir : folders) {
            const auto& files = pending_->files;
            if (std::any_of(files.begin(), files.end(),
                            [&](const Pending::File& f) { return faultOf("dirsync", f) && f.folder == dir; })) {
                return failAll(SafeWriteStep::FolderSync, failureText("Could not sync the folder", dir, injected()));
            }
        }
    for (const FileSystem& fsys : fileSystems)
        if (::syncfs(fsys.fd) != 0)
            return failAll(SafeWriteStep::FolderSync, failureText("Could not sync the folder", *fsys.folder, errno));
    return pending_->failures.empty();
}

bool writeFileSafely(const fs::path& target, std::string_view content, std::string* why) {
    SafeFileWriter w(target);
    if (w.isOpen()) w.write(content);
    const bool ok = w.commit();
    if (!ok && why) *why = w.failure();
    return ok;
}

bool copyFileSafely(const fs::path& from, const fs::path& to, std::string* why) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (why) *why = "Could not open " + from.string() + ": " + std::strerror(errno);
        return false;
    }
    SafeFileWriter w(to);
    char chunk[1 << 16];
    bool readOk = true;
    int readError = 0;
    while (w.isOpen()) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got > 0) {
            w.stream().write(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            readOk = false;
            readError = errno;
        }
        break;
    }
    ::close(in);
    if (!readOk) {
        if (why) *why = "Could not read " + from.string() + ": " + std::strerror(readError);
        return false;  // the writer's temporary goes with it
    }
    const bool ok = w.commit();
    if (!ok && why) *why = w.failure();
    return ok;
}

bool processIsRunning(long pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool namesEndedProcess(std::string_view pid) {
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return !processIsRunning(std::stol(std::string(pid)));
}

namespace {

// ".<name>.tmp-<pid>-<digits>" of a process that is gone.
bool isStaleTemporary(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return false;
    const auto tmp = name.rfind(".tmp-");
    if (tmp == std::string_view::npos || tmp == 0) return false;
    const std::string_view tail = name.substr(tmp + 5);
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || dash + 1 == tail.size()) return false;
    if (tail.find_first_not_of("0123456789", dash + 1) != std::string_view::npos) return false;
    return namesEndedProcess(tail.substr(0, dash));
}

}  // namespace

int removeStaleTemporaries(const fs::path& dir) {
    // Read with the system's own listing: it runs at start-up over folders of
    // thousands of files, nearly all of which are passed over at their first letter.
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.' || !isStaleTemporary(entry->d_name)) continue;
        const fs::path path = dir / entry->d_name;
        std::error_code ec;
        // A file that cannot be checked or removed ends nothing but its own turn.
        if (fs::is_regular_file(fs::symlink_status(path, ec)) && fs::remove(path, ec)) ++removed;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace trov
