#pragma once
// What the OPSBANK detail dialogs take from a record text: an operation's
// values (name, path, comments and its tags) and processes, or a crop's or
// residue's parameters, and the grid rows made from them.

#include <string>
#include <string_view>
#include <vector>

#include "desktop/management/opsbank/OpsbankDescriptors.h"

struct OpsbankProcess {
    std::string kind;  // "tillage", "plant", "add-residue", ...
    opsbank::Parameters parameters;
};

struct OpsbankOperationRecord {
    opsbank::Parameters values;  // "name", "path", "comments" and the record's tags
    std::vector<OpsbankProcess> processes;
    bool loaded = false;
};

namespace opsbank {

// False, with the record left empty, when the text is not well-formed XML.
bool parseOperationRecord(std::string_view text, OpsbankOperationRecord& record);
// Every child of the root and of its "aeolatags" (the first value of a name
// kept); empty when the text is not well-formed XML.
Parameters parseCropRecord(std::string_view text);

// Rows 1 and 2 (STIR and fuel use), then per process a heading row and its
// parameters. An operation that did not load gives the first two rows, empty.
std::vector<ParameterRow> operationGridRows(const OpsbankOperationRecord& record, const DescriptorTable& table);
// One row per shown parameter, in name order.
std::vector<ParameterRow> cropGridRows(const Parameters& parameters, const DescriptorTable& table);

// The record texts of an operation and of a row's crop and residue, one after
// the other under their headings; an unreadable record shows as an empty text.
std::string operationDetailsText(const std::string& operation, const std::string& crop, const std::string& residue);

}  // namespace opsbank
