// The soil editor's field events: units, "Have Model Calculate", the
// restricting layer, the soil list, help and printing.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

#include "desktop/common/AppServices.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/plotting/GPrintDialog.h"
#include "desktop/plotting/PrintChooser.h"
#include "desktop/plotting/PrintSurface.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Soil.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

using soil_edit::SoilQuantity;

namespace {

// The order must match modelEdits_ and remembered_, which share the index 0 to 3; a swapped entry
// would convert a field with another quantity's rule.
constexpr SoilQuantity kModelQuantities[] = {SoilQuantity::Interrill, SoilQuantity::Rill, SoilQuantity::Shear,
                                             SoilQuantity::Conductivity};
constexpr double kPrintScale = 5.0;

QString cSoildlgFieldsQ(const std::string& s) { return QString::fromStdString(s); }

// Without a configuration every rock type gives 0.
double configuredKsat(int rockType) { return gConfiguration ? gConfiguration->soilRestrictKsat(rockType) : 0.0; }

}  // namespace

void CSoildlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// The conversion takes the figures on screen to be in the other units still, so this must run once
// per change of units; a second run would convert figures already converted.
void CSoildlg::OnEnglishUnits() {
    convertShownValues(english());
    showUnitLabels();
}

// Rewrites the model fields, the put-aside values and the layer depths from one unit system to the
// other. The direction is the caller's word: nothing here checks which units the texts are in.
void CSoildlg::convertShownValues(bool toEnglish) {
    for (int i = 0; i < kModelValues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QLineEdit* e = modelEdits_[k];
        const std::string before = e->text().trimmed().toStdString();
        const std::string after = soil_edit::convertShown(before, kModelQuantities[i], toEnglish);
        e->setText(cSoildlgFieldsQ(after));
        // The metric value behind the old text: going to English the text is metric already, going
        // back it has to be converted. Text that doesn't read as a number counts as 0.
        const float shownMetric = toEnglish ? scanFloat(before).value_or(0.0f)
                                            : soil_edit::toMetric(kModelQuantities[i], scanFloat(before).value_or(0.0f));
        // Notes the new text with its metric value under the new units. The old text is looked up
        // under the units being left, hence !toEnglish, with shownMetric as the fallback, so that
        // switching back and forth need not pile up rounding.
        shown_.note(i, toEnglish, after, shown_.storedOr(i, !toEnglish, before, shownMetric));
        // A value put aside by "Have Model Calculate" comes back in the units shown.
        remembered_[k] = toEnglish ? soil_edit::toEnglish(kModelQuantities[i], remembered_[k])
                                   : soil_edit::toMetric(kModelQuantities[i], remembered_[k]);
    }
    grid_->setItemText(0, 1, toEnglish ? "Depth(in)" : "Depth(mm)");
    // The layers typed so far convert with those read from the file.
    const SoilLayerTable::Rows before = gridRows();
    // A copy is converted so that the old texts remain for noteConvertedDepths, which needs both
    // sets.
    SoilLayerTable::Rows rows = before;
    SoilLayerTable::convertDepths(rows, SoilLayerTable::layerCount(rows), toEnglish);
    SoilLayerTable::noteConvertedDepths(before, rows, toEnglish, shown_);
    showGridRows(rows);
}

// Ticking the box puts the number aside and empties the field, which readForm(true) later takes as
// 0; unticking brings the number back.
void CSoildlg::OnModelCalculate(int which) {
    const auto k = static_cast<std::size_t>(which);
    QLineEdit* e = modelEdits_[k];
    if (modelChecks_[k]->isChecked()) {
        // Must be read before the field is cleared. An empty or unreadable field is remembered as
        // 0.
        remembered_[k] = scanFloat(e->text().trimmed().toStdString()).value_or(0.0f);
        e->clear();
        e->setEnabled(false);
    } else {
        e->setEnabled(true);
        e->setText(cSoildlgFieldsQ(soil_edit::format4g(static_cast<double>(remembered_[k]))));
    }
}

