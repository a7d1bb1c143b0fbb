/*
 * Lists the record names of one database and hands the picked one back as text. The constructor
 * chooses the database by kind, fills the list through recordNames and leads both OK and a double
 * click to accept, which sets choice before the dialog closes. Cancelling does not touch choice.
 */
#include "desktop/map/editors/CImpoundListDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/databases/DatabaseRecord.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"

CImpoundListDlg::CImpoundListDlg(QWidget* parent, int kind) : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(kind ? QStringLiteral("Seclect an impoundment record") : QStringLiteral("Select a channel record"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    Database* db = nullptr;
    // The casts give both branches the common type Database*, which the conditional operator
    // needs. Without a manager the pointer stays null and the list is empty.
    if (gDatabaseManager) db = kind ? static_cast<Database*>(gDatabaseManager->getImpoundDB())
                                    : static_cast<Database*>(gDatabaseManager->getChannelDB());
    for (const std::string& name : recordNames(db)) list_->addItem(QString::fromStdString(name));
    resize(320, 360);
}

std::vector<std::string> CImpoundListDlg::recordNames(Database* db) {
    std::vector<std::string> names;
    if (!db) return names;
    // nextRecord takes no position, so the place in the walk is kept by the database; do not start
    // another walk on it inside this loop.
    for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) names.push_back(r->getName());
    return names;
}

void CImpoundListDlg::accept() {
    const QListWidgetItem* item = list_->currentItem();
    // The current item need not be selected, so both are tested.
    choice = item && item->isSelected() ? item->text().toStdString() : std::string();
    QDialog::accept();
}
