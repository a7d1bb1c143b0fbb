#pragma once
// What the data-file import window lists: a folder and its subfolders, with the
// files of one kind ("*.sol"). Folders come before files at every level, each
// group in case-insensitive order; files show their names without the
// extension. Names beginning with "." are left out, and so are the generators'
// scratch files ("tmpout.cli", "temporary.slp"), for projects the watersheds
// folder, and for climates every folder without a climate in it or below.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileImportItem {
    bool isFolder = false;
    std::string text;      // what the tree shows
    std::string fileName;  // a file's name as stored, extension and letter case included
    std::vector<FileImportItem> children;
};

class FileImportTree {
public:
    // The item of the initial folder (a trailing separator is accepted), named
    // by its last component; a path that is no folder gives a single file item,
    // an empty one nothing.
    static std::optional<FileImportItem> build(const std::string& initialFolder, const std::string& mask);

    // The chosen file relative to the initial folder: the folders from below the
    // top item down to the file, each followed by "/", then the file's name. The
    // path runs from the top item to the chosen one.
    static std::string chosenFile(const std::vector<const FileImportItem*>& path);
};
