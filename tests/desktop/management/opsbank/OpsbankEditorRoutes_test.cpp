// Every command of the OPSBANK management editor reached where a user
// reaches it, on fresh editors of the sample OPSBANK management: the grid's
// right-click menu on a clicked row, the clicks on the Det, Operation, Crop and
// Residue cells, the buttons and F1.

#include <QLabel>

#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/rotation/COpChooser.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/OpsbankRotation.h"
#include "tests/desktop/management/EditorRouteSupport.h"

namespace {

using namespace editor_routes;

// Checks a table of routes against CRotable3 editors opened on a sample management, where each
// entry pairs a user action with the effect it must have. An effect works in two steps: the Arm
// runs before the action to note the current state or prepare for a dialog, and returns a Check
// that runs afterwards. A Check answers with an empty string on success and otherwise with the
// reason for the failure. The class supplies the effects that need this editor's rows, cells and
// choosers; the others come from the shared route support.
class OpsbankEditorRoutes : public EditorRoutes<CRotable3> {
protected:
    // The editor receives a plain pointer, so management_ has to stay alive as long as the editor
    // uses it. Each call replaces management_ and thereby destroys the management of the previous
    // editor.
    std::unique_ptr<CRotable3> openEditor(const std::string& sample) override {
        management_ = std::make_unique<OpsbankRotation>(gDirectories.getManagementsDir() + "/" + sample);
        return std::make_unique<CRotable3>(management_.get());
    }
    // The count is taken when the effect is armed and compared after the action. With rows(-1) and
    // 5 filled rows before, 4 are needed afterwards.
    Arm rows(int change) {
        return [this, change]() -> Check {
            const int before = editor().rows().filledRowCount();
            return [this, before, change]() -> std::string {
                const int now = editor().rows().filledRowCount();
                return now == before + change ? "" : std::to_string(before) + " rows, now " + std::to_string(now);
            };
        };
    }
    Arm dateChanges(int row) {
        return route_table::changes([this, row] { return cellText(row, CRotable3::DateColumn); });
    }
    // The chooser comes up on the database of the column, which its prompt names.
    Arm chooser(const char* database) {
        return [this, database]() -> Check {
            // Shared ownership is needed because the dialog handler writes the prompt and the
            // returned check reads it after this function has ended.
            auto prompt = std::make_shared<QString>();
            // The call at the end of this statement arms the inner effect at once, before the
            // action runs. Its handler copies the prompt before rejecting the chooser, while the
            // widget is still there.
            const Check opened = opens("COpChooser", "OPSBANK Operations", [prompt](QWidget* w) {
                if (auto* c = qobject_cast<COpChooser*>(w)) *prompt = c->prompt()->text();
                qt_testing::ModalDriver::reject(w);
            })();
            return [opened, prompt, database]() -> std::string {
                // The reason from opening comes first, since without a chooser the prompt is empty
                // and would give a misleading message.
                const std::string why = opened();
                if (!why.empty()) return why;
                return *prompt == QLatin1String(database) ? "" : "prompt " + prompt->toStdString();
            };
        };
    }

    std::unique_ptr<OpsbankRotation> management_;
};

constexpr const char* kOpsbankSample = "corn-soybean-opsbank.mgt";

TEST_F(OpsbankEditorRoutes, EveryItemOfTheGridsMenuReachesItsEffect) {
    // The paste entry copies row 2 and pastes on row 4, adding one row, whereas copying alone has
    // no visible effect.
    walkOn(kOpsbankSample,
           {
               onRow(2, "Edit Date", opens("CCalDlg4", "Grid Cal")),
               onRow(2, "Edit Operation", opens("COpDetailsDlg", "OPSBANK Operation Details")),
               onRow(2, "Copy", nothing()),
               copiedThenOnRow(2, 4, "Paste", rows(1)),
               onRow(2, "Cut", both(nothing(), rows(0))),  // this editor has no Cut
               onRow(2, "Delete rows", rows(-1)),
               onRow(2, "Insert row", rows(1)),
               onRow(2, "Insert Rotation File", says("Select a OPSBANK rotation file:")),
               onRow(2, "Save as Rotation File", says("save as rotation file")),
               onRow(2, "Change Year", opens("CChgYear")),
           });
}

TEST_F(OpsbankEditorRoutes, EveryCellClickButtonAndKeyReachesItsEffect) {
    // Row 4 has an empty residue cell, and a click there must open nothing, so the residue chooser
    // is tested on row 1.
    walkOn(kOpsbankSample,
           {
               click(2, CRotable3::DetColumn, "Det", opens("CopDetailsOB2Dlg", "OPSBANK Operation Parameters")),
               click(2, CRotable3::OperationColumn, "Operation", chooser("OPSBANK Operations Database")),
               click(4, CRotable3::CropColumn, "Crop", chooser("OPSBANK Crops Database")),
               click(1, CRotable3::ResidueColumn, "Residue", chooser("OPSBANK Residues Database")),
               click(4, CRotable3::ResidueColumn, "empty Residue", nothing()),
               button("Save", closes(QDialog::Accepted)),
               button("Cancel", closes(QDialog::Rejected)),
               button("Save As", opens("CSaveCheckFileDlg", "Save a OPSBANK Management File")),
               button("Help", helpTopic()),
               helpKey(),
           });
}

}  // namespace
