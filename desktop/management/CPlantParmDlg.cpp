/*
 * Edits one database record of a given kind in a parameter grid, with its comments and, for some
 * kinds, a few operation values beneath. The sheet supplies rows, texts, cell states and checks;
 * the dialog moves texts between sheet and grid and keeps the current record in record_. Edits set
 * changed_, and storeStep writes them back and saves the database; it is reached by choosing
 * another record, by Save and by Save As. english_ selects the units shown, and updating_ marks
 * the dialog's own writes so that they do not count as edits.
 */
#include "desktop/management/CPlantParmDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "desktop/management/RecordHeaderBoxes.h"
#include "desktop/management/RecordKey.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/RotationEditing.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/GridCtrl.h"

namespace {

const QColor kLabelColour(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kLight(255, 255, 224);
const QColor kShaded(235, 237, 239);

// Gives 0 while there is no configuration object, so the dialog can be built without one.
int versionCode() { return gConfiguration ? gConfiguration->getManagementVersionCode() : 0; }

// The default chooser: a rotation file under the managements folder.
std::optional<std::string> chooseUnderManagements(QWidget* parent) {
    namespace fs = std::filesystem;
    const fs::path root = gDirectories.getManagementsDir();
    const auto chosen = trov::qt::chooseOpenFile(
        {"Select a rotation file:", "Rotation Files(*.rot)|*.rot||", "rot", QString::fromStdString(root.string()),
         parent});
    if (!chosen) return std::nullopt;
    // The comparison is by text alone and does not look at the disk. It gives an empty path when
    // the two share no root and one starting with ".." when the file lies outside the folder; both
    // are refused below.
    const fs::path relative = fs::path(chosen->toStdString()).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        trov::showErrorBox("Select a rotation file:", "Please select a file under " + root.string());
        return std::nullopt;
    }
    // A chosen Corn/soy.rot under the folder is returned as "Corn/soy", with forward slashes on
    // every platform.
    std::string text = relative.generic_string();
    for (std::size_t at; (at = text.find(".rot")) != std::string::npos;) text.erase(at, 4);
    return text;
}

// Returns a reference so that setRotationChooser can replace the stored function. The one static
// is shared by all dialogs of the process.
CPlantParmDlg::RotationChooser& rotationChooser() {
    static CPlantParmDlg::RotationChooser chooser = chooseUnderManagements;
    return chooser;
}

// A whole number in the text, or nothing.
template <class T>
std::optional<T> wholeText(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    TextScanner in(s);
    std::optional<T> v;
    if constexpr (std::is_same_v<T, int>)
        v = in.readInt();
    else
        v = in.readFloat();
    // The number must use up the whole text: "12 cm" gives nothing, not 12.
    return v && in.atEnd() ? v : std::nullopt;
}

QString number(float v) { return ValueDialog::formatFloat(static_cast<double>(v)); }

// A new record of the kind, or the record given, with the parameters of the source.
template <class DB>
DatabaseRecord* copyInto(Database* db, DatabaseRecord* target, const std::string& key, const std::string& name,
                         const DatabaseRecord* source) {
    using Rec = typename DB::Record;
    // The static_cast is unchecked, so DB must be the real class of db; copyRecord pairs them by
    // type code. A target of another record type becomes null here, and null is returned.
    auto* record = target ? dynamic_cast<Rec*>(target) : static_cast<DB*>(db)->addRecord(key, name);
    const auto* from = dynamic_cast<const Rec*>(source);
    // from is null without a source or when its type differs, and it equals record when a record
    // is saved under its own name; nothing is copied then.
    if (record && from && from != record) record->copyParametersFrom(*from);
    return record;
}

}  // namespace

// An empty function restores the default chooser.
void CPlantParmDlg::setRotationChooser(RotationChooser chooser) {
    rotationChooser() = chooser ? std::move(chooser) : RotationChooser(chooseUnderManagements);
}

