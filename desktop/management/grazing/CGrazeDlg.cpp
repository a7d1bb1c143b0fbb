/*
 * Fills the shared grazing dialog with the cropland sheet: the grid is the whole editor body, and
 * GrazeSheets turns the record into cell texts and back. The base class decides when to show,
 * check and store, and checks that a record exists before it asks for a check or a store.
 */
#include "desktop/management/grazing/CGrazeDlg.h"

#include <QSignalBlocker>

#include "desktop/management/grazing/GrazeSheets.h"
#include "desktop/management/records/RecordGrid.h"
#include "engine/config/records/GrazeDB.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

CGrazeDlg::CGrazeDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent)
    : GrazeRecordDialog(std::move(recordName), std::move(names), metric, kResource,
                        "Cropland Perennial Grazing Database", 0x20000 + kResource, parent) {
    record_grid::setUp(*grid_, graze_sheet::kRows, graze_sheet::kColumns, 80);
    setHeaders();
    resize(620, 560);
    // Comes last because it calls the virtual showValues, which needs this class constructed and
    // the grid set up.
    startEditing();
}

void CGrazeDlg::setHeaders() { record_grid::setHeaders(*grid_, graze_sheet::croplandHeaders(metric_)); }

void CGrazeDlg::showValues() {
    record_grid::write(*grid_, record_ ? graze_sheet::croplandRows(*record_, metric_) : CellRows{});
}

bool CGrazeDlg::checkValues() {
    const auto refusal = graze_sheet::croplandRefusal(*record_, record_grid::read(*grid_), metric_);
    if (refusal) trov::showErrorBox(windowTitle().toStdString(), *refusal);
    return !refusal;
}

bool CGrazeDlg::storeValues() {
    graze_sheet::storeCroplandRows(*record_, record_grid::read(*grid_), metric_);
    // Nothing is left to refuse, as storeRecord runs checkValues first.
    return true;
}

void CGrazeDlg::switchUnits() {
    setHeaders();
    if (!record_) return;
    // Keeps these writes from reaching the base's cellEdited handler, which would mark the record
    // as changed.
    const QSignalBlocker quiet(grid_);
    for (int p = 0; p < record_->getPeriodCount(); ++p) {
        grid_->setItemText(p + 1, 4, QString::fromStdString(graze_sheet::fieldSizeText(*record_, p, metric_)));
        grid_->setItemText(p + 1, 5, QString::fromStdString(graze_sheet::bodyWeightText(*record_, p, metric_)));
    }
}
