#pragma once
// The entries of the best station choice: up to ten report lines of the
// similar-station search, cut and numbered in the report's order of best choice.

#include <array>
#include <string>
#include <string_view>

class BestChoiceList {
public:
    static constexpr int kEntries = 10;
    static constexpr std::size_t kLineColumns = 42;  // a candidate's name and state code
    static constexpr std::size_t kEntryLimit = 99;

    // False for a heading line of the report and for lines past the tenth entry.
    bool addCandidate(std::string_view line);

    int count() const { return count_ - 1; }
    // Entry 1 to 10 as shown ("%2d. %s"); empty when not filled.
    const std::string& entry(int number) const;
    // The station text of entry 1 to 10, without its number.
    const std::string& line(int number) const;

private:
    int count_ = 1;  // the number of the next entry
    std::array<std::string, kEntries> entries_{};
    std::array<std::string, kEntries> lines_{};
};