// An unknown kind text leaves the sheet without kind or database, and the dialog then opens
// without a record. The operation may be null; it is kept by pointer and read again at each change
// of units, so it must outlive the dialog. sheet_ is built from kindText_, so kindText_ has to
// stay declared before it in the class.
CPlantParmDlg::CPlantParmDlg(std::string recordName, std::string kindText, std::vector<std::string> names,
                             const manEditOperation* operation, bool callerMetric, QWidget* parent)
    : QDialog(parent),
      recordName_(std::move(recordName)),
      kindText_(std::move(kindText)),
      operation_(operation),
      callerMetric_(callerMetric),
      sheet_(plantParmKind(kindText_), plantParmKind(kindText_) ? databaseOf(*plantParmKind(kindText_)) : nullptr,
             versionCode()),
      header_(new RecordHeaderBoxes("Plant Name:", 1032, this)),
      grid_(new trov::qt::GridCtrl(this)),
      tillageDepthLabel_(new QLabel("Tillage Depth(cm):", this)),
      tillageDepthEdit_(new QLineEdit(this)),
      rowWidthLabel_(new QLabel("Row Width(cm):", this)),
      rowWidthEdit_(new QLineEdit(this)),
      senescenceLabel_(new QLabel("Day of senescence(0-365):", this)),
      senescenceEdit_(new QLineEdit(this)),
      tillageTypeLabel_(new QLabel("Tillage Type:", this)),
      tillageTypeBox_(new QComboBox(this)),
      unitsBox_(new QCheckBox("English Units", this)),
      saveButton_(new QPushButton("Save", this)),
      saveAsButton_(new QPushButton("Save As", this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Plant Database");
    setSizeGripEnabled(true);
    setMinimumSize(400, 350);
    resize(620, 640);
    grid_->setObjectName(res::controlName(1651));
    tillageDepthEdit_->setObjectName(res::controlName(1009));
    rowWidthEdit_->setObjectName(res::controlName(1011));
    senescenceEdit_->setObjectName(res::controlName(1591));
    tillageTypeBox_->setObjectName(res::controlName(1010));
    tillageTypeBox_->addItems({"Primary", "Secondary"});
    unitsBox_->setObjectName(res::controlName(1070));
    for (QLineEdit* e : {tillageDepthEdit_, rowWidthEdit_, senescenceEdit_}) e->setMaximumWidth(80);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("Help", this);
    // A focused auto-default button is clicked by Enter; with this off, Enter stays without
    // effect, as keyPressEvent intends.
    for (QPushButton* b : {saveButton_, cancel, saveAsButton_, help}) b->setAutoDefault(false);

    auto* extras = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{tillageDepthLabel_, tillageDepthEdit_, rowWidthLabel_,
                                                      rowWidthEdit_, senescenceLabel_, senescenceEdit_})
        extras->addWidget(w);
    extras->addStretch();
    extras->addWidget(tillageTypeLabel_);
    extras->addWidget(tillageTypeBox_);
    extras->addStretch();
    extras->addWidget(unitsBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancel);
    buttons->addWidget(saveAsButton_);
    buttons->addStretch();
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(grid_, 1);
    layout->addLayout(extras);
    layout->addLayout(buttons);

    connect(header_, &RecordHeaderBoxes::nameChosen, this, &CPlantParmDlg::OnRecordChosen);
    connect(unitsBox_, &QCheckBox::clicked, this, &CPlantParmDlg::OnUnits);
    connect(saveButton_, &QPushButton::clicked, this, &CPlantParmDlg::OnSave);
    connect(saveAsButton_, &QPushButton::clicked, this, &CPlantParmDlg::OnSaveAs);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CPlantParmDlg::OnHelp);
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, &CPlantParmDlg::OnEndEdit);
    connect(grid_, &QTableWidget::cellClicked, this, &CPlantParmDlg::OnGridClick);

    // Opening.
    header_->fillNames(names);
    if (const PlantParmKind* kind = sheet_.kind()) {
        if (kind->label != std::string_view("Plant Name:")) header_->nameLabel()->setText(kind->label);
        setWindowTitle(kind->title);
    }
    // The order matters from here: setUpGrid makes the rows that fillValues writes into, and
    // record_ must be looked up before the values, the comments and the extras read it.
    setUpGrid();
    record_ = sheet_.database() ? sheet_.database()->findRecord(recordName_) : nullptr;
    fillValues();
    setCommentsReadOnly();
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
    fillExtras();
    header_->selectName(recordName_);
    if (!callerMetric_) {
        // setChecked does not emit clicked, so OnUnits is called by hand to flip english_ and redo
        // the texts.
        unitsBox_->setChecked(true);
        OnUnits();
    }
    // Nothing written while opening counts as an edit, so leaving the first record untouched asks
    // no question.
    changed_ = false;
}

