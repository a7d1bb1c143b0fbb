#pragma once
// "Seclect an impoundment record": picks one record name of the impoundment
// definition database, or of the channel definition database ("Select a
// channel record"). A double click on a name takes it at once.

#include <QDialog>

#include <string>
#include <vector>

class Database;
class QListWidget;

class CImpoundListDlg : public QDialog {
    Q_OBJECT
public:
    // kind nonzero: impoundment records; 0: channel records.
    CImpoundListDlg(QWidget* parent, int kind);

    // The chosen name after OK; empty when none was selected.
    std::string choice;

    // The record names of a database in its order; none without one.
    static std::vector<std::string> recordNames(Database* db);

    void accept() override;
    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};
