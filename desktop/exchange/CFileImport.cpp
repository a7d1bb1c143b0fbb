/*
 * Shows the data files below a folder as a tree, lets the user take one, and runs the ways of
 * bringing more files in. The caller sets the folder, mask and prompt before the window opens; the
 * first show reads them and builds the tree through refreshTree(). Tree items hold addresses of
 * the items kept in top_, so the two are always rebuilt together. accept() turns the selected item
 * into a relative path in chosenFile, and the import actions rebuild the tree when they may have
 * added files.
 */
#include "desktop/exchange/CFileImport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/CSoilChoiceDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/CSoilGEOPEDDlg.h"
#include "desktop/exchange/FileImportCopy.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/StandardIcons.h"
#include "platform/qt/X11Windows.h"

namespace {

// Boxes the program shows without a caption of their own carry its name.
constexpr const char* kProgramCaption = "TROV";
// The item data role holding the FileImportItem an item stands for.
constexpr int kItemRole = Qt::UserRole + 1;

// One opener is shared by all windows of the class. As a local static it is made at the first
// call, so it can be installed at any point of the start-up.
CFileImport::ClimateWebService& climateWebService() {
    static CFileImport::ClimateWebService opener;
    return opener;
}

// The address is the one addItem() stored; it holds only as long as the top_ it was taken from.
const FileImportItem* itemOf(const QTreeWidgetItem* item) {
    return reinterpret_cast<const FileImportItem*>(item->data(0, kItemRole).value<quintptr>());
}

QPushButton* addButton(QVBoxLayout* column, const QString& text, int control, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(res::controlName(control));
    // Qt would otherwise make a push button in a dialog the default while it has the focus, and
    // Enter would press it instead of OK.
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

}  // namespace

CFileImport::CFileImport(QWidget* parent) : QDialog(parent), tree_(new QTreeWidget(this)) {
    setObjectName(res::dialogName(kResource));
    setMinimumSize(300, 200);
    setSizeGripEnabled(true);
    tree_->setObjectName(res::controlName(FileTree));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long names scroll sideways instead of being cut short.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QVBoxLayout;
    ok_ = addButton(buttons, "OK", 1, this);
    ok_->setDefault(true);
    cancel_ = addButton(buttons, "Cancel", 2, this);
    browse_ = addButton(buttons, "Browse", BrowseButton, this);
    moreSoils_ = addButton(buttons, "More Soils", MoreSoilsButton, this);
    moreClimates_ = addButton(buttons, "More Climates", MoreClimatesButton, this);
    refresh_ = addButton(buttons, "Refresh", RefreshButton, this);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    connect(ok_, &QPushButton::clicked, this, &CFileImport::accept);
    connect(cancel_, &QPushButton::clicked, this, &CFileImport::reject);
    connect(browse_, &QPushButton::clicked, this, &CFileImport::OnBrowse);
    connect(moreSoils_, &QPushButton::clicked, this, &CFileImport::OnMoreSoils);
    connect(refresh_, &QPushButton::clicked, this, &CFileImport::refreshTree);
    connect(moreClimates_, &QPushButton::clicked, this, &CFileImport::OnMoreClimates);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { onDoubleClick(item); });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { onOpenedOrClosed(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { onOpenedOrClosed(item, false); });
}

CFileImport::~CFileImport() = default;

CFileImport::ClimateWebService CFileImport::setClimateWebService(ClimateWebService opener) {
    // The swap leaves the former opener in the parameter, so the caller gets it back and can
    // restore it later.
    std::swap(climateWebService(), opener);
    return opener;
}

int CFileImport::helpTopic(const std::string& mask) {
    if (mask == "*.slp") return 0x21002;
    if (mask == "*.cli") return 0x21000;
    if (mask == "*.rot") return 0x21001;
    // Other masks, "*.sol" among them, get the topic of the dialog itself.
    return res::dialogHelpTopic(kResource);
}

void CFileImport::showEvent(QShowEvent* event) {
    // The public fields are set after construction, so they are read at the first show. Changing
    // the mask or prompt later does not change the buttons or the title.
    if (!initialised_) {
        initialised_ = true;
        initDialog();
    }
    QDialog::showEvent(event);
}

void CFileImport::initDialog() {
    setWindowTitle(QString::fromStdString(prompt));
    refreshTree();
    const bool soils = fileMask == "*.sol", climates = fileMask == "*.cli";
    moreSoils_->setVisible(soils);
    moreClimates_->setVisible(climates);
    // An empty std::function converts to false, so the button is enabled only when an opener was
    // installed before this first show.
    moreClimates_->setEnabled(static_cast<bool>(climateWebService()));
    refresh_->setVisible(soils || climates);
    // Hiding buttons changes the space the column needs; the layout is worked out again now,
    // before the window appears.
    layout()->activate();
}

void CFileImport::setImage(QTreeWidgetItem* item, Image image) {
    // The pictures stand in the order of the Image values, which index this array.
    static constexpr QStyle::StandardPixmap kPictures[] = {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon,
                                                           QStyle::SP_FileIcon};
    // The image number is kept beside the icon because onDoubleClick() tells files from folders by
    // it.
    item->setData(0, kImageRole, static_cast<int>(image));
    item->setIcon(0, trov::qt::standardIcon(*style(), kPictures[image]));
}

// Adds the item and, by calling itself, everything below it. It stores the address of the item
// passed in, so that must be a reference into top_ and not a temporary copy.
QTreeWidgetItem* CFileImport::addItem(QTreeWidgetItem* parent, const FileImportItem& item) {
    auto* shown = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    shown->setText(0, QString::fromStdString(item.text));
    shown->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    setImage(shown, item.isFolder ? ClosedFolder : File);
    for (const FileImportItem& child : item.children) addItem(shown, child);
    return shown;
}

void CFileImport::refreshTree() {
    // The tree is emptied before top_ is replaced, so no tree item is left holding an address in
    // the old top_.
    tree_->clear();
    top_ = FileImportTree::build(initialFolder, fileMask);
    if (top_) {
        QTreeWidgetItem* root = addItem(nullptr, *top_);
        // Expanding the root emits itemExpanded, and onOpenedOrClosed() then gives it the open
        // folder picture.
        if (top_->isFolder) root->setExpanded(true);
    }
    tree_->clearSelection();
    // No item is current or selected after a rebuild, so OK takes nothing until the user picks an
    // item.
    tree_->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
}

void CFileImport::onOpenedOrClosed(QTreeWidgetItem* item, bool opened) {
    // Dropping the selection means OK cannot take a file that has just been hidden inside a closed
    // folder.
    tree_->clearSelection();
    setImage(item, opened ? OpenFolder : ClosedFolder);
}

// Calls accept() for a file, which the first click of the pair has already selected. The tree view
// does the opening and closing of folders itself.
void CFileImport::onDoubleClick(QTreeWidgetItem* item) {
    // A folder opens or closes on a double click; a file is taken.
    if (item->data(0, kImageRole).toInt() == File)
        accept();
    else
        tree_->clearSelection();
}

void CFileImport::accept() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty()) {
        trov::showInfoBox(kProgramCaption, "No data file is selected!");
        return;
    }
    QTreeWidgetItem* item = selected.front();
    if (itemOf(item)->isFolder) {
        trov::showInfoBox(kProgramCaption, "Selected item is invalid!");
        return;
    }
    std::vector<const FileImportItem*> path;
    // Climbs from the file to the root and puts each parent in front, so the path runs from the
    // top down: for x.sol in a/b it is root, a, b, x.sol.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) path.insert(path.begin(), itemOf(at));
    chosenFile = FileImportTree::chosenFile(path);
    // The extractor is closed on both ways out of the window, here and in reject().
    extractor_.close();
    QDialog::accept();
}

