/*
 * Finds input files whose letter case may differ, reads lines up to a length limit, and refuses
 * over-long output paths.
 */
#include "engine/inputs/SlopeSoilFiles.h"

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

std::string resolveInputFile(std::string_view path) {
    std::string normalized = trov::normalizeSeparators(path);
    if (normalized.empty()) return normalized;
    if (auto found = trov::findFileIgnoringCase(normalized)) return found->string();
    return normalized;
}

BoundedLineReader::BoundedLineReader(const std::string& path, std::size_t maxLength)
    : reader_(path), maxLength_(maxLength) {}

BoundedLineReader::Status BoundedLineReader::next(std::string& line) {
    // Testing stopped_ first means nothing more is read after an over-long line.
    if (stopped_ || !reader_.next(line)) return Status::End;
    // A line of exactly maxLength_ characters still passes.
    if (line.size() > maxLength_) {
        stopped_ = true;
        return Status::TooLong;
    }
    return Status::Line;
}

bool checkWritePath(std::string_view path, std::size_t limit) {
    if (fitsField(path, limit)) return true;
    // The explicit size is needed because a string_view may lack a terminating null.
    trov::showErrorBox("Could not open file for writing",
                       trov::strprintf("The file name is longer than %zu characters: %.*s", limit,
                                       static_cast<int>(path.size()), path.data()));
    return false;
}
