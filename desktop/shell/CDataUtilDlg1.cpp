/*
 * Runs the maintenance window: a tree of data kinds and folders drives a list of files or records,
 * and the buttons and context menus act on whichever of the two was used last. The controls are
 * built and connected before the tree is filled, because filling it selects an item and so runs
 * OnSelChangedTree, which needs the list and the buttons. A tree selection sets kind_, folder_ and
 * readOnly_, and later refills, renames and deletions work from kind_ and folder_. focusFlag_ is 1
 * while the tree is the target and 0 while the list is.
 */
#include "desktop/shell/CDataUtilDlg1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/DataUtilLabelEdit.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/StandardIcons.h"

namespace {

constexpr int kTreeId = 1306;
constexpr int kListId = 1148;
constexpr int kRenameId = 1414;
constexpr int kDeleteId = 1111;
constexpr int kViewEditId = 1417;
constexpr int kCloseId = 1413;
constexpr int kHelpId = 1412;
// Set only on the items of file kinds, where it holds the root folder; itemFolder() stops climbing
// at the first item that has it. findTreeItem() reads the same role as plain Qt::UserRole, so the
// two must change together.
constexpr int kFolderRole = Qt::UserRole;

// The length is passed along because a string_view need not end in a null character.
QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* makeButton(const QString& text, int id, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(res::controlName(id));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one
    // of them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

CDataUtilDlg1::CDataUtilDlg1(QWidget* parent) : QDialog(parent) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(QStringLiteral("Database Maintenance"));
    buildControls();
    buildTree();
}

CDataUtilDlg1::~CDataUtilDlg1() = default;

void CDataUtilDlg1::buildControls() {
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(res::controlName(kTreeId));
    tree_->setHeaderHidden(true);
    // Editing starts only from OnRename(), which first makes the item editable and remembers its
    // old label.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 34);
    // The view does not take ownership of a delegate, so tree_ is also passed as its parent. The
    // callback reports the end of a label edit to the handler that does the renaming on disk.
    tree_->setItemDelegate(new DataUtilLabelEdit(
        [this](const QModelIndex& index, const std::optional<QString>& text) {
            OnEndLabelEditTree(tree_->itemFromIndex(index), text);
        },
        tree_));

    list_ = new QTreeWidget(this);
    list_->setObjectName(res::controlName(kListId));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(2);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setAllColumnsShowFocus(true);
    list_->setItemDelegate(new DataUtilLabelEdit(
        [this](const QModelIndex& index, const std::optional<QString>& text) {
            OnEndLabelEditList(list_->itemFromIndex(index), text);
        },
        list_));
    setListTitle({});

    auto* note = new QLabel(QStringLiteral("Note: Fixed data class names or item names ended with '*' are read-only "
                                           "and can't be deleted or modified."),
                            this);
    note->setWordWrap(true);

    renameButton_ = makeButton(QStringLiteral("Rename"), kRenameId, this);
    deleteButton_ = makeButton(QStringLiteral("Delete"), kDeleteId, this);
    viewEditButton_ = makeButton(QStringLiteral("View/Edit"), kViewEditId, this);
    closeButton_ = makeButton(QStringLiteral("Close"), kCloseId, this);
    helpButton_ = makeButton(QStringLiteral("Help"), kHelpId, this);

    auto* lists = new QHBoxLayout;
    lists->addWidget(tree_);
    lists->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {renameButton_, deleteButton_, viewEditButton_, closeButton_, helpButton_}) {
        // One minimum width for all five buttons, taken from the text "View/Edit" plus 32 pixels.
        b->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("View/Edit")) + 32);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumSize(550, 440);
    resize(640, 460);
    setSizeGripEnabled(true);

    connect(tree_, &QTreeWidget::currentItemChanged, this, &CDataUtilDlg1::OnSelChangedTree);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CDataUtilDlg1::OnClickList);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnViewEdit(); });
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { onContextMenu(tree_, p); });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { onContextMenu(list_, p); });
    // The click has moved the focus to the button, so it goes back to the view named by focusFlag_
    // before the label editor opens there.
    connect(renameButton_, &QPushButton::clicked, this, [this] {
        focusTarget();
        OnRename();
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        focusTarget();
        OnDelete();
    });
    // View/Edit acts on list entries only, so the focus goes to the list whatever focusFlag_ says.
    connect(viewEditButton_, &QPushButton::clicked, this, [this] {
        list_->setFocus();
        OnViewEdit();
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this, &CDataUtilDlg1::OnHelp);
}

