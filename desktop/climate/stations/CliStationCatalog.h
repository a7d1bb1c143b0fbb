#pragma once
// The catalogue of climate locations that the climate dialogs share: the US
// states and the countries, the stations of a state (its folder of station
// parameter files and the configured station list), the county stations of
// the county database, the names and codes of states and countries, and the
// extraction of one station parameter file from a parameter archive into
// "temp.par". Each dialog makes its own for its lifetime.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SqliteDb.h"

class QComboBox;

class CliStationCatalog {
public:
    // The folders it works in; by default those of the session.
    struct Folders {
        std::string install;  // installed climate-generator folder: station list, archives
        std::string data;     // climate-generator data folder: state folders, "countries.txt", "temp.par"
        std::string dataRoot; // holds "data/trov-counties-sqlite.db"
        static Folders fromSession();
    };
    struct Entry {
        std::string text;
        std::string data;  // a parameter file name, or "lat|longitude" of a county
    };

    // Opens the county database (its own box when that fails).
    explicit CliStationCatalog(std::optional<std::string> stationListFileName, Folders folders = Folders::fromSession());

    const Folders& folders() const { return folders_; }

    // The state names, then (unless namesOnly) the folders of `folder` that are
    // neither "maps" nor a state name: the countries.
    std::vector<std::string> stateNames(const std::string& folder, bool namesOnly) const;
    // The parameter files of the state's folder, then the listed stations of its code.
    std::vector<Entry> parStations(const std::string& state) const;
    // The counties of a state from the database, by name.
    std::vector<Entry> countyStations(const std::string& name);

    void fillStateCombo(QComboBox& combo, bool namesOnly, const std::string& folder) const;
    void fillParStationCombo(const std::string& state, QComboBox& combo) const;
    void fillCountyStationCombo(const std::string& name, QComboBox& combo);
    static void setComboItemText(QComboBox& combo, int index, const std::string& text);
    static void clearCombo(QComboBox& combo);
    // The entry's data text (a parameter file name or a county's "lat|longitude").
    static std::string itemText(const QComboBox& combo, int index);

    // The station name of a parameter file's first line; empty when it cannot be read.
    static std::string readParStationName(const std::string& path);
    std::optional<std::string> nameForCode(std::string_view code) const;
    std::optional<std::string> countryFolder(std::string_view name) const;
    static bool isUsStateName(std::string_view name);

    // Extracts the parameter file from the archive (both relative to the folder,
    // itself relative to the installed folder) and copies it to "temp.par" of
    // the data folder. No message: the caller decides.
    [[nodiscard]] bool copyParToTemp(const std::string& folder, const std::string& archive,
                                     const std::string& parFileName) const;
    // The listed station whose value lies nearest the target (the first of equals),
    // extracted into "temp.par" from its state's archive, or from the
    // installation's parameter archive when the state has none; its file name
    // and code. None, and "temp.par" untouched, when no station could be extracted.
    std::optional<std::string> findParFile(double target, std::string& code) const;
    // The installation's archive of US station parameter files.
    static std::string parameterArchive();

private:
    std::string stationListPath() const;

    std::string stationList_;
    Folders folders_;
    trov::SqliteDb db_;
    bool dbOpen_ = false;
};
