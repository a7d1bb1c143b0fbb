/*
 * Runs the export in a fixed order: replace question, climate question, writing, result box. A No
 * to the climate question still exports, just without that file.
 */
#include "desktop/common/ProjectZipExport.h"

#include "desktop/common/ReplaceQuestion.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

void exportProjectZip(const std::string& projectPath, const std::string& archive, const std::string& kind,
                      const std::function<bool(bool withClimate)>& write) {
    if (!mayReplaceFile(archive, archive)) return;
    const bool withClimate = trov::askYesNo("Exporting Project Files", "Do you want to include the climate file?");
    // The lambda limits the wait cursor's life to the writing, so it is gone before the result box
    // opens.
    const bool exported = [&] {
        const trov::qt::WaitCursor wait;
        return write(withClimate);
    }();
    if (exported)
        trov::showInfoBox(projectPath, kind + " Exported to .zip file\n" + archive);
    else
        trov::showErrorBox(projectPath, kind + " Export Failed");
}