void CDataUtilDlg1::buildTree() {
    const QIcon closed = trov::qt::standardIcon(*style(), QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* top = nullptr;
    for (const DataUtilKind& kind : dataUtilKinds()) {
        // The kinds come as a flat sequence: level 0 starts a new top item, and other levels go
        // below the latest one. Levels 0, 1, 1, 0 give a top item with two children and then a
        // second top item.
        QTreeWidgetItem* item = kind.level == 0 || !top ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(top);
        if (kind.level == 0) top = item;
        item->setText(0, qstr(kind.text));
        item->setIcon(0, closed);
        if (kind.isFiles()) {
            const std::string root = kind.rootFolder();
            // The stored root ends in '/', so itemFolder() can append a path such as "x/y/"
            // directly.
            item->setData(0, kFolderRole, qstr(root + "/"));
            const auto folders = scanDataFolders(root, kind.mask, kind.skipWatersheds);
            // A root that can't be scanned ends the build after the message; the kinds after it
            // get no item.
            if (!folders) {
                trov::showErrorBox(root, "can't open directory!");
                return;
            }
            addFolderItems(item, *folders);
        }
        if (kind.text == "Projects") {
            // This runs OnSelChangedTree at once, so kind_ and folder_ are set before the later
            // kinds are added. A kind's own root counts as read-only.
            tree_->setCurrentItem(item);
            focusFlag_ = 1;
            readOnly_ = true;
        }
    }
}

// Mirrors the scanned folders by recursion. These items carry no kFolderRole, which is how
// itemFolder() tells a sub-folder from a kind's root.
void CDataUtilDlg1::addFolderItems(QTreeWidgetItem* parent, const std::vector<DataUtilFolder>& folders) {
    const QIcon closed = trov::qt::standardIcon(*style(), QStyle::SP_DirClosedIcon);
    for (const DataUtilFolder& f : folders) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, qstr(f.name));
        item->setIcon(0, closed);
        addFolderItems(item, f.children);
    }
}

void CDataUtilDlg1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The viewport has its real width only once the dialog is laid out for showing. A width of 600
    // asks for columns of 360 and 228 pixels, and each new show sets them again.
    const int width = list_->viewport()->width();
    list_->header()->resizeSection(0, width * 6 / 10);
    list_->header()->resizeSection(1, width * 38 / 100);
}

