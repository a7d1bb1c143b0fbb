// The dialogs the rotation editor opens for one row: the small value dialogs
// (burning, shredding, cutting, grazing shares, all kept as fractions in the
// row), the record editors of the record the row names, and the drainage
// record of the rotation.

#include <QLabel>

#include "desktop/common/CShredDlg.h"
#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/grazing/CGrazeRangeDlg.h"
#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "desktop/management/residue/CResAddDlg.h"
#include "desktop/management/residue/CResRemFracDlg.h"
#include "desktop/management/rotation/OperationValueDialogs.h"
#include "desktop/management/rotation/RotationOperationTypes.h"
#include "desktop/management/rotation/RotationRowRules.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ShareUnit.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

using Lists = RotationRecordLists;

// Opens the dialog that fits a row's operation type and puts accepted values back into the table
// row and its Comments cell. The type is found from the text in the Type column, and
// editOperationParameters branches on it to a message box, a small value dialog or a record
// editor. Value dialogs work in percent while the row keeps fractions, so values are converted on
// the way in and out. After a record editor the shared list of that kind is usually loaded again,
// accepted or not, so later dialogs see the current records. Drainage belongs to the whole
// rotation and has its own entry point.
struct InfoOnly {
    int type;
    const char* caption;
    const char* text;
};
// Types whose parameters need no dialog. Most of them have no case in the switch of
// editOperationParameters and end with this box; StopContour has one as well and goes on to its
// record.
constexpr InfoOnly kInfoOnly[] = {
    {crop_event::CutPerennial, "Cut Perennial",
     "There are no additional parameters. The cutting height parameter in the currently graowing perennial "
     "determines the amount to cut. The amount cut is removed from the field."},
    {crop_event::HarvestAnnual, "Harvest Annual",
     "There are no additional parameters. The annual crop is harvested. The remaining biomass is converted to "
     "standing and flat residue and remains on the field"},
    {crop_event::KillPerennial, "Kill Perennial",
     "There are no additional parameters. The perennial crop is killed. The biomass is converted to standing and "
     "flat residue and remains on the field"},
    {crop_event::StopContour, "Stop Contouring",
     "There are no additional parameters. The current contouring settings are removed."},
    {crop_event::Silage, "Silage", "There are no additional parameters. The current annual crop is harvested as silage."},
    {crop_event::StopGrazing, "Stop Grazing",
     "There are no additional parameters. Any active grazing, either animals or fixed amounts is stopped."},
};

// The rangeland plant community among the cropland event types of the dispatch below.
constexpr int kRangePlantCommunity = rotation_types::kRangelandOffset + range_event::Plant;

// A configuration may rename the operations, so type texts are compared by display name. Without a
// loaded configuration the default name stands.
std::string cropName(std::string_view defaultName) {
    return gConfiguration ? gConfiguration->croplandOperationDisplayName(defaultName) : std::string(defaultName);
}
std::string rangeName(std::string_view defaultName) {
    return gConfiguration ? gConfiguration->rangelandOperationDisplayName(defaultName) : std::string(defaultName);
}

const std::vector<std::string>& list(Lists::Kind kind) { return rotationRecordLists().of(kind); }

// The caller supplies the article: "a residue" gives "Select a residue record from the Name
// column".
void noRecord(const char* what) {
    trov::showInfoBox("No record specified", std::string("Select ") + what + " record from the Name column");
}

// The event type whose display name a row's type text is. Rangeland rows are
// matched by the cropland names of the types they share, and by their own
// names of the plant community and the grazing schedule.
std::optional<int> rowTypeOf(const std::string& type, bool cropland) {
    // Checked first, so that a blank grid row cannot match a type whose display name happens to be
    // empty.
    if (type.empty()) return std::nullopt;
    // The codes are tried in rising order and the first match is returned, so if two types had the
    // same display name the lower code would win.
    for (int code = 0; code < crop_event::kCount; ++code)
        if (type == cropName(rotation_types::croplandDefaultName(code))) return code;
    if (!cropland) {
        // The plant community gets a code moved up by the rangeland offset, which gives it a case
        // of its own in the dispatch instead of one of the cropland planting cases.
        if (type == rangeName(rotation_types::rangelandDefaultName(range_event::Plant))) return kRangePlantCommunity;
        // Shares the cropland code; editGrazing later picks the dialog by land use.
        if (type == rangeName(rotation_types::rangelandDefaultName(range_event::StartGrazing)))
            return crop_event::StartGrazing;
    }
    return std::nullopt;
}

}  // namespace

