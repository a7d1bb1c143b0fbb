#pragma once
// Pieces every stand-in's main needs: its usage on an argument, the first
// answer on standard input, the failure its environment variable asks for,
// and the monthly rows of a climate-generator station file.

#include <array>
#include <istream>
#include <optional>
#include <string>

namespace standin {

using Monthly = std::array<double, 12>;

// The text without leading and trailing blanks, tabs and carriage returns.
std::string trimmed(const std::string& s);

// The twelve values after a station row's 8-character label; false when the row is short of them.
bool readMonthlyRow(const std::string& line, Monthly& out);

// A stand-in taking no arguments prints its usage when given any: the exit code
// is 0 for "-h"/"--help" and 2 otherwise; nothing when there are no arguments.
std::optional<int> usageOnArguments(int argc, char** argv, const char* usage);

// The first line of `in`, trimmed.
std::string firstAnswer(std::istream& in);

// The value of the failure switch `variable`, empty when it is not set.
std::string failureMode(const char* variable);

// "crash" aborts, "hang" never returns (for Cancel); any other mode returns.
void crashOrHangOnRequest(const std::string& mode);

}  // namespace standin
