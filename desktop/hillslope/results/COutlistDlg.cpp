/*
 * Shows a modal list of a run's files and opens the picked one in the desktop's viewer. The two
 * constructors differ only in the source they hand to entries_, which supplies the labels and
 * later turns a label back into a path. The list is filled on the first show, not in the
 * constructor, and the label text is the only key that passes between list_ and entries_.
 */
#include "desktop/hillslope/results/COutlistDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "platform/qt/DesktopOpener.h"

COutlistDlg::COutlistDlg(const project& hillslope, QWidget* parent) : QDialog(parent), entries_(hillslope) {
    createControls();
}

COutlistDlg::COutlistDlg(const ProjectNet& watershed, QWidget* parent) : QDialog(parent), entries_(watershed) {
    createControls();
}

void COutlistDlg::createControls() {
    setObjectName(res::dialogName(res::OutputListDialog));
    setWindowTitle(QStringLiteral("TROV Output List"));
    list_ = new QListWidget(this);
    list_->setObjectName(res::controlName(FileList));
    list_->setMinimumSize(260, 300);
    view_ = new QPushButton(QStringLiteral("View"), this);
    view_->setObjectName(res::controlName(ViewButton));
    // A button without auto-default lets Enter pass up to keyPressEvent even when it has the
    // focus, instead of clicking itself.
    view_->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);
    auto* note = new QLabel(QStringLiteral("Double-click an item from the list to view the file"), this);
    note->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(view_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(note);

    connect(view_, &QPushButton::clicked, this, &COutlistDlg::OnView);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OnView(); });
}

void COutlistDlg::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once; the flag keeps a later show from refilling the list
    // and moving the selection back to the first row.
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void COutlistDlg::OnInitDialog() {
    list_->clear();
    for (const std::string& text : entries_.texts()) list_->addItem(QString::fromStdString(text));
    if (list_->count() > 0) list_->setCurrentRow(0);
}

void COutlistDlg::OnView() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const std::string text = item->text().toStdString();
    // Opening a run-wide entry of a watershed changes the caption; a hillslope loss entry leaves
    // it as it is.
    if (entries_.isWatershed() && !text.starts_with(OutputListEntries::kHillslopeLossPrefix))
        setWindowTitle(QStringLiteral("TROV Watershed Output List"));
    // The path is empty when the label leads to no file, and then nothing is opened.
    const std::string path = entries_.resolve(text);
    // A missing file goes to the viewer all the same; it says so itself.
    if (!path.empty()) trov::qt::openFileWithDesktop(QString::fromStdString(path));
}

void COutlistDlg::OnOK() {
    // With no current row chosen_ keeps its value, but the dialog still ends as accepted.
    if (const QListWidgetItem* item = list_->currentItem()) chosen_ = item->text();
    accept();
}

void COutlistDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}
