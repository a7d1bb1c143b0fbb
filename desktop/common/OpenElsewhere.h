#pragma once
// Save As onto a file that another window holds: that window's own Save would
// later write over it without a word, so the save is refused and that window
// brought forward, as File > Open brings it.

#include <string>

namespace trov::qt {
class Document;
}

// True, after the box, when another window than the document's own holds the file.
bool refusedAsOpenElsewhere(const std::string& path, const trov::qt::Document& own);
