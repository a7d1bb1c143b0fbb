/*
 * Shows the soil export as a tree and hands the selected item to GlebaImport. The constructor
 * builds the widgets, gives the import its progress window and then fills the tree, noting for
 * each node the item it stands for. OnOK looks the selection up in that map and closes the dialog
 * if the import asks for it. While a conversion runs, converting_ holds off a second start and any
 * attempt to close.
 */
#include "soiltools/profimport/CGlebaDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/WaitCursor.h"
#include "soiltools/common/CompanionHelp.h"

CGlebaDlg::CGlebaDlg(soiltools::SoilDatabase& database, const std::string& soilFolder, QWidget* parent,
                     soiltools::GlebaImport::Viewer viewer)
    : QDialog(parent), database_(database), import_(database, keys_, soilFolder, std::move(viewer)) {
    setWindowTitle(QStringLiteral("GLEBA V2.0 MDB Database"));
    setSizeGripEnabled(true);
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(this);
    create_ = buttons->addButton(QStringLiteral("Create TROV Soil Files"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    auto* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    create_->setDefault(true);
    // The button's own click is connected, not the box's accepted signal, so the dialog stays open
    // until OnOK calls accept().
    connect(create_, &QPushButton::clicked, this, &CGlebaDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CGlebaDlg::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(460, 520);
    import_.setProgress(&progress_);
    OnInitDialog();
}

// The tree widget must exist by now, and roots_ must be filled before addItems, which stores
// addresses of its items.
void CGlebaDlg::OnInitDialog() {
    const trov::qt::WaitCursor wait;
    roots_ = soiltools::buildGlebaTree(database_, keys_);
    addItems(nullptr, roots_);
}

void CGlebaDlg::addItems(QTreeWidgetItem* parent, const std::vector<soiltools::GlebaItem>& items) {
    for (const soiltools::GlebaItem& item : items) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        node->setText(0, QString::fromStdString(item.text));
        // The map points into roots_ and the nested children vectors. Changing any of these after
        // the tree is filled would leave dangling pointers for OnOK to follow.
        items_[node] = &item;
        addItems(node, item.children);
    }
}

void CGlebaDlg::OnOK() {
    // A batch handles the window's events as it goes: a second click waits for it.
    if (converting_) return;
    const auto selected = tree_->selectedItems();
    if (selected.isEmpty()) return;
    const auto it = items_.find(selected.front());
    if (it == items_.end()) return;
    // The batch shows the wait cursor while it converts; its boxes at the end the ordinary one.
    converting_ = true;
    const auto outcome = import_.convert(*it->second);
    converting_ = false;
    if (outcome == soiltools::GlebaImport::Outcome::Close) accept();
}

// Cancel and Escape arrive here as well. During a conversion the request is dropped, not
// remembered, so the user has to ask again afterwards.
void CGlebaDlg::reject() {
    if (!converting_) QDialog::reject();
}

void CGlebaDlg::OnHelp() { soiltools::openCompanionHelp(soiltools::thisModuleFile()); }
