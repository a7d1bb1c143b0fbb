#include "desktop/common/CSaveDB.h"

#include <QLineEdit>

CSaveDB::CSaveDB(QWidget* parent) : CSaveDB("Create a new database record ", parent) {}

CSaveDB::CSaveDB(const QString& title, QWidget* parent) : ValueDialog(title, parent) {
    nameEdit_ = addLineEdit("Name");
    descriptionEdit_ = addLineEdit("Description");
    sourceEdit_ = addLineEdit("Source");
    commentsEdit_ = addLineEdit("Comments");
}

void CSaveDB::initDialog() {
    nameEdit_->setText(QString::fromStdString(name));
    descriptionEdit_->setText(QString::fromStdString(description));
    sourceEdit_->setText(QString::fromStdString(source));
    commentsEdit_->setText(QString::fromStdString(comments));
}

void CSaveDB::accept() {
    name = nameEdit_->text().toStdString();
    description = descriptionEdit_->text().toStdString();
    source = sourceEdit_->text().toStdString();
    comments = commentsEdit_->text().toStdString();
    QDialog::accept();
}
