#pragma once
// The one question asked before new content takes the place of a file the user
// may have: only when a file of that name is there and holds something else.

#include <filesystem>
#include <string_view>

enum class ReplaceChoice {
    Write,      // no file of that name: write it
    Unchanged,  // the file holds that content already: nothing to write
    Keep,       // the user answered No: the file stays as it is
};

// Write when the target is missing, Unchanged when it holds exactly the
// content, otherwise the user's answer (Yes: Write, No: Keep).
ReplaceChoice askBeforeReplacing(const std::filesystem::path& target, std::string_view content);

