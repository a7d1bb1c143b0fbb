#include "engine/config/session/FileReplacement.h"

#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

ReplaceChoice askBeforeReplacing(const fs::path& target, std::string_view content) {
    std::error_code ec;
    // Nothing to keep: no file, or none a writer could replace (a folder of that name).
    if (!fs::is_regular_file(target, ec)) return ReplaceChoice::Write;
    const std::optional<std::string> old = trov::readWholeFile(target);
    if (old && *old == content) return ReplaceChoice::Unchanged;
    return trov::askYesNo(target.string(),
                          "File already exists and differs from the new one. Do you want to replace it?")
               ? ReplaceChoice::Write
               : ReplaceChoice::Keep;
}
