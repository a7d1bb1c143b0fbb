#pragma once
// The question before a new file takes the place of one of that name: a read-only
// (shipped) file is refused, any other is replaced only on Yes.

#include <string>

// True when nothing of that name is there or the user agreed to replace it; the boxes
// carry the caption.
bool mayReplaceFile(const std::string& path, const std::string& caption);
