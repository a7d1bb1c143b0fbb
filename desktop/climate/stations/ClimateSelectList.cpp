/*
 * Lists the *.cli files of a folder by name and finds the entry for a climate file's path, as an
 * index into the sorted vector that prebuiltClimates returns.
 */
#include "desktop/climate/stations/ClimateSelectList.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace climate_select {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::vector<Entry> prebuiltClimates(const std::string& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string file = item.path().filename().string();
        if (!item.is_directory(ec) && trov::matchesMask(file, "*.cli"))
            entries.push_back({item.path().stem().string(), file});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return lower(a.name) < lower(b.name); });
    return entries;
}

int entryFor(const std::vector<Entry>& entries, const std::string& climateFilePath) {
    const std::string stem = fs::path(trov::normalizeSeparators(climateFilePath)).stem().string();
    // Without this test an empty stem would match the first entry, as every name begins with the
    // empty text.
    if (stem.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (startsWithIgnoringCase(entries[i].name, stem)) return static_cast<int>(i);
    return -1;
}

std::string stationText(const climate* header) { return header ? "Station: " + header->getStation() : std::string(); }

}  // namespace climate_select