CPlantParmDlg::~CPlantParmDlg() = default;

void CPlantParmDlg::keyPressEvent(QKeyEvent* event) {
    // Enter does nothing: the dialog closes only through Save or Cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

void CPlantParmDlg::setUpGrid() {
    // While this is true OnEndEdit ignores cell changes. The guard restores the earlier value, not
    // plain false, so applyStates can run inside fillValues without ending the outer guard early.
    const QScopedValueRollback guard(updating_, true);
    const int n = sheet_.rowCount();
    // Grid row 0 holds the headings, so row r of the grid is row r - 1 of the sheet in all the
    // calls below.
    grid_->setRowCount(n + 1);
    grid_->setColumnCount(4);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    const std::array<const char*, 4> headers{"Num", "Parameter - *Read Only*", "Value", "Units"};
    const std::array<int, 4> widths{45, 325, 125, 85};
    for (int c = 0; c < 4; ++c) {
        grid_->setItemText(0, c, headers[static_cast<std::size_t>(c)]);
        grid_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    for (int r = 1; r <= n; ++r) {
        grid_->setItemText(r, 0, QString::number(r));
        grid_->setItemText(r, 1, QString::fromStdString(sheet_.parameterText(r - 1)));
        for (int c : {1, 3}) {
            grid_->setItemReadOnly(r, c, true);
            grid_->setItemBkColour(r, c, kLabelColour);
        }
        const auto options = sheet_.choices(r - 1);
        if (!options.empty()) {
            QStringList list;
            for (const auto& o : options) list << QString::fromStdString(o);
            grid_->setCellCombo(r, 2, list);
        }
    }
}

void CPlantParmDlg::fillValues() {
    const QScopedValueRollback guard(updating_, true);
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        // record_ is null when no record has the current name, so valueText has to accept null.
        grid_->setItemText(r, 2, QString::fromStdString(sheet_.valueText(record_, r - 1, english_)));
        grid_->setItemText(r, 3, QString::fromStdString(sheet_.unitText(r - 1, english_)));
    }
    applyStates();
}

void CPlantParmDlg::applyStates() {
    using S = PlantParmSheet::CellState;
    const QScopedValueRollback guard(updating_, true);
    // The states come from the texts now in the grid, not from the record, so an unsaved edit can
    // change them. OnEndEdit therefore runs this again after each edit of a value, for all rows.
    const auto states = sheet_.valueStates(valueTexts());
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        const S s = states[static_cast<std::size_t>(r - 1)];
        const bool heading = sheet_.rows()[static_cast<std::size_t>(r - 1)].type ==
                             PlantParmSheet::Row::Type::Heading;
        // ReadOnlyLight falls through to the last colour, so a light cell may still be closed to
        // editing; the next step but one decides that.
        const QColor colour = s == S::Grey ? kGrey : s == S::Shaded ? kShaded : s == S::Plain ? kWhite : kLight;
        grid_->setItemBkColour(r, 2, colour);
        grid_->setItemReadOnly(r, 2, s == S::Grey || s == S::ReadOnlyLight);
        // Replaces the yellow that setUpGrid gave to these two cells of a heading row.
        if (heading)
            for (int c : {1, 3}) grid_->setItemBkColour(r, c, kGrey);
    }
}

