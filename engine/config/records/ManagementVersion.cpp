/*
 * Chooses the version that decides the layout of management entries. The fixed-version form is
 * tested first and overrides the configuration, and without a configuration the answer is 98.4.
 */
#include "engine/config/records/ManagementVersion.h"

#include "engine/config/session/Configuration.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/Session.h"

int managementVersionCode() {
    if (forms().management.fixedVersion) return kManagementVersion20171;
    return gConfiguration ? gConfiguration->getManagementVersionCode() : kManagementVersion984;
}

std::string managementFileVersionText() {
    if (forms().management.fixedVersion) return kRunnerManagementVersion;
    return gConfiguration ? gConfiguration->getManagementVersion() : std::string("98.4");
}

int contourVersionCode() {
    if (!forms().management.contourVersionFromModel) return managementVersionCode();
    // Only the exact text "98.4" selects the older layout; any other model text gives 2017.1.
    const bool model984 = !gConfiguration || gConfiguration->getModelText() == "98.4";
    return model984 ? kManagementVersion984 : kManagementVersion20171;
}
