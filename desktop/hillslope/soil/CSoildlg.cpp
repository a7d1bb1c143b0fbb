// The soil editor's controls, its opening and the showing of a soil.

#include "desktop/hillslope/soil/CSoildlg.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "desktop/hillslope/soil/CSoildlgIds.h"
#include "desktop/hillslope/soil/SoilColourSwatch.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "platform/qt/GridCtrl.h"

using namespace soil_dlg;
using soil_edit::SoilQuantity;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The object name made from the id is what edit(), label(), check() and button() later search by,
// so a control that skips this step can't be found by them.
template <class W>
W* cSoildlgNamed(W* w, int id) {
    w->setObjectName(res::controlName(id));
    return w;
}

const QColor kCSoildlgCellColour{255, 255, 224};
constexpr int kLeastColumnWidth = 50;
constexpr int kCellPadding = 14;

// The widest piece of a header as the grid wraps it: at blanks and after a '/'.
int widestHeaderPiece(const QFontMetrics& metrics, const QString& header) {
    // "BulkDen(gm/cc)" is measured as "BulkDen(gm/" and "cc)": a slash stays with the piece before
    // it, while a blank belongs to neither piece.
    int widest = 0;
    QString piece;
    for (const QChar c : header) {
        if (c == ' ') {
            widest = std::max(widest, metrics.horizontalAdvance(piece));
            piece.clear();
            continue;
        }
        piece += c;
        if (c == '/') {
            widest = std::max(widest, metrics.horizontalAdvance(piece));
            piece.clear();
        }
    }
    // The last piece has no blank or slash behind it to trigger a measurement, so it is measured
    // here. An empty header gives 0.
    return std::max(widest, metrics.horizontalAdvance(piece));
}

}  // namespace

CSoildlg::CSoildlg(soil* s, bool english, QWidget* parent) : CSoildlg(nullptr, nullptr, s, english, parent) {}

// The three calls depend on their order: connectControls and OnInitDialog work on the widgets that
// buildControls creates. The soil may be null, in which case OnInitDialog turns to the first soil
// file of the folder.
CSoildlg::CSoildlg(project* p, ProfileBreak* section, soil* s, bool english, QWidget* parent)
    : QDialog(parent), callerSoil_(s), current_(s), project_(p), section_(section), englishAtStart_(english) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Soil Database Editor");
    buildControls();
    connectControls();
    OnInitDialog();
}

CSoildlg::~CSoildlg() = default;

