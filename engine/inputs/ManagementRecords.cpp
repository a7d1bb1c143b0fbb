// The record sections of the management file: plants, operations, initial
// conditions, contouring and drainage. Records are numbered over all
// management sections in the order of first use and written once.

#include <iostream>

#include "engine/config/records/CropDB.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"

namespace {

using namespace crop_event;

// Every management section's rotation, in profile order.
template <class Step>
void forEachRotation(ManagementProject& project, Step&& step) {
    for (int s = 0; s < project.managementSectionCount(); ++s) step(project.managementSectionRotation(s));
}

// Clearing must finish for all rotations before the first write: a record shared by two sections
// would otherwise lose its number and be written twice. The write step returns how many records it
// added, not the last number: 3 from the first section and 2 from the second make 5.
template <class Clear, class Write>
int writeRecordSection(ManagementProject& project, Clear&& clear, Write&& write) {
    forEachRotation(project, clear);
    int last = 0;
    forEachRotation(project, [&](rotation& r) { last += write(r, last); });
    return last;
}

}  // namespace

// Has its own loop because a section can fail here. The -1 then stops the numbering at once, while
// the plants already written stay in the stream.
int ManagementFile::writePlantSection(std::ostream& out) {
    forEachRotation(project_, [](rotation& r) { r.clearPlantNumbers(); });
    int last = 0;
    for (int s = 0; s < project_.managementSectionCount(); ++s) {
        const int written = numberPlantRecords(project_.managementSectionRotation(s), out, last);
        if (written < 0) return -1;
        last += written;
    }
    return last;
}

// Returns how many plants were new, or -1 when a cropland rotation lacks its initial condition
// record or that record's crop. With lastNumber 3, a rotation naming plant 2 and two new plants
// numbers them 4 and 5 and returns 2.
int ManagementFile::numberPlantRecords(rotation& r, std::ostream& out, int lastNumber) {
    int last = lastNumber;
    // Captures last by reference, so each new crop moves it on. The block and the calibration
    // offer sit in the first-use step, so a crop used again only yields its number.
    auto number = [&](CropRecord& crop) {
        return numberAtFirstUse(crop, last, [&] {
            crop.writeManagement(out, true);
            if (forms().management.offersCalibrationCrops) project_.addCalibrationCrop(crop);
        });
    };
    if (!r.isCropland()) {
        for (const auto& e : r.events()) {
            if (e->getType() != range_event::Plant) continue;
            // An event without a record, or with one of another kind, is passed over and is no
            // failure.
            if (auto* plant = managementRecordOf<RangeRecord>(*e))
                e->setRecordIndex(numberAtFirstUse(*plant, last, [&] { plant->writeManagement(out, true); }));
        }
        return last - lastNumber;
    }

    rotationEvent& initial = r.getInitialConditions();
    auto* ini = managementRecordOf<IniRecord>(initial);
    if (!ini) {
        std::cout << trov::strprintf("Initial Condition record not found: %s\n", initial.getRecordKey().value_or("").c_str());
        return -1;
    }
    auto* initialCrop = managementRecordOf<CropRecord>(rotation::cropDB(), ini->getCropKey());
    if (!initialCrop) {
        std::cout << trov::strprintf("Plant record not found (from initial): %s\n", ini->getCropKey().value_or("").c_str());
        return -1;
    }
    // The initial crop is numbered before the events, so if it is new it takes the section's first
    // free number even when an event names it too.
    ini->setCropIndex(number(*initialCrop));

    for (const auto& e : r.events()) {
        if (namesPlantRecord(e->getType())) {
            if (auto* crop = managementRecordOf<CropRecord>(*e)) e->setRecordIndex(number(*crop));
        } else if (e->getType() == ResidueAddition) {
            // A residue addition reaches its crop in two steps: the event names a residue record,
            // and that record's crop key is looked up in the crop database. If either is not
            // found, the event gets no residue crop index.
            const auto* residue = managementRecordOf<ResidueRecord>(*e);
            auto* crop = residue ? managementRecordOf<CropRecord>(rotation::cropDB(), residue->getCropKey()) : nullptr;
            if (crop) e->setResidueCropIndex(number(*crop));
        }
    }
    return last - lastNumber;
}

int ManagementFile::writeOperationSection(std::ostream& out) {
    return writeRecordSection(
        project_, [](rotation& r) { r.clearOperationNumbers(); },
        [&](rotation& r, int last) { return r.writeOperationRecords(out, last); });
}

int ManagementFile::writeInitialConditionSection(std::ostream& out) {
    return writeRecordSection(
        project_, [](rotation& r) { r.clearInitialConditionNumber(); },
        [&](rotation& r, int last) { return r.writeInitialConditionRecord(out, last); });
}

int ManagementFile::writeContourSection(std::ostream& out) {
    const bool contouring2012 = project_.usesContouring2012();
    // Lives through the whole section and is passed to each rotation in turn, so blocks dated for
    // one rotation are still known when the next is written.
    std::vector<DatedContourBlock> dated;
    return writeRecordSection(
        project_, [](rotation& r) { r.clearContourNumbers(); },
        [&](rotation& r, int last) { return r.writeContourRecords(out, last, contouring2012, dated); });
}

int ManagementFile::writeDrainageSection(std::ostream& out) {
    return writeRecordSection(
        project_, [](rotation& r) { r.clearDrainageNumber(); },
        [&](rotation& r, int last) { return r.writeDrainageRecord(out, last); });
}
