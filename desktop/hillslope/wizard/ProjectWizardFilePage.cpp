/*
 * Lets the user pick one file from a folder tree and shows a text about it. Both the initial fill
 * and a user's choice end in take, which stores the file and asks the derived page's describe for
 * the text, so the two stay in step.
 */
#include "desktop/hillslope/wizard/ProjectWizardFilePage.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"

ProjectWizardFilePage::ProjectWizardFilePage(const Layout& l, QWidget* parent)
    : QWizardPage(parent), list_(new CMultiSubCombo(this)), description_(new QLabel(this)) {
    setObjectName(res::dialogName(l.dialog));
    setTitle(QString::fromLatin1(l.title));
    auto* intro = new QLabel(QString::fromLatin1(l.intro), this);
    if (l.introControl) intro->setObjectName(res::controlName(l.introControl));
    intro->setWordWrap(true);
    list_->setObjectName(res::controlName(l.listControl));
    list_->setMaxVisibleItems(15);
    description_->setObjectName(res::controlName(l.descriptionControl));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    description_->setFrameShape(QFrame::StyledPanel);
    description_->setMinimumHeight(110);
    auto* form = new QFormLayout;
    form->addRow(QString::fromLatin1(l.listCaption), list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(12);
    layout->addLayout(form);
    layout->addWidget(description_, 1);
    connect(list_, &QComboBox::activated, this, [this] { OnCloseUp(); });
}

// Rebuilds the list; folder and pattern must be set before fill uses them. The derived class calls
// this once its describe can be reached.
void ProjectWizardFilePage::fillList(const std::string& folder, const char* pattern) {
    list_->setLeastWidth(list_->width());
    list_->freeItems();
    list_->clear();
    list_->setFolder(folder.ends_with('/') ? folder : folder + "/");
    list_->setPattern(pattern);
    list_->fill();
    std::string first;
    const int index = list_->findFirstFile(first);
    // With no file found the index is -1; when entry yields nothing, the choice becomes an empty
    // name.
    const auto entry = list_->entry(index >= 0 ? list_->selectFile(first) : -1);
    take(entry ? entry->fileName() : std::string());
}

// A folder entry leaves the earlier file chosen, so browsing the tree does not lose it.
void ProjectWizardFilePage::OnCloseUp() {
    if (!list_->onSelect()) return;
    const auto entry = list_->entry(list_->currentIndex());
    if (entry && !entry->isFolder) take(entry->fileName());
}

// Only the last extension goes: "clay.v2.sol" becomes "clay.v2".
std::string ProjectWizardFilePage::listName(const std::string& file) {
    return std::filesystem::path(file).replace_extension().string();
}

// The choice is stored before describe runs, so an override may already use chosenFile().
void ProjectWizardFilePage::take(const std::string& file) {
    chosen_ = file;
    description_->setText(QString::fromStdString(describe(file)));
}
