/*
 * Shows one database record of a chosen kind (plant, tillage, initial condition and others) in a
 * parameter grid, with row width, senescence day or tillage fields beside it where the operation
 * calls for them. The sheet ties the kind to its database, and the model edits the sheet's values
 * for record_. Choosing another name, Save and Save As all write through storeStep, which works on
 * the record named by recordName_ and asks about edits only while changed_ is set. The fields
 * beside the grid take a separate path: fillExtras fills them from the operation and OnSave turns
 * them back into metres.
 */
#include "desktop/management/records/CPlantParmDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/ChoiceCellDelegate.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "desktop/management/records/PlantParmModel.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/RecordKey.h"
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
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace {

using Id = PlantParmKind::Id;

// An initial condition's `mang` of a perennial crop, and the tillage kind of the Primary choice.
constexpr int kPerennialMang = 2;
// Also the offset between the tillage box and the tillage kind: index 0 is kind 1 and index 1 is
// kind 2.
constexpr int kPrimaryTillage = 1;

// Without a configuration the version code is 0.
int versionCode() { return gConfiguration ? gConfiguration->getManagementVersionCode() : 0; }

// The default chooser: a rotation file under the managements folder.
std::optional<std::string> chooseUnderManagements(QWidget* parent) {
    namespace fs = std::filesystem;
    const fs::path root = gDirectories.getManagementsDir();
    const auto chosen = trov::qt::chooseOpenFile(
        {"Select a rotation file:", "Rotation Files(*.rot)|*.rot||", "rot", QString::fromStdString(root.string()),
         parent});
    if (!chosen) return std::nullopt;
    const fs::path relative = fs::path(chosen->toStdString()).lexically_relative(root);
    // The relative path is empty when the two paths share no root, and begins with ".." when the
    // file lies outside the folder. Both are refused, because the record holds a path relative to
    // the managements folder.
    if (relative.empty() || *relative.begin() == "..") {
        trov::showErrorBox("Select a rotation file:", "Please select a file under " + root.string());
        return std::nullopt;
    }
    // With the root "C:/managements", the file "C:/managements/corn/fall.rot" gives "corn/fall",
    // with forward slashes on every platform.
    std::string text = relative.generic_string();
    for (std::size_t at; (at = text.find(".rot")) != std::string::npos;) text.erase(at, 4);
    return text;
}

CPlantParmDlg::RotationChooser& rotationChooser() {
    // One chooser serves all dialogs of this class, so replacing it also affects dialogs already
    // open.
    static CPlantParmDlg::RotationChooser chooser = chooseUnderManagements;
    return chooser;
}

// A whole number in the text, or nothing.
template <class T>
std::optional<T> wholeText(const QString& text) {
    // The number must reach the end of the text, so "30 cm" gives nothing rather than 30.
    const std::string s = text.trimmed().toStdString();
    TextScanner in(s);
    std::optional<T> v;
    if constexpr (std::is_same_v<T, int>)
        v = in.readInt();
    else
        v = in.readFloat();
    return v && in.atEnd() ? v : std::nullopt;
}

QString number(float v) { return ValueDialog::formatFloat(static_cast<double>(v)); }

// A new record of the kind, or the record given, with the parameters of the source.
template <class DB>
DatabaseRecord* copyInto(Database* db, DatabaseRecord* target, const std::string& key, const std::string& name,
                         const DatabaseRecord* source) {
    using Rec = typename DB::Record;
    // A target given is reused and no record is added. If it is not of the database's record type
    // the cast gives null, and the caller receives null.
    auto* record = target ? dynamic_cast<Rec*>(target) : static_cast<DB*>(db)->addRecord(key, name);
    const auto* from = dynamic_cast<const Rec*>(source);
    // Save As under the name already shown makes source and target the same record, which is then
    // not copied onto itself.
    if (record && from && from != record) record->copyParametersFrom(*from);
    return record;
}

}  // namespace

void CPlantParmDlg::setRotationChooser(RotationChooser chooser) {
    // An empty function brings back the default chooser.
    rotationChooser() = chooser ? std::move(chooser) : RotationChooser(chooseUnderManagements);
}

