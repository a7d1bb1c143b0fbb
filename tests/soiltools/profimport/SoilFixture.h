#pragma once
// Survey components for the import's tests, and a scratch soil folder.

#include <filesystem>
#include <unistd.h>
#include <string>

#include "platform/core/Files.h"
#include "soiltools/profimport/MemorySoilDatabase.h"

namespace soil_fixture {

inline constexpr const char* kStamp = "12:00:00 Jan  1 2020";

struct Horizon {
    const char* chkey;
    const char* name;
    const char* depth;  // cm
    const char* sand;
    const char* clay;
    const char* organic;
    const char* cec;
    const char* veryFineSand;
};

inline void addHorizon(MemorySoilDatabase& db, const char* cokey, const Horizon& h) {
    db.add("chorizon", {{"cokey", cokey}, {"chkey", h.chkey}, {"hzname", h.name}, {"hzdepb_r", h.depth},
                        {"sandtotal_r", h.sand}, {"claytotal_r", h.clay}, {"om_r", h.organic},
                        {"cec7_r", h.cec}, {"sandvf_r", h.veryFineSand}});
}

// Clarion: two layers above bedrock, rows stored deepest first; the top
// horizon has two rock fragment rows.
inline void addClarion(MemorySoilDatabase& db) {
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co1"}, {"compname", "Clarion"}, {"comppct_r", "55"},
                         {"albedodry_r", "0.15"}});
    addHorizon(db, "co1", {"h1r", "R", "80", "NULL", "NULL", "NULL", "NULL", "NULL"});
    addHorizon(db, "co1", {"h2", "Bw", "60", "40", "22", "1", "12", "10"});
    addHorizon(db, "co1", {"h1", "Ap", "20", "45", "18", "2.5", "15", "12"});
    db.add("chfrags", {{"chkey", "h1"}, {"fragvol_r", "10"}});
    db.add("chfrags", {{"chkey", "h1"}, {"fragvol_r", "5"}});
    db.add("chtexturegrp", {{"chkey", "h1"}, {"texture", "Loam"}});
    db.add("chtexturegrp", {{"chkey", "h2"}, {"texture", "Clay loam"}});
}

// Webster: one clayey layer with no albedo, no texture and a fragment row without a value.
inline void addWebster(MemorySoilDatabase& db) {
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co2"}, {"compname", "Webster"}, {"comppct_r", "30"},
                         {"albedodry_r", "NULL"}});
    addHorizon(db, "co2", {"h3", "A", "25", "20", "45", "1.5", "25", "5"});
    db.add("chfrags", {{"chkey", "h3"}, {"fragvol_r", "NULL"}});
}

// Nicollet: sand 30 % and clay 40 % exactly, over weathered bedrock.
inline void addNicollet(MemorySoilDatabase& db) {
    db.add("component", {{"mukey", "mu2"}, {"cokey", "co3"}, {"compname", "Nicollet"}, {"comppct_r", "90"},
                         {"albedodry_r", "0.2"}});
    addHorizon(db, "co3", {"h4", "Ap", "30", "30", "40", "2", "20", "10"});
    addHorizon(db, "co3", {"h5", "Cr", "90", "NULL", "NULL", "NULL", "NULL", "NULL"});
    db.add("chtexturegrp", {{"chkey", "h4"}, {"texture", "Clay loam"}});
}

// A survey area IA001 with map units "Clarion loam" (Clarion, Webster) and
// "Nicollet loam" (Nicollet), and an empty map unit "Water".
inline void addSurvey(MemorySoilDatabase& db) {
    db.add("legend", {{"areasymbol", "IA001"}, {"areaname", "Adair County"}, {"lkey", "l1"}});
    db.add("mapunit", {{"lkey", "l1"}, {"musym", "138B"}, {"muname", "Clarion loam"}, {"mukey", "mu1"}});
    db.add("mapunit", {{"lkey", "l1"}, {"musym", "55"}, {"muname", "Nicollet loam"}, {"mukey", "mu2"}});
    db.add("mapunit", {{"lkey", "l1"}, {"musym", "W"}, {"muname", "Water"}, {"mukey", "mu3"}});
    addClarion(db);
    addWebster(db);
    addNicollet(db);
}

// A fresh folder under the system's temporary folder, removed afterwards; its name
// holds the process id, since test cases run as processes side by side.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("trov-soiltools-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

inline std::string readText(const std::filesystem::path& p) { return trov::readWholeFile(p).value_or("<missing>"); }

}  // namespace soil_fixture
