/*
 * Falls back to 984 while gConfiguration is null, so callers need no check.
 */
#include "engine/config/ManagementVersion.h"

#include "engine/config/Configuration.h"
#include "engine/config/Session.h"

int managementVersionCode() {
    return gConfiguration ? gConfiguration->getManagementVersionCode() : kManagementVersion984;
}