// The kind text decides everything else: an unknown one leaves the sheet without kind and
// database, and the dialog opens with no record. The operation is kept as a pointer and read again
// at each change of units, so it must outlive the dialog.
CPlantParmDlg::CPlantParmDlg(std::string recordName, std::string kindText, std::vector<std::string> names,
                             const manEditOperation* operation, bool callerMetric, QWidget* parent)
    : QDialog(parent),
      recordName_(std::move(recordName)),
      operation_(operation),
      callerMetric_(callerMetric),
      sheet_(plantParmKind(kindText), plantParmKind(kindText) ? databaseOf(*plantParmKind(kindText)) : nullptr,
             versionCode()),
      header_(new RecordHeaderBoxes("Plant Name:", NameBox, this)),
      model_(new PlantParmModel(sheet_, this)),
      grid_(new QTableView(this)),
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
    grid_->setObjectName(res::controlName(ParameterGrid));
    tillageDepthEdit_->setObjectName(res::controlName(TillageDepthEdit));
    rowWidthEdit_->setObjectName(res::controlName(RowWidthEdit));
    senescenceEdit_->setObjectName(res::controlName(SenescenceEdit));
    tillageTypeBox_->setObjectName(res::controlName(TillageTypeBox));
    tillageTypeBox_->addItems({"Primary", "Secondary"});
    unitsBox_->setObjectName(res::controlName(UnitsBox));
    for (QLineEdit* e : {tillageDepthEdit_, rowWidthEdit_, senescenceEdit_}) e->setMaximumWidth(80);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("Help", this);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press one of
    // them from a text field.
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
    // F1 opens the topic of the kind shown, as Help does (the dialog's own number fits only one kind).
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CPlantParmDlg::OnHelp);
    connect(model_, &PlantParmModel::valueEdited, this, &CPlantParmDlg::OnEndEdit);
    connect(grid_, &QTableView::clicked, this, &CPlantParmDlg::OnGridClick);

    // Opening.
    header_->fillNames(names);
    if (const PlantParmKind* kind = sheet_.kind()) {
        // The header was built with "Plant Name:", so the label is replaced only for kinds that
        // use another text.
        if (kind->label != std::string_view("Plant Name:")) header_->nameLabel()->setText(kind->label);
        setWindowTitle(kind->title);
    }
    setUpGrid();
    // A name missing from the database gives a null record; the steps below accept that and show
    // empty comments.
    record_ = sheet_.database() ? sheet_.database()->findRecord(recordName_) : nullptr;
    model_->setRecord(record_);
    setCommentsReadOnly();
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
    fillExtras();
    header_->selectName(recordName_);
    if (!callerMetric_) {
        // setChecked does not emit clicked, so the slot has to be called by hand to convert the
        // values shown.
        unitsBox_->setChecked(true);
        OnUnits();
    }
    // Comes last so that nothing marked while the dialog was being filled counts as an edit of the
    // user; otherwise the first Save could ask about changes nobody made.
    changed_ = false;
}

CPlantParmDlg::~CPlantParmDlg() = default;

void CPlantParmDlg::keyPressEvent(QKeyEvent* event) {
    // Enter does nothing: the dialog closes only through Save or Cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    // Other keys keep QDialog's handling, in which Escape rejects the dialog.
    QDialog::keyPressEvent(event);
}

void CPlantParmDlg::setUpGrid() {
    grid_->setModel(model_);
    // A view does not take ownership of its delegate; the grid as parent deletes it.
    grid_->setItemDelegate(new ChoiceCellDelegate(grid_));
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto* columns = grid_->horizontalHeader();
    // The header has sections only once a model is set, so the widths must follow setModel.
    columns->resizeSection(RecordParameterModel::NameColumn, 325);
    columns->resizeSection(RecordParameterModel::ValueColumn, 125);
    columns->setStretchLastSection(true);
}

// Depends on record_, so it has to be called again whenever record_ changes. Without a record the
// comments stay editable.
void CPlantParmDlg::setCommentsReadOnly() { header_->setCommentsReadOnly(record_ && record_->isLocked()); }

bool CPlantParmDlg::isKind(PlantParmKind::Id id) const { return sheet_.kind() && sheet_.kind()->is(id); }

