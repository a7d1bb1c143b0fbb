#pragma once
// The extension part of "trovdesk.cfg": an installation may describe its
// extension with a title; the user accepts or declines it before the
// configuration is built. Acceptance is the marker file "loadconfig.txt" in the
// working directory.

#include <string>

struct ExtensionDescription {
    bool hasTitle = false;
    bool hasAdd = false;
    bool hasRem = false;
    std::string title, info, image, doc;
};

// Reads the keywords "add", "rem", "title", "info", "image" and "doc" of the file
// (letter case ignored; the last occurrence wins). A missing file gives nothing.
ExtensionDescription readExtensionDescription(const std::string& cfgPath);

// Removes the marker, then creates it again when the extension is accepted:
// by the user in the extension window when it has a title, or at once when
// there is neither a title nor an "add" or "rem" line. Relative picture and
// document paths are taken below the working directory. A marker that cannot
// be written is reported. Returns 0.
int readExtensionConfig(const std::string& workingDir);
