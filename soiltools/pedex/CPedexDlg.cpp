/*
 * Lets the user pick folders, a state and soil files, and passes each choice to the PedexModel,
 * which does the listing and extracting. Control changes go to the model first; showModel() then
 * writes the model's fields back, with the signals of that refill held off so it does not count as
 * user input. The long calls, chooseState() and extract(), are given the progress window, which
 * disables this dialog while it is open and handles events meanwhile. The model is held by
 * reference and must outlive the dialog.
 */
#include "soiltools/pedex/CPedexDlg.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qt/FileDialogs.h"
#include "platform/qt/HelpTopics.h"
#include "soiltools/common/CompanionHelp.h"
#include "soiltools/pedex/CAboutDlg.h"
#include "soiltools/pedex/CProgressDlg.h"
#include "soiltools/pedex/PedexStates.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* browseButton(QWidget* parent) { return new QPushButton(QStringLiteral("&Browse"), parent); }

}  // namespace

// The progress window has this dialog as Qt parent and is also held by a unique_ptr. The member is
// destroyed before the QDialog base, and a deleted child leaves its parent's list, so it is
// deleted only once.
CPedexDlg::CPedexDlg(pedex::PedexModel& model, QWidget* parent)
    : QDialog(parent), model_(model), progress_(std::make_unique<CProgressDlg>(this)) {
    setWindowTitle(QStringLiteral("Extract Soil Data File"));
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(450, 400);

    sourceEdit_ = new QLineEdit(this);
    sourceEdit_->setMaxLength(199);
    // eventFilter() needs this to learn when the source field gains and loses the focus.
    sourceEdit_->installEventFilter(this);
    destinationEdit_ = new QLineEdit(this);
    destinationEdit_->setMaxLength(256);
    auto* sourceBrowse = browseButton(this);
    auto* destinationBrowse = browseButton(this);
    stateBox_ = new QComboBox(this);
    for (const std::string& entry : pedex::stateEntries()) stateBox_->addItem(qs(entry));
    stateBox_->setMaxVisibleItems(20);

    auto* folders = new QGridLayout;
    folders->addWidget(new QLabel(QStringLiteral("Select Source Directory :"), this), 0, 0);
    folders->addWidget(sourceEdit_, 0, 1);
    folders->addWidget(sourceBrowse, 0, 2);
    folders->addWidget(new QLabel(QStringLiteral("Select Destination Directory :"), this), 1, 0);
    folders->addWidget(destinationEdit_, 1, 1);
    folders->addWidget(destinationBrowse, 1, 2);
    folders->addWidget(new QLabel(QStringLiteral("Select a state:"), this), 2, 0);
    folders->addWidget(stateBox_, 2, 1, Qt::AlignLeft);
    folders->setColumnStretch(1, 1);

    fileList_ = new QListWidget(this);
    fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList_->setFlow(QListView::TopToBottom);
    fileList_->setWrapping(true);
    fileList_->setResizeMode(QListView::Adjust);
    fileList_->setUniformItemSizes(true);
    fileList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    kinds_ = new QButtonGroup(this);
    auto* kindColumn = new QVBoxLayout;
    // The button ids 0, 1 and 2 are the values of the model's fileKind, so the order of the
    // captions matters.
    int id = 0;
    for (const char* caption : {"All Files", "Crop Land Files", "Range Land Files"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), this);
        kinds_->addButton(radio, id++);
        kindColumn->addWidget(radio);
    }
    kindColumn->addStretch(1);
    selectedCount_ = new QLabel(this);
    listedCount_ = new QLabel(this);

    auto* group = new QGroupBox(QStringLiteral("Select Soil File"), this);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("Soil File List"), group));
    listColumn->addWidget(fileList_, 1);
    auto* listRow = new QHBoxLayout;
    listRow->addLayout(listColumn, 1);
    listRow->addLayout(kindColumn);
    auto* counts = new QHBoxLayout;
    counts->addWidget(selectedCount_);
    counts->addStretch(1);
    counts->addWidget(listedCount_);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(listRow, 1);
    groupLayout->addLayout(counts);

    status_ = new QLabel(this);
    // Keeps one text line of height while the status is empty, so the layout does not jump when a
    // message appears.
    status_->setMinimumHeight(status_->fontMetrics().height());

    extract_ = new QPushButton(QStringLiteral("&Extract"), this);
    extract_->setDefault(true);
    selectAll_ = new QPushButton(QStringLiteral("&Select All"), this);
    auto* exitButton = new QPushButton(QStringLiteral("&Exit"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {extract_, selectAll_, exitButton, help}) buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folders);
    layout->addWidget(group, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resize(560, 460);

    auto* about = new QAction(QStringLiteral("&About pedex..."), this);
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(about, &QAction::triggered, this, &CPedexDlg::OnAbout);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    const auto openHelp = [] { soiltools::openCompanionHelp(trov::qt::programPath()); };
    connect(f1, &QShortcut::activated, this, openHelp);
    connect(help, &QPushButton::clicked, this, openHelp);

    connect(extract_, &QPushButton::clicked, this, &CPedexDlg::OnOK);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectAll_, &QPushButton::clicked, this, &CPedexDlg::OnSelectAll);
    connect(sourceBrowse, &QPushButton::clicked, this, &CPedexDlg::OnSourceBrowse);
    connect(destinationBrowse, &QPushButton::clicked, this, &CPedexDlg::OnDestinationBrowse);
    connect(stateBox_, &QComboBox::currentIndexChanged, this, &CPedexDlg::OnSelchangeState);
    connect(fileList_, &QListWidget::itemSelectionChanged, this, &CPedexDlg::OnSelchangeFileList);
    // idClicked comes from user clicks only; the setChecked() in showModel() does not raise it, so
    // this does not call itself.
    connect(kinds_, &QButtonGroup::idClicked, this, [this](int kind) {
        model_.filterFileList(kind);
        showModel();
    });
    // Typing is not passed on key by key: while the field has the focus, the change waits for
    // eventFilter() to see it leave. Text set from the browse button gets through at once.
    connect(sourceEdit_, &QLineEdit::textChanged, this, [this] {
        if (!sourceTyping_ && !showing_) OnSourceChanged();
    });
    connect(destinationEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) model_.destination = text.toStdString();
    });
    // Runs last, since showModel() writes to nearly all the controls made above.
    OnInitDialog();
}

