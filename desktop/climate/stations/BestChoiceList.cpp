/*
 * Collects report lines into numbered slots, keeping each both as bare text and as the numbered
 * form for display. count_ runs from 1 to 11: it numbers the next entry, its slot is one less, and
 * 11 means full.
 */
#include "desktop/climate/stations/BestChoiceList.h"

#include "platform/core/Format.h"

namespace {

constexpr std::string_view kHeadings[] = {"Elevation", "P(W|W)", "P(W|D)", "TMAX", "TMIN"};

std::string_view trimmedBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// entry() and line() return references, so the empty answer needs an object that outlives the
// call.
const std::string& none() {
    static const std::string empty;
    return empty;
}

}  // namespace

bool BestChoiceList::addCandidate(std::string_view line) {
    // The whole line is searched, before the cut to kLineColumns, so a heading further right still
    // counts.
    for (std::string_view heading : kHeadings)
        if (line.find(heading) != std::string_view::npos) return false;
    const std::string_view text = trimmedBlanks(line.substr(0, std::min(kLineColumns, line.size())));
    if (count_ > kEntries) return false;
    const auto at = static_cast<std::size_t>(count_ - 1);
    lines_[at] = std::string(text);
    entries_[at] = trov::strprintf("%2d. %s", count_, lines_[at].c_str()).substr(0, kEntryLimit);
    ++count_;
    return true;
}

const std::string& BestChoiceList::entry(int number) const {
    return number >= 1 && number <= kEntries ? entries_[static_cast<std::size_t>(number - 1)] : none();
}

const std::string& BestChoiceList::line(int number) const {
    return number >= 1 && number <= kEntries ? lines_[static_cast<std::size_t>(number - 1)] : none();
}
