#include "engine/config/session/Directories.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/projects/hillslope/Project.h"

bool project::writeManagementFile() {
    managementFaultReported_ = false;
    // JSON managements are run by the headless runner, which writes its own.
    for (const auto& m : managements_)
        if (!m->getRotation()) return false;
    if (managements_.empty()) return false;
    ManagementFile file(*this);
    const bool written = file.writeManagementFile(gDirectories.getRunsDir());
    managementTemporaryMissing_ = file.temporaryFileMissing();
    managementFaultReported_ = file.failed();
    return written;
}
