/*
 * Gives climate readers a small scanf-like scanner, line reading with a length limit, and checks
 * that texts and paths fit their fields. The scanner walks the format once and stores through the
 * typed targets as it goes. Length limits count bytes, and the helpers differ in how they treat an
 * excess: lines and fields are cut, while a path is refused.
 */
#include "engine/inputs/ClimateInputText.h"

#include <cctype>

#include "engine/config/TextScanner.h"

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace climate_text {

namespace {

// std::isspace is undefined for negative values, which a plain char above 127 can have, hence the
// cast.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int scan(std::string_view text, std::string_view format, std::initializer_list<ScanTarget> targets) {
    TextScanner in(text);
    int stored = 0;
    auto target = targets.begin();
    for (std::size_t f = 0; f < format.size(); ++f) {
        const char c = format[f];
        if (isSpace(c)) {
            // A blank in the format accepts any run of blanks in the text, including none.
            in.skipBlanks();
        } else if (c == '%' && f + 1 < format.size() && (format[f + 1] == 'd' || format[f + 1] == 'f')) {
            ++f;
            if (target == targets.end()) break;
            bool ok = false;
            // The conversion letter and the target's type must agree; a "%d" paired with a float
            // target ends the scan like an unreadable number.
            if (int* const* ip = std::get_if<int*>(&*target); ip && format[f] == 'd') {
                if (auto v = in.readInt()) {
                    **ip = *v;
                    ok = true;
                }
            } else if (float* const* fp = std::get_if<float*>(&*target); fp && format[f] == 'f') {
                if (auto v = in.readFloat()) {
                    **fp = *v;
                    ok = true;
                }
            }
            // Values stored earlier stay: "3 x 5" against "%d %d %d" returns 1 and changes only
            // the first target.
            if (!ok) break;
            ++stored;
            ++target;
        } else if (!in.expect(c)) {
            break;
        }
    }
    return stored;
}

BoundedLineReader::BoundedLineReader(const std::filesystem::path& path, std::size_t limit)
    : reader_(path), limit_(limit) {}

bool BoundedLineReader::next(std::string& line) {
    // The mark describes the latest line alone, so a caller has to ask before the next read.
    lastWasCut_ = false;
    if (!reader_.next(line)) {
        line.clear();
        return false;
    }
    if (line.size() > limit_) {
        line.resize(limit_);
        lastWasCut_ = true;
    }
    return true;
}

std::string cutToLimit(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Backs up while the first byte left out is a UTF-8 continuation byte. With limit 2, "a"
    // followed by a two-byte character would split it, so only "a" remains.
    std::size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

std::string boundedField(std::string_view text, std::size_t limit, std::string_view what,
                         std::string_view file) {
    if (text.size() <= limit) return std::string(text);
    trov::showErrorBox("Text too long",
                       trov::strprintf("%.*s in %.*s is longer than %zu characters; only the first %zu are kept.",
                                       static_cast<int>(what.size()), what.data(),
                                       static_cast<int>(file.size()), file.data(), limit, limit));
    return cutToLimit(text, limit);
}

std::string longLineText(std::string_view file, int line, std::size_t limit) {
    return trov::strprintf("Line %d of %.*s is longer than %zu characters; the rest of it is ignored.", line,
                           static_cast<int>(file.size()), file.data(), limit);
}

bool pathFits(std::string_view path, std::size_t limit) {
    if (path.size() <= limit) return true;
    trov::showErrorBox("Path too long",
                       trov::strprintf("%.*s\nThe path is longer than %zu characters.",
                                       static_cast<int>(path.size()), path.data(), limit));
    return false;
}

std::string locateFile(std::string_view path) {
    const std::string normal = trov::normalizeSeparators(path);
    // Separators are made uniform first, and the same normalized path is the result when nothing
    // is found.
    if (auto found = trov::findFileIgnoringCase(normal)) return found->string();
    return normal;
}

}  // namespace climate_text
