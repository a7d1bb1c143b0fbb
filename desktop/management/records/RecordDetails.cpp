#include "desktop/management/records/RecordDetails.h"

#include "desktop/management/records/CPlantParmDlg.h"

void openRecordDetails(const std::string& name, const char* kindText, const std::vector<std::string>& names,
                       const manEditOperation* operation) {
    // An empty box names no record to show.
    if (name.empty()) return;
    CPlantParmDlg dlg(name, kindText, names, operation, true, nullptr);
    dlg.exec();
}
