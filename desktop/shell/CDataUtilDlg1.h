#pragma once
// "Database Maintenance": one tree of every kind of data the user keeps (data
// files by folder, parameter records by kind), a list of the selected kind's
// files or records, and Rename, Delete and View/Edit on them. Projects are
// not opened here: the window ends with OK and the main frame opens them.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/DataUtilFolders.h"

class Database;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDataUtilDlg1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = res::DatabaseMaintenanceDialog;
    static constexpr int kHelpTopic = 0x20000 + kResource;
    // The context menu's commands.
    static constexpr int kMenuDelete = 33003;
    static constexpr int kMenuRename = 33006;
    static constexpr int kMenuViewEdit = 33032;

    explicit CDataUtilDlg1(QWidget* parent = nullptr);
    ~CDataUtilDlg1() override;

    const std::string& getKind() const { return kind_; }
    const std::string& getChosenPath() const { return chosenPath_; }

    // Controls, for the tests.
    QTreeWidget* tree() const { return tree_; }
    QTreeWidget* list() const { return list_; }
    QPushButton* renameButton() const { return renameButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* viewEditButton() const { return viewEditButton_; }
    int focusFlag() const { return focusFlag_; }
    const std::string& folder() const { return folder_; }

    // The context menu for a point of the tree's or the list's viewport, with
    // its entries and the buttons set as the point asks; null off every item.
    std::unique_ptr<QMenu> prepareContextMenu(QWidget* view, const QPoint& pos);
    // The top-level tree item of a kind, or a folder below it ("Soils", "x/y/").
    QTreeWidgetItem* findTreeItem(const std::string& kind, const std::string& folderPath) const;

    void OnSelChangedTree(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnClickList();
    void OnDelete();
    void OnRename();
    void OnViewEdit();
    void OnHelp();
    void OnEndLabelEditTree(QTreeWidgetItem* item, const std::optional<QString>& text);
    void OnEndLabelEditList(QTreeWidgetItem* item, const std::optional<QString>& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct ItemFolder {
        bool found = false;
        std::string kind;
        std::string folder;  // ends in '/'
        bool readOnly = true;
    };

    void buildControls();
    void buildTree();
    // Adds the kept sub-folders below the item.
    void addFolderItems(QTreeWidgetItem* parent, const std::vector<DataUtilFolder>& folders);
    ItemFolder itemFolder(QTreeWidgetItem* item) const;
    void fillFileList(const std::string& title, const std::string& folder, const std::string& mask);
    void fillRecordList(const std::string& title, const DataUtilKind& kind, Database* db);
    void fillList(const std::string& title, const std::vector<DataUtilEntry>& entries);
    void refillList();
    void setListTitle(const QString& title);
    std::vector<QTreeWidgetItem*> selectedEntries() const;
    // The item data role of a list entry's file name on disk.
    static constexpr int kFileNameRole = Qt::UserRole;
    // The file a list entry stands for, as it is named on disk ("ATHENA.SOL").
    static std::string entryFileName(const QTreeWidgetItem& entry, const DataUtilKind& kind);
    // Refills the list after an editor closed (it may have saved under a new
    // name), the entry that was chosen selected again.
    void refillListKeeping(const QString& entryText);
    // Rename and Delete as the list selection allows; View/Edit for exactly one entry.
    struct ListRules {
        bool viewEdit = false;
        bool rename = true;
        bool remove = true;
    };
    ListRules listRules() const;
    void focusTarget();
    void onContextMenu(QWidget* view, const QPoint& pos);

    void deleteFolder();
    void deleteSelectedFiles(const std::string& folder, const DataUtilKind& kind);
    void deleteSelectedRecords(const DataUtilKind& kind, Database* db);
    void removeTreeItem(const std::string& kind, const std::string& folderPath);
    void renameTreeItem(const std::string& kind, const std::string& folderPath, const QString& newName);
    bool renameFolder(const std::string& folderPath, const std::string& newName);
    // fileName: the file as named on disk; the new name keeps its extension.
    bool renameFile(const std::string& folder, const std::string& fileName, const std::string& newName);
    bool renameRecord(Database* db, const std::string& newName);
    // The kind whose tree mirrors this one's folders ("Projects" and "Project Sets").
    static std::string mirrorKind(const std::string& kind);

    void openRecordEditor(const DataUtilKind& kind, const std::string& name, bool metric);
    void openFileEditor(const DataUtilKind& kind, const std::string& path, bool metric);

    QTreeWidget* tree_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* viewEditButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    std::string labelBeforeEdit_;
    int focusFlag_ = 1;
    bool readOnly_ = true;
    std::string kind_;
    std::string folder_;
    std::string chosenPath_;
};
