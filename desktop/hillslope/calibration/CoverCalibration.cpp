/*
 * Prepares a project for a cover calibration run and reads back what the run gave. prepare()
 * copies the first management's rotation file, creates or reuses crop and initial-conditions
 * records named for the cover, saves them all, and only then points the project at the copy. The
 * caller runs the project between prepare() and readAverages(). Later calibrations start from the
 * management then in the project, while restore() goes back to the path saved at construction.
 */
#include "desktop/hillslope/calibration/CoverCalibration.h"

#include "desktop/hillslope/calibration/CoverCalibrationNames.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace cc = cover_calibration;

namespace {

// Crop parameters the calibration tunes.
constexpr int kEnergyRatio = 3;
// Stored as a fraction but handled as a percentage in CoverPlantSettings, so it is scaled by 100
// on the way out and back.
constexpr int kRemainingAfterSenescence = 12;
constexpr int kDecompositionRate = 20;
// Initial-conditions parameters: the crop, and the two cover fractions.
constexpr int kIniCrop = 0;
constexpr int kIniCovers[] = {6, 10};

// The record of the calibrated name: the one the database has already (a
// calibration cancelled and made again), else a copy of the source.
DatabaseRecord* calibratedRecord(Database& db, const std::string& source, const cc::RecordNaming& naming, int cover) {
    if (DatabaseRecord* existing = db.findRecordNamed(naming.name)) return existing;
    // The name already carries this cover, so there is no other record to copy from.
    if (!naming.copy) return nullptr;
    db.copyRecordFrom(db, source, naming.name);
    DatabaseRecord* copy = db.findRecordNamed(naming.name);
    // The copy arrives with its source's key and needs its own. For cover 75 the key corn becomes
    // corn75 when appending; going on to 80, the last two digits are replaced, giving corn80.
    if (copy) copy->setKey(cc::calibratedKey(copy->getKey(), naming.key, cover));
    return copy;
}

// A changed record is written as a user record at the next save.
void changed(Database& db, DatabaseRecord& record) {
    record.setModified();
    db.setDirty();
}

}  // namespace

// firstManagementPath() reads project_, so project_ must stay declared before savedPath_ in the
// class.
CoverCalibration::CoverCalibration(project& p) : project_(p), savedPath_(firstManagementPath()) {}

std::string CoverCalibration::firstManagementPath() const {
    const ProfileBreak* section = project_.managementBreakAt(0);
    return section ? section->file() : std::string();
}

rotation* CoverCalibration::currentRotation() const {
    const ProfileBreak* section = project_.managementBreakAt(0);
    return section ? section->getRotation() : nullptr;
}

// Null when there is no rotation, no database manager, no CropDef database or no matching crop
// record; a dynamic_cast of null is null as well.
CropRecord* CoverCalibration::initialCropRecord() const {
    const rotation* r = currentRotation();
    Database* crops = gDatabaseManager ? gDatabaseManager->findDatabase("CropDef") : nullptr;
    if (!r || !crops) return nullptr;
    return dynamic_cast<CropRecord*>(crops->findRecordNamed(r->getInitialCropName()));
}

// A planting wins over the initial crop, which is used only when the rotation has no plant record
// of the crop type.
CropRecord* CoverCalibration::plantRecord() const {
    const rotation* r = currentRotation();
    if (!r) return nullptr;
    if (auto* planted = dynamic_cast<CropRecord*>(r->findFirstPlantRecord())) return planted;
    return initialCropRecord();
}

std::optional<CoverPlantSettings> CoverCalibration::plantSettings() const {
    const CropRecord* plant = plantRecord();
    if (!plant) return std::nullopt;
    // A stored 0.95 is given as 95; calibrateCrop() divides by 100 again.
    return CoverPlantSettings{plant->getValue(kEnergyRatio), plant->getValue(kRemainingAfterSenescence) * 100,
                              plant->getValue(kDecompositionRate)};
}

