// The OPSBANK management editor's cell clicks: the chooser of an operation,
// crop or residue with the fills from the chosen record, and the detail
// dialogs of a row.

#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/COpDetailsDlg.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/opsbank/CopDetailsOB2Dlg.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "desktop/management/rotation/COpChooser.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

// One digit after the point, rounded: 112.46 becomes "112.5".
std::string oneDecimal(float value) { return trov::strprintf("%.1f", static_cast<double>(value)); }

}  // namespace

// A click on Det opens the row's details and ends there. A click on one of the three name columns
// runs the chooser, writes the name into the cell and then fills the cells that depend on it.
// Other columns do nothing here, and the heading row is turned away first.
void CRotable3::OnGridClick(int row, int column) {
    if (row < 1 || row >= kGridRows) return;
    const auto text = [this, row](int c) { return grid_->getItemText(row, c).toStdString(); };
    if (column == DetColumn) {
        CopDetailsOB2Dlg details(text(OperationColumn), text(CropColumn), text(ResidueColumn));
        details.exec();
        return;
    }
    if (column != OperationColumn && column != CropColumn && column != ResidueColumn) return;
    const std::optional<std::string> chosen = chooseName(row, column);
    // Cancel leaves the row exactly as it was.
    if (!chosen) return;
    grid_->setItemText(row, column, QString::fromStdString(*chosen));
    if (column == OperationColumn) {
        fillFromOperation(row, *chosen);
    } else if (column == CropColumn) {
        fillFromCrop(row, *chosen);
    } else {
        // A residue record gives no value for the row.
        std::string record;
        float value = 0;
        opsbank_shared::library().readResidue(*chosen, record);
        OpsbankLibrary::parseResidue(record, value);
    }
    grid_->viewport()->update();
}

// The chooser's name on OK; nothing on Cancel or for an empty crop or residue cell.
std::optional<std::string> CRotable3::chooseName(int row, int column) {
    const std::string current = grid_->getItemText(row, column).toStdString();
    if (column != OperationColumn && current.empty()) return std::nullopt;
    const opsbank_shared::NameLists& names = opsbank_shared::names();
    // The pointer goes into the shared name lists that the editor's constructor filled. Operations
    // are the starting choice, and the crop and residue columns replace both list and prompt.
    const std::vector<std::string>* list = &names.operations;
    const char* prompt = "OPSBANK Operations Database";
    if (column == CropColumn) {
        list = &names.crops;
        prompt = "OPSBANK Crops Database";
    } else if (column == ResidueColumn) {
        list = &names.residues;
        prompt = "OPSBANK Residues Database";
    }
    COpChooser chooser(current);
    chooser.setSource(false, list);
    chooser.setTexts("OPSBANK Operations", prompt);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.getChoice();
}

void CRotable3::fillFromOperation(int row, const std::string& operation) {
    std::string record;
    // On a failed read the function returns before it touches a cell or the row's kept values;
    // only the operation name, written by OnGridClick, has changed.
    if (!opsbank_shared::library().readOperation(operation, record)) {
        trov::showErrorBox(operation, "Error getting OPSBNK operation data");
        return;
    }
    OpsbankOperationSummary summary;
    OpsbankLibrary::parseOperation(record, summary);
    // No cell shows them; the row keeps them for the management's event.
    table_.row(row).killCrop = summary.killsCrop;
    table_.row(row).stir = summary.stir;
    // The fills below are not the user's edits, so the grid's signals stay blocked until the
    // function returns.
    const QSignalBlocker quiet(grid_);
    // An operation without a plant or residue part empties the matching cells, so nothing of the
    // former operation stays in the row. The empty amounts also lock their cells through
    // setAmountCell.
    grid_->setItemText(row, CropColumn, summary.hasPlant ? QString::fromStdString(summary.cropName) : QString());
    setAmountCell(row, YieldColumn, summary.hasPlant ? oneDecimal(summary.yield) : std::string());
    grid_->setItemText(row, YieldUnitColumn, summary.hasPlant ? QString::fromStdString(summary.yieldUnit) : QString());
    grid_->setItemText(row, ResidueColumn,
                       summary.hasResidue ? QString::fromStdString(summary.residueName) : QString());
    setAmountCell(row, ResidueAmountColumn, summary.hasResidue ? oneDecimal(summary.residueAmount) : std::string());
}

// Fills only the yield and its unit, as OnGridClick has already written the crop's name. The yield
// starts at 0, so a record that sets none would show "0.0"; that is not an empty text, and the
// cell stays open for typing.
void CRotable3::fillFromCrop(int row, const std::string& crop) {
    std::string record;
    float yield = 0;
    std::string unit;
    opsbank_shared::library().readCrop(crop, record);
    OpsbankLibrary::parseCrop(record, yield, unit);
    const QSignalBlocker quiet(grid_);
    setAmountCell(row, YieldColumn, oneDecimal(yield));
    grid_->setItemText(row, YieldUnitColumn, QString::fromStdString(unit));
}

void CRotable3::OnEditOperation() {
    const int r = focusRow();
    // Works on the focus row, not on the selection; this turns away both the heading row and -1
    // for no current cell.
    if (r < 1 || r >= kGridRows) return;
    const auto text = [this, r](int c) { return grid_->getItemText(r, c).toStdString(); };
    COpDetailsDlg details(text(OperationColumn), text(CropColumn), text(ResidueColumn));
    details.exec();
}