void CDataUtilDlg1::keyPressEvent(QKeyEvent* event) {
    // Enter does not end the window; Escape does, as Close.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// Climbs from the item to the nearest ancestor with a stored root, putting each folder name in
// front of the path. For "y" below "x" the path grows from "y/" to "x/y/" and is then appended to
// the root. When no such ancestor exists, as for record kinds, found stays false, folder stays
// empty and readOnly stays true.
CDataUtilDlg1::ItemFolder CDataUtilDlg1::itemFolder(QTreeWidgetItem* item) const {
    ItemFolder result;
    bool passedFolder = false;
    std::string path;
    for (QTreeWidgetItem* i = item; i; i = i->parent()) {
        const QVariant root = i->data(0, kFolderRole);
        if (!root.isValid()) {
            path = i->text(0).toStdString() + "/" + path;
            passedFolder = true;
            continue;
        }
        result.found = true;
        result.kind = i->text(0).toStdString();
        result.folder = root.toString().toStdString() + path;
        break;
    }
    // Only a sub-folder can become writable; a kind's root skips this and keeps readOnly true. The
    // final '/' is cut off for the check, and a folder that is missing or can't be examined counts
    // as read-only.
    if (result.found && passedFolder) {
        std::error_code ec;
        const std::string dir = result.folder.substr(0, result.folder.size() - 1);
        result.readOnly = !(std::filesystem::is_directory(dir, ec) && !trov::isReadOnlyFile(dir));
    }
    return result;
}

void CDataUtilDlg1::OnSelChangedTree(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (previous) previous->setIcon(0, trov::qt::standardIcon(*style(), QStyle::SP_DirClosedIcon));
    // Qt reports a null current item when the tree is left without one; the state then stays as it
    // was.
    if (!current) return;
    current->setIcon(0, trov::qt::standardIcon(*style(), QStyle::SP_DirOpenIcon));
    current->setExpanded(true);

    const ItemFolder where = itemFolder(current);
    readOnly_ = where.readOnly;
    bool filled = false;
    // Items with a folder list files. The others are looked up by their own text, which gives
    // either a record kind or a plain heading.
    if (where.found) {
        kind_ = where.kind;
        folder_ = where.folder;
        if (const DataUtilKind* kind = findDataUtilKind(kind_); kind && kind->isFiles()) {
            fillFileList(kind_, folder_, std::string(kind->mask));
            filled = true;
        }
    } else {
        kind_ = current->text(0).toStdString();
        folder_.clear();
        if (const DataUtilKind* kind = findDataUtilKind(kind_); kind && kind->isRecords()) {
            fillRecordList(std::string(kind->listTitle), *kind, kind->database());
            filled = true;
        }
    }
    // A heading has nothing to list, so the old entries are cleared and the heading's text becomes
    // the list title.
    if (!filled) {
        fillList({}, {});
        setListTitle(current->text(0));
    }
    // The list has just been refilled and has no selection to view. Rename and Delete now concern
    // the folder, so they follow readOnly_.
    viewEditButton_->setEnabled(false);
    renameButton_->setEnabled(!readOnly_);
    deleteButton_->setEnabled(!readOnly_);
    focusFlag_ = 1;
}

void CDataUtilDlg1::setListTitle(const QString& title) {
    list_->setHeaderLabels({title, QStringLiteral("Date/Time")});
}

void CDataUtilDlg1::fillList(const std::string& title, const std::vector<DataUtilEntry>& entries) {
    // Clearing a list with a selection would otherwise run OnClickList(), which sets focusFlag_ to
    // 0 and so moves Rename and Delete from the tree to the list. Callers that need the buttons
    // updated must call OnClickList() themselves.
    const QSignalBlocker quiet(list_);
    list_->clear();
    setListTitle(qstr(title));
    // Sorts pointers into the caller's entries, which outlive this call. The sort is stable, so
    // names that differ only in case keep the order they came in.
    std::vector<const DataUtilEntry*> sorted;
    for (const DataUtilEntry& e : entries) sorted.push_back(&e);
    std::stable_sort(sorted.begin(), sorted.end(), [](const DataUtilEntry* a, const DataUtilEntry* b) {
        return QString::compare(qstr(a->shownName()), qstr(b->shownName()), Qt::CaseInsensitive) < 0;
    });
    for (const DataUtilEntry* e : sorted) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, qstr(e->shownName()));
        item->setText(1, qstr(e->dateTime));
        if (!e->fileName.empty()) item->setData(0, kFileNameRole, qstr(e->fileName));
    }
}

std::string CDataUtilDlg1::entryFileName(const QTreeWidgetItem& entry, const DataUtilKind& kind) {
    // The stored name wins because it keeps the spelling used on disk. Without it the name is
    // rebuilt from the label: with the extension ".SOL", "ATHENA*" gives "ATHENA.SOL".
    const QVariant onDisk = entry.data(0, kFileNameRole);
    if (onDisk.isValid()) return onDisk.toString().toStdString();
    return withoutReadOnlyMark(entry.text(0).toStdString()) + kind.extension();
}

void CDataUtilDlg1::refillListKeeping(const QString& entryText) {
    refillList();
    const auto found = list_->findItems(entryText, Qt::MatchExactly);
    if (!found.isEmpty()) found.front()->setSelected(true);
    // Needed even when no entry matched: nothing is selected then, and the buttons must be
    // switched off.
    OnClickList();
}

void CDataUtilDlg1::fillFileList(const std::string& title, const std::string& folder, const std::string& mask) {
    // Emptied before the scan, so a folder that can't be read shows an empty list instead of the
    // previous folder's files.
    fillList(title, {});
    const auto files = listDataFiles(folder, mask);
    if (!files) {
        trov::showErrorBox(folder, "can't open directory!");
        return;
    }
    fillList(title, *files);
}

void CDataUtilDlg1::fillRecordList(const std::string& title, const DataUtilKind& kind, Database* db) {
    // Without a database the list keeps its title and is empty.
    fillList(title, db ? dataUtilRecordEntries(kind, *db) : std::vector<DataUtilEntry>{});
}

