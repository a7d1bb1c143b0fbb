/*
 * Implements the part of a parameter record that the kinds share: cutting keys, storing and
 * printing the comment lines, and deriving a file name. A kind overrides print and readBody to add
 * its own parameter lines.
 */
#include "engine/config/databases/DatabaseRecord.h"

#include <algorithm>

#include "platform/core/Format.h"

// Only the key is cut; the name keeps its full length.
DatabaseRecord::DatabaseRecord(std::string_view key, std::string_view name)
    : name_(name), key_(key.substr(0, std::min(key.size(), kMaxKeyLength))) {}

void DatabaseRecord::setKey(std::string_view key) {
    key_ = std::string(key.substr(0, std::min(key.size(), kMaxKeyLength)));
}

// A line outside 0 to 2 is ignored. Storing an empty text still counts as set, and the modified
// flag is left to the caller.
void DatabaseRecord::setComment(int line, std::string_view text) {
    if (line < 0 || line > 2) return;
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '%', ' ');
    comments_[static_cast<size_t>(line)] = std::move(copy);
}

std::string DatabaseRecord::getComment(int line) const {
    const std::string* stored = getCommentPtr(line);
    if (!stored) return {};
    std::string copy = *stored;
    std::replace(copy.begin(), copy.end(), '\t', ' ');
    return copy;
}

const std::string* DatabaseRecord::getCommentPtr(int line) const {
    if (line < 0 || line > 2 || !comments_[static_cast<size_t>(line)]) return nullptr;
    return &*comments_[static_cast<size_t>(line)];
}

// "Corn/Soy" of type 0 gives "Corn-Soy (0)"; the code keeps equal names of different kinds apart.
std::string DatabaseRecord::fileName() const {
    static constexpr std::string_view kReplaced = "|<>\\^=?/[];,*\"";
    std::string out = name_;
    for (char& c : out)
        if (kReplaced.find(c) != std::string_view::npos) c = '-';
    return out + trov::strprintf(" (%d)", typeCode_);
}

void DatabaseRecord::printComments(std::ostream& out) const {
    for (const auto& c : comments_) out << (c ? *c : std::string()) << '\n';
}

void DatabaseRecord::print(std::ostream& out) const { printComments(out); }

void DatabaseRecord::readBody(LineSource&) {}