// Turns the placeholder for "no record" into an empty string, so callers need a single test for a
// missing name.
std::string manEditDlg::rowName(int gridRow) const {
    const std::string name = grid_->getItemText(gridRow, NameColumn).toStdString();
    return name == rotation_rows::kNoRecord ? std::string() : name;
}

void manEditDlg::OnEditOperation() {
    const int r = focusRow();
    // Row 1 is let through, unlike in the date picker: the initial conditions have parameters
    // though their date is fixed. The heading and the -1 of no current cell are kept out.
    if (r >= 1) editOperationParameters(r);
}

// Serves annual and perennial planting. The senescence day is stored and described for perennials
// alone; for an annual the row keeps whatever day it had. Returns whether the dialog was accepted.
bool manEditDlg::editPlant(int index, int gridRow, bool perennial) {
    CPlantParmDlg dialog(rowName(gridRow), "Plant", list(Lists::Crops), &table_.row(index), metricUnits_);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
        manEditOperation& row = table_.row(index);
        row.rowWidth = dialog.rowWidthMetres();
        if (perennial) row.senescenceDay = dialog.senescenceDay();
        // The width is kept as the dialog gives it, and metricUnits_ decides how it reads in the
        // comment.
        setComments(gridRow, rotation_rows::rowWidthText(row.rowWidth, metricUnits_) +
                                 (perennial ? rotation_rows::senescenceText(row.senescenceDay) : std::string()));
    }
    rotationRecordLists().reload(Lists::Crops);
    return ok;
}

void manEditDlg::editTillage(int index, int gridRow) {
    CPlantParmDlg dialog(rowName(gridRow), "Tillage", list(Lists::Tillage), &table_.row(index), metricUnits_);
    if (dialog.exec() == QDialog::Accepted) {
        table_.row(index).tillageDepth = dialog.tillageDepthMetres();
        table_.row(index).tillageKind = dialog.tillageType();
    }
    rotationRecordLists().reload(Lists::Tillage);
    // This redraws the whole grid from the table, so dates typed but not yet taken in would be
    // lost; they are taken first. If one cannot be read, its box is shown and the redraw is left
    // out, while the tillage values stay stored.
    if (takeTypedDates()) refreshRows();
}

void manEditDlg::editInitial(int index, int gridRow) {
    // Cropland and rangeland keep their initial conditions in separate lists, and the same kind is
    // used for the dialog and for the reload below.
    const Lists::Kind kind = cropland_ ? Lists::InitialConditions : Lists::RangelandInitial;
    CPlantParmDlg dialog(rowName(gridRow), cropland_ ? "Initial" : "Range-Initial", list(kind), &table_.row(index),
                         metricUnits_);
    if (dialog.exec() == QDialog::Accepted) {
        table_.row(index).senescenceDay = dialog.senescenceDay();
        table_.row(index).rowWidth = dialog.rowWidthMetres();
        // Just the cropland row has its comment made anew; for rangeland the values are stored and
        // the cell is left as it is.
        if (cropland_) describeRow(crop_event::Initial, gridRow);
    }
    rotationRecordLists().reload(kind);
}

// For records whose editor has nothing to hand back to the row: the dialog gets no row, and its
// result is not looked at. The parameter is called kindList because one named list, as in the
// class declaration, would hide the helper list() that is called here.
void manEditDlg::editRecord(const char* kind, RotationRecordLists::Kind kindList, const std::string& name) {
    CPlantParmDlg dialog(name, kind, list(kindList), nullptr, metricUnits_);
    dialog.exec();
    rotationRecordLists().reload(kindList);
}

