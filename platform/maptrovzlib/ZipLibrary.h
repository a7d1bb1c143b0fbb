#pragma once
// The zip extension's interface object over minizip: one archive at a time,
// open either for adding or for reading.

#include <optional>
#include <string>
#include <unzip.h>
#include <zip.h>

#include "platform/core/ZipApi.h"

namespace trov::zip {

class ZipLibrary final : public ZipApi {
public:
    ZipLibrary() = default;
    ZipLibrary(const ZipLibrary&) = delete;
    ZipLibrary& operator=(const ZipLibrary&) = delete;

    bool create(const char* zipPath) override;
    bool close() override;
    bool addFile(const char* path) override;
    bool reserved3(const char*) override { return false; }
    bool open(const char* zipPath) override;
    void release() override { delete this; }
    const char* firstEntry(char* buffer, std::size_t size) override;
    const char* nextEntry(char* buffer, std::size_t size) override;
    int reserved8(const char*) override { return 0; }
    bool extract(const char* entryName, const char* destinationFolder) override;

private:
    // An archive being written that was never closed is dropped: the file it
    // was to replace stays as it was.
    ~ZipLibrary() override;
    // The current entry's name as stored; nothing without one.
    std::optional<std::string> currentName() const;
    // Copies the current entry's name into the caller's buffer.
    const char* currentNameInto(char* buffer, std::size_t size) const;
    // Makes the current entry the one named, preferring the entry being walked.
    bool locate(const char* entryName);
    [[nodiscard]] bool writeCurrentTo(const std::string& target) const;
    void dropWritten();

    // An archive is written into a temporary beside it, which takes its place
    // at close (synced, through the safe copy), so that a kill, a full disk or a
    // failed addition never leaves a torn archive under the name.
    std::string target_;
    std::string written_;

    zipFile writer_ = nullptr;
    unzFile reader_ = nullptr;
};

}  // namespace trov::zip
