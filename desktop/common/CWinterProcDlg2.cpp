/*
 * Edits the frozen-soil settings held in one FrostSettings value. The constructor loads that value
 * and builds the controls, showSettings copies it into them, and collect reads them back into a
 * fresh value. Accepting replaces settings_ once the entries have passed, then writes the file if
 * the user agreed; resetting returns to the defaults and removes the file. The layer lists work by
 * index, so FrostSettings::kMinLayers is added or subtracted whenever a count moves between
 * settings and list.
 */
#include "desktop/common/CWinterProcDlg2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// These labels serve twice, beside the edit box and as the field name given to readFloat, so both
// uses keep the same wording.
const QString kSnow = "Thermal conductivity factor, snow";
const QString kResidue = "Thermal conductivity factor, residue";
const QString kSoil = "Thermal conductivity factor, soil";
const QString kCrop = "Lowest frozen-soil conductivity, crop/fallow";
const QString kPasture = "Lowest frozen-soil conductivity, pasture";
const QString kForest = "Lowest frozen-soil conductivity, forest";

QString sixDecimals(float v) { return QString::fromStdString(trov::strprintf("%.6f", static_cast<double>(v))); }

// A count outside the list is shown at the nearer end, so it is never saved as 0.
int layerIndex(int layers) {
    // List index 0 stands for kMinLayers, so a count one above it gives index 1.
    return std::clamp(layers, FrostSettings::kMinLayers, FrostSettings::kMaxLayers) - FrostSettings::kMinLayers;
}

}  // namespace

// path_ is declared before settings_ in the class, so it is already set when load reads it;
// swapping the two members would break this.
CWinterProcDlg2::CWinterProcDlg2(QWidget* parent)
    : ValueDialog("Winter Processes", parent),
      path_(FrostSettings::path()),
      settings_(FrostSettings::load(path_)),
      redistribution_(new QCheckBox("Apply water redistribution during freeze/thaw cycles", this)) {
    form()->addRow(redistribution_);
    topLayers_ = addLayerList("Freeze/thaw layers in the top soil layers");
    bottomLayers_ = addLayerList("Freeze/thaw layers in the bottom soil layers");
    snow_ = addLineEdit(kSnow);
    residue_ = addLineEdit(kResidue);
    soil_ = addLineEdit(kSoil);
    crop_ = addLineEdit(kCrop);
    pasture_ = addLineEdit(kPasture);
    forest_ = addLineEdit(kForest);

    reset_ = buttons()->addButton("Reset to Defaults", QDialogButtonBox::ResetRole);
    QPushButton* help = buttons()->addButton(QDialogButtonBox::Help);
    connect(reset_, &QPushButton::clicked, this, &CWinterProcDlg2::onReset);
    connect(help, &QPushButton::clicked, this, [] {
        appServices().openHelpTopic(res::dialogHelpTopic(res::WinterProcessesDialog));
    });
}

QComboBox* CWinterProcDlg2::addLayerList(const QString& label) {
    auto* list = new QComboBox(this);
    // The number i lands at index i - kMinLayers. layerIndex and collect both rely on that, so the
    // items must stay consecutive and ascending.
    for (int i = FrostSettings::kMinLayers; i <= FrostSettings::kMaxLayers; ++i) list->addItem(QString::number(i));
    form()->addRow(label, list);
    return list;
}

void CWinterProcDlg2::initDialog() { showSettings(); }

void CWinterProcDlg2::showSettings() {
    snow_->setText(formatFloat(static_cast<double>(settings_.snowFactor)));
    residue_->setText(formatFloat(static_cast<double>(settings_.residueFactor)));
    soil_->setText(formatFloat(static_cast<double>(settings_.soilFactor)));
    topLayers_->setCurrentIndex(layerIndex(settings_.topLayers));
    bottomLayers_->setCurrentIndex(layerIndex(settings_.bottomLayers));
    redistribution_->setChecked(settings_.redistribution != 0);
    crop_->setText(sixDecimals(settings_.cropLimit));
    pasture_->setText(sixDecimals(settings_.pastureLimit));
    forest_->setText(sixDecimals(settings_.forestLimit));
}

// Fills a local value, so an entry refused halfway leaves settings_ untouched. Reading stops at
// the first entry that fails.
std::optional<FrostSettings> CWinterProcDlg2::collect() {
    FrostSettings s;
    // Ties an edit box to its label, the member it fills and its allowed range; the member pointer
    // lets one loop serve all six numbers.
    const struct {
        QLineEdit* edit;
        const QString& field;
        float FrostSettings::*value;
        double low, high;
    } fields[] = {
        {snow_, kSnow, &FrostSettings::snowFactor, 0.1, 10.0},
        {residue_, kResidue, &FrostSettings::residueFactor, 0.1, 10.0},
        {soil_, kSoil, &FrostSettings::soilFactor, 0.1, 10.0},
        {crop_, kCrop, &FrostSettings::cropLimit, 1e-8, 1.0},
        {pasture_, kPasture, &FrostSettings::pastureLimit, 1e-8, 1.0},
        {forest_, kForest, &FrostSettings::forestLimit, 1e-8, 1.0},
    };
    for (const auto& f : fields) {
        const auto v = readFloat(f.edit, f.field, f.low, f.high);
        if (!v) return std::nullopt;
        s.*f.value = *v;
    }
    s.redistribution = redistribution_->isChecked() ? 1 : 0;
    s.topLayers = topLayers_->currentIndex() + FrostSettings::kMinLayers;
    s.bottomLayers = bottomLayers_->currentIndex() + FrostSettings::kMinLayers;
    return s;
}

// The question comes before the check, so it is asked even if an entry is then refused. Answering
// no still closes the dialog with settings_ updated, but leaves the file alone.
void CWinterProcDlg2::accept() {
    const bool use = trov::askYesNo("Winter Process Customization",
                                    "Do you want to use the current settings in TROV Simulations?");
    const auto values = collect();
    if (!values) return;
    settings_ = *values;
    // A failed save has said why (FrostSettings::save); the dialog stays with its values.
    if (use && !settings_.save(path_)) return;
    QDialog::accept();
}

void CWinterProcDlg2::onReset() {
    if (!trov::askYesNo("Do you want to use the default values?",
                        "This will reset the values back to default settings (full winter processing)"))
        return;
    // Takes effect at once rather than on OK: cancelling the dialog afterwards brings back neither
    // the old values nor the file.
    settings_ = FrostSettings{};
    showSettings();
    // Without a file the defaults already apply.
    if (!FrostSettings::remove(path_)) trov::showErrorBox("Error", "Could not remove frost.txt");
}