// Each widget is created with a Qt parent, which deletes it; the member pointers only refer to the
// widgets and must not be deleted.
void CSoildlg::buildControls() {
    auto* top = new QVBoxLayout(this);

    auto* listRow = new QHBoxLayout;
    soilList_ = cSoildlgNamed(new CMultiSubCombo(this), kSoilList);
    soilList_->setMinimumContentsLength(40);
    listRow->addWidget(new QLabel("Soil File Name:", this));
    listRow->addWidget(soilList_, 1);
    top->addLayout(listRow);

    auto* columns = new QHBoxLayout;
    top->addLayout(columns);

    auto* values = new QGroupBox("Soil Parameters", this);
    auto* vg = new QGridLayout(values);
    texture_ = cSoildlgNamed(new QLineEdit(values), kTexture);
    texture_->setMaxLength(static_cast<int>(soil::kMaxTextureLength));
    albedo_ = cSoildlgNamed(new QLineEdit(values), kAlbedo);
    saturation_ = cSoildlgNamed(new QLineEdit(values), kSaturation);
    vg->addWidget(new QLabel("Soil Texture:", values), 0, 0);
    vg->addWidget(texture_, 0, 1, 1, 2);
    vg->addWidget(new QLabel("Albedo:", values), 1, 0);
    vg->addWidget(albedo_, 1, 1);
    vg->addWidget(new QLabel("Initial Sat. Level:", values), 2, 0);
    vg->addWidget(saturation_, 2, 1);
    vg->addWidget(new QLabel("(%)", values), 2, 2);
    // One grid row per model value, below the three fixed rows 0 to 2, so value 0 sits on row 3.
    // The edit, unit label and check box of a value share the index k in their arrays, and the
    // other methods rely on that.
    for (int i = 0; i < kModelValues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        modelEdits_[k] = cSoildlgNamed(new QLineEdit(values), kModelEditIds[k]);
        unitLabels_[k] = cSoildlgNamed(new QLabel(values), kUnitLabelIds[k]);
        modelChecks_[k] = cSoildlgNamed(new QCheckBox("Have Model Calculate", values), kModelCheckIds[k]);
        vg->addWidget(new QLabel(QString(kModelNames[k]) + ":", values), 3 + i, 0);
        vg->addWidget(modelEdits_[k], 3 + i, 1);
        vg->addWidget(unitLabels_[k], 3 + i, 2);
        vg->addWidget(modelChecks_[k], 3 + i, 3);
    }
    vg->setColumnStretch(1, 1);
    // Room for an erodibility such as "5.2e+06" or "0.002774" in full.
    const int valueWidth = fontMetrics().horizontalAdvance("0.00000000") + 16;
    for (QLineEdit* e : {albedo_, saturation_}) e->setMinimumWidth(valueWidth);
    for (QLineEdit* e : modelEdits_) e->setMinimumWidth(valueWidth);
    columns->addWidget(values, 3);

    auto* side = new QVBoxLayout;
    columns->addLayout(side, 2);
    englishUnits_ = cSoildlgNamed(new QCheckBox("English Units", this), kEnglishUnits);
    side->addWidget(englishUnits_);
    auto* colourRow = new QHBoxLayout;
    swatch_ = cSoildlgNamed(new SoilColourSwatch(this), kSwatch);
    swatch_->setToolTip("Click to choose the soil's colour");
    colourRow->addWidget(new QLabel("Soil Color:", this));
    colourRow->addWidget(swatch_, 1);
    side->addLayout(colourRow);

    auto* restricting = new QGroupBox("Restricting Layer", this);
    auto* rg = new QGridLayout(restricting);
    useRestricting_ = cSoildlgNamed(new QCheckBox("Use Restricting Layer", restricting), kUseRestricting);
    rockList_ = cSoildlgNamed(new QComboBox(restricting), kRockList);
    // Filled in the order of kRockTypes, so that a list row equals the rock type number that
    // showRestricting selects by.
    for (const char* rock : soil_edit::kRockTypes) rockList_->addItem(rock);
    restrictingKsatLabel_ = cSoildlgNamed(new QLabel(restricting), kRestrictingKsatLabel);
    restrictingKsat_ = cSoildlgNamed(new QLineEdit(restricting), kRestrictingKsat);
    restrictingValueLabel_ = cSoildlgNamed(new QLabel(restricting), kRestrictingValueLabel);
    restrictingValue_ = cSoildlgNamed(new QLineEdit(restricting), kRestrictingValue);
    rg->addWidget(useRestricting_, 0, 0, 1, 2);
    rg->addWidget(rockList_, 1, 0, 1, 2);
    rg->addWidget(restrictingKsatLabel_, 2, 0);
    rg->addWidget(restrictingKsat_, 2, 1);
    rg->addWidget(restrictingValueLabel_, 3, 0);
    rg->addWidget(restrictingValue_, 3, 1);
    side->addWidget(restricting);
    side->addStretch();

    grid_ = cSoildlgNamed(new trov::qt::GridCtrl(this), kGrid);
    top->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    save_ = cSoildlgNamed(new QPushButton("Save", this), kSave);
    saveAs_ = cSoildlgNamed(new QPushButton("Save As", this), kSaveAs);
    print_ = cSoildlgNamed(new QPushButton("Print", this), kPrint);
    cancel_ = cSoildlgNamed(new QPushButton("Cancel", this), kCancel);
    help_ = cSoildlgNamed(new QPushButton("Help", this), kHelp);
    buttons->addStretch();
    for (QPushButton* b : {save_, saveAs_, print_, cancel_, help_}) {
        // Enter is the dialog's own OK, never a click on the focused button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
}

// QCheckBox::clicked, QLineEdit::textEdited and QComboBox::activated are raised by the user's
// actions and not by setChecked, setText or setCurrentIndex. That lets showSoil fill these
// controls without marking the soil as edited. Switching to a signal such as textChanged or
// toggled would break this.
void CSoildlg::connectControls() {
    connect(save_, &QPushButton::clicked, this, &CSoildlg::OnSave);
    connect(saveAs_, &QPushButton::clicked, this, &CSoildlg::OnSaveAs);
    connect(print_, &QPushButton::clicked, this, &CSoildlg::OnPrint);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, &CSoildlg::OnHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CSoildlg::OnHelp);
    connect(englishUnits_, &QCheckBox::clicked, this, &CSoildlg::OnEnglishUnits);
    // The lambda takes i by value, because the loop variable is long gone when the click arrives.
    for (int i = 0; i < kModelValues; ++i)
        connect(modelChecks_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i] {
            markEdited();
            OnModelCalculate(i);
        });
    connect(useRestricting_, &QCheckBox::clicked, this, [this] {
        markEdited();
        OnRestrictingLayer();
    });
    connect(rockList_, &QComboBox::activated, this, [this] {
        markEdited();
        OnRockType();
    });
    connect(soilList_, &QComboBox::activated, this, &CSoildlg::OnSoilChosen);
    for (QLineEdit* e : {texture_, albedo_, saturation_, restrictingKsat_, restrictingValue_})
        connect(e, &QLineEdit::textEdited, this, &CSoildlg::markEdited);
    for (QLineEdit* e : modelEdits_) connect(e, &QLineEdit::textEdited, this, &CSoildlg::markEdited);
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, &CSoildlg::markEdited);
    connect(swatch_, &SoilColourSwatch::colourChosen, this, &CSoildlg::markEdited);
}

