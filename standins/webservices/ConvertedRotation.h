#pragma once
// The rotation file the conversion answers for one OPSBANK management: its
// events as dated operations, and blocks of the plant, operation, residue and
// initial-condition records they name, so that runhost runs it without any
// database. Equal managements give equal files.

#include <cstddef>
#include <optional>
#include <string>

#include "OpsbankManagement.h"

namespace webstub {

struct ConversionContext {
    std::size_t index = 1, count = 1;  // of the rotations of the request
    std::optional<std::string> contour, contourYears;
};

std::string convertedRotation(const OpsbankManagement& management, const ConversionContext& context);

}  // namespace webstub
