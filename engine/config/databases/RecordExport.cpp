/*
 * Builds the leading tab-separated columns of an exported record and runs a caller's write
 * function against a safely written file.
 */
#include "engine/config/databases/RecordExport.h"

#include "engine/config/databases/DatabaseRecord.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace record_export {

// Ends in a tab without a newline, so further columns can follow on the same line.
std::string exportHead(int number, const DatabaseRecord& record) {
    return trov::strprintf("%d\t%d\t%s\t%s\t%s\t%s\t%s\t", number, record.getTypeCode(), record.getKey().c_str(),
                           record.getName().c_str(), record.getComment(0).c_str(), record.getComment(1).c_str(),
                           record.getComment(2).c_str());
}

bool exportToFile(const std::string& path, const std::function<void(std::ostream&)>& write, std::string* why) {
    trov::SafeFileWriter out(trov::normalizeSeparators(path));
    if (out.isOpen()) write(out.stream());
    // Commit is called even when opening failed; its result alone decides success, and the reason
    // is copied only if the caller passed a string for it.
    if (out.commit()) return true;
    if (why) *why = out.failure();
    return false;
}

}  // namespace record_export
