#pragma once
// One station of the breakpoint generator TEMPRA: its data file
// "<st><nnnn>st.dat" in the breakpoint generator folder, the name shown for it
// and its location.

#include <optional>
#include <string>
#include <string_view>

class BreakStation {
public:
    // The shown text is at most this long, its "-<number>" ending included.
    static constexpr std::size_t kDisplayLimit = 127;

    // Reads the data file at the path; a location line that does not give all
    // seven values is reported ("Could not read location information") and
    // keeps the values read so far.
    explicit BreakStation(const std::string& path);

    bool matches(std::string_view text) const { return !displayText_.empty() && text == displayText_; }

    const std::string& stationFile() const { return stationFile_; }
    const std::string& stateCode() const { return stateCode_; }
    int stationNumber() const { return stationNumber_; }
    const std::string& displayText() const { return displayText_; }
    float latitude() const { return latitude_; }
    float longitude() const { return longitude_; }
    float elevation() const { return elevation_; }
    int observedYears() const { return observedYears_; }
    int simulatedYears() const { return simulatedYears_; }
    // The climate file TEMPRA writes for the station: "<st><n>.cli".
    std::string climateFileName() const;
    // Its listing: "<st><n>.err".
    std::string listingFileName() const;

private:
    void readLocation(const std::string& line);

    std::string stationFile_;
    std::string stateCode_;
    int stationNumber_ = 0;
    std::string displayText_;
    float latitude_ = 0, longitude_ = 0, elevation_ = 0;
    int observedYears_ = 0, simulatedYears_ = 0;
};
