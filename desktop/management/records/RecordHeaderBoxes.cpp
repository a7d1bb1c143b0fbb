/*
 * Shows a name list above three comment edits and hands their contents over as plain strings.
 * Index 0, 1 and 2 mean description, source and comment in the edits, in CommentLines and in
 * askNewRecord, so their order must stay the same in each.
 */
#include "desktop/management/records/RecordHeaderBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "desktop/common/CSaveDB.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/databases/Database.h"

RecordHeaderBoxes::RecordHeaderBoxes(const QString& nameLabel, int nameControl, QWidget* parent)
    : QWidget(parent), nameLabel_(new QLabel(nameLabel, this)), nameBox_(new QComboBox(this)) {
    nameBox_->setObjectName(res::controlName(nameControl));
    nameBox_->setMinimumContentsLength(30);
    nameBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(nameLabel_, 0, 0);
    grid->addWidget(nameBox_, 0, 1);
    constexpr std::array<int, 3> kControls{DescriptionEdit, SourceEdit, CommentEdit};
    const std::array<QString, 3> labels{"Description:", "Source:", "Comment:"};
    for (std::size_t k = 0; k < 3; ++k) {
        edits_[k] = new QLineEdit(this);
        edits_[k]->setObjectName(res::controlName(kControls[k]));
        // This equals the length storeComments cuts to, so typed text is not shortened later.
        edits_[k]->setMaxLength(127);
        grid->addWidget(new QLabel(labels[k], this), static_cast<int>(k) + 1, 0);
        grid->addWidget(edits_[k], static_cast<int>(k) + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    // The activated signal comes only from a user's choice, so fillNames, addName and selectName
    // do not emit nameChosen.
    connect(nameBox_, &QComboBox::activated, this, [this] { emit nameChosen(); });
}

void RecordHeaderBoxes::fillNames(const std::vector<std::string>& names) {
    nameBox_->clear();
    for (const std::string& n : names) addName(n);
}

// Inserts behind the last name that sorts before or equal to it, ignoring case, which relies on
// the list being sorted already. Adding "oats" to "Corn" and "Wheat" puts it at index 1.
void RecordHeaderBoxes::addName(const std::string& name) {
    const QString text = QString::fromStdString(name);
    int at = 0;
    while (at < nameBox_->count() &&
           compareNamesIgnoringCase(nameBox_->itemText(at).toStdString(), name) <= 0)
        ++at;
    nameBox_->insertItem(at, text);
}

// An exact match wins; otherwise the first item that starts with the name is taken, so a shortened
// name still finds its record. With neither, the index is -1 and nothing is selected.
void RecordHeaderBoxes::selectName(const std::string& name) {
    const int at = nameBox_->findText(QString::fromStdString(name), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    const int exact = nameBox_->findText(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    nameBox_->setCurrentIndex(exact >= 0 ? exact : at);
}

std::string RecordHeaderBoxes::currentName() const { return nameBox_->currentText().toStdString(); }

CommentLines RecordHeaderBoxes::comments() const {
    CommentLines lines;
    for (std::size_t k = 0; k < 3; ++k) lines[k] = edits_[k]->text().toStdString();
    return lines;
}

void RecordHeaderBoxes::setComments(const CommentLines& lines) {
    for (std::size_t k = 0; k < 3; ++k) edits_[k]->setText(QString::fromStdString(lines[k]));
}

void RecordHeaderBoxes::setCommentsReadOnly(bool readOnly) {
    for (QLineEdit* e : edits_) e->setReadOnly(readOnly);
}

// The dialog starts with the current name and comments. Cancelling returns nullopt; accepting
// returns the entries and leaves these boxes as they were, so the caller creates the record and
// updates the list with addName and selectName.
std::optional<RecordHeaderBoxes::NewRecord> RecordHeaderBoxes::askNewRecord() {
    CSaveDB dlg(window());
    dlg.setObjectName(res::dialogName(192));
    dlg.name = currentName();
    const CommentLines lines = comments();
    dlg.description = lines[0];
    dlg.source = lines[1];
    dlg.comments = lines[2];
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return NewRecord{dlg.name, {dlg.description, dlg.source, dlg.comments}};
}
