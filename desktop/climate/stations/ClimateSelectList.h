#pragma once
// The prebuilt climate files of the climates folder as the climate selection
// lists them: names without folder and extension, sorted as a sorted list box
// sorts (letter case ignored).

#include <string>
#include <vector>

class climate;

namespace climate_select {

struct Entry {
    std::string name;  // shown: the file name without ".cli"
    std::string file;  // the file name as it lies in the folder
};

std::vector<Entry> prebuiltClimates(const std::string& folder);
// The first entry whose name begins with the name part of the climate file
// (letter case ignored); -1 when none does.
int entryFor(const std::vector<Entry>& entries, const std::string& climateFilePath);
// "Station: %s" with the header's station text; empty without a header.
std::string stationText(const climate* header);

}  // namespace climate_select
