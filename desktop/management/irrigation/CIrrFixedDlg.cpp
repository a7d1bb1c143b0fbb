/*
 * A dialog that edits one irrigation record through a grid whose columns depend on the system and
 * schedule chosen. Texts pass from the grid into a per-layout buffer in SI units and from there
 * either back to the grid, after a layout or unit switch, or into the record when it is stored.
 * systemIndex_, scheduleIndex_ and english_ tell how the texts now in the grid are to be read, so
 * each switch must buffer the grid before changing them. Saving, renaming and choosing another
 * record all go through storeRecord, which works on whichever record the mode makes current.
 */
#include "desktop/management/irrigation/CIrrFixedDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/management/records/RecordEditing.h"
#include "desktop/management/records/RecordGrid.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/RecordSaveAs.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/session/Session.h"
#include "platform/qt/GridCtrl.h"

namespace {

// Returns the widget with its own type, so that a member can be created and named in one
// expression of the constructor's initializer list.
template <class W>
W* named(W* widget, int control) {
    widget->setObjectName(res::controlName(control));
    return widget;
}

QComboBox* dropList(QWidget* parent, int control, const QStringList& items) {
    auto* box = named(new QComboBox(parent), control);
    box->addItems(items);
    return box;
}

}  // namespace

// Builds the widgets, finds the databases and shows the named record. Without a database manager
// both database pointers stay null and the dialog opens with no record.
CIrrFixedDlg::CIrrFixedDlg(std::string recordName, std::vector<std::string> names, QWidget* parent,
                           bool scheduleMode)
    : QDialog(parent),
      scheduleMode_(scheduleMode),
      recordName_(std::move(recordName)),
      names_(std::move(names)),
      header_(new RecordHeaderBoxes("Name", NameBox, this)),
      scheduleLabel_(named(new QLabel("Schedule", this), ScheduleLabel)),
      scheduleBox_(dropList(this, ScheduleBox, {"Depletion level", "Fixed date"})),
      systemBox_(dropList(this, SystemBox, {"Stationary", "Furrow"})),
      minLabel_(named(new QLabel(this), MinLabel)),
      minEdit_(named(new QLineEdit(this), MinEdit)),
      maxLabel_(named(new QLabel(this), MaxLabel)),
      maxEdit_(named(new QLineEdit(this), MaxEdit)),
      unitsBox_(named(new QCheckBox("English Units", this), UnitsBox)),
      grid_(named(new trov::qt::GridCtrl(this), Grid)),
      buttons_(makeRecordButtons(this, "Save", "SaveAs", SaveAsButton, HelpButton)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Irrigation database");
    setSizeGripEnabled(true);

    // The schedule pair sits in a holder of its own, so that the daily mode hides it without a gap.
    scheduleHolder_ = new QWidget(this);
    auto* schedulePair = new QHBoxLayout(scheduleHolder_);
    schedulePair->setContentsMargins(0, 0, 16, 0);
    schedulePair->addWidget(scheduleLabel_);
    schedulePair->addWidget(scheduleBox_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(scheduleHolder_);
    choices->addWidget(new QLabel("System", this));
    choices->addWidget(systemBox_);
    choices->addStretch();
    choices->addWidget(unitsBox_);
    auto* depths = new QHBoxLayout;
    depths->addWidget(minLabel_);
    depths->addWidget(minEdit_);
    depths->addSpacing(16);
    depths->addWidget(maxLabel_);
    depths->addWidget(maxEdit_);
    depths->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addLayout(choices);
    layout->addLayout(depths);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons_.row);

    // The boxes are connected by activated and clicked, which Qt emits for a user's choice and not
    // for setCurrentIndex. Showing a record therefore does not run a layout switch.
    connect(header_, &RecordHeaderBoxes::nameChosen, this, &CIrrFixedDlg::OnCloseupName);
    connect(scheduleBox_, &QComboBox::activated, this, &CIrrFixedDlg::OnCloseupSchedule);
    connect(systemBox_, &QComboBox::activated, this, &CIrrFixedDlg::OnCloseupSystem);
    connect(unitsBox_, &QCheckBox::clicked, this, &CIrrFixedDlg::OnEnglishUnits);
    connect(buttons_.save, &QPushButton::clicked, this, &CIrrFixedDlg::OnOK);
    connect(buttons_.saveAs, &QPushButton::clicked, this, &CIrrFixedDlg::OnSaveAs);
    connect(buttons_.help, &QPushButton::clicked, this, &CIrrFixedDlg::OnHelp);
    // F1 opens the same topic as Help.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CIrrFixedDlg::OnHelp);
    // Any cell or depth the user edits is a change to store.
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, [this] { changed_ = true; });
    // textEdited is not emitted by setText, so filling the depths from a record or a buffer does
    // not count as a change.
    for (QLineEdit* depth : {minEdit_, maxEdit_})
        connect(depth, &QLineEdit::textEdited, this, [this] { changed_ = true; });

    // A first set-up, so that setUnitTexts has columns to head. Seven is the width of the
    // depletion layout; showRecord sizes the grid again for the layout of the record.
    record_grid::setUp(*grid_, 20, 7, 80);
    setUnitTexts();
    header_->fillNames(names_);
    // The databases must be known before showRecord, which looks the record up in them.
    if (gDatabaseManager) {
        irrDb_ = gDatabaseManager->getIrrDB();
        dailyDb_ = gDatabaseManager->getDailyIrrDB();
    }
    showRecord();
    header_->selectName(recordName_);
    resize(720, 600);
}