// Entry i belongs to grid row i + 1. The sheet's state, check and store calls all receive this
// order, so no row may be left out, headings included.
std::vector<std::string> CPlantParmDlg::valueTexts() const {
    std::vector<std::string> values;
    for (int r = 1; r <= sheet_.rowCount(); ++r) values.push_back(grid_->getItemText(r, 2).toStdString());
    return values;
}

void CPlantParmDlg::setCommentsReadOnly() { header_->setCommentsReadOnly(record_ && record_->isLocked()); }

// Just the Plant, Initial and Tillage kinds show any of these boxes. Plant and Tillage decide by
// the operation, Initial by its record, so record_ must be set before this is called.
void CPlantParmDlg::fillExtras() {
    const int type = operation_ ? operation_->type : -1;
    bool rowWidth = false, senescence = false, tillage = false;
    if (kindText_ == "Plant") {
        rowWidth = operation_ && type != 3 && type != 4 && type != 5;
        senescence = operation_ && type == 2;
    } else if (kindText_ == "Initial") {
        const auto* ini = dynamic_cast<const IniRecord*>(record_);
        rowWidth = senescence = ini && ini->getMang() == 2;
    } else if (kindText_ == "Tillage") {
        tillage = operation_ != nullptr;
    }
    const bool metric = !english_;
    if (kindText_ == "Plant" || kindText_ == "Initial") {
        const float width = operation_ ? operation_->rowWidth : 0.0f;
        // The operation holds metres: a row width of 0.75 is shown as 75 in the centimetre box.
        rowWidth_ = metric ? width * 100 : convertUnits(width, 0, 4, 1);
        rowWidthLabel_->setText(metric ? "Row Width(cm):" : "Row Width(in):");
        // For Plant the day is taken only when its box is shown and is 0 otherwise; for Initial it
        // is taken whenever there is an operation, even with the box hidden.
        senescenceDay_ = operation_ && (senescence || kindText_ == "Initial") ? operation_->senescenceDay : 0;
    }
    if (kindText_ == "Tillage") {
        const float depth = operation_ ? operation_->tillageDepth : 0.0f;
        tillageDepth_ = metric ? depth * 100 : convertUnits(depth, 0, 4, 1);
        tillageDepthLabel_->setText(metric ? "Tillage Depth(cm):" : "Tillage Depth(in):");
        // Kind 1 is the first entry, and any other kind shows as the second. Without an operation
        // the first entry is shown.
        tillageTypeBox_->setCurrentIndex(operation_ && operation_->tillageKind != 1 ? 1 : 0);
    }
    rowWidthLabel_->setVisible(rowWidth);
    rowWidthEdit_->setVisible(rowWidth);
    senescenceLabel_->setVisible(senescence);
    senescenceEdit_->setVisible(senescence);
    for (QWidget* w : std::initializer_list<QWidget*>{tillageDepthLabel_, tillageDepthEdit_, tillageTypeLabel_,
                                                      tillageTypeBox_})
        w->setVisible(tillage);
    // Hidden boxes are filled too, because readExtras parses all three whether they are shown or
    // not.
    rowWidthEdit_->setText(number(rowWidth_));
    senescenceEdit_->setText(QString::number(senescenceDay_));
    tillageDepthEdit_->setText(number(tillageDepth_));
}

void CPlantParmDlg::OnEndEdit(int row, int column) {
    // Colours and texts the dialog sets itself are no edits.
    if (updating_) return;
    if (row >= 1 && column == 2) applyStates();
    changed_ = true;
}

void CPlantParmDlg::OnGridClick(int row, int column) {
    if (row < 1 || column != 2 || !sheet_.isRotationCell(row - 1)) return;
    const auto chosen = rotationChooser()(this);
    if (!chosen) return;
    {
        // OnEndEdit skips writes made under this guard, so changed_ is set by hand below.
        const QScopedValueRollback guard(updating_, true);
        grid_->setItemText(row, 2, QString::fromStdString(PlantParmSheet::shownPath(*chosen)));
    }
    changed_ = true;
}

