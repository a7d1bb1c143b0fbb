#pragma once
// Binding of the zip extension library "maptrovzlib", loaded at the moment of
// use. Made on the stack for one archive task: create, add files, close; or
// open, walk the entries, extract, close.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DynamicLibrary.h"
#include "platform/core/ZipApi.h"

class ZipArchive {
public:
    // Loads the library from the usual places (libraryCandidates()); reports nothing.
    ZipArchive();
    // Loads the first of the given libraries that loads (names or paths).
    explicit ZipArchive(const std::vector<std::string>& candidates);
    ~ZipArchive();  // releases the interface object, then unloads the library
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The places tried in order: the program's own folder, the system's search,
    // the install directory's "trovdesk" folder, then "zlib".
    static std::vector<std::string> libraryCandidates();

    // Creates the archive for adding; without the library it says why.
    [[nodiscard]] bool create(const std::string& zipPath);
    // An archive being written takes its name here, whole, or not at all (false);
    // one never closed is dropped and the file of that name stays as it was.
    // Closing an archive that was only read loses nothing when it fails.
    [[nodiscard]] bool close();
    [[nodiscard]] bool addFile(const std::string& path);
    // Adds a file that is there and passes over a name of no file (an export
    // takes what it finds); false when a file that is there was not added.
    [[nodiscard]] bool addFileIfPresent(const std::string& path);
    // Opens an archive for reading; false without a word (the caller reports).
    [[nodiscard]] bool open(const std::string& zipPath);
    std::optional<std::string> firstEntry();
    std::optional<std::string> nextEntry();
    [[nodiscard]] bool extract(const std::string& entryName, const std::string& destinationFolder);

private:
    struct Release {
        void operator()(ZipApi* api) const { api->release(); }
    };
    void bind(const std::vector<std::string>& candidates);

    // Declared first so that it outlives the object made by its code.
    trov::DynamicLibrary library_;
    std::unique_ptr<ZipApi, Release> api_;
};
