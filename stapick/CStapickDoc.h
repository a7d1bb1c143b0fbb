#pragma once
// The picker's one document: the states of "mapdata.idx" with their outlines
// ("states.bin"), counties ("counties_n.bin") and climate stations (the
// station list), and a list of every station for the station dialog.

#include <memory>
#include <string>
#include <vector>

#include "stapick/CMapUSState.h"

class CStapickDoc {
public:
    static constexpr int kMaxStates = 49;

    // Loads the data folder ("." when empty) and the station list
    // ("cli_stat.txt" when empty) in place of what was loaded before.
    // False, with a box saying which file failed and why, on any failure
    // (a file missing or damaged); what was loaded before then stays.
    bool OnNewDocument(const std::string& dataDir, const std::string& stationFile, const stapick::MapScale* view);

    const std::vector<std::unique_ptr<CMapUSState>>& stateList() const { return states_; }
    const std::vector<CClimateStation*>& stationList() const { return stations_; }
    // The first state of the code, ignoring case.
    CMapUSState* findState(const std::string& code) const;
    void rescale();

private:
    std::vector<std::unique_ptr<CMapUSState>> states_;
    std::vector<CClimateStation*> stations_;
};