void CPlantParmDlg::fillExtras() {
    using namespace crop_event;
    // -1 stands for no operation.
    const int type = operation_ ? operation_->type : -1;
    bool rowWidth = false, senescence = false, tillage = false;
    if (isKind(Id::Plant)) {
        // Events on a growing crop have no row width.
        rowWidth = operation_ && type != HarvestAnnual && type != CutPerennial && type != KillPerennial;
        senescence = operation_ && type == PlantPerennial;
    } else if (isKind(Id::Initial)) {
        const auto* ini = dynamic_cast<const IniRecord*>(record_);
        // An initial condition shows both fields only for a perennial crop. The cast gives null
        // for a missing record, and both then stay hidden.
        rowWidth = senescence = ini && ini->getMang() == kPerennialMang;
    } else if (isKind(Id::Tillage)) {
        tillage = operation_ != nullptr;
    }
    const bool metric = !english_;
    if (isKind(Id::Plant) || isKind(Id::Initial)) {
        const float width = operation_ ? operation_->rowWidth : 0.0f;
        // The operation holds metres: a width of 0.76 is shown as 76 cm, or converted to inches
        // when English units are on.
        rowWidth_ = metric ? width * 100 : convertUnits(width, 0, 4, 1);
        rowWidthLabel_->setText(metric ? "Row Width(cm):" : "Row Width(in):");
        // An initial condition takes the operation's day even while the field is hidden; a plant
        // record takes it only when the field is shown, and has 0 otherwise.
        senescenceDay_ = operation_ && (senescence || isKind(Id::Initial)) ? operation_->senescenceDay : 0;
    }
    if (isKind(Id::Tillage)) {
        const float depth = operation_ ? operation_->tillageDepth : 0.0f;
        tillageDepth_ = metric ? depth * 100 : convertUnits(depth, 0, 4, 1);
        tillageDepthLabel_->setText(metric ? "Tillage Depth(cm):" : "Tillage Depth(in):");
        // Any tillage kind other than 1 is shown as Secondary; without an operation the box stands
        // on Primary.
        tillageTypeBox_->setCurrentIndex(operation_ && operation_->tillageKind != kPrimaryTillage ? 1 : 0);
    }
    rowWidthLabel_->setVisible(rowWidth);
    rowWidthEdit_->setVisible(rowWidth);
    senescenceLabel_->setVisible(senescence);
    senescenceEdit_->setVisible(senescence);
    for (QWidget* w : std::initializer_list<QWidget*>{tillageDepthLabel_, tillageDepthEdit_, tillageTypeLabel_,
                                                      tillageTypeBox_})
        w->setVisible(tillage);
    // The fields are filled even when hidden, so that readExtras finds a readable number in them.
    rowWidthEdit_->setText(number(rowWidth_));
    senescenceEdit_->setText(QString::number(senescenceDay_));
    tillageDepthEdit_->setText(number(tillageDepth_));
}

void CPlantParmDlg::OnEndEdit() { changed_ = true; }

void CPlantParmDlg::OnGridClick(const QModelIndex& cell) {
    // Only the value cell of a rotation parameter opens the chooser; clicks elsewhere are left to
    // the grid.
    if (cell.column() != RecordParameterModel::ValueColumn || !sheet_.isRotationCell(cell.row())) return;
    const auto chosen = rotationChooser()(this);
    if (!chosen) return;
    model_->setValueText(cell.row(), PlantParmSheet::shownPath(*chosen));
    changed_ = true;
}

// Writes the shown values and comments to the record named by recordName_ and saves the database.
// False means the caller must stay where it is: the user kept the edits of a read-only record, a
// value was refused, or the save failed. With ask false the edits are stored without a question,
// as Save As needs.
bool CPlantParmDlg::storeStep(bool ask) {
    Database* db = sheet_.database();
    // Without a database or a record there is nothing to store, and the caller may go on.
    if (!db) return true;
    record_ = db->findRecord(recordName_);
    if (!record_) return true;
    if (changed_) {
        if (record_->isLocked()) {
            // A read-only record cannot take the edits. The user either gives them up, which lets
            // the caller go on without a save, or stays with them.
            if (!askDiscardChanges()) return false;
            changed_ = false;
            return true;
        }
        // Answering no skips only the parameters: the comments are still stored, the database is
        // still saved, and the edits no longer count as changes afterwards.
        if (!ask || askUpdate(recordName_, sheet_.kind()->question)) {
            // All values are checked before store writes any, so a refusal leaves the record's
            // parameters untouched.
            if (const auto refusal = model_->validate(*record_)) {
                trov::showErrorBox(RecordParameterModel::kRefusalCaption, *refusal);
                return false;
            }
            model_->store(*record_);
            record_->setModified();
        }
    }
    if (!record_->isLocked()) storeComments(*record_, header_->comments());
    // The database is marked for writing when the record counts as modified, whether through the
    // store above or from earlier.
    if (record_->isModified()) db->setDirty();
    // A record that could not be saved keeps its changes, and the window stays.
    if (!db->save()) return false;
    changed_ = false;
    return true;
}

void CPlantParmDlg::OnRecordChosen() {
    if (!storeStep(true)) {
        // The name box already shows the new choice, so it is set back to the record still in the
        // grid.
        header_->selectName(recordName_);
        return;
    }
    // recordName_ changes only after storeStep, which uses it to find the record being left.
    recordName_ = header_->currentName();
    record_ = sheet_.database() ? sheet_.database()->findRecord(recordName_) : nullptr;
    setCommentsReadOnly();
    model_->setRecord(record_);
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
}

void CPlantParmDlg::OnUnits() {
    // The flag leads and the box follows. Setting the box from code emits no clicked signal, so
    // the slot does not run a second time.
    english_ = !english_;
    unitsBox_->setChecked(english_);
    model_->setEnglishUnits(english_);
    fillExtras();
}

