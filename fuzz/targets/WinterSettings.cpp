// The desktop's readers of the winter settings "frost.txt" in the runs folder:
// the "Winter Processes" dialog showing them and taking OK (its question
// answered no), then the start-up check that removes a malformed file.
#include <QCoreApplication>

#include "desktop/common/CWinterProcDlg2.h"
#include "desktop/shell/StartupFiles.h"
#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::application();
    fuzz::readInput(data, size, "../runs/frost.txt", fuzz::World::Folders, [](const std::string&) {
        {
            CWinterProcDlg2 dialog;
            dialog.show();
            dialog.accept();
        }
        // What the closed window left for the event loop goes now, or it would pile up.
        QCoreApplication::processEvents();
        checkWinterSettingsFile();
    });
    return 0;
}
