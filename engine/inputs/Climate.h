#pragma once
// What the system needs to know about a climate file (".cli") without reading
// its daily data: station, years, simulation mode, the program that made it
// and the values of the first storm.

#include <string>
#include <string_view>

#include "engine/inputs/SimulationMode.h"

class climate {
public:
    // Field sizes of the header; longer texts are cut and reported.
    static constexpr std::size_t kTextLimit = 255;
    static constexpr std::size_t kStateLimit = 11;
    static constexpr std::size_t kVersionLimit = 15;
    // Longest line content read (lines were read in pieces of 255 characters, line end included).
    static constexpr std::size_t kLineLimit = 254;

    void readHeader(std::string_view path);

    const std::string& getStation() const { return station_; }
    const std::string& getState() const { return state_; }
    int getYears() const { return simulatedYears_; }
    simulation_mode::Mode getSimulationMode() const { return static_cast<simulation_mode::Mode>(simulationMode_); }
    bool isContinuous() const { return simulationMode_ == simulation_mode::kContinuous; }
    const std::string& getFilePath() const { return path_; }
    // The file name with its extension.
    std::string getFileName() const;

    // True when the station line names neither PLUVEX nor TROVDESK.
    bool isGenerated() const { return noMaker_; }
    bool isDesktopMade() const { return desktopMade_; }

    bool hasSourceNote() const { return !sourceNote_.empty(); }
    // Keeps the line from its first '|' on, with its line break; empty without a '|'.
    void setSourceNote(std::string_view line);
    const std::string& getSourceNote() const { return sourceNote_; }

    const std::string& getGeneratorVersion() const { return generatorVersion_; }
    int getROption() const { return rOption_; }
    int getIOption() const { return iOption_; }

    float getLatitude() const { return latitude_; }
    float getLongitude() const { return longitude_; }
    float getElevation() const { return elevation_; }
    int getObservedYears() const { return observedYears_; }
    int getBeginYear() const { return beginYear_; }

    int getFirstStormDay() const { return stormDay_; }
    int getFirstStormMonth() const { return stormMonth_; }
    int getFirstStormYear() const { return stormYear_; }
    const std::string& getFirstStormDate() const { return stormDate_; }
    float getFirstStormAmount() const { return stormAmount_; }        // inches
    float getFirstStormPeakIntensity() const { return stormPeak_; }   // inches per hour
    float getFirstStormDuration() const { return stormDuration_; }    // hours
    float getFirstStormTimeToPeak() const { return stormTimeToPeak_; }  // percent of the duration
    float getFirstStormPeakRatio() const { return stormPeakRatio_; }

private:
    void readStationLine(std::string_view line);
    void readStationWords(std::string_view line);
    void readGeneratorVersion(std::string_view line);
    void readFirstStorm(std::string_view line);

    float stormPeakRatio_ = 0;
    float latitude_ = 0, longitude_ = 0, elevation_ = 0;
    int observedYears_ = 0;
    int beginYear_ = 0;
    int simulatedYears_ = 0;
    std::string station_;
    std::string state_;
    int simulationMode_ = 0;
    std::string path_;
    std::string generatorVersion_ = "4.3";
    int rOption_ = 0;
    int iOption_ = 0;
    std::string sourceNote_;
    int stormDay_ = 0, stormMonth_ = 0, stormYear_ = 0;
    std::string stormDate_;
    float stormAmount_ = 0;
    float stormPeak_ = 0;
    float stormDuration_ = 0;
    float stormTimeToPeak_ = 0;
    bool noMaker_ = true;
    bool desktopMade_ = false;
};

// The years a run covers: for a continuous climate the simulation years, at
// most the climate's own; one otherwise, and without a climate.
int yearsRunCovers(const climate* header, int simulationYears);
