#include "desktop/hillslope/calibration/CoverCalibrationNames.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/databases/DatabaseRecord.h"
#include "platform/core/Format.h"

namespace cover_calibration {

namespace {

constexpr std::string_view kFileTag = "_percent_cover";
constexpr std::string_view kNameTag = "percent cover";
// An underscore, two digits and "_percent_cover".
constexpr std::size_t kFileTagLength = 17;
// Two digits and " percent cover".
constexpr std::size_t kRecordTagLength = 16;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The text without its last n characters (nothing left when it is shorter).
std::string_view cutEnd(std::string_view text, std::size_t n) {
    return text.substr(0, text.size() - std::min(n, text.size()));
}

}  // namespace

std::string coverDigits(int cover) { return trov::strprintf("%02d", cover); }

std::string calibratedFileName(std::string_view path, int cover) {
    if (contains(path, trov::strprintf("_%d_percent_cover.rot", cover))) return std::string(path);
    const std::filesystem::path p{std::string(path)};
    const std::string stem = p.stem().string();
    const std::string_view base = contains(path, kFileTag) ? cutEnd(stem, kFileTagLength) : std::string_view(stem);
    const std::string file = trov::strprintf("%s_%02d_percent_cover.rot", std::string(base).c_str(), cover);
    return (p.parent_path() / file).string();
}

std::string calibratedRotationName(std::string_view name, int cover) {
    const std::string tag = trov::strprintf("(%02d percent cover)", cover);
    if (!contains(name, kNameTag)) return std::string(name) + " " + tag;
    if (contains(name, tag)) return std::string(name);
    return std::string(cutEnd(name, tag.size())) + tag;
}

RecordNaming calibratedRecordName(std::string_view name, int cover) {
    if (!contains(name, kNameTag))
        return {trov::strprintf("%s %02d percent cover", std::string(name).c_str(), cover), true, KeyChange::Append};
    if (contains(name, trov::strprintf("%02d percent cover", cover))) return {std::string(name), false, KeyChange::None};
    return {trov::strprintf("%s%d percent cover", std::string(cutEnd(name, kRecordTagLength)).c_str(), cover), true,
            KeyChange::ReplaceLast};
}

std::string calibratedKey(std::string_view key, KeyChange change, int cover) {
    const std::string digits = coverDigits(cover);
    switch (change) {
        case KeyChange::None: return std::string(key);
        case KeyChange::ReplaceLast: return std::string(cutEnd(key, digits.size())) + digits;
        case KeyChange::Append: break;
    }
    // Keys are cut at their fixed length: a long key gives up its own end so the
    // copy keeps the cover and a key apart from the record it was copied from.
    const std::size_t room = DatabaseRecord::kMaxKeyLength - std::min(digits.size(), DatabaseRecord::kMaxKeyLength);
    return std::string(key.substr(0, std::min(key.size(), room))) + digits;
}

}  // namespace cover_calibration