// Every failure returns before setManagement(), so the project keeps its management, though files
// and records already written stay. A path corn.rot at cover 75 gives corn_75_percent_cover.rot;
// calibrating that copy at 80 gives corn_80_percent_cover.rot, because the old tag is cut first.
CoverCalibration::Outcome CoverCalibration::prepare(float desiredCover, const CoverPlantSettings& settings) {
    const std::string path = firstManagementPath();
    const CropRecord* plant = plantRecord();
    if (!plant) return Outcome::NoPlantRecord;
    // Names and keys use the whole number, cut rather than rounded: 75.9 is named 75, while the
    // initial cover fractions are set from the full 75.9.
    const int cover = static_cast<int>(desiredCover);

    const std::string calibrated = cc::calibratedFileName(path, cover);
    // A copy left by an earlier calibration may be read-only and would block the overwrite.
    trov::makeWritable(calibrated);
    // An earlier calibrated copy stays whole when this one cannot be made, and
    // is not calibrated in its place.
    std::string why;
    // When the path already carries this cover's name the file is calibrated in place, as copying
    // it onto itself makes no sense.
    if (!equalsIgnoringCase(calibrated, path) && !trov::copyFileSafely(path, calibrated, &why)) {
        trov::showErrorBox(calibrated, "Could not copy management file\n" + why);
        return Outcome::NotSaved;
    }
    // Repeated because the file may have just been created or replaced, and copy.save() has to
    // write to it.
    trov::makeWritable(calibrated);

    rotation copy(calibrated);
    if (!copy.isFileFound()) {
        trov::showErrorBox(calibrated, "Could not load management file");
        return Outcome::NotLoaded;
    }
    copy.setName(cc::calibratedRotationName(copy.getName(), cover));

    // The crop comes first: the initial conditions may have to name the calibrated crop.
    const std::string cropName = calibrateCrop(*plant, cover, settings);
    calibrateInitialConditions(copy, *plant, cropName, desiredCover);
    // The crop references are switched only if the calibrated record can be found; otherwise this
    // step is skipped.
    if (CropDB* crops = gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr)
        if (const DatabaseRecord* calibratedCrop = crops->findRecordNamed(cropName))
            copy.renameReference(*plant, *calibratedCrop);
    // Nothing runs on calibrated records or a copy that could not be saved.
    if (!saveRecords()) return Outcome::NotSaved;
    if (!copy.save()) {
        trov::showErrorBox("Could not open file for writing", calibrated);
        return Outcome::NotSaved;
    }

    setManagement(calibrated);
    project_.setSimulationYears(kCalibrationYears);
    return Outcome::Calibrated;
}

// Returns the calibrated name even when no record could be made, so callers look the record up
// before relying on it.
std::string CoverCalibration::calibrateCrop(const CropRecord& plant, int cover, const CoverPlantSettings& settings) {
    const cc::RecordNaming naming = cc::calibratedRecordName(plant.getName(), cover);
    CropDB* crops = gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr;
    if (!crops) return naming.name;
    if (auto* record = dynamic_cast<CropRecord*>(calibratedRecord(*crops, plant.getName(), naming, cover))) {
        record->setValue(kEnergyRatio, settings.energyRatio);
        record->setValue(kDecompositionRate, settings.decompositionRate);
        record->setValue(kRemainingAfterSenescence, settings.remainingPercent / 100);
        changed(*crops, *record);
    }
    return naming.name;
}

void CoverCalibration::calibrateInitialConditions(rotation& copy, const CropRecord& plant, const std::string& cropName,
                                                  float desiredCover) {
    const std::optional<std::string> current = copy.getInitialConditions().getRecordName();
    IniDB* inis = gDatabaseManager ? gDatabaseManager->getIniDB() : nullptr;
    // A rotation without an initial-conditions record, or a missing database, leaves the copy's
    // initial conditions as they are.
    if (!current || !inis) return;
    const int cover = static_cast<int>(desiredCover);
    const cc::RecordNaming naming = cc::calibratedRecordName(*current, cover);
    auto* record = dynamic_cast<IniRecord*>(calibratedRecord(*inis, *current, naming, cover));
    if (record) {
        // A record already named for this cover takes the cover's digits at the end of its key.
        if (!naming.copy) record->setKey(cc::calibratedKey(record->getKey(), cc::KeyChange::ReplaceLast, cover));
        // If the tuned plant is also the initial crop, the record must name the calibrated crop.
        // Otherwise it keeps the project's initial crop, or gets an empty name when that has no
        // record. The project still holds the previous management here, so initialCropRecord()
        // does not see the copy.
        const bool plantIsInitialCrop = equalsIgnoringCase(plant.getName(), copy.getInitialCropName());
        const CropRecord* initialCrop = initialCropRecord();
        const std::string crop = plantIsInitialCrop ? cropName : initialCrop ? initialCrop->getName() : std::string();
        record->setParameterText(kIniCrop, crop, false);
        // Both covers are fractions: a desired cover of 75 is stored as 0.75.
        for (const int index : kIniCovers) record->setValue(index, desiredCover / 100);
        changed(*inis, *record);
    }
    copy.setInitialConditions(naming.name);
}

// Tries the second database even if the first fails. A missing manager or database counts as
// nothing to save, not as a failure.
bool CoverCalibration::saveRecords() {
    bool saved = true;
    if (gDatabaseManager)
        for (Database* db : {static_cast<Database*>(gDatabaseManager->getCropDB()),
                             static_cast<Database*>(gDatabaseManager->getIniDB())})
            if (db && !db->save()) saved = false;
    return saved;
}

// A refusal by the project is shown to the user but not returned, so prepare() still reports
// Calibrated after one.
void CoverCalibration::setManagement(const std::string& path) {
    if (!project_.setManagementFile(path, 1)) trov::showInfoBox("Error", project_.takeErrorMessage());
}

std::optional<CoverAverages> CoverCalibration::readAverages() const {
    const std::string path = project_.graphFileName(true);
    const std::optional<CoverAverages> averages = readCoverAverages(path);
    if (!averages) trov::showErrorBox(path, "Could not open daily output file from trov");
    return averages;
}

// savedPath_ is not changed by prepare(), so this returns to the starting file after any number of
// calibrations.
void CoverCalibration::restore() { setManagement(savedPath_); }
