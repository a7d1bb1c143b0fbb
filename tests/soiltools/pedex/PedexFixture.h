/*
 * Supplies what the pedex tests share, so that they can run the real model without a window and
 * without touching a user's folders. A test makes a Scratch, copies or writes archives into its
 * source folder, takes a model bound to it and passes a FakeProgress to the model's operations.
 * Scripts written with writeScript replace the archiver once PathSwitch points PATH at their
 * folder. The folders and PATH are put back by destructors, so these objects must live as long as
 * the model is in use.
 */
#pragma once
// pedex's tests: a progress window that records and can press Cancel, scratch
// folders with copies of the sample soil archives, and PATH switched to a
// folder of fake archivers.

#include <chrono>
#include <cstdint>
#include <utility>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "soiltools/pedex/PedexModel.h"
#include "soiltools/pedex/PedexStartup.h"

namespace pedex_fixture {

namespace fs = std::filesystem;

inline fs::path sampleSoils() { return fs::path(TROV_INSTALL_DIR) / "data" / "Soils"; }

inline std::vector<std::string> zipLibraries() {
    return {(fs::path(TROV_PROGRAM_DIR) / "maptrovzlib.so").string()};
}

// Counts calls and keeps the modes in the order they arrive, whether from open() or setMode().
// Positions and ranges are ignored, since there is nothing to draw.
class FakeProgress : public pedex::PedexProgress {
public:
    std::function<bool()> cancelWhen;  // Cancel is found pressed once this holds
    int opened = 0, closed = 0, steps = 0, checks = 0;
    std::vector<int> modes;

    void open(int mode, int, int, int) override {
        ++opened;
        modes.push_back(mode);
    }
    void setMode(int mode) override { modes.push_back(mode); }
    void setRange(int, int) override {}
    void setPos(int) override {}
    void setDone(int) override {}
    void step() override { ++steps; }
    bool checkCancel() override {
        ++checks;
        // An empty function is tested first, because calling one throws; a test that sets no
        // condition never cancels.
        return cancelWhen && cancelWhen();
    }
    // Waits a quarter of the time asked for, so 100 ms become 25: tests run faster, yet a polling
    // caller still yields the processor.
    void pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms / 4)); }
    void close() override { ++closed; }
};

class Scratch {
public:
    // The process id keeps test cases that run side by side apart.
    explicit Scratch(const std::string& name)
        : root_(fs::temp_directory_path() / ("trov-pedex-" + name + "-" + std::to_string(::getpid()))) {
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // the new one is made.
        fs::remove_all(root_);
        fs::create_directories(root_ / "source");
        fs::create_directories(root_ / "soils");
    }
    ~Scratch() {
        std::error_code ec;
        // The overload with an error code does not throw, as an exception leaving a destructor
        // would end the whole test program.
        fs::remove_all(root_, ec);
    }
    // Not copyable: the first copy destroyed would delete the folder under the other.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& root() const { return root_; }
    fs::path source() const { return root_ / "source"; }
    fs::path soils() const { return root_ / "soils"; }
    void copySample(const std::string& name, const std::string& as = {}) const {
        // Only the file name is kept unless another is given: "zip/IA_2020.zip" arrives as
        // "IA_2020.zip" directly in the source folder. Copying over a file already there throws.
        fs::copy_file(sampleSoils() / name, source() / (as.empty() ? fs::path(name).filename().string() : as));
    }
    pedex::PedexModel model() const {
        // The soils folder is passed twice, as destination and as work folder, the same state as
        // at the program's start.
        pedex::PedexModel m(source().string(), soils().string(), soils().string());
        m.setZipLibraries(zipLibraries());
        return m;
    }

private:
    fs::path root_;
};

// PATH holds only the given folder while it lives (the batch's shell needs no more).
class PathSwitch {
public:
    // getenv gives null for an unset variable, and a string must not be built from null. A PATH
    // that was unset comes back as an empty one.
    explicit PathSwitch(const fs::path& folder) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathSwitch() { setenv("PATH", saved_.c_str(), 1); }
    PathSwitch(const PathSwitch&) = delete;
    PathSwitch& operator=(const PathSwitch&) = delete;

private:
    std::string saved_;
};

// A profile file of pedex in the scratch folder.
struct PedexProfileFile {
    explicit PedexProfileFile(const fs::path& file) : profile(file.string()) {}
    pedex::PedexProfile profile;
};

inline void writeScript(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement. The script must be complete
    // and no longer open for writing when it is run.
    std::ofstream(file) << "#!/bin/sh\n" << text;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace pedex_fixture

namespace pedex_fixture {

// A ZIP archive of stored entries under exactly the names given (even ones
// that climb out of a folder, which our own zip library never writes).
inline void writeStoredZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto crc32 = [](const std::string& data) {
        // The CRC-32 that ZIP uses, worked out bit by bit with no table; readers compare it with
        // the data, so a wrong value would spoil the entry.
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const unsigned char c : data) {
            crc ^= c;
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return ~crc;
    };
    std::string out, central;
    // Writes the lowest byte first, as ZIP requires: 300 in two bytes becomes 0x2C, 0x01. Higher
    // bytes that do not fit are dropped, so two-byte lengths and counts hold up to 65535.
    const auto put = [](std::string& s, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (const auto& [name, data] : entries) {
        // Taken before this entry's header is added, because the central directory must point at
        // the start of that header.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = crc32(data), size = static_cast<std::uint32_t>(data.size());
        put(out, 0x04034b50, 4); put(out, 20, 2); put(out, 0, 2); put(out, 0, 2); put(out, 0, 2); put(out, 0x21, 2);
        // The size appears twice, as packed and as unpacked size; for a stored entry they are
        // equal.
        put(out, crc, 4); put(out, size, 4); put(out, size, 4);
        put(out, static_cast<std::uint32_t>(name.size()), 2); put(out, 0, 2);
        out += name + data;
        put(central, 0x02014b50, 4); put(central, 20, 2); put(central, 20, 2); put(central, 0, 2); put(central, 0, 2);
        put(central, 0, 2); put(central, 0x21, 2); put(central, crc, 4); put(central, size, 4); put(central, size, 4);
        put(central, static_cast<std::uint32_t>(name.size()), 2); put(central, 0, 2); put(central, 0, 2);
        put(central, 0, 2); put(central, 0, 2); put(central, 0, 4); put(central, offset, 4);
        central += name;
    }
    // The directory's start has to be noted before it is appended; the closing record below
    // carries its length and this offset so that a reader can find it.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put(out, 0x06054b50, 4); put(out, 0, 2); put(out, 0, 2);
    put(out, static_cast<std::uint32_t>(entries.size()), 2); put(out, static_cast<std::uint32_t>(entries.size()), 2);
    put(out, static_cast<std::uint32_t>(central.size()), 4); put(out, centralOffset, 4); put(out, 0, 2);
    // Binary mode keeps the bytes as built, whatever they are.
    std::ofstream(file, std::ios::binary) << out;
}

}  // namespace pedex_fixture