// These four lookups go by type as well as name and give null when either does not match:
// edit(kAlbedo) finds the field, label(kAlbedo) finds nothing.
QLineEdit* CSoildlg::edit(int id) const { return findChild<QLineEdit*>(res::controlName(id)); }
QLabel* CSoildlg::label(int id) const { return findChild<QLabel*>(res::controlName(id)); }
QCheckBox* CSoildlg::check(int id) const { return findChild<QCheckBox*>(res::controlName(id)); }
QPushButton* CSoildlg::button(int id) const { return findChild<QPushButton*>(res::controlName(id)); }

// The check box itself holds the current unit; englishAtStart_ just gives it its first state.
bool CSoildlg::english() const { return englishUnits_->isChecked(); }

// The unit box is set before anything asks english(), and the grid is set up before a soil is
// shown in it. showSoil fills the controls in stored units, so the conversion to English units and
// the unit labels come at the end. When another soil is picked from the list, OnSoilChosen takes
// over and the rest is skipped.
void CSoildlg::OnInitDialog() {
    soilList_->setLeastWidth(soilList_->view()->width());
    restrictingKsatLabel_->setText("Ksat (mm/h)");
    englishUnits_->setChecked(englishAtStart_);
    setupGrid();
    if (current_) showSoil();
    fillSoilList();
    const auto listName = current_ ? soil_edit::listNameOf(current_->getPath(), gDirectories.soilsDir()) : std::nullopt;
    if (listName) {
        soilList_->selectFile(*listName);
    } else {
        // A soil from elsewhere gives way to the first soil of the folder.
        std::string first;
        const int row = soilList_->findFirstFile(first);
        // A negative row means the list offers no file; the dialog then goes on below with the
        // soil it was given, if there was one.
        if (row >= 0) {
            soilList_->setCurrentIndex(row);
            // Called by hand, since setCurrentIndex does not raise the activated signal this
            // handler is connected to.
            OnSoilChosen();
            return;
        }
    }
    enableRestrictingKsat(false);
    if (english()) convertShownValues(true);
    showUnitLabels();
}