// Takes a grid row and works on the table row one above it. Type and name come from the grid's
// texts, the values from the table. Cancelling a value dialog leaves the row's fractions as they
// were.
void manEditDlg::editOperationParameters(int gridRow) {
    using namespace crop_event;
    const int index = gridRow - 1;
    if (index < 0 || index >= RotationRowTable::kCapacity) return;
    // A text that matches no type becomes -1, which is below the event codes, so neither the boxes
    // nor the switch react to it.
    const int type = rowTypeOf(grid_->getItemText(gridRow, TypeColumn).toStdString(), cropland_).value_or(-1);
    const std::string name = rowName(gridRow);
    manEditOperation& row = table_.row(index);

    // Runs before the switch, so a type found in both places shows its box first and its dialog
    // after it is closed.
    for (const InfoOnly& info : kInfoOnly)
        if (type == info.type) trov::showInfoBox(info.caption, info.text);
    switch (type) {
        case PlantAnnual:
        case PlantPerennial:
            // Planting, tillage and initial conditions do nothing without a record name, whereas
            // the residue, irrigation and contouring cases tell the user to choose one.
            if (!name.empty()) editPlant(index, gridRow, type == PlantPerennial);
            break;
        case kRangePlantCommunity:
            if (!name.empty()) editRecord("Range-Plant", Lists::RangelandPlants, name);
            break;
        case Tillage:
            if (!name.empty()) editTillage(index, gridRow);
            break;
        case HerbicideApp:
            // The same type means two things: on cropland it has no parameters and shows a text,
            // on rangeland it names a herbicide record that can be edited.
            if (cropland_)
                trov::showInfoBox("Herbicide Application",
                                  "There are no additional parameters. The current live biomass is converted to dead "
                                  "residue.");
            else if (name.empty()) noRecord("a herbicide");
            else editRecord("Range-Herb", Lists::RangelandHerbicide, name);
            break;
        case Initial:
            if (!name.empty()) editInitial(index, gridRow);
            break;
        case Burning: editBurning(row, gridRow, name); break;
        case Shredding: {
            CShredDlg dialog(this);
            // A stored fraction of 0.25 appears as 25 percent, and 25 accepted in the dialog goes
            // back as 0.25.
            dialog.percent = share_unit::percentOf(row.firstFraction);
            if (dialog.exec() == QDialog::Accepted) {
                row.firstFraction = share_unit::fractionOf(dialog.percent);
                describeRow(Shredding, gridRow);
            }
            break;
        }
        case CutAnnual:
        case CutAnnualLeave:
        case CutPerennialLeave: editCut(row, gridRow, type); break;
        case GrazePerennial:
        case StartGrazingAmounts: {
            CGrazeOnDlg dialog(this);
            dialog.removedPercent = share_unit::percentOf(row.firstFraction);
            if (dialog.exec() == QDialog::Accepted) {
                row.firstFraction = share_unit::fractionOf(dialog.removedPercent);
                // Two types share this branch, so the row's own type is passed on to have the
                // comment worded for the right one.
                describeRow(row.type, gridRow);
            }
            break;
        }
        case ResidueAddition:
        case ResidueRemoval: {
            // One flag chooses the record list and the dialog's mode, so that the two cannot
            // disagree.
            const bool addition = type == ResidueAddition;
            const Lists::Kind kind = addition ? Lists::ResidueAddition : Lists::ResidueRemoval;
            if (name.empty()) {
                noRecord("a residue");
            } else {
                CResAddDlg dialog(name, addition, list(kind), list(Lists::Tillage), list(Lists::Crops), &row, this);
                // The dialog was given the row itself, and nothing is copied from it afterwards,
                // so the result is not needed here.
                dialog.exec();
            }
            rotationRecordLists().reload(kind);
            break;
        }
        case ResidueRemovalFrac: editStandFlatRemoval(row, gridRow, name); break;
        case StartGrazing: editGrazing(gridRow, name); break;
        case StartIrrigation:
        case StopIrrigation:
        case Irrigate: {
            // Irrigate works with the daily list, while starting and stopping share the other one;
            // the dialog is told which of the two it has.
            const bool daily = type == Irrigate;
            const Lists::Kind kind = daily ? Lists::DailyIrrigation : Lists::Irrigation;
            if (name.empty()) {
                noRecord("an irrigation");
            } else {
                CIrrFixedDlg dialog(name, list(kind), this, !daily);
                // An accepted record empties the row's Comments cell; the same is done for
                // contouring and grazing.
                if (dialog.exec() == QDialog::Accepted) setComments(gridRow, {});
                rotationRecordLists().reload(kind);
            }
            break;
        }
        // The stop shares its start's record and shows its box above first.
        case StartContour:
        case StopContour:
            if (name.empty()) {
                noRecord("a contouring");
            } else {
                CPlantParmDlg dialog(name, "Contour", list(Lists::Contours), nullptr, metricUnits_);
                if (dialog.exec() == QDialog::Accepted) setComments(gridRow, {});
                rotationRecordLists().reload(Lists::Contours);
            }
            break;
        default: break;
    }
    // Requests a repaint once for all branches, whether or not their dialog changed a cell.
    grid_->viewport()->update();
}

