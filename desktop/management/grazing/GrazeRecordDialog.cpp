/*
 * Runs the life of one grazing record on screen: find it by name, show it, track changes, then
 * store it or move to another. Derived editors add controls to body() and supply the show, check,
 * store and unit steps, which are called from here at fixed points. All roads share recordName_,
 * record_ and changed_, so these must be updated together. Saving, switching records and Save As
 * all end in storeRecord, which checks before it asks and asks before it writes to the record.
 */
#include "desktop/management/grazing/GrazeRecordDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/management/records/RecordEditing.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/RecordSaveAs.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/session/Session.h"
#include "platform/qt/GridCtrl.h"

GrazeRecordDialog::GrazeRecordDialog(std::string recordName, std::vector<std::string> names, bool metric,
                                     int resource, const QString& title, int helpTopic, QWidget* parent)
    : QDialog(parent),
      recordName_(std::move(recordName)),
      metric_(metric),
      header_(new RecordHeaderBoxes("Name", NameBox, this)),
      grid_(new trov::qt::GridCtrl(this)),
      unitsBox_(new QCheckBox("English Units", this)),
      names_(std::move(names)),
      helpTopic_(helpTopic),
      body_(new QVBoxLayout),
      buttons_(makeRecordButtons(this, "Save", "Save As", SaveAsButton, HelpButton)) {
    setObjectName(res::dialogName(resource));
    setWindowTitle(title);
    setSizeGripEnabled(true);
    grid_->setObjectName(res::controlName(PeriodGrid));
    unitsBox_->setObjectName(res::controlName(UnitsBox));
    auto* units = new QHBoxLayout;
    units->addStretch();
    units->addWidget(unitsBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    // Still empty here; the derived constructor fills it afterwards, and its controls appear
    // between the header and the grid.
    layout->addLayout(body_);
    layout->addWidget(grid_, 1);
    layout->addLayout(units);
    layout->addLayout(buttons_.row);

    connect(header_, &RecordHeaderBoxes::nameChosen, this, &GrazeRecordDialog::OnCloseupName);
    connect(unitsBox_, &QCheckBox::clicked, this, &GrazeRecordDialog::OnEnglishUnits);
    connect(buttons_.save, &QPushButton::clicked, this, &GrazeRecordDialog::OnOK);
    connect(buttons_.saveAs, &QPushButton::clicked, this, &GrazeRecordDialog::OnSaveAs);
    connect(buttons_.help, &QPushButton::clicked, this, &GrazeRecordDialog::OnHelp);
    // F1 opens the same topic as Help.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &GrazeRecordDialog::OnHelp);
    // Any cell the user edits is a change to store.
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, [this] { changed_ = true; });
}

GrazeRecordDialog::~GrazeRecordDialog() = default;

void GrazeRecordDialog::startEditing() {
    unitsBox_->setChecked(!metric_);
    header_->fillNames(names_);
    // Without a session db_ stays null: the editor opens blank, and storeRecord and OnSaveAs do
    // nothing.
    db_ = gDatabaseManager ? gDatabaseManager->getGrazeDB() : nullptr;
    showRecord();
    header_->selectName(recordName_);
}

void GrazeRecordDialog::showRecord() {
    // Null when the name is not found or the record is of another type; showValues must then cope
    // without a record.
    record_ = db_ ? dynamic_cast<GrazeRecord*>(db_->findRecord(recordName_)) : nullptr;
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
    showValues();
    buttons_.save->setEnabled(!record_ || !record_->isLocked());
    // Cleared last, because filling the controls above may itself set the flag.
    changed_ = false;
}

void GrazeRecordDialog::noteChanges() {
    // Comment edits raise no flag as they are typed, so this comparison has to run before changed_
    // is relied on. It can set the flag but never clears it.
    if (record_ && commentsDiffer(*record_, header_->comments())) changed_ = true;
}

RecordStore GrazeRecordDialog::storeRecord(bool ask) {
    if (!db_) return RecordStore::unchanged();
    if (!changed_) noteChanges();
    if (changed_ && record_) {
        if (!checkValues()) return RecordStore::refusal();
        // Saying no returns before the flag is cleared, so the edits stay on screen and still
        // count as changes.
        if (ask && !askUpdate(recordName_, "Update grazing parameters?")) return RecordStore::unchanged();
        record_->setModified();
        if (!storeValues()) return RecordStore::refusal();
        storeComments(*record_, header_->comments());
    }
    changed_ = false;
    // Reached with no changes as well, so Save also writes out a database that an earlier save
    // failed to write.
    db_->setDirty();
    return {false, db_->save()};
}

void GrazeRecordDialog::OnOK() {
    if (storeRecord(true).mayLeave()) accept();
}

void GrazeRecordDialog::OnCloseupName() {
    // Must come before leaveRecord, which is given changed_ and would otherwise miss edited
    // comment lines.
    noteChanges();
    if (!leaveRecord(*header_, recordName_, record_, changed_, [this] { return storeRecord(true).mayLeave(); })) return;
    recordName_ = header_->currentName();
    showRecord();
}

void GrazeRecordDialog::OnSaveAs() {
    // Checks the typed values before asking for a name, so a cell that does not read stops Save As
    // before a record is added.
    if (!db_ || (record_ && !checkValues())) return;
    const auto entered = askNewRecordName(*header_, *db_, "A grazing record with this name already exists");
    if (!entered) return;
    GrazeRecord* shown = record_;
    record_ = db_->addRecord(entered->key, entered->name);
    // The screen is compared with the record it shows: cells left as shown keep their values.
    if (shown) record_->copyParametersFrom(*shown);
    recordName_ = entered->name;
    // Forces storeRecord past its change test; otherwise the edits on screen would not reach the
    // new record.
    changed_ = true;
    // A failed save of the new record has been reported and keeps the database
    // dirty: Save writes it again.
    adoptNewRecord(*header_, buttons_.save, recordName_, [this] { static_cast<void>(storeRecord(false)); });
}

void GrazeRecordDialog::OnEnglishUnits() {
    // Flipped before switchUnits, which reads metric_ to choose headers and conversions.
    metric_ = !metric_;
    unitsBox_->setChecked(!metric_);
    switchUnits();
}

void GrazeRecordDialog::OnHelp() { appServices().openHelpTopic(helpTopic_); }
