#pragma once
// The states and their counties for the soil web service: the 53 state names
// (the 50 states, the District of Columbia, Puerto Rico and the Pacific
// Islands) with their two-letter codes, and the county names of a state from
// the county and station database "data/trov-counties-sqlite.db" of the data root.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SqliteDb.h"

class CountyCatalog {
public:
    // Opens the database read-only; a failure shows "Could not open database"
    // and leaves every county list empty.
    explicit CountyCatalog(const std::string& dataRoot);

    static std::vector<std::string> stateNames();
    // The code of a state name, compared without regard to case; nothing for other names.
    static std::optional<std::string> stateCode(std::string_view stateName);

    // The county names of the state, ordered by name.
    std::vector<std::string> counties(std::string_view stateName);

private:
    trov::SqliteDb db_;
    bool open_ = false;
};