// Cropland keeps two shares in the row itself, first the standing residue lost and then the flat.
// Rangeland keeps its burning values in a named record, so there the row needs a name and its
// fractions are not touched.
void manEditDlg::editBurning(manEditOperation& row, int gridRow, const std::string& name) {
    if (cropland_) {
        CBurnDlg dialog(this);
        dialog.standingLost = share_unit::percentOf(row.firstFraction);
        dialog.flatLost = share_unit::percentOf(row.secondFraction);
        if (dialog.exec() == QDialog::Accepted) {
            row.firstFraction = share_unit::fractionOf(dialog.standingLost);
            row.secondFraction = share_unit::fractionOf(dialog.flatLost);
            describeRow(crop_event::Burning, gridRow);
        }
    } else if (name.empty()) {
        noRecord("a burning");
    } else {
        editRecord("Range-Burn", Lists::RangelandBurning, name);
    }
}

// One dialog serves three cutting types, told apart by title and note. The annual cut that removes
// the biomass sets no title and so keeps the dialog's own.
void manEditDlg::editCut(manEditOperation& row, int gridRow, int type) {
    CAnnualCutDlg dialog(this);
    if (type == crop_event::CutAnnualLeave) {
        dialog.setTitle("Cut Annual - Leave cuttings on field");
        dialog.setNote("Cut biomass is left, remaining on the field.");
    } else if (type == crop_event::CutAnnual) {
        dialog.setNote("Cut biomass is removed from the field.");
    } else {
        dialog.setTitle("Cut Perennial- Leave cuttings on field");
        dialog.setNote(
            "To use the cutting height specified in the crop record enter 0 as the height.\nOtherwise enter a "
            "percentage of the crop height to cut.");
    }
    dialog.cutPercent = share_unit::percentOf(row.firstFraction);
    if (dialog.exec() == QDialog::Accepted) {
        // An entry of 40 percent is stored as 0.4. For the perennial cut an entry of 0 is stored
        // as the fraction 0, which its note explains as using the crop record's cutting height.
        row.firstFraction = share_unit::fractionOf(dialog.cutPercent);
        describeRow(row.type, gridRow);
    }
}

// Standing and flat percentages are stored as the row's first and second fraction, in the order
// that editBurning uses as well. The list is reloaded at the end even when no record was named.
void manEditDlg::editStandFlatRemoval(manEditOperation& row, int gridRow, const std::string& name) {
    if (name.empty()) {
        noRecord("a residue");
    } else {
        CResRemFracDlg dialog(name, list(Lists::StandFlatRemoval), list(Lists::Tillage), &row, this);
        if (dialog.exec() == QDialog::Accepted) {
            row.firstFraction = share_unit::fractionOf(dialog.standingPercent());
            row.secondFraction = share_unit::fractionOf(dialog.flatPercent());
            describeRow(row.type, gridRow);
        }
    }
    rotationRecordLists().reload(Lists::StandFlatRemoval);
}

void manEditDlg::editGrazing(int gridRow, const std::string& name) {
    if (!cropland_) {
        // Gets the cell's text as it stands instead of the cleaned `name`, so the dialog opens on
        // rangeland even when no record is chosen; cropland asks for a name first.
        CGrazeRangeDlg dialog(grid_->getItemText(gridRow, NameColumn).toStdString(), list(Lists::RangelandGrazing),
                              metricUnits_, this);
        if (dialog.exec() == QDialog::Accepted) setComments(gridRow, {});
    } else if (name.empty()) {
        trov::showInfoBox("No name selected", "Select a scenario from the name column");
    } else {
        CGrazeDlg dialog(name, list(Lists::CroplandGrazing), metricUnits_, this);
        if (dialog.exec() == QDialog::Accepted) setComments(gridRow, {});
        rotationRecordLists().reload(Lists::CroplandGrazing);
    }
}

// Changes the window's drainage name and its label, not the rotation itself. The button is
// disabled for rangeland, and the check here covers calls that do not come from it.
void manEditDlg::OnDrainage() {
    if (!cropland_) return;
    // The dialog is given the word None when nothing is chosen, because the editor itself holds an
    // empty string for that.
    CPlantParmDlg dialog(drainageName_.empty() ? std::string("None") : drainageName_, "Drainage", list(Lists::Drainage),
                         nullptr, metricUnits_);
    if (dialog.exec() == QDialog::Accepted) {
        drainageName_ = dialog.recordName();
        DrainDB* db = gDatabaseManager ? gDatabaseManager->getDrainDB() : nullptr;
        const std::optional<std::string> key = db ? db->keyForName(drainageName_) : std::nullopt;
        // The label shows the name as the database has it, found by way of the key. A chosen name
        // that is no drainage record, or a database that is not there, shows as "Drainage: None",
        // while drainageName_ keeps what the dialog returned.
        showDrainage(key && db ? db->nameForKey(*key) : std::nullopt);
    }
    rotationRecordLists().reload(Lists::Drainage);
}
