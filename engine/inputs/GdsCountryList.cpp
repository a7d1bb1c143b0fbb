/*
 * Reads a list of countries from a text file into names and numbers. Each line is taken apart from
 * its right end, because a name may itself contain blanks while the three fields behind it may
 * not. readCountries keeps the lines that parseCountryLine accepts, in file order.
 */
#include "engine/inputs/GdsCountryList.h"

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace gds_countries {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimRight(std::string_view text) {
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

bool parseCountryLine(std::string_view line, Country& country) {
    std::string_view rest = trimRight(line);
    // From the end: the number, the three-letter code, the two-letter code.
    std::string_view parts[3];
    // "New Zealand NZ NZL 554" yields 554, NZL and NZ in turn, leaving the name. The two codes are
    // only required to be there.
    for (auto& part : parts) {
        const auto cut = rest.find_last_of(" \t");
        if (cut == std::string_view::npos) return false;
        part = rest.substr(cut + 1);
        rest = trimRight(rest.substr(0, cut));
    }
    const auto first = rest.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return false;
    std::string_view number = parts[0];
    // Only the last three characters count, so "1234" is read as 234.
    if (number.size() > 3) number = number.substr(number.size() - 3);
    const auto value = scanInt(number);
    country.name = std::string(rest.substr(first));
    // An unreadable number does not reject the line; the country is listed with 0.
    country.number = value ? *value : 0;
    return true;
}

std::vector<Country> readCountries(const std::filesystem::path& path, bool skipFirstLine) {
    std::vector<Country> out;
    trov::LineReader in(path);
    std::string line;
    if (skipFirstLine) in.next(line);
    while (out.size() < kListLimit && in.next(line)) {
        Country c;
        if (parseCountryLine(line, c)) out.push_back(std::move(c));
    }
    return out;
}

}  // namespace gds_countries
