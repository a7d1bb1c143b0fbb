#pragma once
// The steps of cover calibration without the window: the plant parameters of
// a project's first management, the calibrated copy of that management (its
// rotation file and its crop and initial-conditions records, named after the
// desired cover) put into the project, the averages of a run's daily biomass
// and cover, and the return to the management the project started with.

#include <optional>
#include <string>

class CropRecord;
class project;
class rotation;

// The plant parameters the user tunes: the biomass energy ratio (kg/MJ), the
// biomass remaining after senescence (percent) and the decomposition rate.
struct CoverPlantSettings {
    float energyRatio = 0;
    float remainingPercent = 0;
    float decompositionRate = 0;
};

// The averages of one run's graphics output, per simulated day.
struct CoverAverages {
    float biomass = 0;       // as the model wrote it, not converted
    float coverPercent = 0;  // percent
};

// The averages of the biomass and cover columns of a run's graphics output, for
// overland flow element 1; none when the file holds no day of data.
std::optional<CoverAverages> readCoverAverages(const std::string& graphPath);

class CoverCalibration {
public:
    enum class Outcome {
        Calibrated,     // the copy is in the project (or the project refused it, as reported)
        NoPlantRecord,  // neither a planting nor an initial crop record
        NotLoaded,      // the calibrated file could not be read
        NotSaved,       // the copy or a calibrated record could not be made or saved (reported)
    };
    // Graphics variables of the averages, for overland flow element 1.
    static constexpr int kCoverVariable = 21;
    static constexpr int kBiomassVariable = 22;
    static constexpr int kCalibrationYears = 30;

    // Keeps the path of the first management section for restore().
    explicit CoverCalibration(project& p);

    const std::string& savedPath() const { return savedPath_; }
    // The first management section's rotation, and the crop record that its
    // calibration tunes: the first planting's, else the initial conditions' crop.
    rotation* currentRotation() const;
    CropRecord* plantRecord() const;
    CropRecord* initialCropRecord() const;
    // The plant record's parameters; none without a plant record.
    std::optional<CoverPlantSettings> plantSettings() const;

    // Makes the calibrated copy for the cover and puts it into the project as
    // the first management, with the simulation years set for the run. Boxes
    // tell the user what went wrong.
    [[nodiscard]] Outcome prepare(float desiredCover, const CoverPlantSettings& settings);
    // The averages of the run's graphics output; none (after a box) when the
    // run left none.
    std::optional<CoverAverages> readAverages() const;
    // The first management section back to the file it had at the start.
    void restore();

private:
    std::string firstManagementPath() const;
    // The calibrated crop record of the cover; its name.
    std::string calibrateCrop(const CropRecord& plant, int cover, const CoverPlantSettings& settings);
    void calibrateInitialConditions(rotation& copy, const CropRecord& plant, const std::string& cropName,
                                    float desiredCover);
    // The crop and initial-conditions databases, with the calibrated records; false when one failed.
    [[nodiscard]] static bool saveRecords();
    void setManagement(const std::string& path);

    project& project_;
    std::string savedPath_;
};
