#pragma once
// Details of a record named in an editor's box: the record parameter editor
// on it, metric, for viewing and editing; nothing is read back.

#include <string>
#include <vector>

struct manEditOperation;

void openRecordDetails(const std::string& name, const char* kindText, const std::vector<std::string>& names,
                       const manEditOperation* operation);
