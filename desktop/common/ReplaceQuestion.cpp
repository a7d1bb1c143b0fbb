/*
 * Decides whether a path may be written: an absent file passes, a read-only one is refused without
 * a question, and the user settles the rest.
 */
#include "desktop/common/ReplaceQuestion.h"

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

bool mayReplaceFile(const std::string& path, const std::string& caption) {
    std::error_code ec;
    // The error code form reports failure without throwing.
    if (!std::filesystem::exists(path, ec)) return true;
    if (trov::isReadOnlyFile(path)) {
        trov::showErrorBox(caption, "Current file is read-only from TROV distribution.\nPlease save to another file.");
        return false;
    }
    return trov::askYesNo(caption, "The input file already exists! Replace it?");
}
