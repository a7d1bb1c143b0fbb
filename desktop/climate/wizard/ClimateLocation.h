#pragma once
// The new climate location of the climate wizard's first page: the country and
// state lists it offers, the typed station name made safe as a file name, and
// the three ways its first station parameter file is obtained (a file the user
// has, the station map picker, the nearest listed station). Every path is
// relative to the climate generator folder, where the wizard's pages look.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ClimateWizardState;
class CliStationCatalog;

namespace climate_location {

struct Country {
    std::string name;
    std::string code;  // three letters
};

inline constexpr std::size_t kCountryLimit = 255;

// "allcountries.txt": every line counts, the first included; at most 255.
std::vector<Country> readCountries(const std::filesystem::path& path);
// The US states and territories in the order the page lists them.
const std::vector<std::string>& stateNames();
bool isUnitedStates(std::string_view country);
bool isUsMainland(std::string_view country, std::string_view state);

// The typed name trimmed, with separators and control characters made "_" so
// that the files named after it stay in their folder; none when nothing is left.
std::optional<std::string> cleanStationName(std::string_view typed);
// "<name> <code>.par".
std::string parFileName(std::string_view stationName, std::string_view code);

// What the user chose on the page.
struct Choice {
    std::string stationName;  // cleaned
    std::string country;
    std::string countryCode;  // three letters; empty for the United States
    std::string state;
    float latitude = 0;   // the user's location, for places off the station map
    float longitude = 0;
};

// Appends "<code>   <name>" to "countries.txt" unless a line begins with the code
// (three characters, letter case ignored); false with its box when it cannot.
bool registerCountry(const std::filesystem::path& countriesFile, const Country& country);

class LocationMaker {
public:
    LocationMaker(ClimateWizardState& wizard, const CliStationCatalog& catalogue);

    // The location's folder (the state's, or the country's, registered in the
    // country list), made when missing; none after its box.
    std::optional<std::string> prepareFolder(const Choice& choice) const;
    // The user's own parameter file, copied into the folder, renamed after the
    // station and put in place as "temp.par", which the importer reads.
    [[nodiscard]] bool adoptExistingFile(const std::filesystem::path& chosen, const Choice& choice,
                                         const std::string& folder) const;
    // The file the station map picker built in its state's folder, moved into the chosen state's.
    [[nodiscard]] bool adoptPickedFile(const std::string& pickerFolder, const std::string& pickedName,
                                       const Choice& choice) const;
    // The listed station nearest the user's latitude, as the location's first file.
    [[nodiscard]] bool adoptNearestStation(const Choice& choice, const std::string& folder) const;

    std::filesystem::path generatorDir() const;

private:
    std::string codeFor(const Choice& choice) const;
    [[nodiscard]] bool copyToTemp() const;

    ClimateWizardState& wizard_;
    const CliStationCatalog& catalogue_;
};

}  // namespace climate_location
