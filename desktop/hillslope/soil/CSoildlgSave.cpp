// The soil editor's checks, Save, Save As and Enter.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <filesystem>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/NumberBox.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/soil/CSoildlgIds.h"
#include "desktop/hillslope/soil/SoilColourSwatch.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// Captions and patterns alternate between the bars, and a double bar ends the list.
constexpr const char* kFilter = "TROV Soil File (*.sol)|*.sol|All Files (*.*)|*.*||";

void refuseFolderEntry() { trov::showErrorBox("Warning", "Invalid file selection. Data can't be saved!"); }

}  // namespace

// With no entry selected this is false, so Save goes on with the current soil's own path.
bool CSoildlg::selectedEntryIsFolder() const {
    const auto e = soilList_->entry(soilList_->currentIndex());
    return e && e->isFolder;
}

// Checks the grid as typed, before anything is stored; Save and Save As both stop on false.
bool CSoildlg::organicMatterAccepted() const {
    if (!SoilLayerTable::organicTooLow(gridRows())) return true;
    trov::showInfoBox("Check Soil Parameter", "Soil Organic matter in layers can't be less that 0.0000001");
    return false;
}

// Reads field by field and stops at the first that fails, so the user gets one message at a time.
// Nothing is converted or stored here.
std::optional<soil_edit::SoilFormValues> CSoildlg::readForm(bool emptyMeansCalculated) {
    soil_edit::SoilFormValues v;
    v.texture = texture_->text().toStdString();
    const auto albedo = readFloatBox(albedo_, "Albedo");
    if (!albedo) return std::nullopt;
    const auto saturation = readFloatBox(saturation_, "Initial Sat. Level");
    if (!saturation) return std::nullopt;
    v.albedo = *albedo;
    v.saturationPercent = *saturation;
    float* model[kModelValues] = {&v.interrill, &v.rill, &v.shear, &v.conductivity};
    for (int i = 0; i < kModelValues; ++i) {
        QLineEdit* e = modelEdits_[static_cast<std::size_t>(i)];
        // Only the four model fields may be empty, and only when storing; a field emptied by its
        // "Have Model Calculate" box then gives 0.
        if (emptyMeansCalculated && e->text().trimmed().isEmpty()) {
            *model[i] = 0;
            continue;
        }
        const auto value = readFloatBox(e, soil_dlg::kModelNames[static_cast<std::size_t>(i)]);
        if (!value) return std::nullopt;
        *model[i] = *value;
    }
    v.restricting = useRestricting_->isChecked();
    // No selection is -1 in the combo box and is stored as rock type 0.
    v.rockType = rockList_->currentIndex() < 0 ? 0 : rockList_->currentIndex();
    // Both restricting fields are read even when the layer is switched off, so an unreadable text
    // there still refuses the form. The label's present text names the field in the message.
    const auto second = readFloatBox(restrictingValue_, restrictingValueLabel_->text());
    if (!second) return std::nullopt;
    const auto ksat = readFloatBox(restrictingKsat_, "Ksat (mm/h)");
    if (!ksat) return std::nullopt;
    v.restrictingValue = *second;
    v.restrictingKsat = *ksat;
    const QColor colour = swatch_->colour();
    v.red = colour.red();
    v.green = colour.green();
    v.blue = colour.blue();
    return v;
}

// Reading comes first, so a refused form leaves the soil untouched. keepShownValues has to follow
// storeFormValues, since it overwrites figures parsed from rounded text with the stored ones.
bool CSoildlg::storeInto(soil& s) {
    const auto v = readForm(true);
    if (!v) return false;
    soil_edit::storeFormValues(*v, english(), s);
    keepShownValues(s);
    SoilLayerTable::storeLayers(gridRows(), english(), s, &shown_);
    return true;
}

// The units are part of the lookup, because the same digits mean another value in the other
// system. Nothing comes back when the text is not the one noted.
std::optional<float> CSoildlg::shownValue(int kind, bool english, const QLineEdit* e) const {
    return shown_.storedFor(kind, english, e->text().trimmed().toStdString());
}

// Without this, saving an untouched field would replace its value by the rounded, perhaps
// converted, number on screen. The setters follow the order of modelEdits_, and their index
// doubles as the kind in shown_.
void CSoildlg::keepShownValues(soil& s) const {
    using Setter = void (soil::*)(float);
    // A std::array: GCC 12's bounds sanitizer misreads the index into a plain array of member pointers.
    constexpr std::array<Setter, kModelValues> kSetters = {&soil::setInterrillErodibility, &soil::setRillErodibility,
                                                           &soil::setCriticalShear, &soil::setEffectiveConductivity};
    for (std::size_t i = 0; i < kSetters.size(); ++i)
        if (const auto kept = shownValue(static_cast<int>(i), english(), modelEdits_[i])) (s.*kSetters[i])(*kept);
    // These fields show stored units whatever the unit choice, so they are looked up as not
    // English.
    if (const auto kept = shownValue(ShownAlbedo, false, albedo_)) s.setAlbedo(*kept);
    if (const auto kept = shownValue(ShownSaturation, false, saturation_)) s.setInitialSaturation(*kept);
    // The setter takes all four parts at once, so the use flag and kind are passed back as they
    // are, and a value without a noted text keeps what the form just stored.
    if (s.hasRestrictingLayer())
        s.setRestrictingLayer(s.getRestrictingInUse(), s.getRestrictingKind(),
                              shownValue(ShownRestrictingValue, false, restrictingValue_).value_or(s.getRestrictingValue()),
                              shownValue(ShownRestrictingKsat, false, restrictingKsat_)
                                  .value_or(s.getRestrictingConductivity()));
}