CIrrFixedDlg::~CIrrFixedDlg() = default;

// Only the pointer of the active mode is ever filled. The result is null when the record was not
// found.
DatabaseRecord* CIrrFixedDlg::currentRecord() const {
    if (scheduleMode_) return irrRecord_;
    return dailyRecord_;
}

// The third member marks the daily mode, which has its own columns and row limits.
irr_sheet::Layout CIrrFixedDlg::layout(int system, int schedule) const { return {system, schedule, !scheduleMode_}; }

// The layout as the boxes have it now. During a switch this is already the new one, while
// systemIndex_ and scheduleIndex_ still name the old. Daily events have no schedule choice and
// count as fixed date, index 1.
irr_sheet::Layout CIrrFixedDlg::shownLayout() const {
    return layout(systemBox_->currentIndex(), scheduleMode_ ? scheduleBox_->currentIndex() : 1);
}

// Fixed date (1) with furrow (1) gives slot 1 * 2 + 1 = 3. Daily mode, with its schedule fixed at
// 1, uses slots 2 and 3 only.
irr_sheet::KeptRows& CIrrFixedDlg::buffer(int system, int schedule) {
    return kept_[static_cast<std::size_t>(schedule * 2 + system)];
}

void CIrrFixedDlg::showRecord() {
    if (scheduleMode_)
        showScheduleRecord();
    else
        showDailyRecord();
    const DatabaseRecord* record = currentRecord();
    // A locked record cannot be saved in place. With no record the button stays enabled, and
    // storeRecord then finds nothing to store.
    buttons_.save->setEnabled(!record || !record->isLocked());
    // Cleared last, so that nothing done while filling the window counts as an edit.
    changed_ = false;
}

void CIrrFixedDlg::showScheduleRecord() {
    irrRecord_ = irrDb_ ? dynamic_cast<IrrRecord*>(irrDb_->findRecord(recordName_)) : nullptr;
    header_->setComments(irrRecord_ ? commentLinesOf(*irrRecord_) : CommentLines{});
    const irr_sheet::Layout shown = irrRecord_ ? irr_sheet::layoutOf(*irrRecord_) : layout(0, 0);
    {
        const QSignalBlocker a(scheduleBox_), b(systemBox_);
        scheduleBox_->setCurrentIndex(shown.schedule);
        systemBox_->setCurrentIndex(shown.system);
    }
    // The grid set-up reads the layout back from the boxes, so they must already show the record's
    // own.
    setUpLayoutGrid();
    if (irrRecord_) {
        record_grid::write(*grid_, irr_sheet::restore(shown, irr_sheet::rowsOf(*irrRecord_), english_));
        minEdit_->setText(QString::fromStdString(irrRecord_->getParameterText(0, english_)));
        maxEdit_->setText(QString::fromStdString(irrRecord_->getParameterText(1, english_)));
    }
    systemIndex_ = shown.system;
    scheduleIndex_ = shown.schedule;
    // Reads the filled grid back, so that this layout's buffer starts from what is shown.
    keepLayoutRows(systemIndex_, scheduleIndex_);
}

void CIrrFixedDlg::showDailyRecord() {
    // Hiding the holder also hides the schedule label and box inside it.
    for (QWidget* w : std::initializer_list<QWidget*>{scheduleHolder_, maxLabel_, maxEdit_, minEdit_, minLabel_})
        w->hide();
    setWindowTitle("Daily Irrigation Database");
    dailyRecord_ = dailyDb_ ? dynamic_cast<DailyIrrRecord*>(dailyDb_->findRecord(recordName_)) : nullptr;
    header_->setComments(dailyRecord_ ? commentLinesOf(*dailyRecord_) : CommentLines{});
    const irr_sheet::Layout shown = dailyRecord_ ? irr_sheet::layoutOf(*dailyRecord_) : layout(0, 1);
    {
        const QSignalBlocker quiet(systemBox_);
        systemBox_->setCurrentIndex(shown.system);
    }
    setUpLayoutGrid();
    if (dailyRecord_)
        record_grid::write(*grid_, irr_sheet::restore(shown, irr_sheet::rowsOf(*dailyRecord_), english_));
    // The daily schedule index is constant, so that buffer picks the same slots as shownLayout
    // implies.
    systemIndex_ = shown.system;
    scheduleIndex_ = 1;
}

