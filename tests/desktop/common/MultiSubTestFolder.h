#pragma once
// The data folder the tests of the file tree list: rotation files at the top
// and in nested folders, an empty folder, a folder with a dot in its name, and
// names that never show (hidden ones, other kinds).

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace desktop_testing {

// Writes the folder and returns it as the lists take it, with a trailing separator.
inline std::string writeMultiSubFolder(const std::filesystem::path& data) {
    for (const char* f : {"z.rot", "c.rot", "A/x.rot", "A/deep/f.rot", "A/deep/g.ROT", "AB/y.rot", ".hidden.rot",
                          "notes.txt", "arch.old/w.rot", ".svn/v.rot"})
        testing_support::writeText(data / f, "");
    std::filesystem::create_directories(data / "b");
    return data.string() + "/";
}

}  // namespace desktop_testing