// Row 0 and column 0 are ordinary cells fixed in place to serve as headers, which is why Qt's own
// headers are hidden. The number of columns is left to showSoil, as it depends on the soil's
// layout.
void CSoildlg::setupGrid() {
    grid_->setRowCount(SoilLayerTable::kGridRows);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    grid_->setShowGrid(true);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Headers such as "BulkDen(gm/cc)" wrap in their taller row when the columns are narrow.
    grid_->setWordWrap(true);
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    grid_->setRowHeight(0, 2 * fontMetrics().height() + 6);
    // Room for the header row and all layer rows at their default height, plus a few pixels for
    // the border, so that the layers show without vertical scrolling.
    grid_->setMinimumHeight((SoilLayerTable::kGridRows - 1) * rowHeight + grid_->rowHeight(0) + 6);
    // The columns share the grid's width whenever it changes.
    grid_->viewport()->installEventFilter(this);
}

// Only looks on: the event still goes to the base class, so the viewport handles its resize as
// usual.
bool CSoildlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) fitGrid();
    return QDialog::eventFilter(watched, event);
}

void CSoildlg::fitGrid() {
    const int columns = grid_->columnCount();
    // Also guards the division below, as a resize can arrive before showSoil has set any columns.
    if (columns <= 0) return;
    // Whole pixels only: 800 pixels over 12 columns give 66 each and leave 8 unused. With 400
    // pixels the share of 33 is below the least width, so each column gets 50 and the grid is
    // wider than its view.
    const int perColumn = grid_->viewport()->width() / columns;
    const int width = perColumn > kLeastColumnWidth ? perColumn : kLeastColumnWidth;
    for (int c = 0; c < columns; ++c) grid_->setColumnWidth(c, width);
}

void CSoildlg::fillSoilList() {
    std::string folder = gDirectories.soilsDir();
    // An empty folder stays empty, because adding the slash would turn it into the root directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    soilList_->freeItems();
    soilList_->clear();
    // The folder and the pattern are set before fill(), which takes no arguments of its own.
    soilList_->setFolder(folder);
    soilList_->setPattern("*.sol");
    soilList_->fill();
    if (soilList_->dropDownWidth() > 0) soilList_->setDroppedWidth(soilList_->dropDownWidth());
}

void CSoildlg::selectCurrentEntry(bool openFolders) {
    const auto listName = current_ ? soil_edit::listNameOf(current_->getPath(), gDirectories.soilsDir()) : std::nullopt;
    if (!listName) {
        // A soil without a list name leaves the first entry selected, or none at all (-1) when the
        // list is empty.
        soilList_->setCurrentIndex(soilList_->count() > 0 ? 0 : -1);
        return;
    }
    if (openFolders) {
        soilList_->selectFile(*listName);
        return;
    }
    // Only when listed: a folder just closed stays closed.
    for (int row = 0; row < soilList_->count(); ++row) {
        const auto e = soilList_->entry(row);
        // Upper and lower case count as equal, so "Clay.sol" finds "clay.SOL". If no row matches,
        // the selection stays as it was.
        if (e && !e->isFolder && QString::fromStdString(e->name).compare(q(*listName), Qt::CaseInsensitive) == 0) {
            soilList_->setCurrentIndex(row);
            return;
        }
    }
}

