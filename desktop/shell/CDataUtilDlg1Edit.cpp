// Delete and Rename of the maintenance window: sub-folders through the tree,
// files and records through the list.
#include "desktop/shell/CDataUtilDlg1.h"

#include <QTreeWidget>

#include "engine/config/databases/Database.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

QString cDataUtilDlg1EditQstr(const std::string& s) { return QString::fromStdString(s); }

// substr() stops at the end of the text, so a text shorter than the part compares unequal instead
// of failing.
bool startsWith(std::string_view text, std::string_view part) { return text.substr(0, part.size()) == part; }

// ".SOL" of "ATHENA.SOL"; empty without a dot.
std::string extensionOf(const std::string& file) {
    // The last dot counts: "A.B.SOL" gives ".SOL".
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot);
}

}  // namespace

// An empty result means that the kind has no mirror; callers test for it before touching the other
// tree branch.
std::string CDataUtilDlg1::mirrorKind(const std::string& kind) {
    if (kind == "Projects") return "Project Sets";
    if (kind == "Project Sets") return "Projects";
    return {};
}

// Finds the kind among the top-level items, then uses up the path one folder name at a time. With
// the root "data/Projects/", the path "data/Projects/x/y/" leaves "x/y/", which matches "x/" and
// then "y/". A path equal to the root gives the kind's own item, and a name without an item gives
// null.
QTreeWidgetItem* CDataUtilDlg1::findTreeItem(const std::string& kind, const std::string& folderPath) const {
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < tree_->topLevelItemCount() && !item; ++i)
        if (tree_->topLevelItem(i)->text(0).toStdString() == kind) item = tree_->topLevelItem(i);
    if (!item) return nullptr;
    const std::string root = item->data(0, Qt::UserRole).toString().toStdString();
    // Record kinds and headings have no stored root. A path outside the root also ends here, so a
    // mirror kind is changed only if its root leads to the same folder.
    if (root.empty() || !startsWith(folderPath, root)) return nullptr;
    std::string rest = folderPath.substr(root.size());
    while (!rest.empty()) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i) {
            // Whole names only: "ab/" must not be taken for "a".
            const std::string name = item->child(i)->text(0).toStdString() + "/";
            if (startsWith(rest, name)) next = item->child(i);
        }
        if (!next) return nullptr;
        rest = rest.substr(next->text(0).size() + 1);
        item = next;
    }
    return item;
}

void CDataUtilDlg1::removeTreeItem(const std::string& kind, const std::string& folderPath) {
    // Deleting a tree item also takes it, with its children, out of the tree.
    if (QTreeWidgetItem* item = findTreeItem(kind, folderPath)) delete item;
}

void CDataUtilDlg1::renameTreeItem(const std::string& kind, const std::string& folderPath, const QString& newName) {
    if (QTreeWidgetItem* item = findTreeItem(kind, folderPath)) item->setText(0, newName);
}

void CDataUtilDlg1::OnDelete() {
    if (focusFlag_ == 1) {
        deleteFolder();
        return;
    }
    // From here on the list is the target. The question gives the number of entries, not their
    // names.
    const auto selected = selectedEntries();
    if (selected.empty()) return;
    if (!trov::askYesNo("Delete", trov::strprintf("Delete %d selected items?", static_cast<int>(selected.size()))))
        return;
    const DataUtilKind* kind = findDataUtilKind(kind_);
    if (!kind) return;
    if (kind->isFiles())
        deleteSelectedFiles(folder_, *kind);
    else if (kind->isRecords())
        deleteSelectedRecords(*kind, kind->database());
}

// Removes only a folder that is empty in the tree, in the list and on disk. The list shows just
// the files that match the kind's mask, so others can remain unseen; removeDataFolder() reports
// those as HoldsEntries.
void CDataUtilDlg1::deleteFolder() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return;
    const ItemFolder where = itemFolder(item);
    if (!where.found) return;
    if (item->childCount() > 0) {
        trov::showErrorBox("Error", "Please remove the child item(s) first!");
        return;
    }
    if (list_->topLevelItemCount() > 0) {
        trov::showErrorBox("Error", "Please remove the list item(s) first!");
        return;
    }
    // The folder goes from the disk first: one that stays keeps its item.
    switch (removeDataFolder(where.folder)) {
        case FolderRemoval::HoldsEntries:
            trov::showErrorBox("Error", "The folder still holds other files and can't be removed.");
            return;
        case FolderRemoval::Failed: trov::showErrorBox(where.folder, "Failed in removing path!"); return;
        case FolderRemoval::Removed: break;
    }
    // The row below is looked up while the item still exists; after the last row the first top
    // item is used. The kind and folder in where are copies, so the mirror can still be found
    // after the deletion.
    QTreeWidgetItem* next = tree_->itemBelow(item);
    delete item;
    if (!next) next = tree_->topLevelItem(0);
    if (const std::string mirror = mirrorKind(where.kind); !mirror.empty()) removeTreeItem(mirror, where.folder);
    tree_->setCurrentItem(next);
}