// The work is done on a copy, which is assigned to s after a successful save. The soil object
// stays the same one, so pointers to it remain valid.
bool CSoildlg::storeAndWrite(soil& s) {
    // The soil takes the form only once its file holds it: a failed write changes nothing.
    soil edited = s;
    if (!storeInto(edited)) return false;
    if (!edited.save()) {
        trov::showErrorBox(edited.getPath(), "Soil save error!");
        return false;
    }
    s = edited;
    return true;
}

// All refusals and the question come before the write. Saving closes the dialog, except when the
// user declines to update all sections and is sent to Save As, which leaves it open.
void CSoildlg::OnSave() {
    if (!current_) return;
    if (selectedEntryIsFolder()) {
        refuseFolderEntry();
        return;
    }
    if (!organicMatterAccepted()) return;
    if (trov::isReadOnlyFile(current_->getPath())) {
        trov::showErrorBox("Warning",
                           "Current soil file is read-only from TROV distribution.\nUse Save-As button to save to "
                           "a new file or Cancel to exit.");
        return;
    }
    // Counts 0 without a project. The question is asked from two uses up; a single use is saved
    // without asking.
    const int uses = project_ ? project_->countSoilUses(*current_) : 0;
    if (uses > 1 && !trov::askYesNo(trov::strprintf("This soil is used %d times in this project", uses),
                                    "Update all soil sections?")) {
        OnSaveAs();
        return;
    }
    if (!storeAndWrite(*current_)) return;
    // Runs only after the soil has taken the form and its file was written, so a failed save
    // leaves the other sections alone.
    if (uses > 1) project_->reloadSoilEverywhere(*current_);
    edited_ = false;
    // Goes past OnOK on purpose of the flow: OnOK reads with readForm(false), which would refuse a
    // model field left empty for the model to calculate.
    QDialog::accept();
}

// Builds a separate soil for the new path, so neither the caller's soil nor the one shown changes
// if a step fails or is cancelled.
void CSoildlg::OnSaveAs() {
    if (!current_) return;
    if (selectedEntryIsFolder()) {
        refuseFolderEntry();
        return;
    }
    if (!organicMatterAccepted()) return;
    CSaveCheckFileDlg chooser(false, "sol", current_->getPath(), kFilter, this);
    chooser.setWindowTitle("Save a TROV soil description");
    chooser.setRequiredFolder(gDirectories.soilsDir());
    if (chooser.doModal() != QDialog::Accepted) return;
    const std::string path = chooser.getPathName();
    std::error_code ec;
    // The error_code form doesn't throw; a path that can't be examined counts as no folder and is
    // refused.
    if (!fs::is_directory(fs::path(path).parent_path(), ec)) {
        trov::showErrorBox("Error", "The specified path doesn't exist,save failed.");
        return;
    }
    const bool replacing = fs::exists(path, ec);
    if (replacing && trov::isReadOnlyFile(path)) {
        trov::showErrorBox("Warning",
                           "The input soil file is read-only from TROV distribution.\nPlease save to another file.");
        return;
    }
    // Only the line flag and version come from the current soil; storeAndWrite fills in the rest
    // from the form. The name is the file name without its last extension: loam.sol gives "loam",
    // loam.v2.sol gives "loam.v2".
    auto fresh = std::make_unique<soil>();
    fresh->setLineFlag(current_->getLineFlag());
    fresh->setVersion(current_->getVersionMajor(), current_->getVersionMinor());
    fresh->setPath(path);
    fresh->setName(fs::path(path).stem().string());
    // The path must be set before counting, as the new soil is what the project is asked about. A
    // file that doesn't exist yet counts 0. Declining here abandons the save, unlike in OnSave.
    const int uses = replacing && project_ ? project_->countSoilUses(*fresh) : 0;
    if (uses > 1 && !trov::askYesNo(trov::strprintf("This soil is used %d time(s) in this project", uses),
                                    "Update all soil sections?")) {
        trov::showErrorBox("Warning", "The data was not saved!");
        return;
    }
    if (!storeAndWrite(*fresh)) return;
    trov::showInfoBox(path, "Soil information added to TROV database");
    // From here fresh is empty and current_ is the soil to use, as the reload below does. The
    // previous soil is freed if the dialog owned it.
    replaceCurrent(std::move(fresh));
    savedAs_ = 1;
    if (uses > 1) project_->reloadSoilEverywhere(*current_);
    // The list is refilled first so that the new file has an entry to select.
    fillSoilList();
    selectCurrentEntry(true);
    setWindowTitle(QString::fromStdString(soil_edit::editorTitle(current_, gDirectories.soilsDir())));
    edited_ = false;
}

// The values read are dropped; the call only checks that each number field reads. Edits are then
// given up with the user's consent, and nothing is written.
void CSoildlg::OnOK() {
    // The number fields are read as the dialog framework read them: an empty one refuses.
    if (!readForm(false)) return;
    if (!askDiscardEdits()) return;
    QDialog::accept();
}