// Stores the grid's edits and the comments in the current record and saves the database. True lets
// the caller go on, also when there is no database or record to store into; false means the dialog
// must stay on this record. Without ask, as from Save As, the update question is left out.
bool CPlantParmDlg::storeStep(bool ask) {
    Database* db = sheet_.database();
    if (!db) return true;
    // The record is found again by name, so recordName_ must still name the record whose values
    // the grid shows.
    record_ = db->findRecord(recordName_);
    if (!record_) return true;
    if (changed_) {
        // Edits to a locked record cannot be stored: the user either gives them up, which clears
        // changed_ and lets the caller go on, or stays with them.
        if (record_->isLocked()) {
            if (!askDiscardChanges()) return false;
            changed_ = false;
            return true;
        }
        // Answering no leaves out the grid's values but does not end the step: the comments are
        // still stored and the database is still saved.
        if (!ask || askUpdate(recordName_, sheet_.kind()->question)) {
            const auto values = valueTexts();
            // All values are checked before the first one is stored, so a refusal leaves the
            // record as it was.
            if (const auto refusal = sheet_.validate(*record_, values, english_)) {
                trov::showErrorBox("Record has incorrect data", *refusal);
                return false;
            }
            sheet_.store(*record_, values, english_);
            // This mark is what makes the database dirty a few steps below, ahead of the save.
            record_->setModified();
        }
    }
    if (!record_->isLocked()) storeComments(*record_, header_->comments());
    if (record_->isModified()) db->setDirty();
    // A record that could not be saved keeps its changes, and the window stays.
    if (!db->save()) return false;
    changed_ = false;
    return true;
}

// The name box already shows the new choice when this runs. recordName_ follows only after the old
// record is stored, because storeStep finds that record by it; when storing is refused, the box is
// set back to the old name.
void CPlantParmDlg::OnRecordChosen() {
    if (!storeStep(true)) {
        header_->selectName(recordName_);
        return;
    }
    recordName_ = header_->currentName();
    record_ = sheet_.database() ? sheet_.database()->findRecord(recordName_) : nullptr;
    setCommentsReadOnly();
    fillValues();
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
}

// english_ decides and the box is made to follow it, so a click and the constructor's direct call
// end in the same state.
void CPlantParmDlg::OnUnits() {
    english_ = !english_;
    unitsBox_->setChecked(english_);
    // The grid of a residue kind keeps its texts when the units change; only the extras are
    // redone.
    if (!sheet_.isResidueKind()) fillValues();
    fillExtras();
}

// A text that is refused leaves its member at the value it had. Only a visible box brings up a
// message, since the user could not correct a hidden one.
void CPlantParmDlg::readExtras() {
    const QString title = windowTitle();
    if (const auto v = wholeText<float>(tillageDepthEdit_->text()))
        tillageDepth_ = *v;
    else if (tillageDepthEdit_->isVisible())
        trov::showErrorBox(title.toStdString(), "Tillage Depth: Please enter a number.");
    if (const auto v = wholeText<float>(rowWidthEdit_->text()))
        rowWidth_ = *v;
    else if (rowWidthEdit_->isVisible())
        trov::showErrorBox(title.toStdString(), "Row Width: Please enter a number.");
    if (const auto v = wholeText<int>(senescenceEdit_->text()); v && *v >= 0 && *v <= 366)
        senescenceDay_ = *v;
    else if (senescenceEdit_->isVisible())
        trov::showErrorBox(title.toStdString(), "Day of senescence: Please enter an integer between 0 and 366.");
}

