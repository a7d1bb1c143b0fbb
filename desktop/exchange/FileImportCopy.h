#pragma once
// "Browse" of the data-file import window: a file from elsewhere is copied into
// the shown folder under its own name.

#include <string>
#include <string_view>

namespace file_import {

enum class CopyResult { Copied, Exists, Failed };

// Copies the source into the folder under the source's name, written safely
// (a temporary file renamed over the target). Without overwrite an existing
// target is left alone (Exists); a read-only target is never replaced, and a
// name that is no plain file name is refused (Failed).
CopyResult copyIntoFolder(const std::string& source, const std::string& folder, bool overwrite);

// The caption of the question whether to replace an existing file, by the mask.
std::string existsCaption(std::string_view mask, std::string_view fileName);

}  // namespace file_import