// Needs a current soil, as current_ is dereferenced without a test. The layout decides the
// columns, so headers and column count come first, then the values, and then the notes of what is
// shown. Headers and values are written in stored units whatever the unit box says; converting
// them is left to the caller.
void CSoildlg::showSoil() {
    const soil& s = *current_;
    const int layout = SoilLayerTable::layoutOf(s);
    const std::vector<std::string> headers = SoilLayerTable::headers(layout, false);
    grid_->setColumnCount(static_cast<int>(headers.size()));
    int columnWidth = kLeastColumnWidth;
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) {
        const QString text = q(headers[static_cast<std::size_t>(c)]);
        grid_->setItemText(0, c, text);
        if (QTableWidgetItem* header = grid_->item(0, c)) header->setTextAlignment(Qt::AlignCenter);
        // All columns get one common width, so the widest piece of any header decides it.
        columnWidth = std::max(columnWidth, widestHeaderPiece(grid_->fontMetrics(), text) + kCellPadding);
    }
    // Wide enough for every header of the layout, the English depth header among them.
    columnWidth = std::max(columnWidth, grid_->fontMetrics().horizontalAdvance("Depth(in)") + kCellPadding);
    // For 10 columns of 60 pixels and a frame of 1 pixel this asks for 602. It keeps fitGrid's
    // equal shares from falling below the width the headers need.
    grid_->setMinimumWidth(columnWidth * grid_->columnCount() + 2 * grid_->frameWidth());
    for (int r = 1; r < SoilLayerTable::kGridRows; ++r) {
        grid_->setItemText(r, 0, QString::number(r));
        for (int c = 1; c < grid_->columnCount(); ++c) grid_->setItemBkColour(r, c, kCSoildlgCellColour);
    }

    const soil_edit::SoilFormValues v = soil_edit::formValuesOf(s);
    texture_->setText(q(v.texture));
    albedo_->setText(ValueDialog::formatFloat(static_cast<double>(v.albedo)));
    saturation_->setText(ValueDialog::formatFloat(static_cast<double>(v.saturationPercent)));
    showRestricting(v);
    swatch_->setColour(QColor(v.red, v.green, v.blue));
    showGridRows(SoilLayerTable::rowsOf(s));
    const float model[kModelValues] = {v.interrill, v.rill, v.shear, v.conductivity};
    for (int i = 0; i < kModelValues; ++i) showModelValue(i, model[i]);
    // The notes pair each text now in a control with the float behind it, so they can be taken
    // only after the texts are set. The old ones go first, or a text of the previous soil could
    // still be matched. A value left to the model is noted as an empty text with 0.
    shown_.clear();
    for (int i = 0; i < kModelValues; ++i)
        shown_.note(i, false, modelEdits_[static_cast<std::size_t>(i)]->text().trimmed().toStdString(), model[i]);
    const auto note = [this](int kind, const QLineEdit* e, float stored) {
        shown_.note(kind, false, e->text().trimmed().toStdString(), stored);
    };
    note(ShownAlbedo, albedo_, s.getAlbedo());
    // The text shows the saturation in percent as the form values give it, but the value noted is
    // the soil's own, so an untouched field needs no conversion back.
    note(ShownSaturation, saturation_, s.getInitialSaturation());
    // Without a restricting layer the two fields show 0 and a default, which are not values of
    // this soil, so they are not noted.
    if (v.restricting) {
        note(ShownRestrictingValue, restrictingValue_, s.getRestrictingValue());
        note(ShownRestrictingKsat, restrictingKsat_, s.getRestrictingConductivity());
    }
    SoilLayerTable::noteShown(s, shown_);
    restrictingValueLabel_->setText(soil_edit::restrictingValueLabel(s.getVersionMajor()));
    setWindowTitle(q(soil_edit::editorTitle(&s, gDirectories.soilsDir())));
    print_->setEnabled(layout != kSoilLayout10 && layout != kSoilLayout11);
    // Called directly because a new column count need not resize the viewport, and then the event
    // filter would not run.
    fitGrid();
    // Reset last, once the controls agree with the soil.
    edited_ = false;
}

