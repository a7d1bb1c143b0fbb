#pragma once
// The merge of the equivalent station page: the local statistics that the
// companion program built from daily data ("temp.top": name, location,
// elevation and the nine monthly rows up to " SD TMIN") take the place of the
// chosen US station's, which keeps its storm parameters and all its further rows.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace equivalent_station {

struct MergeFiles {
    std::filesystem::path station;  // the chosen US station's parameters; replaced by the merge
    std::filesystem::path local;    // built from the daily data
    std::filesystem::path merged;   // the work file ("tmp.par")
};

// The merged parameter file in place of the station file. A merged state code
// that `isKnownCode` refuses becomes `locationCode`. False, with nothing
// replaced, when a file cannot be read or written; the reason is then in *why,
// which stays empty when the station file reader has told it in a box already.
[[nodiscard]] bool mergeParameters(const MergeFiles& files, const std::function<bool(std::string_view)>& isKnownCode,
                                   const std::string& locationCode, std::string* why = nullptr);

// Gives the station file the name and state code of the new location: the
// name is cut so that the code still ends the 40-character name field, where
// a reader looks for it. False when the file cannot be read (told by the
// reader) or written (the reason in *why).
[[nodiscard]] bool labelForLocation(const std::filesystem::path& file, const std::string& name, const std::string& code,
                                    std::string* why = nullptr);

// The second line of the merge: the local location, with the station's text from "TYPE" on.
std::string mergedLocationLine(const std::string& local, const std::string& station);

}  // namespace equivalent_station
