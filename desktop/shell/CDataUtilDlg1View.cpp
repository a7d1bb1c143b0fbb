// View/Edit of the maintenance window: the one chosen file or record in the
// editor of its kind. Projects end the window; the main frame opens them.
#include "desktop/shell/CDataUtilDlg1.h"

#include <QTreeWidget>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/grazing/CGrazeRangeDlg.h"
#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "desktop/management/residue/CResAddDlg.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "desktop/map/editors/CImpoundDlg.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "platform/core/Reporter.h"

namespace {

// The record kind texts of the generic parameter editor.
const char* parameterEditorKind(std::string_view kind) {
    // Kinds match by exact, case-sensitive text, and the result tells CPlantParmDlg what to edit:
    // "Operations" becomes "Tillage", while "Drainage" keeps its text.
    if (kind == "Channels") return "Channel";
    if (kind == "Operations") return "Tillage";
    if (kind == "Cropland Plants") return "Plant";
    if (kind == "Rangeland Plants") return "Range-Plant";
    if (kind == "Cropland Initial") return "Initial";
    if (kind == "Rangeland Initial") return "Range-Initial";
    if (kind == "Range Herbicide") return "Range-Herb";
    if (kind == "Range Burning") return "Range-Burn";
    if (kind == "Contouring") return "Contour";
    if (kind == "Drainage") return "Drainage";
    // Null is a normal answer: openRecordEditor then tries the kinds that have an editor of their
    // own.
    return nullptr;
}

// An unknown kind, or one without a database, gives an empty list rather than an error, so the
// residue editor still opens.
std::vector<std::string> allNames(const char* kindText) {
    const DataUtilKind* kind = findDataUtilKind(kindText);
    Database* db = kind ? kind->database() : nullptr;
    return db ? dataUtilRecordNames(*kind, *db) : std::vector<std::string>{};
}

// OnViewEdit accepts the window for these kinds instead of running an editor.
// CMainFrame::onDatabaseMaintenance compares against the same three texts, so a change here must
// be made there too.
bool isProjectKind(std::string_view kind) {
    return kind == "Projects" || kind == "Project Sets" || kind == "Watershed Projects";
}

}  // namespace

void CDataUtilDlg1::OnViewEdit() {
    const auto selected = selectedEntries();
    if (selected.empty()) return;
    // Set before the kind is looked at, because a project opens only after this window has ended:
    // the main frame then adds .prj, .prw or .prs to the chosen path. The read-only mark is list
    // text and must not get into the name.
    chosenPath_ = folder_ + withoutReadOnlyMark(selected.front()->text(0).toStdString());
    const DataUtilKind* kind = findDataUtilKind(kind_);
    if (!kind) return;
    if (isProjectKind(kind_)) {
        if (trov::askYesNo("Opening Project",
                           "In order to view/edit a project this window will be closed\n"
                           "It can be reopened by clicking the the tools menu\nDo you want to continue?"))
            accept();
        return;
    }
    const bool metric = gConfiguration && gConfiguration->isMetric();
    // Copied before the editor runs, as the refill needs the entry's text afterwards. Unlike
    // chosenPath_, it keeps a read-only mark.
    const QString chosen = selected.front()->text(0);
    if (kind->isRecords())
        openRecordEditor(*kind, chosenPath_, metric);
    else if (kind->isFiles())
        openFileEditor(*kind, folder_ + entryFileName(*selected.front(), *kind), metric);
    else
        return;
    // An editor may have saved under another name (Save As): the list shows it.
    refillListKeeping(chosen);
}

void CDataUtilDlg1::openRecordEditor(const DataUtilKind& kind, const std::string& name, bool metric) {
    Database* db = kind.database();
    if (!db) return;
    // The branches below move this list into their editor. Only one branch runs per call, so the
    // list is moved at most once; do not read it after that.
    std::vector<std::string> names = dataUtilRecordNames(kind, *db);
    const std::string_view text = kind.text;
    if (const char* editorKind = parameterEditorKind(text)) {
        // Channels too show in the display's units.
        CPlantParmDlg editor(name, editorKind, std::move(names), nullptr, metric);
        editor.exec();
    } else if (text == "Add Residue" || text == "Remove Residue") {
        // One dialog serves both kinds, with true for adding and false for removing. The operation
        // and plant names come from their own kinds' databases, not from db.
        CResAddDlg editor(name, text == "Add Residue", std::move(names), allNames("Operations"),
                          allNames("Cropland Plants"), nullptr);
        editor.exec();
    } else if (text == "Cropland Grazing") {
        CGrazeDlg editor(name, std::move(names), metric);
        editor.exec();
    } else if (text == "Rangeland Grazing") {
        CGrazeRangeDlg editor(name, std::move(names), metric);
        editor.exec();
    } else if (text == "Schedules" || text == "Daily Events") {
        CIrrFixedDlg editor(name, std::move(names), nullptr, text == "Schedules");
        editor.exec();
    } else if (text == "Impoundments") {
        CImpoundDlg editor(name, std::move(names), metric, parentWidget());
        editor.exec();
    }
}

void CDataUtilDlg1::openFileEditor(const DataUtilKind& kind, const std::string& path, bool metric) {
    const std::string_view text = kind.text;
    if (text == "Climates") {
        // The climate, soil and management editors get a pointer to an object on this stack frame.
        // It is declared before its editor and so outlives it, and exec() returns only once the
        // editor has closed.
        climate header;
        header.readHeader(path);
        const bool showConsole = gConfiguration && gConfiguration->getPluvexDos();
        CClidlg editor(&header, path, showConsole, parentWidget(), metric);
        editor.exec();
    } else if (text == "Soils") {
        soil s(path);
        // The flag is inverted for this editor: a metric display passes false, where the other
        // file editors take metric as it is.
        CSoildlg editor(&s, !metric);
        editor.exec();
    } else if (text == "Managements") {
        rotation r(path);
        manEditDlg editor(nullptr, &r, nullptr, metric);
        editor.exec();
    } else if (text == "Slopes") {
        slope s(path);
        CSpetdlg1 editor(s, path, metric);
        editor.exec();
    }
}