// Defined here because the header only forward declares CProgressDlg, and the unique_ptr needs the
// full type to delete it.
CPedexDlg::~CPedexDlg() = default;

void CPedexDlg::OnInitDialog() {
    model_.resetFileList(pedex::kSelectState);
    showModel();
}

// The showing_ flag silences the handlers of the two folder fields, and the blockers silence the
// state box and the list. Without them, setting the state would run chooseState() again, and
// clearing the list could report a changed selection to the model.
void CPedexDlg::showModel() {
    showing_ = true;
    const QSignalBlocker blockState(stateBox_);
    const QSignalBlocker blockList(fileList_);
    sourceEdit_->setText(qs(model_.source));
    destinationEdit_->setText(qs(model_.destination));
    // findText() gives -1 for a text that is not in the box; max() turns that into row 0, the
    // first entry.
    stateBox_->setCurrentIndex(std::max(0, stateBox_->findText(qs(model_.stateText))));
    fileList_->clear();
    for (const std::string& entry : model_.entries()) fileList_->addItem(qs(entry));
    // Columns as wide as the longest entry and two characters more.
    const int width = static_cast<int>(model_.longestEntry() + 2) * fileList_->fontMetrics().averageCharWidth();
    fileList_->setGridSize(QSize(width, fileList_->fontMetrics().height() + 4));
    if (QAbstractButton* kind = kinds_->button(model_.fileKind)) kind->setChecked(true);
    selectedCount_->setText(qs(model_.selectedCountText));
    listedCount_->setText(qs(model_.listedCountText));
    status_->setText(qs(model_.statusLine));
    selectAll_->setText(qs(model_.selectAllText));
    showing_ = false;
}

// The fields are read back first, because source text still being typed has not reached the model
// yet. checkedId() is -1 when no button is checked, which becomes 0, "All Files".
void CPedexDlg::OnSelchangeState() {
    model_.source = sourceEdit_->text().toStdString();
    model_.destination = destinationEdit_->text().toStdString();
    model_.fileKind = std::max(0, kinds_->checkedId());
    model_.chooseState(stateBox_->currentText().toStdString(), *progress_);
    showModel();
}

void CPedexDlg::OnSelchangeFileList() {
    model_.selectionChanged(static_cast<int>(fileList_->selectedItems().size()));
    selectedCount_->setText(qs(model_.selectedCountText));
    selectAll_->setText(qs(model_.selectAllText));
}

// The model decides whether to select, clear or do nothing, and holds the button's text. The
// list's signal is blocked during the change, so the model hears of the new selection once,
// through the direct call at the end.
void CPedexDlg::OnSelectAll() {
    model_.fileKind = std::max(0, kinds_->checkedId());
    const auto what = model_.selectAll();
    if (what == pedex::PedexModel::SelectAll::Nothing) return;
    {
        const QSignalBlocker block(fileList_);
        if (what == pedex::PedexModel::SelectAll::SelectEvery)
            fileList_->selectAll();
        else
            fileList_->clearSelection();
    }
    selectAll_->setText(qs(model_.selectAllText));
    OnSelchangeFileList();
}

void CPedexDlg::OnOK() {
    std::vector<int> rows;
    // showModel() fills the list in the order of model_.entries(), so a row number is also the
    // position of the entry there.
    for (const QModelIndex& index : fileList_->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    model_.destination = destinationEdit_->text().toStdString();
    const bool exitProgram = model_.extract(rows, *progress_);
    status_->setText(qs(model_.statusLine));
    // A true result from extract() closes the dialog as accepted.
    if (exitProgram) {
        accept();
        return;
    }
    // A failed start shows its message line; otherwise the list and its selection stay.
    if (!model_.listsFiles()) showModel();
}

void CPedexDlg::OnSourceBrowse() {
    const auto folder = trov::qt::chooseFolder(QStringLiteral("Choose source directory having compressed soil files:"), this);
    // Without a chosen folder the field stays as it is. Otherwise setText() raises textChanged,
    // which takes the new folder to the model.
    if (folder) sourceEdit_->setText(*folder);
}

void CPedexDlg::OnDestinationBrowse() {
    const auto folder =
        trov::qt::chooseFolder(QStringLiteral("Choose destination directory to put uncompressed soil files:"), this);
    if (folder) destinationEdit_->setText(*folder);
}

void CPedexDlg::OnSourceChanged() {
    const std::string before = model_.source;
    model_.sourceEdited(sourceEdit_->text().toStdString());
    // The controls are refilled only if the model's source really changed, so leaving the field
    // without an edit that alters it keeps the list and its selection.
    if (model_.source != before) showModel();
}

bool CPedexDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sourceEdit_) {
        if (event->type() == QEvent::FocusIn) sourceTyping_ = true;
        if (event->type() == QEvent::FocusOut) {
            // sourceTyping_ is cleared only after the change is handled, so textChanged stays
            // quiet until then. The event is still passed to the base class.
            OnSourceChanged();
            sourceTyping_ = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CPedexDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}