// The conductivity can be typed only for a user-defined rock; for the other types it is shown but
// locked. Without a layer the rock list is disabled but keeps its last selection, so that
// selection says nothing about the soil.
void CSoildlg::showRestricting(const soil_edit::SoilFormValues& v) {
    useRestricting_->setChecked(v.restricting);
    rockList_->setEnabled(v.restricting);
    restrictingValue_->setEnabled(v.restricting);
    if (v.restricting) {
        // A rock type outside the list selects nothing, so an unknown number does not appear as
        // some other rock.
        rockList_->setCurrentIndex(v.rockType >= 0 && v.rockType < soil_edit::kRockTypeCount ? v.rockType : -1);
        restrictingKsat_->setText(ValueDialog::formatFloat(static_cast<double>(v.restrictingKsat)));
        restrictingValue_->setText(ValueDialog::formatFloat(static_cast<double>(v.restrictingValue)));
        restrictingKsat_->setEnabled(v.rockType == soil_edit::kUserDefinedRock);
    } else {
        restrictingKsat_->setText(ValueDialog::formatFloat(0.0));
        restrictingValue_->setText(ValueDialog::formatFloat(static_cast<double>(soil_edit::kDefaultRestrictingValue)));
        restrictingKsat_->setEnabled(false);
    }
}

void CSoildlg::showModelValue(int which, float value) {
    const auto k = static_cast<std::size_t>(which);
    // Exactly 0 stands for "calculated by the model": the box is ticked and the field is emptied
    // and locked. Any other value, however small, is shown as a number, so a real 0 can't be shown
    // as such.
    const bool calculated = value == 0.0f;
    modelChecks_[k]->setChecked(calculated);
    modelEdits_[k]->setEnabled(!calculated);
    modelEdits_[k]->setText(calculated ? QString() : ValueDialog::formatFloat(static_cast<double>(value)));
}

void CSoildlg::showUnitLabels() {
    // Must keep the order of the model array in showSoil (interrill, rill, shear, conductivity),
    // since labels and values are matched by index alone.
    const SoilQuantity quantities[kModelValues] = {SoilQuantity::Interrill, SoilQuantity::Rill, SoilQuantity::Shear,
                                                   SoilQuantity::Conductivity};
    for (int i = 0; i < kModelValues; ++i)
        unitLabels_[static_cast<std::size_t>(i)]->setText(soil_edit::unitLabel(quantities[i], english()));
    // The restricting layer keeps its stored units.
    restrictingKsatLabel_->setText("Ksat (mm/h)");
}

// The counterpart of showGridRows, without the header row and the number column. Blank rows are
// kept as rows of empty texts, so grid row r is always at index r - 1 and the result has kGridRows
// - 1 rows however many layers are filled in.
SoilLayerTable::Rows CSoildlg::gridRows() const {
    SoilLayerTable::Rows rows;
    for (int r = 1; r < SoilLayerTable::kGridRows; ++r) {
        SoilLayerTable::Row row;
        for (int c = 1; c < grid_->columnCount(); ++c) row.push_back(grid_->getItemText(r, c).trimmed().toStdString());
        rows.push_back(std::move(row));
    }
    return rows;
}

void CSoildlg::showGridRows(const SoilLayerTable::Rows& rows) {
    for (int r = 1; r < SoilLayerTable::kGridRows; ++r) {
        const auto k = static_cast<std::size_t>(r - 1);
        for (int c = 1; c < grid_->columnCount(); ++c) {
            const auto col = static_cast<std::size_t>(c - 1);
            // Cells beyond the given rows or columns are emptied, so a soil with two layers leaves
            // nothing behind from one with five. Rows that exceed the grid are not shown.
            grid_->setItemText(r, c, k < rows.size() && col < rows[k].size() ? q(rows[k][col]) : QString());
        }
    }
}

// Enter goes straight to OnOK and never reaches QDialog, which would look for a default button to
// click. Other keys keep their usual meaning, such as Esc for reject.
void CSoildlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}
