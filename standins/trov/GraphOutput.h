#pragma once
// The daily graphics output ("grph_%d.txt"): a header naming 13 hillslope and
// 80 element variables, then one line per day and element, each variable in
// a fixed-width column of its own with its number right-aligned.

#include <string>
#include <vector>

#include "Estimate.h"

namespace standin {

struct GraphVariable {
    std::string name;  // with its units in parentheses
    int width;         // characters of the number, a blank comes before it
    int precision;
};

const std::vector<GraphVariable>& hillslopeGraphVariables();
const std::vector<GraphVariable>& elementGraphVariables();

// Writes the file; false when it cannot be created.
bool writeGraphOutput(const std::string& path, const Estimate& e, const ManagementInput& management);

}  // namespace standin