void CDataUtilDlg1::deleteSelectedFiles(const std::string& folder, const DataUtilKind& kind) {
    // A file that can't be deleted is reported and the loop goes on. The refill from disk then
    // shows which files are left.
    for (QTreeWidgetItem* e : selectedEntries()) {
        const std::string file = entryFileName(*e, kind);
        if (!deleteDataFile(folder, file))
            trov::showErrorBox("Error", trov::strprintf("%s can't be deleted!", file.c_str()));
    }
    fillFileList(kind_, folder, std::string(kind.mask));
    // The refill sends no selection signal, so this call switches the buttons off for the now
    // empty selection.
    OnClickList();
}

void CDataUtilDlg1::deleteSelectedRecords(const DataUtilKind& kind, Database* db) {
    if (!db) return;
    // The label is the record's key here, so it must equal the stored name.
    for (QTreeWidgetItem* e : selectedEntries()) db->deleteRecord(e->text(0).toStdString());
    fillRecordList(std::string(kind.listTitle), kind, db);
    OnClickList();
}

// Only opens the label editor. The renaming happens when the edit ends, in OnEndLabelEditTree() or
// OnEndLabelEditList(), which need the old label kept in labelBeforeEdit_.
void CDataUtilDlg1::OnRename() {
    if (focusFlag_ == 1) {
        QTreeWidgetItem* item = tree_->currentItem();
        if (!item) return;
        // Qt refuses to edit an item without this flag. It is set for this one edit and cleared
        // again when the edit ends.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        labelBeforeEdit_ = item->text(0).toStdString();
        tree_->editItem(item, 0);
        return;
    }
    const auto selected = selectedEntries();
    if (selected.size() > 1) {
        trov::showInfoBox("Rename", "Can only rename one record at a time!");
        return;
    }
    if (selected.empty()) return;
    QTreeWidgetItem* entry = selected.front();
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    labelBeforeEdit_ = entry->text(0).toStdString();
    list_->editItem(entry, 0);
}

void CDataUtilDlg1::OnEndLabelEditTree(QTreeWidgetItem* item, const std::optional<QString>& text) {
    if (!item) return;
    if (text) {
        // The folder path is built from the item's label, so it must be read before the new text
        // is set.
        const ItemFolder where = itemFolder(item);
        const std::string newName = text->toStdString();
        const bool renamed = where.found && renameFolder(where.folder, newName);
        item->setText(0, renamed ? *text : cDataUtilDlg1EditQstr(labelBeforeEdit_));
        // The mirror item still has the old name, so it is looked up by the old path.
        if (renamed)
            if (const std::string mirror = mirrorKind(where.kind); !mirror.empty())
                renameTreeItem(mirror, where.folder, *text);
    }
    // Runs with or without a new text, so a dropped edit also leaves the item locked.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void CDataUtilDlg1::OnEndLabelEditList(QTreeWidgetItem* item, const std::optional<QString>& text) {
    if (!item) return;
    if (text) {
        const DataUtilKind* kind = findDataUtilKind(kind_);
        bool renamed = false;
        if (kind && kind->isFiles()) {
            // Read before the label changes, since an entry without a stored name gets its file
            // name from the label.
            const std::string file = entryFileName(*item, *kind);
            renamed = renameFile(folder_, file, text->toStdString());
            // The entry stands for the file under its new name, with the extension it had.
            if (renamed)
                item->setData(0, kFileNameRole, cDataUtilDlg1EditQstr(withoutReadOnlyMark(text->toStdString()) + extensionOf(file)));
        } else if (kind && kind->isRecords())
            renamed = renameRecord(kind->database(), text->toStdString());
        // A refused rename, or a kind that is no longer found, puts the old label back.
        item->setText(0, renamed ? *text : cDataUtilDlg1EditQstr(labelBeforeEdit_));
    }
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

bool CDataUtilDlg1::renameFolder(const std::string& folderPath, const std::string& newName) {
    if (renameDataFolder(folderPath, newName)) return true;
    trov::showErrorBox("error", "can't change this name.");
    return false;
}

// The user edits the name without its extension, so the old one is split off and passed on.
// Renaming "ATHENA.SOL" to "CLAY" passes "ATHENA", "CLAY" and ".SOL".
bool CDataUtilDlg1::renameFile(const std::string& folder, const std::string& fileName, const std::string& newName) {
    const std::string extension = extensionOf(fileName);
    const std::string stem = fileName.substr(0, fileName.size() - extension.size());
    if (renameDataFile(folder, stem, withoutReadOnlyMark(newName), extension)) return true;
    trov::showErrorBox("error", "can't change this name.");
    return false;
}

// Takes the old name from labelBeforeEdit_, so it is valid only for an edit begun by OnRename().
// Without a database it returns false and the caller restores the label.
bool CDataUtilDlg1::renameRecord(Database* db, const std::string& newName) {
    if (!db) return false;
    // A name already in use is refused before the database is changed.
    if (db->findRecord(newName)) {
        trov::showErrorBox("Warning", "A record with same name has already existed, please input a new name.");
        return false;
    }
    return db->renameRecord(labelBeforeEdit_, newName);
}