void CDataUtilDlg1::refillList() {
    const DataUtilKind* kind = findDataUtilKind(kind_);
    if (!kind) return;
    if (kind->isFiles())
        fillFileList(kind_, folder_, std::string(kind->mask));
    else if (kind->isRecords())
        fillRecordList(std::string(kind->listTitle), *kind, kind->database());
}

// Collects the selection in the order shown. The pointers are valid only until the next fill,
// which deletes the items.
std::vector<QTreeWidgetItem*> CDataUtilDlg1::selectedEntries() const {
    std::vector<QTreeWidgetItem*> selected;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->isSelected()) selected.push_back(list_->topLevelItem(i));
    return selected;
}

// One plain entry allows all three actions. Two plain entries allow only Delete, since the count
// of 2 turns off Rename. One entry ending in '*' allows only View/Edit.
CDataUtilDlg1::ListRules CDataUtilDlg1::listRules() const {
    ListRules rules;
    const auto selected = selectedEntries();
    // Nothing selected: nothing to rename, delete or view.
    if (selected.empty()) return {false, false, false};
    rules.viewEdit = selected.size() == 1;
    int count = 0;
    for (QTreeWidgetItem* e : selected) {
        if (e->text(0).endsWith(QLatin1Char('*'))) {
            rules.rename = rules.remove = false;
            break;
        }
        if (++count == 2) rules.rename = false;
    }
    return rules;
}

void CDataUtilDlg1::OnClickList() {
    const ListRules rules = listRules();
    viewEditButton_->setEnabled(rules.viewEdit);
    renameButton_->setEnabled(rules.rename);
    deleteButton_->setEnabled(rules.remove);
    focusFlag_ = 0;
}

void CDataUtilDlg1::focusTarget() {
    if (focusFlag_ == 1)
        tree_->setFocus();
    else
        list_->setFocus();
}

void CDataUtilDlg1::OnHelp() { appServices().openHelpTopic(kHelpTopic); }

// Builds the menu without showing it, and gives the three buttons the same states as its entries.
// The point is in viewport coordinates.
std::unique_ptr<QMenu> CDataUtilDlg1::prepareContextMenu(QWidget* view, const QPoint& pos) {
    const bool onList = view == list_;
    if (onList ? !list_->itemAt(pos) : !tree_->itemAt(pos)) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    QAction* rename = menu->addAction(QStringLiteral("Rename"));
    rename->setData(kMenuRename);
    QAction* remove = menu->addAction(QStringLiteral("Delete"));
    remove->setData(kMenuDelete);
    menu->addSeparator();
    QAction* viewEdit = menu->addAction(QStringLiteral("View/Edit"));
    viewEdit->setData(kMenuViewEdit);

    if (onList) {
        const ListRules rules = listRules();
        viewEdit->setEnabled(rules.viewEdit);
        rename->setEnabled(rules.rename);
        remove->setEnabled(rules.remove);
        focusFlag_ = 0;
    } else {
        QTreeWidgetItem* item = tree_->itemAt(pos);
        // A change of current item runs OnSelChangedTree and refills the list. If the item was
        // already current nothing runs, so the read-only state is worked out again below.
        tree_->setCurrentItem(item);
        viewEdit->setEnabled(false);
        readOnly_ = itemFolder(item).readOnly;
        rename->setEnabled(!readOnly_);
        remove->setEnabled(!readOnly_);
        focusFlag_ = 1;
    }
    viewEditButton_->setEnabled(viewEdit->isEnabled());
    renameButton_->setEnabled(rename->isEnabled());
    deleteButton_->setEnabled(remove->isEnabled());
    return menu;
}

void CDataUtilDlg1::onContextMenu(QWidget* view, const QPoint& pos) {
    auto menu = prepareContextMenu(view, pos);
    if (!menu) return;
    auto* viewport = view == list_ ? list_->viewport() : tree_->viewport();
    // The point belongs to the viewport, so the viewport and not the view maps it to the screen.
    // The chosen action is owned by the menu, which must live until its data has been read.
    QAction* chosen = menu->exec(viewport->mapToGlobal(pos));
    if (!chosen) return;
    switch (chosen->data().toInt()) {
        case kMenuRename: OnRename(); break;
        case kMenuDelete: OnDelete(); break;
        case kMenuViewEdit: OnViewEdit(); break;
        default: break;
    }
}
