/*
 * Gives CChanEditor two callbacks that run the rotation and channel-record dialogs modally.
 */
#include "desktop/shell/ChannelEditorHooks.h"

#include "desktop/management/records/CPlantParmDlg.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "desktop/map/editors/CChanEditor.h"
#include "engine/config/databases/DatabaseRecord.h"

void installChannelEditorHooks() {
    CChanEditor::setRotationEditor([](rotation& rot, bool metric, QWidget* parent) {
        manEditDlg(nullptr, &rot, nullptr, metric, parent).exec();
    });
    CChanEditor::setRecordEditor([](const std::string& name, const std::vector<std::string>& names, bool metric,
                                    QWidget* parent) -> std::optional<std::string> {
        CPlantParmDlg dlg(name, "Channel", names, nullptr, metric, parent);
        // An accepted dialog can still have no current record; that case gives nullopt like a
        // cancel, so getName is reached only with a record.
        if (dlg.exec() != QDialog::Accepted || !dlg.currentRecord()) return std::nullopt;
        return dlg.currentRecord()->getName();
    });
}
