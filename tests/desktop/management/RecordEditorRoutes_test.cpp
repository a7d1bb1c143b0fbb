// The record editors' own buttons and keys, reached as a user reaches them:
// each kind of record editor opened from a row of a sample rotation (or the
// Drainage button), then its Help, F1, Save As and Cancel pressed there.

#include <QDialog>

#include "desktop/common/CSaveDB.h"
#include "tests/desktop/management/RotationEditorRoutes.h"

namespace {

using namespace rotation_editor_routes;

// What a press in the open record editor does: empty when it did what it should.
using RecordAct = std::function<std::string(QDialog&)>;

class RecordEditorRoutes : public RotationEditorRoutes {
protected:
    // The record editor of the class comes up; `act` runs in it and it is closed after, if still open.
    Arm inEditor(const char* className, RecordAct act) {
        return [this, className, act]() -> Check {
            auto outcome = std::make_shared<std::string>(std::string("no ") + className);
            modals_.then([outcome, className, act](QWidget* w) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog || !w->inherits(className)) {
                    *outcome = std::string("came up: ") + w->metaObject()->className();
                    qt_testing::ModalDriver::reject(w);
                    return;
                }
                *outcome = act(*dialog);
                if (dialog->isVisible()) dialog->reject();
            });
            return [outcome] { return *outcome; };
        };
    }

    RecordAct helpButton() {
        return [this](QDialog& d) -> std::string {
            const std::size_t before = services_.helpTopics.size();
            const std::string why = route_table::press(&d, "Help")();
            if (!why.empty()) return why;
            return services_.helpTopics.size() == before + 1 ? "" : "no help topic";
        };
    }
    RecordAct f1() {
        return [this](QDialog& d) -> std::string {
            const std::size_t before = services_.helpTopics.size();
            management_testing::pressHelpKey(d);
            return services_.helpTopics.size() == before + 1 ? "" : "no help topic";
        };
    }
    // Save As asks the new record's name and texts (answered by a driver of its own: the
    // editor's driver is busy with the editor).
    static RecordAct saveAs() {
        return [](QDialog& d) -> std::string {
            auto asked = std::make_shared<std::string>("nothing");
            qt_testing::ModalDriver inner;
            inner.then([asked](QWidget* w) {
                *asked = w->metaObject()->className();
                qt_testing::ModalDriver::reject(w);
            });
            const std::string why = route_table::press(&d, "Save As")();
            if (!why.empty()) return why;
            QCoreApplication::processEvents();
            return *asked == "CSaveDB" ? "" : "came up: " + *asked;
        };
    }
    static RecordAct cancel() {
        return [](QDialog& d) -> std::string {
            const std::string why = route_table::press(&d, "Cancel")();
            if (!why.empty()) return why;
            return !d.isVisible() && d.result() == QDialog::Rejected ? "" : "still open";
        };
    }

    // The rows of the table: each of the editor's presses, on the row of that kind (the buttons
    // only where the editor has no F1 help and no button of that caption).
    std::vector<Route> everyPress(int row, const char* type, const char* className, bool buttonsOnly) {
        std::vector<std::pair<const char*, RecordAct>> presses = {{"Help", helpButton()}, {"Cancel", cancel()}};
        if (!buttonsOnly) {
            presses.emplace_back("F1", f1());
            presses.emplace_back("Save As", saveAs());
        }
        std::vector<Route> routes;
        for (const auto& [what, act] : presses) {
            Route r = parameters(row, type, inEditor(className, act));
            r.where += std::string(", then ") + what;
            routes.push_back(std::move(r));
        }
        return routes;
    }
};

TEST_F(RecordEditorRoutes, EveryRecordEditorsButtonsAndHelpKeyReachTheirEffect) {
    struct Kind {
        const char* sample;
        int row;
        const char* type;
        const char* editor;
        bool buttonsOnly = false;
    };
    for (const Kind& k : {
             Kind{"wheat-fallow-residue.rot", 1, "Initial Conditions", "CPlantParmDlg"},
             Kind{"wheat-fallow-residue.rot", 2, "Tillage", "CPlantParmDlg"},
             Kind{"wheat-fallow-residue.rot", 4, "Plant - Annual", "CPlantParmDlg"},
             Kind{"wheat-fallow-residue.rot", 8, "Residue Removal", "CResAddDlg", true},
             Kind{"wheat-fallow-residue.rot", 9, "Residue Addition", "CResAddDlg", true},
             Kind{"wheat-fallow-residue.rot", 10, "+Residue Stand+Flat Removal", "CResRemFracDlg", true},
             Kind{"alfalfa-hay-grazing.rot", 6, "Start Grazing Schedule", "CGrazeDlg", true},
             Kind{"continuous-corn-irrigated.rot", 5, "Start Irrigation Schedule", "CIrrFixedDlg", true},
             Kind{"continuous-corn-irrigated.rot", 6, "Irrigate", "CIrrFixedDlg", true},
             Kind{"corn-soybean-contour.rot", 4, "Start Contouring", "CPlantParmDlg"},
             Kind{"shortgrass-range-grazing.rot", 1, "Initial Conditions", "CPlantParmDlg"},
             Kind{"shortgrass-range-grazing.rot", 2, "Plant Community", "CPlantParmDlg"},
             Kind{"shortgrass-range-grazing.rot", 3, "Start Grazing Schedule", "CGrazeRangeDlg", true},
             Kind{"sagebrush-range-treated.rot", 3, "Herbicide Application", "CPlantParmDlg"},
             Kind{"sagebrush-range-treated.rot", 4, "Burning", "CPlantParmDlg"},
         })
        walkOn(k.sample, everyPress(k.row, k.type, k.editor, k.buttonsOnly));

    // The drainage record's editor, from its button.
    std::vector<Route> drainage;
    for (RecordAct act : {helpButton(), f1(), saveAs(), cancel()})
        drainage.push_back(button("Drainage", inEditor("CPlantParmDlg", act)));
    walkOn("corn-soybean-contour.rot", drainage);
}

}  // namespace
