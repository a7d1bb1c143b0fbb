/*
 * Pairs the name of each state or territory with its two-letter code in a compile-time table. Both
 * fields view string literals, so entries own no memory and stay valid for the whole run.
 */
#pragma once
// The US states and territories with their two-letter codes, in the order the
// climate tools list them.

#include <array>
#include <string_view>

namespace us_states {

struct State {
    std::string_view name;
    std::string_view code;
};

// The table is not sorted by name or code: the 48 contiguous states come first, then the District
// of Columbia, Alaska, Hawaii, Puerto Rico and the Pacific Islands, so search it from front to
// back. The size 53 must change with the entries, since a shorter list would still compile and end
// in empty views.
inline constexpr std::array<State, 53> kStates = {{
    {"Alabama", "AL"}, {"Arizona", "AZ"}, {"Arkansas", "AR"}, {"California", "CA"}, {"Colorado", "CO"},
    {"Connecticut", "CT"}, {"Delaware", "DE"}, {"Florida", "FL"}, {"Georgia", "GA"}, {"Idaho", "ID"},
    {"Illinois", "IL"}, {"Indiana", "IN"}, {"Iowa", "IA"}, {"Kansas", "KS"}, {"Kentucky", "KY"},
    {"Louisiana", "LA"}, {"Maine", "ME"}, {"Maryland", "MD"}, {"Massachusetts", "MA"}, {"Michigan", "MI"},
    {"Minnesota", "MN"}, {"Mississippi", "MS"}, {"Missouri", "MO"}, {"Montana", "MT"}, {"Nebraska", "NE"},
    {"Nevada", "NV"}, {"New Hampshire", "NH"}, {"New Jersey", "NJ"}, {"New Mexico", "NM"}, {"New York", "NY"},
    {"North Carolina", "NC"}, {"North Dakota", "ND"}, {"Ohio", "OH"}, {"Oklahoma", "OK"}, {"Oregon", "OR"},
    {"Pennsylvania", "PA"}, {"Rhode Island", "RI"}, {"South Carolina", "SC"}, {"South Dakota", "SD"},
    {"Tennessee", "TN"}, {"Texas", "TX"}, {"Utah", "UT"}, {"Vermont", "VT"}, {"Virginia", "VA"},
    {"Washington", "WA"}, {"West Virginia", "WV"}, {"Wisconsin", "WI"}, {"Wyoming", "WY"},
    {"District of Columbia", "DC"}, {"Alaska", "AK"}, {"Hawaii", "HI"}, {"Puerto Rico", "PR"},
    {"Pacific Islands", "PI"},
}};

}  // namespace us_states
