/*
 * Edits four texts describing a record by copying them between public members and line edits. The
 * caller fills the members, initDialog() shows them, and accept() writes the edited texts back, so
 * the caller reads the results from the same members.
 */
#include "desktop/common/CSaveDB.h"

#include <QFontMetrics>
#include <QLineEdit>

// Delegates to the titled constructor, which derived dialogs use to put their own title on the
// same four fields.
CSaveDB::CSaveDB(QWidget* parent) : CSaveDB("Create a new database record ", parent) {}

CSaveDB::CSaveDB(const QString& title, QWidget* parent) : ValueDialog(title, parent) {
    nameEdit_ = addLineEdit("Name");
    descriptionEdit_ = addLineEdit("Description");
    sourceEdit_ = addLineEdit("Source");
    commentsEdit_ = addLineEdit("Comments");
    // Names, descriptions and sources run long: each field shows about fifty characters,
    // and the dialog is wide enough for its title.
    const QFontMetrics metrics = fontMetrics();
    for (QLineEdit* edit : {nameEdit_, descriptionEdit_, sourceEdit_, commentsEdit_})
        edit->setMinimumWidth(metrics.horizontalAdvance(QString(50, QLatin1Char('x'))));
    // The title's measured width is widened by eight average characters.
    setMinimumWidth(metrics.horizontalAdvance(windowTitle()) + 8 * metrics.averageCharWidth());
}

void CSaveDB::initDialog() {
    nameEdit_->setText(QString::fromStdString(name));
    descriptionEdit_->setText(QString::fromStdString(description));
    sourceEdit_->setText(QString::fromStdString(source));
    commentsEdit_->setText(QString::fromStdString(comments));
}

// The members change only here, so they keep the caller's texts when the dialog is cancelled.
void CSaveDB::accept() {
    name = nameEdit_->text().toStdString();
    description = descriptionEdit_->text().toStdString();
    source = sourceEdit_->text().toStdString();
    comments = commentsEdit_->text().toStdString();
    QDialog::accept();
}
