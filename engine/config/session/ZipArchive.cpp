/*
 * Loads a zip library at run time and forwards archive calls to the interface object that its
 * initZip function returns. The constructor does the binding and reports nothing; if it fails,
 * api_ stays empty and later calls return false or no entry. Only create() shows a box about it.
 */
#include "engine/config/session/ZipArchive.h"

#include <array>
#include <cstring>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kLibraryName = "maptrovzlib.dll";
constexpr std::size_t kEntryBuffer = 4096;

// The entry name the library wrote into the buffer; nothing when it gave none.
std::optional<std::string> entryText(const char* result, const std::array<char, kEntryBuffer>& buffer) {
    if (!result) return std::nullopt;
    // The length is bounded by the buffer, so a name that fills all 4096 bytes without a
    // terminator is not read past the end.
    return std::string(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
}

}  // namespace

ZipArchive::ZipArchive() { bind(libraryCandidates()); }

ZipArchive::ZipArchive(const std::vector<std::string>& candidates) { bind(candidates); }

ZipArchive::~ZipArchive() = default;

std::vector<std::string> ZipArchive::libraryCandidates() {
    const std::string name = trov::libraryFileName(kLibraryName);
    std::vector<std::string> candidates;
    // dlopen does not look in the program's folder by itself.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The link to the running program gives its folder; if it cannot be read, this candidate is
    // left out and the others still serve.
    if (!ec) candidates.push_back((self.parent_path() / name).string());
    candidates.push_back(name);
    candidates.push_back(gDirectories.getInstallDir() + "/trovdesk/" + name);
    candidates.push_back(trov::libraryFileName("zlib.dll"));
    return candidates;
}

void ZipArchive::bind(const std::vector<std::string>& candidates) {
    // The first candidate that loads ends the search, even if it turns out to have no initZip;
    // later ones are not tried for it.
    for (const std::string& candidate : candidates)
        if (library_.load(candidate)) break;
    if (auto* init = library_.function<InitZipFunction>("initZip")) api_.reset(init());
}

bool ZipArchive::create(const std::string& zipPath) {
    if (api_) return api_->create(zipPath.c_str());
    // A library that loaded but gave no interface object gets a different message from one that
    // was not found.
    if (library_.isLoaded())
        trov::showErrorBox(zipPath, "Could not create zip file");
    else
        trov::showErrorBox("Missing zip DLL", "Could not load zip extension (maptrovzlib.dll)");
    return false;
}

bool ZipArchive::close() { return api_ && api_->close(); }

bool ZipArchive::addFile(const std::string& path) { return api_ && api_->addFile(path.c_str()); }

bool ZipArchive::addFileIfPresent(const std::string& path) {
    std::error_code ec;
    // The separators are changed for this check alone; addFile receives the path as it was given.
    if (!std::filesystem::is_regular_file(trov::normalizeSeparators(path), ec)) return true;
    return addFile(path);
}

bool ZipArchive::open(const std::string& zipPath) { return api_ && api_->open(zipPath.c_str()); }

std::optional<std::string> ZipArchive::firstEntry() {
    if (!api_) return std::nullopt;
    std::array<char, kEntryBuffer> buffer{};
    // The buffer goes to entryText by reference, so it sees what the library wrote; the name is
    // copied out before the buffer ends with the call.
    return entryText(api_->firstEntry(buffer.data(), buffer.size()), buffer);
}

std::optional<std::string> ZipArchive::nextEntry() {
    if (!api_) return std::nullopt;
    std::array<char, kEntryBuffer> buffer{};
    return entryText(api_->nextEntry(buffer.data(), buffer.size()), buffer);
}

bool ZipArchive::extract(const std::string& entryName, const std::string& destinationFolder) {
    return api_ && api_->extract(entryName.c_str(), destinationFolder.c_str());
}
