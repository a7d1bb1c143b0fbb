#pragma once
// How the OPSBANK detail dialogs describe a raw record parameter: a descriptor
// "label|units|conversion" looked up by key, the value converted for display
// (SI to English units, flags and crop types as words), and the grid row made
// from it. The operation and the crop dialog each have their own table and
// their own set of conversions; the rule is the same.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace opsbank {

// Key to descriptor, and parameter name to raw text; both ordered by the
// byte values of the keys.
using DescriptorTable = std::map<std::string, std::string>;
using Parameters = std::map<std::string, std::string>;

// The text given for a key; empty when there is none.
std::string valueOf(const Parameters& parameters, const std::string& key);

// The conversions a dialog knows; any other leaves the raw text.
enum class ConversionSet { Operation, Crop };

// Keys "kind.parameter" of operation processes.
DescriptorTable operationDescriptorTable();
// Keys are the crop or residue record's parameter names.
DescriptorTable cropDescriptorTable();

// The parts between the "|"; a last part that is empty is dropped.
std::vector<std::string> splitDescriptor(std::string_view descriptor);
// A value as the dialog shows it; a numeric or yes/no conversion of a text that
// is not a number shows the text unchanged.
std::string convertValue(std::string_view raw, std::string_view conversion, ConversionSet set);

// One row of a parameter grid (columns "Process/Parameter", "Value", "Units",
// "Tag"); a heading row names a process and is coloured.
struct ParameterRow {
    std::string label;
    std::string value;
    std::string units;
    std::string tag;
    bool heading = false;
};

// The row of one parameter, looked up by key; nothing for a hidden one.
std::optional<ParameterRow> displayRow(const DescriptorTable& table, const std::string& key,
                                       const std::string& name, const std::string& raw, ConversionSet set);

}  // namespace opsbank