// Sizes, empties and heads the grid for the layout in the boxes. Whatever the grid held must have
// been buffered before this call.
void CIrrFixedDlg::setUpLayoutGrid() {
    const irr_sheet::Layout shown = shownLayout();
    const bool depletion = shown.depletion();
    minLabel_->setVisible(depletion);
    minEdit_->setVisible(depletion);
    // The maximum depth belongs to the stationary depletion layout alone; furrow shows just the
    // minimum.
    maxLabel_->setVisible(depletion && !shown.furrow());
    maxEdit_->setVisible(depletion && !shown.furrow());
    const int columns = irr_sheet::columnCount(shown);
    record_grid::setUp(*grid_, irr_sheet::capacity(shown), columns, 80);
    // The few columns of a layout share the grid's width rather than leave it empty.
    for (int c = 1; c < columns; ++c) grid_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    record_grid::write(*grid_, {});
    record_grid::setHeaders(*grid_, irr_sheet::headers(shown, english_));
}

void CIrrFixedDlg::setUnitTexts() {
    minLabel_->setText(english_ ? "Minimum Depth (in)" : "Minimum Depth (mm)");
    maxLabel_->setText(english_ ? "Maximum Depth (in)" : "Maximum Depth (mm)");
    record_grid::setHeaders(*grid_, irr_sheet::headers(shownLayout(), english_));
}

// The caller names the layout the grid texts belong to, since the boxes may already show another.
// The texts are read in the units of english_, so that must still be the unit they were typed in.
void CIrrFixedDlg::keepLayoutRows(int system, int schedule) {
    buffer(system, schedule) = irr_sheet::keep(layout(system, schedule), record_grid::read(*grid_), english_,
                                               minEdit_->text().trimmed().toStdString(),
                                               maxEdit_->text().trimmed().toStdString());
}

void CIrrFixedDlg::restoreLayoutRows(int system, int schedule) {
    const irr_sheet::Layout l = layout(system, schedule);
    const irr_sheet::KeptRows& kept = buffer(system, schedule);
    // Rows below the first incomplete one keep their texts.
    record_grid::overwrite(*grid_, irr_sheet::restore(l, kept, english_));
    // Only depletion layouts have depths; clearing the boxes keeps those of the previous layout
    // from being read as belonging to this one.
    if (!l.depletion()) {
        minEdit_->clear();
        maxEdit_->clear();
        return;
    }
    minEdit_->setText(QString::fromStdString(irr_sheet::depthText(kept.minDepth, english_)));
    if (!l.furrow()) maxEdit_->setText(QString::fromStdString(irr_sheet::depthText(kept.maxDepth, english_)));
}

// The order matters. The old rows are buffered under the old indexes first, because
// setUpLayoutGrid empties the grid; only then do the indexes follow the boxes and the new layout's
// rows come back.
void CIrrFixedDlg::switchLayout() {
    keepLayoutRows(systemIndex_, scheduleIndex_);
    setUpLayoutGrid();
    systemIndex_ = systemBox_->currentIndex();
    if (scheduleMode_) scheduleIndex_ = scheduleBox_->currentIndex();
    restoreLayoutRows(systemIndex_, scheduleIndex_);
}

void CIrrFixedDlg::OnCloseupSchedule() { switchLayout(); }

void CIrrFixedDlg::OnCloseupSystem() { switchLayout(); }

// Finds differences that the edit signals do not report: comments, layout and number of rows. It
// only ever sets changed_, so an edit already noted is kept.
void CIrrFixedDlg::noteChanges() {
    const DatabaseRecord* record = currentRecord();
    if (!record) return;
    if (commentsDiffer(*record, header_->comments())) changed_ = true;
    const CellRows rows = record_grid::read(*grid_);
    const irr_sheet::Layout own = scheduleMode_ ? irr_sheet::layoutOf(*irrRecord_) : irr_sheet::layoutOf(*dailyRecord_);
    // A record shown in another layout than its own is a change of its scheduling or type.
    if (own.system != systemIndex_ || own.schedule != scheduleIndex_) changed_ = true;
    // A row counts as filled by its first data column. A daily stationary record has exactly one
    // row, so its count is not compared.
    const int filled = irr_sheet::filledRowCount(rows, irr_sheet::capacity(shownLayout()));
    if (scheduleMode_ ? filled != irr_sheet::shownRowCount(*irrRecord_)
                      : own.furrow() && filled != irr_sheet::shownRowCount(*dailyRecord_))
        changed_ = true;
}

