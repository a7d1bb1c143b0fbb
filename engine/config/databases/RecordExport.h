#pragma once
// The export tables of the kinds that have one: one tab-separated line a
// record, written to a file that replaces the old one safely.

#include <functional>
#include <ostream>
#include <string>

class DatabaseRecord;

namespace record_export {

// The leading columns of an export line: number, type code, key, name and the
// three comment lines (tabs as blanks), each followed by a tab.
std::string exportHead(int number, const DatabaseRecord& record);
// Writes an export file through the writer; false when it cannot be written,
// with the step that failed and the system's reason in *why when given.
[[nodiscard]] bool exportToFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                                std::string* why = nullptr);

}  // namespace record_export
