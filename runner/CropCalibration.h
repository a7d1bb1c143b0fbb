#pragma once
// Crop-yield calibration: crop by crop, a factor on the crop's biomass energy
// ratio (BEINP) is adjusted by repeated model runs until the model's yield for
// the crop comes within a tolerance of its target yield. Before each run the
// factors go to "beinpcalib.txt" in the runs folder; the model answers with
// the yields it obtained in "cropyld.txt" there.

#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

struct CalibrationCropOffer;

struct CalibrationCrop {
    std::string name;
    int number = 0;  // position in the table, from 1
    float targetYield = 0;
    float factor = 1;  // for the next model run
    bool calibrated = false;  // the last run's bias was within the tolerance
    bool settled = false;     // the bias was within the tolerance in some run
    float bestAbsoluteBias = 9999;
    float bestFactor = 1;
    float modelYield = 0;
    float beinpUsed = 0;
    float baseBeinp = 0;
    float lastBias = 0;
    int lastAttempt = 0;
    bool wanted = false;
    float firstYield = 0;
    bool valid = true;
    // Without a target yield the bias means nothing: the factor stays 1.0 and
    // the crop is left alone.
    bool givenUp = false;
    // A step of the schedule that cannot be taken has been reported.
    bool reported = false;
};

class CropCalibration {
public:
    static constexpr std::size_t kMaxCrops = 50;
    static constexpr int kMaxAttempts = 15;
    static constexpr const char* kFactorFile = "beinpcalib.txt";
    static constexpr const char* kYieldFile = "cropyld.txt";

    // workFolder receives the attempts log; runsFolder is where the model runs;
    // the console takes the lines the runner prints.
    CropCalibration(std::string workFolder, std::string runsFolder, std::ostream& console = std::cout);

    // Appends a crop (false when the table is full).
    bool addCalibrationCrop(const std::string& name, float baseBeinp, bool wanted, float targetYield);
    // The crops the project's management file numbered, in that order; those
    // beyond the table's room are reported and left out.
    void addCrops(std::span<const CalibrationCropOffer> crops);
    const std::vector<CalibrationCrop>& crops() const { return crops_; }

    // Reads "cropyld.txt" into the crops, line by line in table order; false
    // when it is missing or a line was not usable.
    bool readCalibrationYields(int attempt);

    // The calibration loop; runModel runs the model once and tells whether it
    // completed. The attempts log goes to the work folder, the factor and yield
    // copies and the results to the runs folder. True when every crop that asks
    // for calibration reached its target within the tolerance, every run
    // completed and every file was written (one that was not has been reported;
    // without the factors no model runs).
    bool calibrateCropYields(float tolerance, int simulationYears, const std::function<bool()>& runModel);

private:
    [[nodiscard]] bool writeFactors(bool best) const;
    void copyInRuns(const std::string& from, const std::string& to) const;
    void adjustFactor(CalibrationCrop& c, int attempt, float bias);
    void holdAtOne(CalibrationCrop& c, const std::string& why);
    void giveUp(CalibrationCrop& c, const std::string& why);
    void report(CalibrationCrop& c, const std::string& text);
    [[nodiscard]] bool writeResults(float tolerance, int simulationYears) const;
    std::string inRuns(const std::string& name) const { return runs_ + "/" + name; }

    std::string work_;
    std::string runs_;
    std::ostream& console_;
    std::vector<CalibrationCrop> crops_;
};
