/*
 * File lookup settles on one regular file before its text is read, and the two nextLine() versions
 * cut such text or a stream into lines and count them.
 */
#include "engine/config/text/LineSource.h"

#include <filesystem>

#include "platform/core/Files.h"

std::optional<TextLineSource> TextLineSource::fromFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::path file = path;
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        auto found = trov::findFileIgnoringCase(file);
        if (!found) return std::nullopt;
        file = *found;
        status = std::filesystem::status(file, ec);
    }
    // A folder that bears the name is refused here.
    if (!std::filesystem::is_regular_file(status)) return std::nullopt;
    return fromListedFile(file.string());
}

std::optional<TextLineSource> TextLineSource::fromListedFile(const std::string& path) {
    std::optional<std::string> text = trov::readWholeFile(path);
    if (!text) return std::nullopt;
    TextLineSource source(std::move(*text));
    source.name_ = path;
    return source;
}

bool TextLineSource::nextLine(std::string& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string::npos ? text_.size() : end;
    size_t len = stop - pos_;
    // Takes off one carriage return only, so "a\r\r\n" still yields "a\r".
    if (len > 0 && text_[pos_ + len - 1] == '\r') --len;
    line.assign(text_, pos_, len);
    // Text ending in "\n" puts pos_ at its end, so "a\n" gives one line and no empty one after it.
    pos_ = end == std::string::npos ? text_.size() : end + 1;
    ++line_;
    return true;
}

bool StreamLineSource::nextLine(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++line_;
    return true;
}