// Unticking only disables the fields; their texts stay, and readForm still reads them.
void CSoildlg::OnRestrictingLayer() {
    const bool on = useRestricting_->isChecked();
    rockList_->setEnabled(on);
    restrictingValue_->setEnabled(on);
    if (!on) {
        restrictingKsat_->setEnabled(false);
        return;
    }
    // With no rock type selected the first one is taken, so the conductivity below has a type to
    // go by.
    if (rockList_->currentIndex() < 0) rockList_->setCurrentIndex(0);
    // A user-defined conductivity stays as typed.
    enableRestrictingKsat(rockList_->currentIndex() != soil_edit::kUserDefinedRock);
}

void CSoildlg::OnRockType() { enableRestrictingKsat(true); }

// The conductivity can be typed only while the layer is in use and the rock type is the
// user-defined one. With no rock type selected the text is left alone.
void CSoildlg::enableRestrictingKsat(bool fromConfiguration) {
    const int rock = rockList_->currentIndex();
    if (fromConfiguration && rock >= 0) restrictingKsat_->setText(cSoildlgFieldsQ(trov::strprintf("%g", configuredKsat(rock))));
    restrictingKsat_->setEnabled(useRestricting_->isChecked() && rock == soil_edit::kUserDefinedRock);
}

// current_ is set first because next is empty after the move. The move frees the soil owned
// before, so pointers to it from currentSoil() end here; the caller's soil is never in owned_ and
// survives.
void CSoildlg::replaceCurrent(std::unique_ptr<soil> next) {
    current_ = next.get();
    owned_ = std::move(next);
}

// True means the caller may go on: nothing was edited, or the user agreed to lose it. The edited
// mark itself is not cleared here.
bool CSoildlg::askDiscardEdits() {
    if (!edited_) return true;
    return trov::askYesNo("Soil Database Editor",
                          "The changes to this soil have not been saved.\nDiscard them?");
}

void CSoildlg::OnSoilChosen() {
    if (!soilList_->onSelect()) {
        // A folder opened or closed; the soil shown stays selected when it is listed.
        selectCurrentEntry(false);
        return;
    }
    const auto e = soilList_->entry(soilList_->currentIndex());
    if (!e || e->isFolder) return;
    if (!askDiscardEdits()) {
        // The list already stands on the refused choice, so it is moved back to the soil still
        // shown.
        selectCurrentEntry(true);
        return;
    }
    // The new soil must be in place before showSoil, which has no argument and works on the
    // current one.
    replaceCurrent(std::make_unique<soil>(trov::joinPath(gDirectories.soilsDir(), e->fileName())));
    showSoil();
    enableRestrictingKsat(false);
    // Values put aside belonged to the previous soil and must not come back in this one.
    remembered_ = {};
    if (english()) convertShownValues(true);
    showUnitLabels();
    fitGrid();
}

void CSoildlg::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    // Five printer dots to a pixel of the dialog: the page shows it at its size on screen.
    printer.setResolution(static_cast<int>(kPrintScale * logicalDpiX()));
    GPrintDeviceData record;
    record.options = GPrintDeviceData::NoPageNums | GPrintDeviceData::NoSelection;
    // Leaving the chooser without a choice ends here, before a print job has been started.
    if (!printChooser().choose(printer, record, this)) return;
    PrintSurface surface(&printer);
    if (!surface.startDoc({"Soil Dlg Box", {}})) return;
    QApplication::processEvents();
    // The job is open by now, so a page that can't start has to abort it.
    if (!surface.startPage()) {
        surface.abortDoc();
        return;
    }
    // The client area as it shows on screen, stretched five times.
    const QPixmap shot = grab();
    // Device-independent size keeps dense screens from printing larger: a 1200-pixel shot at ratio
    // 2 counts as 600, giving 3000 dots. At 96 dpi the printer was set to 480, so both come to
    // 6.25 inches.
    const QSize size = shot.deviceIndependentSize().toSize() * kPrintScale;
    surface.painter().drawPixmap(QRect(QPoint(0, 0), size), shot);
    surface.endPage();
    surface.endDoc();
}
