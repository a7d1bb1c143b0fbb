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

    // The help topic opened last is the kind's own.
    std::string openedTopic(std::size_t before, int topic) const {
        if (services_.helpTopics.size() != before + 1) return "no help topic";
        const int opened = services_.helpTopics.back();
        return opened == topic ? "" : "help topic " + std::to_string(opened) + ", wanted " + std::to_string(topic);
    }
    RecordAct helpButton(int topic) {
        return [this, topic](QDialog& d) -> std::string {
            const std::size_t before = services_.helpTopics.size();
            const std::string why = route_table::press(&d, "Help")();
            return why.empty() ? openedTopic(before, topic) : why;
        };
    }
    RecordAct f1(int topic) {
        return [this, topic](QDialog& d) -> std::string {
            const std::size_t before = services_.helpTopics.size();
            management_testing::pressHelpKey(d);
            return openedTopic(before, topic);
        };
    }
    // Save As (by the editor's own caption) asks the new record's name and texts (answered by a
    // driver of its own: the editor's driver is busy with the editor).
    static RecordAct saveAs(const char* caption) {
        return [caption](QDialog& d) -> std::string {
            auto asked = std::make_shared<std::string>("nothing");
            qt_testing::ModalDriver inner;
            inner.then([asked](QWidget* w) {
                *asked = w->metaObject()->className();
                qt_testing::ModalDriver::reject(w);
            });
            const std::string why = route_table::press(&d, QString::fromLatin1(caption))();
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

    // What each press of the editor does, in that order.
    std::vector<std::pair<std::string, RecordAct>> presses(int topic, const char* saveAsCaption) {
        return {{"Help", helpButton(topic)},
                {"F1", f1(topic)},
                {saveAsCaption, saveAs(saveAsCaption)},
                {"Cancel", cancel()}};
    }
    // The rows of the table: each of the editor's presses, on the row of that kind.
    std::vector<Route> everyPress(int row, const char* type, const char* className, int topic,
                                  const char* saveAsCaption) {
        std::vector<Route> routes;
        for (const auto& [what, act] : presses(topic, saveAsCaption)) {
            Route r = parameters(row, type, inEditor(className, act));
            r.where += ", then " + what;
            routes.push_back(std::move(r));
        }
        return routes;
    }
};

TEST_F(RecordEditorRoutes, EveryRecordEditorsButtonsAndHelpKeyReachTheirEffect) {
    // Each kind's help topic; the residue and irrigation editors caption their button "SaveAs".
    struct Kind {
        const char* sample;
        int row;
        const char* type;
        const char* editor;
        int topic;
        const char* saveAs = "Save As";
    };
    for (const Kind& k : {
             Kind{"wheat-fallow-residue.rot", 1, "Initial Conditions", "CPlantParmDlg", 135171},
             Kind{"wheat-fallow-residue.rot", 2, "Tillage", "CPlantParmDlg", 135174},
             Kind{"wheat-fallow-residue.rot", 4, "Plant - Annual", "CPlantParmDlg", 131244},
             Kind{"wheat-fallow-residue.rot", 8, "Residue Removal", "CResAddDlg", 135175, "SaveAs"},
             Kind{"wheat-fallow-residue.rot", 9, "Residue Addition", "CResAddDlg", 131222, "SaveAs"},
             Kind{"wheat-fallow-residue.rot", 10, "+Residue Stand+Flat Removal", "CResRemFracDlg", 0x21007, "SaveAs"},
             Kind{"alfalfa-hay-grazing.rot", 6, "Start Grazing Schedule", "CGrazeDlg", 0x20000 + 151},
             Kind{"continuous-corn-irrigated.rot", 5, "Start Irrigation Schedule", "CIrrFixedDlg", 0x20000 + 154,
                  "SaveAs"},
             Kind{"continuous-corn-irrigated.rot", 6, "Irrigate", "CIrrFixedDlg", 0x20000 + 154, "SaveAs"},
             Kind{"corn-soybean-contour.rot", 4, "Start Contouring", "CPlantParmDlg", 135176},
             Kind{"shortgrass-range-grazing.rot", 1, "Initial Conditions", "CPlantParmDlg", 135172},
             Kind{"shortgrass-range-grazing.rot", 2, "Plant Community", "CPlantParmDlg", 135173},
             Kind{"shortgrass-range-grazing.rot", 3, "Start Grazing Schedule", "CGrazeRangeDlg", 0x20000 + 162},
             Kind{"sagebrush-range-treated.rot", 3, "Herbicide Application", "CPlantParmDlg", 135179},
             Kind{"sagebrush-range-treated.rot", 4, "Burning", "CPlantParmDlg", 135178},
         })
        walkOn(k.sample, everyPress(k.row, k.type, k.editor, k.topic, k.saveAs));

    // The drainage record's editor, from its button.
    std::vector<Route> drainage;
    for (const auto& [what, act] : presses(135177, "Save As")) {
        Route r = button("Drainage", inEditor("CPlantParmDlg", act));
        r.where += ", then " + what;
        drainage.push_back(std::move(r));
    }
    walkOn("corn-soybean-contour.rot", drainage);
}

}  // namespace
