/*
 * Writes and reads zip archives through minizip, with one handle for adding and one for reading.
 * Adding runs create, addFile for each file, then close, which finishes a temporary archive and
 * copies it over the target; until then the target is untouched. Reading runs open, then
 * firstEntry and nextEntry, which move the reader's current entry and hand out its name. extract
 * moves that same position and puts it back. create and open start with close, so the two handles
 * are never set together.
 */
#include "platform/maptrovzlib/ZipLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/core/Files.h"
#include "platform/maptrovzlib/EntryNames.h"

namespace trov::zip {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The entry's date and time: the file's modification time, local time as zip keeps it.
zip_fileinfo fileInfoFor(const fs::path& source) {
    zip_fileinfo info{};
    struct stat st {};
    std::tm local{};
    // When either call fails the date stays all zero and the file is still added.
    if (::stat(source.c_str(), &st) == 0 && ::localtime_r(&st.st_mtime, &local)) {
        info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
        // tm_year counts from 1900, so 124 becomes 2024; tm_mon runs from 0 on both sides and is
        // passed as it is.
        info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    }
    return info;
}

fs::path currentFolder() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path() : cwd;
}

}  // namespace

ZipLibrary::~ZipLibrary() {
    // Must come before close(), which would copy the unfinished archive over the target.
    dropWritten();
    close();
}

bool ZipLibrary::create(const char* zipPath) {
    close();
    if (!zipPath) return false;
    const fs::path target(zipPath);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const auto temp = createUniqueFile(folder, "." + target.filename().string() + ".tmp");
    if (!temp) return false;
    target_ = zipPath;
    written_ = temp->string();
    writer_ = zipOpen64(written_.c_str(), APPEND_STATUS_CREATE);
    if (!writer_) dropWritten();
    return writer_ != nullptr;
}

// Closes the writer before removing the file under it. close() has already cleared writer_ when it
// calls this, so the handle is not closed twice.
void ZipLibrary::dropWritten() {
    if (writer_) zipClose(writer_, nullptr);
    writer_ = nullptr;
    std::error_code ec;
    if (!written_.empty()) fs::remove(written_, ec);
    written_.clear();
    target_.clear();
}

bool ZipLibrary::open(const char* zipPath) {
    close();
    if (!zipPath) return false;
    reader_ = unzOpen64(zipPath);
    return reader_ != nullptr;
}

bool ZipLibrary::close() {
    bool ok = false;
    if (writer_) {
        // The copy is tried only after zipClose has finished the archive without error; the
        // temporary goes either way.
        ok = zipClose(writer_, nullptr) == ZIP_OK && copyFileSafely(written_, target_);
        writer_ = nullptr;
        dropWritten();
    }
    if (reader_) ok = unzClose(reader_) == UNZ_OK;
    reader_ = nullptr;
    return ok;
}

bool ZipLibrary::addFile(const char* path) {
    if (!writer_ || !path) return false;
    const fs::path source(normalizeSeparators(path));
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return false;
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    const std::uintmax_t size = fs::file_size(source, ec);
    // Zip64 must be chosen before the entry is written: from 4294967295 bytes up, the size no
    // longer fits the plain 32-bit fields.
    const int zip64 = !ec && size >= 0xffffffffu ? 1 : 0;
    const std::string name = entryNameFor(path, currentFolder());
    const zip_fileinfo info = fileInfoFor(source);
    if (zipOpenNewFileInZip64(writer_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        return false;
    std::array<char, kChunk> chunk{};
    bool ok = true;
    while (ok && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read comes up short and stops the loop, but its bytes still count: 100000 bytes
        // arrive as 65536 and 34464.
        const auto got = static_cast<unsigned>(in.gcount());
        if (got > 0) ok = zipWriteInFileInZip(writer_, chunk.data(), got) == ZIP_OK;
    }
    ok = ok && !in.bad();
    // Closed even after a failed write, so that the next addFile can start its own entry.
    return zipCloseFileInZip(writer_) == ZIP_OK && ok;
}

std::optional<std::string> ZipLibrary::currentName() const {
    unz_file_info64 info{};
    if (!reader_ || unzGetCurrentFileInfo64(reader_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(reader_, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK)
        return std::nullopt;
    return name;
}

const char* ZipLibrary::currentNameInto(char* buffer, std::size_t size) const {
    const auto name = currentName();
    if (!name) return nullptr;
    // Callers have ruled out size 0, which would wrap here. With size 8, "maps/a.txt" becomes
    // "maps/a." and the NUL.
    const std::size_t length = std::min(name->size(), size - 1);
    std::memcpy(buffer, name->data(), length);
    buffer[length] = '\0';
    return buffer;
}

const char* ZipLibrary::firstEntry(char* buffer, std::size_t size) {
    if (!reader_ || !buffer || size == 0 || unzGoToFirstFile(reader_) != UNZ_OK) return nullptr;
    return currentNameInto(buffer, size);
}

const char* ZipLibrary::nextEntry(char* buffer, std::size_t size) {
    if (!reader_ || !buffer || size == 0 || unzGoToNextFile(reader_) != UNZ_OK) return nullptr;
    return currentNameInto(buffer, size);
}

bool ZipLibrary::locate(const char* entryName) {
    // Two entries may share a name; a search from the start would find the first, not the one
    // walked to.
    if (currentName() == entryName) return true;
    return unzLocateFile(reader_, entryName, 1) == UNZ_OK;
}

bool ZipLibrary::extract(const char* entryName, const char* destinationFolder) {
    if (!reader_ || !entryName || !destinationFolder) return false;
    const auto rel = safeRelativePath(entryName);
    if (!rel) return false;
    const fs::path target = fs::path(normalizeSeparators(destinationFolder)) / *rel;

    // Extracting must not disturb the walk over the entries.
    unz64_file_pos walked{};
    const bool walking = unzGetFilePos64(reader_, &walked) == UNZ_OK;
    bool ok = locate(entryName);
    if (ok) {
        std::error_code ec;
        if (isFolderEntry(entryName)) {
            fs::create_directories(target, ec);
            // create_directories returns false for a folder that already exists, so the outcome is
            // tested instead.
            ok = fs::is_directory(target, ec);
        } else {
            fs::create_directories(target.parent_path(), ec);
            ok = writeCurrentTo(target.string());
        }
    }
    if (walking) unzGoToFilePos64(reader_, &walked);
    return ok;
}

bool ZipLibrary::writeCurrentTo(const std::string& target) const {
    std::error_code ec;
    if (fs::is_directory(target, ec) || unzOpenCurrentFile(reader_) != UNZ_OK) return false;
    // A damaged entry leaves any file of that name as it was.
    SafeFileWriter out(target);
    std::array<char, kChunk> chunk{};
    int got = 0;
    while (out.isOpen() && (got = unzReadCurrentFile(reader_, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
        out.write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    // got starts at 0, so without the first test an output that never opened would pass for
    // complete. A read error leaves got negative.
    const bool complete = out.isOpen() && got == 0;
    const bool intact = unzCloseCurrentFile(reader_) == UNZ_OK;  // checks the CRC
    return complete && intact && out.commit();
}

}  // namespace trov::zip
