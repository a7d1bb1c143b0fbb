#pragma once
// A data folder for the import window's tests, and the tree's items written
// out as "folder/" and "file" lines, indented by level.

#include <QTreeWidget>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/FileImportTree.h"
#include "support/TestSupport.h"

namespace file_import_test {

namespace fs = std::filesystem;

class DataFolder {
public:
    // Files are given by relative path; a path ending in "/" is an empty folder.
    explicit DataFolder(std::initializer_list<const char*> entries) {
        fs::create_directories(root());
        for (const std::string entry : entries) {
            if (entry.back() == '/')
                fs::create_directories(root() / entry);
            else
                testing_support::writeText(root() / entry, "content of " + entry + "\n");
        }
    }
    // <temporary>/soils: the shown folder, so the top item is named "soils".
    fs::path root() const { return tmp_.path() / "soils"; }
    std::string folder() const { return root().string(); }
    fs::path outside() const { return tmp_.path() / "elsewhere"; }

private:
    testing_support::TempDir tmp_;
};

inline void outline(const FileImportItem& item, int level, std::string& out) {
    out += std::string(static_cast<std::size_t>(level) * 2, ' ') + item.text + (item.isFolder ? "/" : "") + "\n";
    for (const FileImportItem& child : item.children) outline(child, level + 1, out);
}

inline std::string outline(const FileImportItem& item) {
    std::string out;
    outline(item, 0, out);
    return out;
}

// The tree widget's items in the same form, with each item's image after a '|'.
inline void outline(const QTreeWidgetItem* item, int level, std::string& out) {
    out += std::string(static_cast<std::size_t>(level) * 2, ' ') + item->text(0).toStdString() + "|" +
           std::to_string(item->data(0, CFileImport::kImageRole).toInt()) + "\n";
    for (int i = 0; i < item->childCount(); ++i) outline(item->child(i), level + 1, out);
}

inline std::string outline(const QTreeWidget* tree) {
    std::string out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) outline(tree->topLevelItem(i), 0, out);
    return out;
}

// The item under the top item by shown texts ("a", "b", "x").
inline QTreeWidgetItem* findItem(QTreeWidget* tree, const std::vector<const char*>& path) {
    QTreeWidgetItem* at = tree->topLevelItem(0);
    for (const char* name : path) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; at && i < at->childCount(); ++i)
            if (at->child(i)->text(0) == QString::fromUtf8(name)) next = at->child(i);
        at = next;
    }
    return at;
}

}  // namespace file_import_test