// Writes the shown texts into the current record and saves the database. With ask false the
// question is skipped, as for a record just created by Save As. Refusing the question leaves the
// record as it was and changed_ set.
RecordStore CIrrFixedDlg::storeRecord(bool ask) {
    DatabaseRecord* record = currentRecord();
    Database* db = scheduleMode_ ? static_cast<Database*>(irrDb_) : static_cast<Database*>(dailyDb_);
    if (!db || !record) return RecordStore::unchanged();
    if (!changed_) noteChanges();
    // Only the daily mode stops here when nothing changed. A schedule goes on to mark the database
    // dirty and save it, without touching the record.
    if (!changed_ && !scheduleMode_) return RecordStore::unchanged();
    if (changed_) {
        const irr_sheet::Layout own =
            scheduleMode_ ? irr_sheet::layoutOf(*irrRecord_) : irr_sheet::layoutOf(*dailyRecord_);
        // In daily mode the schedule cannot differ, so only the system decides which question is
        // asked.
        const bool retyped = own.system != systemIndex_ || (scheduleMode_ && own.schedule != scheduleIndex_);
        const char* question = scheduleMode_ ? (retyped ? "Change scheduling and type for this record?"
                                                        : "Update irrigation schedule parameters?")
                                             : (retyped ? "Change type for this record?" : "Update irrigation parameters?");
        if (ask && !askUpdate(recordName_, question)) return RecordStore::unchanged();
        record->setModified();
        // The buffer may date from the last switch, so it is refreshed from the grid before it is
        // stored.
        keepLayoutRows(systemIndex_, scheduleIndex_);
        const irr_sheet::KeptRows& typed = buffer(systemIndex_, scheduleIndex_);
        if (scheduleMode_)
            irr_sheet::store(*irrRecord_, shownLayout(), typed);
        else
            irr_sheet::store(*dailyRecord_, shownLayout(), typed);
        storeComments(*record, header_->comments());
    }
    changed_ = false;
    // Marked dirty before save, so that a failed save leaves the database with something still to
    // write.
    db->setDirty();
    return {false, db->save()};
}

void CIrrFixedDlg::OnOK() {
    if (!storeRecord(true).mayLeave()) return;
    accept();
}

// The store callback saves the old record, so recordName_ must keep the old name until leaveRecord
// has agreed. When it does not agree, the shown record stays.
void CIrrFixedDlg::OnCloseupName() {
    // Run first, so that changed_ is complete when it is handed to leaveRecord.
    noteChanges();
    const auto store = [this] { return storeRecord(true).mayLeave(); };
    if (!leaveRecord(*header_, recordName_, currentRecord(), changed_, store)) return;
    recordName_ = header_->currentName();
    showRecord();
}

void CIrrFixedDlg::OnSaveAs() {
    Database* db = scheduleMode_ ? static_cast<Database*>(irrDb_) : static_cast<Database*>(dailyDb_);
    if (!db) return;
    const auto entered = askNewRecordName(*header_, *db, "An irrigation record with this name already exists");
    if (!entered) return;
    if (scheduleMode_) {
        // The new record is created with the type of the record it is saved from; storeRecord then
        // gives it the layout and rows on screen. Layout indexes count from 0 and record codes
        // from 1, so fixed date with furrow, 1 and 1, is passed as 2 and 2.
        const irr_sheet::Layout own = irrRecord_ ? irr_sheet::layoutOf(*irrRecord_) : shownLayout();
        irrRecord_ = irrDb_->addRecord(entered->key, entered->name, own.schedule + 1, own.system + 1);
    } else {
        const irr_sheet::Layout own = dailyRecord_ ? irr_sheet::layoutOf(*dailyRecord_) : shownLayout();
        dailyRecord_ = dailyDb_->addRecord(entered->key, entered->name, 0, own.system + 1);
    }
    recordName_ = entered->name;
    // The new record does not hold the shown values yet. Setting changed_ makes storeRecord write
    // them even if noteChanges would find no difference.
    changed_ = true;
    // A failed save of the new record has been reported and keeps the database
    // dirty: Save writes it again.
    adoptNewRecord(*header_, buttons_.save, recordName_, [this] { static_cast<void>(storeRecord(false)); });
}

// The texts are still in the old units, so they are buffered before english_ changes and written
// back after. A minimum depth of 25.4 mm is kept as 0.0254 m and returns as 1 in.
void CIrrFixedDlg::OnEnglishUnits() {
    const bool english = unitsBox_->isChecked();
    keepLayoutRows(systemIndex_, scheduleIndex_);
    english_ = english;
    setUnitTexts();
    restoreLayoutRows(systemIndex_, scheduleIndex_);
}

void CIrrFixedDlg::OnHelp() { appServices().openHelpTopic(0x20000 + kResource); }