// Reads the three fields into their members in the units shown. A text that does not read, or a
// day outside 0 to 366, leaves the member as it was; the message appears only for a visible field,
// since the user cannot correct a hidden one.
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

void CPlantParmDlg::OnSave() {
    readExtras();
    if (isKind(Id::Plant) || isKind(Id::Initial)) {
        // In English units 30 in become 30 * 25.4 / 1000 * 100 = 76.2 cm, and the next line makes
        // that 0.762 m.
        const float cm = english_ ? rowWidth_ * 25.4f / 1000 * 100 : rowWidth_;
        rowWidthMetres_ = cm / 100;
    }
    if (isKind(Id::Tillage)) {
        tillageType_ = tillageTypeBox_->currentIndex() + kPrimaryTillage;
        // A depth of 8 in gives 0.2032 m, and one of 20 cm gives 0.2 m.
        tillageDepthMetres_ = english_ ? tillageDepth_ * 25.4f / 1000 : tillageDepth_ / 100;
    }
    // When storing is refused or fails the dialog stays open with its edits; it is accepted only
    // after a successful step.
    if (!storeStep(true)) return;
    accept();
}

// Picks the database class that fits the kind, so that copyInto can add and copy records of the
// right type. The kind is used without a check: the constructor gives the sheet a database only
// together with a kind, and OnSaveAs returns early without a database.
DatabaseRecord* CPlantParmDlg::copyRecord(DatabaseRecord* target, const std::string& key, const std::string& name,
                                          const DatabaseRecord* source) {
    Database* db = sheet_.database();
    switch (sheet_.kind()->id) {
        case Id::Plant: return copyInto<CropDB>(db, target, key, name, source);
        case Id::Tillage: return copyInto<OperationsDB>(db, target, key, name, source);
        case Id::Initial: return copyInto<IniDB>(db, target, key, name, source);
        case Id::RangePlant: return copyInto<RangeDB>(db, target, key, name, source);
        case Id::Contour: return copyInto<ContourDB>(db, target, key, name, source);
        case Id::Drainage: return copyInto<DrainDB>(db, target, key, name, source);
        case Id::RangeInitial: return copyInto<IniRangeDB>(db, target, key, name, source);
        case Id::Channel: return copyInto<ChannelDB>(db, target, key, name, source);
        case Id::RangeBurn:
        case Id::RangeHerb: {
            auto* r = static_cast<ResidueRecord*>(copyInto<ResidueDB>(db, target, key, name, source));
            // Burn and herbicide records share the residue database, so the kind is written into
            // the record to tell them apart.
            if (r) r->setKind(sheet_.kind()->residueKind);
            return r;
        }
    }
    return nullptr;
}

void CPlantParmDlg::OnSaveAs() {
    Database* db = sheet_.database();
    if (!db) return;
    const auto entered = header_->askNewRecord();
    if (!entered) return;
    const std::string& name = entered->name;
    const std::string key = makeRecordKey(name);
    DatabaseRecord* target = db->findRecord(name);
    // A read-only record is refused before the overwrite question, which would have no use for it.
    if (target && target->isLocked()) {
        trov::showErrorBox(name, "The record already exists and is read only.\nUse SaveAs and then change the "
                                 "name to create a new record");
        return;
    }
    if (target && !trov::askYesNo(sheet_.kind()->overwriteCaption, sheet_.kind()->overwriteQuestion)) return;
    // The shown values are checked before a record is made, so a refusal leaves the database as it was.
    const DatabaseRecord* shown = db->findRecord(recordName_);
    // The shown record may be missing from the database; then nothing is checked here and nothing
    // is copied below.
    if (shown) {
        if (const auto refusal = model_->validate(*shown)) {
            trov::showErrorBox(RecordParameterModel::kRefusalCaption, *refusal);
            return;
        }
    }
    // The new comments must be in the boxes before storeStep, which takes the comments from there.
    header_->setComments(entered->comments);
    // The record takes the shown record's values first, so that only the edited
    // cells are entered and the others keep their full precision.
    if (!target) header_->addName(name);
    target = copyRecord(target, key, name, shown);
    if (!target) return;
    // The new name has to be in place before storeStep looks the record up. changed_ is set so
    // that the shown values are stored even if the user edited nothing, and false suppresses the
    // update question because Save As has already been confirmed.
    recordName_ = name;
    changed_ = true;
    storeStep(false);
    header_->selectName(name);
    record_ = target;
    // The shown record may have been read-only while the new one is not, so the comment boxes are
    // set again.
    setCommentsReadOnly();
}

// Without a kind a fixed topic is opened instead.
void CPlantParmDlg::OnHelp() { appServices().openHelpTopic(sheet_.kind() ? sheet_.kind()->helpTopic : 131244); }
