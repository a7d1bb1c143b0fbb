#include "platform/core/SafeFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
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

const std::optional<Fault>& configuredFault() {
    static const std::optional<Fault> fault = []() -> std::optional<Fault> {
        const char* text = std::getenv("TROV_SAFE_WRITE_FAULT");
        if (!text || !*text) return std::nullopt;
        const std::string_view all(text);
        const auto colon = all.find(':');
        if (colon == std::string_view::npos) return Fault{std::string(all), {}};
        return Fault{std::string(all.substr(0, colon)), std::string(all.substr(colon + 1))};
    }();
    return fault;
}

bool faultAt(std::string_view step, const fs::path& file) {
    const auto& fault = configuredFault();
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

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// A link is followed to the file it names (links of links too), so that the
// rename replaces that file and leaves the link in place.
fs::path resolveLinks(const fs::path& target) {
    std::error_code ec;
    fs::path path = target;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        fs::path next = fs::read_symlink(path, ec);
        if (ec) break;
        path = next.is_absolute() ? next : folderOf(path) / next;
    }
    return path;
}

thread_local SafeWriteBatch* currentBatch = nullptr;

}  // namespace

struct SafeWriteBatch::Pending {
    std::vector<fs::path> files;
    std::set<fs::path> folders;
};

SafeFileWriter::SafeFileWriter(fs::path target) : target_(std::move(target)), resolved_(resolveLinks(target_)) {
    const fs::path dir = folderOf(resolved_);
    if (auto temp = createUniqueFile(dir, "." + resolved_.filename().string() + ".tmp")) {
        temp_ = *temp;
        out_.open(temp_, std::ios::binary | std::ios::trunc);
        if (!out_.is_open()) fail("Could not open", temp_, errno);
    } else {
        fail("Could not create a temporary file in", dir, errno);
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_ && !temp_.empty()) {
        if (out_.is_open()) out_.close();
        std::error_code ec;
        fs::remove(temp_, ec);
    }
}

bool SafeFileWriter::fail(std::string_view step, const fs::path& path, int error) {
    failure_ = std::string(step) + " " + path.string();
    if (error != 0) failure_ += std::string(": ") + std::strerror(error);
    return false;
}

bool SafeFileWriter::commit() {
    if (committed_) return true;
    if (!out_.is_open()) return failure_.empty() ? fail("Could not open", resolved_, 0) : false;
    errno = 0;
    out_.flush();
    if (!out_.good() || faultAt("write", resolved_)) {
        const int error = faultAt("write", resolved_) ? injected() : errno;
        out_.close();
        return fail("Could not write", resolved_, error);
    }
    out_.close();
    if (out_.fail() || faultAt("close", resolved_))
        return fail("Could not close", resolved_, faultAt("close", resolved_) ? injected() : errno);
    // Keep the old file's mode bits; a new file gets the usual ones.
    struct stat st {};
    if (::stat(resolved_.c_str(), &st) == 0)
        ::chmod(temp_.c_str(), st.st_mode & 07777);
    else
        ::chmod(temp_.c_str(), 0644);
    SafeWriteBatch* batch = SafeWriteBatch::current();
    if (!batch && (faultAt("sync", resolved_) || !syncPath(temp_, O_RDONLY)))
        return fail("Could not sync", resolved_, faultAt("sync", resolved_) ? injected() : errno);
    if (faultAt("stop-before-rename", resolved_)) ::raise(SIGSTOP);
    if (faultAt("rename", resolved_) || ::rename(temp_.c_str(), resolved_.c_str()) != 0)
        return fail("Could not replace", resolved_, faultAt("rename", resolved_) ? injected() : errno);
    committed_ = true;
    if (batch) {
        batch->addCommitted(resolved_);
        return true;
    }
    // The new name is only durable once the folder is.
    if (faultAt("dirsync", resolved_) || !syncFolder(folderOf(resolved_)))
        return fail("Could not sync the folder of", resolved_, faultAt("dirsync", resolved_) ? injected() : errno);
    return true;
}

SafeWriteBatch::SafeWriteBatch() : pending_(std::make_unique<Pending>()), outer_(currentBatch) { currentBatch = this; }

SafeWriteBatch::~SafeWriteBatch() {
    if (!finished_) (void)finish();
}

SafeWriteBatch* SafeWriteBatch::current() { return currentBatch; }

void SafeWriteBatch::addCommitted(const fs::path& file) {
    pending_->files.push_back(file);
    pending_->folders.insert(folderOf(file));
}

bool SafeWriteBatch::finish() {
    if (finished_) return failure_.empty();
    finished_ = true;
    if (currentBatch == this) currentBatch = outer_;
    for (const fs::path& file : pending_->files)
        if (faultAt("sync", file)) {
            failure_ = "Could not sync " + file.string() + ": " + std::strerror(injected());
            return false;
        }
    // One sync of each file system the batch wrote to stands for a sync per file.
    std::set<dev_t> synced;
    for (const fs::path& dir : pending_->folders) {
        struct stat st {};
        if (::stat(dir.c_str(), &st) != 0 || synced.contains(st.st_dev)) continue;
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::syncfs(fd) == 0;
        const int error = errno;
        if (fd >= 0) ::close(fd);
        if (!ok) {
            failure_ = "Could not sync " + dir.string() + ": " + std::strerror(error);
            return false;
        }
        synced.insert(st.st_dev);
    }
    for (const fs::path& dir : pending_->folders) {
        if (!syncFolder(dir)) {
            failure_ = "Could not sync the folder " + dir.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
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

int removeStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // ".<name>.tmp-<pid>-<digits>"
        if (name.size() < 2 || name[0] != '.') continue;
        const auto tmp = name.rfind(".tmp-");
        if (tmp == std::string::npos || tmp == 0) continue;
        const std::string tail = name.substr(tmp + 5);
        const auto dash = tail.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) continue;
        const std::string pid = tail.substr(0, dash);
        const std::string serial = tail.substr(dash + 1);
        const auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
        if (!digits(pid) || !digits(serial) || pid.size() > 9) continue;
        if (processIsRunning(std::stol(pid))) continue;
        if (!it->is_regular_file(ec)) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace trov
