/*
 * Builds the conversion request by walking the project's management breaks once and joining the
 * text of each OPSBANK rotation found.
 */
#include "desktop/hillslope/run/OpsbankConversion.h"

#include "engine/inputs/OpsbankRotation.h"
#include "engine/projects/hillslope/Project.h"

OpsbankConversionRequest opsbankConversionRequest(const project& p) {
    OpsbankConversionRequest request;
    bool first = true;
    for (const auto& section : p.managementBreaks()) {
        const OpsbankRotation* management = section->opsbankRotation();
        if (!management) continue;
        // First means first with an OPSBANK management: for sections none, A, B the rotations are
        // "A,B" and the contours are A's.
        if (first) {
            request.rotations = management->toServiceRequestText();
            // Only the first section's contours go to the service.
            request.contours = management->getContours();
            request.contourYears = management->getContourYears();
            first = false;
        } else {
            request.rotations += "," + management->toServiceRequestText();
        }
    }
    return request;
}