// Turns the extras from the shown units into metres and leaves them in members; operation_ is read
// through a const pointer and is not written. The dialog closes only when storeStep lets it.
void CPlantParmDlg::OnSave() {
    readExtras();
    if (kindText_ == "Plant" || kindText_ == "Initial") {
        // 30 in gives 30 * 25.4 / 1000 * 100 = 76.2 cm, stored below as 0.762 m.
        const float cm = english_ ? rowWidth_ * 25.4f / 1000 * 100 : rowWidth_;
        rowWidthMetres_ = cm / 100;
    }
    if (kindText_ == "Tillage") {
        // The reverse of fillExtras: entry 0 becomes type 1 and entry 1 becomes type 2.
        tillageType_ = tillageTypeBox_->currentIndex() + 1;
        // 8 in gives 0.2032 m, and 20 cm gives 0.2 m.
        tillageDepthMetres_ = english_ ? tillageDepth_ * 25.4f / 1000 : tillageDepth_ / 100;
    }
    if (!storeStep(true)) return;
    accept();
}

// Picks the database and record classes by type code and has copyInto fill the target, or a new
// record when target is null. Each code must match the real class of the sheet's database, since
// copyInto casts without a check. kind() is not tested: the constructor gives the sheet a database
// only together with a kind, and OnSaveAs returns early without a database. An unlisted code gives
// null.
DatabaseRecord* CPlantParmDlg::copyRecord(DatabaseRecord* target, const std::string& key, const std::string& name,
                                          const DatabaseRecord* source) {
    Database* db = sheet_.database();
    switch (sheet_.kind()->typeCode) {
        case 0: return copyInto<CropDB>(db, target, key, name, source);
        case 1: return copyInto<OperationsDB>(db, target, key, name, source);
        case 2: return copyInto<IniDB>(db, target, key, name, source);
        case 3: return copyInto<RangeDB>(db, target, key, name, source);
        case 5: return copyInto<ContourDB>(db, target, key, name, source);
        case 6: return copyInto<DrainDB>(db, target, key, name, source);
        case 9: return copyInto<IniRangeDB>(db, target, key, name, source);
        case 10: return copyInto<ChannelDB>(db, target, key, name, source);
        case 7: {
            auto* r = static_cast<ResidueRecord*>(copyInto<ResidueDB>(db, target, key, name, source));
            // Set after the copy, so the record ends with the sheet's kind whatever the source
            // held.
            if (r) r->setKind(sheet_.kind()->residueKind);
            return r;
        }
        default: return nullptr;
    }
}

// Everything that can stop the action comes first: cancelling the name, a locked target, a refused
// overwrite and values that fail the check. Only then is the record made or overwritten as a copy
// of the shown one, and storeStep enters the grid's texts over the copy.
void CPlantParmDlg::OnSaveAs() {
    Database* db = sheet_.database();
    if (!db) return;
    const auto entered = header_->askNewRecord();
    if (!entered) return;
    const std::string& name = entered->name;
    const std::string key = makeRecordKey(name);
    DatabaseRecord* target = db->findRecord(name);
    if (target && target->isLocked()) {
        trov::showErrorBox(name, "The record already exists and is read only.\nUse SaveAs and then change the "
                                 "name to create a new record");
        return;
    }
    if (target && !trov::askYesNo(sheet_.kind()->overwriteCaption, sheet_.kind()->overwriteQuestion)) return;
    // The shown values are checked before a record is made, so a refusal leaves the database as it was.
    const DatabaseRecord* shown = db->findRecord(recordName_);
    if (shown) {
        if (const auto refusal = sheet_.validate(*shown, valueTexts(), english_)) {
            trov::showErrorBox("Record has incorrect data", *refusal);
            return;
        }
    }
    // storeStep takes the comments from the header, so the entered ones must be there before it
    // runs.
    header_->setComments(entered->comments);
    // The record takes the shown record's values first, so that only the edited
    // cells are entered and the others keep their full precision.
    if (!target) header_->addName(name);
    target = copyRecord(target, key, name, shown);
    if (!target) return;
    // storeStep looks up its record by this name, so it must already be the target's.
    recordName_ = name;
    // Forced on, because without it storeStep would not write the grid's texts when no cell had
    // been edited.
    changed_ = true;
    storeStep(false);
    header_->selectName(name);
    record_ = target;
    setCommentsReadOnly();
}

void CPlantParmDlg::OnHelp() { appServices().openHelpTopic(sheet_.kind() ? sheet_.kind()->helpTopic : 131244); }
