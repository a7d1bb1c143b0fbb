// Every command of the rotation editor reached where a user reaches it: the
// grid's right-click menu on a clicked row, the buttons, the Show Timeline
// switch, F1, and a click in the parameter column of each kind of operation
// row, which opens the record editor or the small dialog of that kind. Each
// row of a table runs on a fresh editor of its sample rotation.

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "desktop/management/timeline/RotationTimeline.h"
#include "tests/desktop/management/RotationEditorRoutes.h"

namespace {

using namespace rotation_editor_routes;

// Drives the rotation editor through tables that pair a user's route with the effect it must have.
// A row names the route (a menu item on a grid row, a button, a key, or a click on a row's
// parameters) and an expected effect such as an opened dialog, a shown text, a changed row count
// or a closing result. The tests hand walkOn a sample file and its table, so a grid row number
// means something only together with that file. Editing a sample rotation so that its rows shift
// breaks the tables that use it.
TEST_F(RotationEditorRoutes, EveryItemOfTheGridsMenuReachesItsEffect) {
    // Cut is held to two effects at once, one row fewer and one row copied, where Delete rows is
    // held to the row count alone. Paste brings its own copy step, so it does not lean on the Copy
    // or Cut entries before it.
    walkOn("wheat-fallow-residue.rot",
           {
               onRow(3, "Edit Date", opens("CCalDlg4", "Grid Cal")),
               onRow(2, "Edit Operation", opens("CPlantParmDlg", "Operations Database")),
               onRow(3, "Copy", copied(1)),
               onRow(3, "Cut", both(rows(-1), copied(1))),
               onRow(3, "Delete rows", rows(-1)),
               onRow(3, "Insert row", rows(1)),
               copiedThenOnRow(2, 4, "Paste", rows(1)),
               onRow(3, "Insert Rotation File", says("Select a rotation file:")),
               onRow(3, "Save as Rotation File", opens("QFileDialog", "Save a TROV management rotation")),
               onRow(3, "Change Year", opens("CChgYear")),
           });
}

TEST_F(RotationEditorRoutes, EveryButtonAndKeyReachesItsEffect) {
    // Save As only has to open its dialog, while Save and Cancel must close the editor with
    // opposite results. The Show Timeline entries call editor() inside their lambdas, because the
    // table is built before the editor that its row runs on.
    walkOn("corn-soybean-contour.rot",
           {
               button("Drainage", opens("CPlantParmDlg", "Drainage Database")),
               button("Save As", opens("CSaveCheckFileDlg")),
               button("Save", closes(QDialog::Accepted)),
               button("Cancel", closes(QDialog::Rejected)),
               button("Help", helpTopic()),
               button("&Print", opens("QPrintDialog")),
               // Twice: the choice outlives the editor and is left as it was.
               {"the Show Timeline switch",
                [this] { return route_table::press(&editor(), "Show Timeline")(); },
                route_table::changes([this] { return editor().timeline()->isVisible(); })},
               {"the Show Timeline switch",
                [this] { return route_table::press(&editor(), "Show Timeline")(); },
                route_table::changes([this] { return editor().timeline()->isVisible(); })},
               helpKey(),
           });
}

// The parameter column of each kind of row opens that kind's record editor or dialog.
TEST_F(RotationEditorRoutes, TheParametersOfEachKindOfRowOpenItsEditor) {
    // One dialog class can serve several kinds of row, so the class alone does not prove the right
    // route: rows 8 and 9 both open CResAddDlg, and only the title tells removal from addition.
    // Harvest is expected to show a text, and NO-OP must open nothing.
    walkOn("wheat-fallow-residue.rot",
           {
               parameters(1, "Initial Conditions", opens("CPlantParmDlg", "Initial Conditions Database")),
               parameters(2, "Tillage", opens("CPlantParmDlg", "Operations Database")),
               parameters(4, "Plant - Annual", opens("CPlantParmDlg", "Plant Database")),
               parameters(5, "+Cut Leave - Annual", opens("CAnnualCutDlg", "Cut Annual - Leave cuttings on field")),
               parameters(6, "+Cut - Annual", opens("CAnnualCutDlg")),
               parameters(7, "Harvest - Annual", says("Harvest Annual")),
               parameters(8, "Residue Removal", opens("CResAddDlg", "Residue Database (Removal)")),
               parameters(9, "Residue Addition", opens("CResAddDlg", "Residue Database (Addition)")),
               parameters(10, "+Residue Stand+Flat Removal", opens("CResRemFracDlg", "Residue Removal By Percent")),
               parameters(11, "NO-OP", nothing()),
           });
    // Perennial cuts share CAnnualCutDlg with the annual ones and differ in the title. Cut and
    // Kill show a text, and the two grazing rows lead to different classes, CGrazeOnDlg for row 5
    // and CGrazeDlg for row 6.
    walkOn("alfalfa-hay-grazing.rot",
           {
               parameters(2, "Plant - Perennial", opens("CPlantParmDlg", "Plant Database")),
               parameters(3, "Cut - Perennial", says("Cut Perennial")),
               parameters(4, "+Cut Leave - Perennial",
                          opens("CAnnualCutDlg", "Cut Perennial- Leave cuttings on field")),
               parameters(5, "+Graze Perennial", opens("CGrazeOnDlg")),
               parameters(6, "Start Grazing Schedule", opens("CGrazeDlg")),
               parameters(13, "Kill - Perennial", says("Kill Perennial")),
           });
    // Grazing by amount ends in the same class as the +Graze Perennial row of the alfalfa
    // rotation.
    walkOn("brome-pasture.rot", {parameters(2, "+Graze by Amount", opens("CGrazeOnDlg"))});
    // All three irrigation rows open CIrrFixedDlg. Start and stop of a schedule share one title,
    // and the single irrigation of row 6 has its own.
    walkOn("continuous-corn-irrigated.rot",
           {
               parameters(5, "Start Irrigation Schedule", opens("CIrrFixedDlg", "Irrigation database")),
               parameters(6, "Irrigate", opens("CIrrFixedDlg", "Daily Irrigation Database")),
               parameters(8, "Stop Irrigation", opens("CIrrFixedDlg", "Irrigation database")),
           });
    // Silage and herbicide show a text here, while shredding and burning have dialogs of their
    // own.
    walkOn("corn-silage-burn-shred.rot",
           {
               parameters(4, "Silage", says("Silage")),
               parameters(5, "Shredding/Cutting", opens("CShredDlg")),
               parameters(6, "Burning", opens("CBurnDlg")),
               parameters(7, "Herbicide Application", says("Herbicide Application")),
           });
    // Stop Contouring must do both things, show its text and open the same database as Start
    // Contouring, so losing either one fails the row.
    walkOn("corn-soybean-contour.rot",
           {
               parameters(4, "Start Contouring", opens("CPlantParmDlg", "Contouring Database")),
               parameters(10, "Stop Contouring", both(says("Stop Contouring"), opens("CPlantParmDlg", "Contouring Database"))),
           });
}

TEST_F(RotationEditorRoutes, TheParametersOfEachKindOfRangelandRowOpenItsEditor) {
    // The schedule row opens CGrazeRangeDlg here, where the same operation name in the alfalfa
    // rotation opens CGrazeDlg.
    walkOn("shortgrass-range-grazing.rot",
              {
                  parameters(1, "Initial Conditions", opens("CPlantParmDlg", "Initial Conditions Database")),
                  parameters(2, "Plant Community", opens("CPlantParmDlg", "Plant Database")),
                  parameters(3, "Start Grazing Schedule", opens("CGrazeRangeDlg")),
              });
    // Herbicide and burning lead to database dialogs on rangeland. The same names in
    // corn-silage-burn-shred.rot give a text and CBurnDlg, so the route depends on the kind of
    // land as well as on the operation.
    walkOn("sagebrush-range-treated.rot",
              {
                  parameters(3, "Herbicide Application", opens("CPlantParmDlg", "Rangeland Herbicide Database")),
                  parameters(4, "Burning", opens("CPlantParmDlg", "Rangeland Burning Database")),
              });
}

}  // namespace