// Qt also sends Escape and the title bar's close button through here, so the extractor is closed
// then too.
void CFileImport::reject() {
    extractor_.close();
    QDialog::reject();
}

void CFileImport::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        appServices().openHelpTopic(helpTopic(fileMask));
        return;
    }
    QDialog::keyPressEvent(event);
}

void CFileImport::OnBrowse() {
    const QString mask = QString::fromStdString(fileMask);
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Import");
    options.initialPath = QString::fromStdString(trov::joinPath(initialFolder, fileMask));
    options.filter = mask + "|" + mask + "||";
    // The last three characters of the mask, "sol" for "*.sol"; this relies on masks with a
    // three-letter extension.
    options.defaultSuffix = mask.right(3);
    options.parent = this;
    const auto source = trov::qt::chooseOpenFile(options);
    if (!source) return;
    const std::string from = source->toStdString();
    const std::string name = std::filesystem::path(from).filename().string();
    // The first try does not replace anything. Only when it reports an existing file is the user
    // asked, and the copy is then repeated with replacing allowed.
    switch (file_import::copyIntoFolder(from, initialFolder, false)) {
        case file_import::CopyResult::Copied: refreshTree(); return;
        case file_import::CopyResult::Exists: break;
        case file_import::CopyResult::Failed: trov::showInfoBox(name, "File is read-only and can not be replaced"); return;
    }
    if (!trov::askYesNo(file_import::existsCaption(fileMask, name), "Do you want to replace with your selection?"))
        return;
    // A replaced file keeps its name, so the tree is not rebuilt after this copy.
    if (file_import::copyIntoFolder(from, initialFolder, true) != file_import::CopyResult::Copied)
        trov::showInfoBox(name, "File is read-only and can not be replaced");
}

void CFileImport::OnMoreSoils() {
    CSoilChoiceDlg choice(this);
    choice.exec();
    switch (choice.getChoice()) {
        case 0: runSoilExtractor(); break;
        case 1: runSoilDatabaseImport(); break;
        case 2: openSoilWebService(); break;
        default: break;
    }
}

void CFileImport::runSoilExtractor() {
    // One copy at a time: the running one is brought back in front, as the user
    // may have minimised it or left it behind this window.
    if (extractor_.isRunning()) {
        trov::qt::x11::showNormalInFront(QString::fromLatin1(soil_tools::kExtractorWindowTitle));
        return;
    }
    // Only a run that reports Ended rebuilds the tree; other outcomes leave it, and the user's
    // selection, as they were.
    if (extractor_.runToEnd() == SoilExtractorRun::Outcome::Ended) refreshTree();
}

void CFileImport::runSoilDatabaseImport() {
    const auto database = soil_tools::chooseSoilDatabase(this);
    if (!database) return;
    // The import goes to the session's soils folder, while the tree is rebuilt from initialFolder.
    // New soils appear here when that is the same folder or one above it.
    soil_tools::runImportLibrary(*database, gDirectories.soilsDir());
    refreshTree();
}

void CFileImport::openSoilWebService() {
    CSoilGEOPEDDlg service;
    service.exec();
    // The result of the service window is not looked at: the tree is rebuilt after Cancel as well.
    refreshTree();
}

void CFileImport::OnMoreClimates() {
    // Tested again although the button is disabled without an opener, because this method is
    // public and can be called directly.
    if (const ClimateWebService& opener = climateWebService()) {
        opener();
        refreshTree();
    }
}
