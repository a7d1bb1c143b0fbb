#include "engine/config/Directories.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/projects/Project.h"

bool project::writeManagementFile() {
    // JSON managements are run by the headless runner, which writes its own.
    for (const auto& m : managements_)
        if (!m->getRotation()) return false;
    if (managements_.empty()) return false;
    return ManagementFile(*this).writeManagementFile(gDirectories.getRunsDir());
}
