// The rotation editor's window: controls, layout, grid set-up, loading of the
// rows, title, colour swatch and the timeline band.

#include "desktop/management/rotation/manEditDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <vector>

#include "desktop/common/AppServices.h"
#include "desktop/common/ColourChooser.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/management/rotation/RotationContextMenu.h"
#include "desktop/management/rotation/RotationGridCheck.h"
#include "desktop/management/rotation/RotationRecordLists.h"
#include "desktop/management/rotation/RotationRowRules.h"
#include "desktop/management/timeline/RotationTimeline.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "platform/qt/GridCtrl.h"

namespace {

// Builds the editor window and keeps its grid in step with the row table, which holds the
// operations being edited. Grid row 0 carries the headings and grid row r shows table row r - 1,
// so the initial conditions, table row 0, sit in grid row 1. The constructor loads the table,
// builds the controls, fills the grid and then sizes the window, and the later steps rely on what
// the earlier ones left. Redraws go from the table to the grid through refreshRows, with updating_
// set so that the program's own cell changes are not taken for the user's.
const QColor kManEditDlgCellYellow(255, 255, 224);
const QColor kInitialOrange(255, 128, 64);
const QColor kReadOnlyGrey(180, 180, 180);

// One title shared by all editor windows of the session: updateTitle writes it and printTitle
// hands it out. It is empty until a first editor has loaded its rows, and a later editor replaces
// it.
QString& sessionPrintTitle() {
    static QString title;
    return title;
}

// QDialog makes its push buttons auto-default unless told otherwise, and Enter would then press
// one of them. Switching that off goes together with keyPressEvent, which swallows Enter.
QPushButton* manEditDlgButton(const QString& caption, int id, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(res::controlName(id));
    b->setAutoDefault(false);
    return b;
}

// Many cells at once: the model tells the view nothing until the end, when the
// view redraws once; the editor ignores the cells' change notices meanwhile.
class BulkCellUpdate {
public:
    // Takes the model's earlier blocking state from blockSignals, which returns it, so that the
    // destructor can put back that state instead of simply unblocking. An update nested in another
    // one thus leaves the outer one blocked.
    BulkCellUpdate(trov::qt::GridCtrl& grid, bool& updating)
        : grid_(grid), updating_(updating, true), wasBlocked_(grid.model()->blockSignals(true)) {}
    ~BulkCellUpdate() {
        grid_.model()->blockSignals(wasBlocked_);
        // The view heard of no cell change while the model was blocked, so without this call the
        // old texts could stay on the screen.
        grid_.viewport()->update();
    }
    BulkCellUpdate(const BulkCellUpdate&) = delete;
    BulkCellUpdate& operator=(const BulkCellUpdate&) = delete;

private:
    trov::qt::GridCtrl& grid_;
    // Members are destroyed after the destructor's body, so this flag goes back to its earlier
    // value once the model's signals are on again and the repaint is requested.
    QScopedValueRollback<bool> updating_;
    bool wasBlocked_;
};

}  // namespace

const QString& manEditDlg::printTitle() { return sessionPrintTitle(); }

// The rotation is read at once and must not be null. types_ is built from cropland_, which works
// because cropland_ is declared before it in the class; swapping the two declarations would hand
// types_ an unset value. A land use other than cropland is edited as rangeland.
manEditDlg::manEditDlg(project* proj, rotation* rot, ProfileBreak* section, bool metricUnits, QWidget* parent)
    : QDialog(parent),
      project_(proj),
      rotation_(rot),
      section_(section),
      metricUnits_(metricUnits),
      cropland_(rot->getLandUse() == kLandUseCropland),
      types_(cropland_) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(QStringLiteral("Rotation Table"));
    setSizeGripEnabled(true);
    setMinimumSize(550, 350);
    // The record lists are shared by the whole program, not owned by the window, so they are
    // loaded afresh for this rotation's land use before a row or a dialog asks for them.
    rotationRecordLists().load(cropland_);
    // The rows come first, so that the grid is made as large as they need at once.
    table_.load(*rot);
    buildControls();
    loadRows();
    // Comes after loadRows because loading can widen the Comments column, and the window's width
    // is the sum of the column widths.
    fitWindowToColumns();
}

manEditDlg::~manEditDlg() = default;

// Built on the first request and kept, so the grid's and the window's right clicks show the same
// menu. Its choices come back through runCommand.
QMenu* manEditDlg::contextMenu() {
    if (!menu_) menu_ = rotation_menu::build(this, [this](int command) { runCommand(command); });
    return menu_;
}

void manEditDlg::buildControls() {
    timeline_ = new RotationTimeline(this);
    grid_ = new trov::qt::GridCtrl(this);
    grid_->setObjectName(res::controlName(OperationGrid));
    grid_->setColumnCount(ColumnCount);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    // Two more than the table's rows: one for the heading and one blank row below the last
    // operation. A table of 10 rows asks for 12, which ensureGridRows raises to 500.
    ensureGridRows(table_.rowCount() + 2);
    static const char* kHeadings[ColumnCount] = {"Num", "Date", "Operation Type", "", "Name", "Comments"};
    // Operation Type is wide enough for the longest type names ("+Residue Stand+Flat Removal").
    static constexpr int kWidths[ColumnCount] = {45, 80, 200, 30, 300, 300};
    for (int c = 0; c < ColumnCount; ++c) {
        grid_->setItemText(0, c, QString::fromLatin1(kHeadings[c]));
        grid_->setColumnWidth(c, kWidths[c]);
    }
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The columns' styles are set first; the initial conditions row then gets its own colour and
    // read-only cells on top of them.
    setUpColumns();
    setUpInitialRow();
    connect(grid_, &QTableWidget::cellClicked, this, &manEditDlg::onCellClicked);
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, &manEditDlg::onCellEdited);
    // A scroll area reports this position in its viewport's coordinates, so it is the viewport
    // that maps it to the screen. Mapping through the grid itself would shift the menu by the size
    // of the headers.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { contextMenu()->popup(grid_->viewport()->mapToGlobal(at)); });
    connect(timeline_, &RotationTimeline::highlightRow, this, &manEditDlg::highlightGridRow);

    drainageText_ = new QLabel(QStringLiteral("Drainage: None"), this);
    drainageText_->setObjectName(res::controlName(DrainageText));
    description_ = new QLineEdit(this);
    description_->setObjectName(res::controlName(DescriptionEdit));
    description_->setMaxLength(255);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    descriptionLabel->setBuddy(description_);
    showTimeline_ = new QCheckBox(QStringLiteral("Show Timeline"), this);
    showTimeline_->setObjectName(res::controlName(TimelineSwitch));
    // Set before the signal is connected, so the starting state does not run timelineToggled.
    // loadRows passes a hidden timeline on to the widget instead.
    showTimeline_->setChecked(RotationTimeline::timelineShown());
    connect(showTimeline_, &QCheckBox::toggled, this, &manEditDlg::timelineToggled);

    drainage_ = manEditDlgButton(QStringLiteral("Drainage"), DrainageButton, this);
    swatch_ = new QFrame(this);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setFixedSize(40, 22);
    swatch_->setAutoFillBackground(true);
    swatch_->setToolTip(QStringLiteral("Rotation colour"));
    // A QFrame has no click signal; eventFilter sees the mouse press and opens the colour chooser.
    swatch_->installEventFilter(this);
    saveAs_ = manEditDlgButton(QStringLiteral("Save As"), SaveAsButton, this);
    save_ = manEditDlgButton(QStringLiteral("Save"), SaveButton, this);
    cancel_ = manEditDlgButton(QStringLiteral("Cancel"), 2, this);
    help_ = manEditDlgButton(QStringLiteral("Help"), HelpButton, this);
    print_ = manEditDlgButton(QStringLiteral("&Print"), PrintButton, this);
    connect(drainage_, &QPushButton::clicked, this, &manEditDlg::OnDrainage);
    connect(saveAs_, &QPushButton::clicked, this, &manEditDlg::OnSaveAs);
    connect(save_, &QPushButton::clicked, this, &manEditDlg::OnSave);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, &manEditDlg::OnPrint);
    const auto help = [] { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); };
    connect(help_, &QPushButton::clicked, this, help);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);

    auto* second = new QHBoxLayout;
    second->addWidget(drainageText_);
    second->addSpacing(20);
    second->addWidget(descriptionLabel);
    second->addWidget(description_, 1);
    second->addSpacing(15);
    second->addWidget(showTimeline_);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{drainage_, swatch_, saveAs_, save_, cancel_, help_, print_})
        bottom->addWidget(w);
    bottom->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timeline_);
    layout->addWidget(grid_, 1);
    layout->addLayout(second);
    layout->addLayout(bottom);
    // Covers right clicks beside the grid. Here the position is in the dialog's own coordinates,
    // so the dialog maps it.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { contextMenu()->popup(mapToGlobal(at)); });
}

void manEditDlg::widenCommentsFor(const QString& text) {
    // The cell's text margins on both sides and its frame line.
    constexpr int kCellPadding = 16;
    const int wanted = grid_->fontMetrics().horizontalAdvance(text) + kCellPadding;
    // A text 320 pixels wide needs 336 with the padding, so a column of 300 grows to 336; a text
    // of 280 needs 296 and leaves it at 300.
    if (wanted > grid_->columnWidth(CommentsColumn)) grid_->setColumnWidth(CommentsColumn, wanted);
}

void manEditDlg::fitWindowToColumns() {
    int columns = 0;
    for (int c = 0; c < ColumnCount; ++c) columns += grid_->columnWidth(c);
    const QMargins margins = layout()->contentsMargins();
    // The room around the columns: layout margins, the grid's frame on both sides and a vertical
    // scroll bar. Without it the last column would be partly covered.
    const int chrome = margins.left() + margins.right() + 2 * grid_->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    // The starting widths add up to 955. With 40 pixels around them that makes 995, so the minimum
    // of 1000 applies; a Comments column widened from 300 to 500 gives 1195 instead.
    rotation_menu::fitToScreen(*this, QSize(std::max(1000, columns + chrome), 650));
}

// The commands take their rows from the grid's selection or current cell, not from where the menu
// was opened. An unknown command number does nothing.
void manEditDlg::runCommand(int command) {
    switch (command) {
        case rotation_menu::EditDate: OnEditDate(); break;
        case rotation_menu::EditOperation: OnEditOperation(); break;
        case rotation_menu::Copy: OnCopy(); break;
        case rotation_menu::Cut: OnCut(); break;
        case rotation_menu::DeleteRows: OnDelete(); break;
        case rotation_menu::InsertRow: OnInsertRow(); break;
        case rotation_menu::Paste: OnPaste(); break;
        case rotation_menu::InsertRotationFile: OnInsertRotationFile(); break;
        case rotation_menu::SaveAsRotationFile: OnSaveAsRotationFile(); break;
        case rotation_menu::ChangeYear: OnChangeYear(); break;
        default: break;
    }
}

// The look and behaviour every operation row starts with, kept by the columns so
// that the grid makes a cell only once the row holds something.
void manEditDlg::setUpColumns() {
    using Style = trov::qt::GridCtrl::CellStyle;
    QStringList typeNames;
    for (const std::string& name : types_.visibleNames()) typeNames << QString::fromStdString(name);
    // Static, so the icon is looked up once and shared by the editors opened later.
    static const QIcon parameters = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    grid_->setColumnStyle(NumColumn, Style{{}, true, {}, {}, true});
    grid_->setColumnStyle(DateColumn, Style{kManEditDlgCellYellow, false, {}, {}});
    grid_->setColumnStyle(TypeColumn, Style{kManEditDlgCellYellow, false, typeNames, {}});
    grid_->setColumnStyle(ParameterColumn, Style{kManEditDlgCellYellow, true, {}, parameters});
    grid_->setColumnStyle(NameColumn, Style{kManEditDlgCellYellow, true, {}, {}});
    grid_->setColumnStyle(CommentsColumn, Style{kReadOnlyGrey, true, {}, {}});
}

void manEditDlg::ensureGridRows(int rowsNeeded) {
    // The grid grows with the rows, so pasted or inserted rows stay visible and saved.
    const int wanted = std::max(kMinimumGridRows, rowsNeeded);
    // The grid grows and never shrinks here. After a deletion the surplus grid rows stay and would
    // still show their old texts, which is why the deleting commands call clearGridRows.
    if (wanted > grid_->rowCount()) grid_->setRowCount(wanted);
}

void manEditDlg::setUpInitialRow() {
    // The texts and colours set below would otherwise reach the edit handling as if the user had
    // typed them.
    const QScopedValueRollback guard(updating_, true);
    for (int c : {DateColumn, TypeColumn, ParameterColumn}) {
        grid_->setItemReadOnly(1, c, true);
        grid_->setItemBkColour(1, c, kInitialOrange);
    }
    grid_->setItemText(1, DateColumn, QStringLiteral("1/1/1"));
    grid_->setItemText(1, TypeColumn, QString::fromStdString(types_.displayName(cropland_ ? crop_event::Initial
                                                                                            : range_event::Initial)));
}

void manEditDlg::loadRows() {
    // Setting up the initial-conditions row fills its Name list; the row keeps
    // the values the rotation gave it.
    const manEditOperation initial = table_.row(0);
    applyOperationType(cropland_ ? crop_event::Initial : rotation_types::kRangelandInitial, 0);
    table_.row(0) = initial;
    refreshRows();
    showDrainage(rotation_->getDrainageRecord());
    // Without a drainage record the name becomes an empty string, the form in which
    // RotationEditorValues expresses that none is chosen.
    drainageName_ = rotation_->getDrainageRecord().value_or(std::string());
    description_->setText(QString::fromStdString(rotation_->getName()));
    setRotationColor(rotation_->getColorValue());
    updateTitle();
    drainage_->setEnabled(cropland_);
    // The check box is already off by now, so this call changes just the timeline widget.
    if (!RotationTimeline::timelineShown()) timelineToggled(false);
}

// Works out the texts of all table rows first and then writes them column by column in one bulk
// update. Grid rows beyond the table's end are not written here, so whoever shortens the table has
// to clear them. Dates typed into the grid but not yet taken into the table are overwritten;
// takeTypedDates has to run first.
void manEditDlg::refreshRows() {
    ensureGridRows(table_.rowCount() + 2);
    const auto count = static_cast<size_t>(table_.rowCount());
    std::vector<QString> names(count), types(count), dates(count), comments(count);
    // One text per type, name and description, shared by every row that shows it.
    std::map<int, QString> typeTexts;
    // std::less<> lets the map be searched with a string_view, so a name already seen costs no new
    // std::string. With 200 rows that use 12 names, 12 texts are converted.
    std::map<std::string, QString, std::less<>> nameTexts;
    std::map<rotation_rows::DescribedValues, QString> commentTexts;
    for (size_t i = 0; i < count; ++i) {
        const manEditOperation& row = table_.row(static_cast<int>(i));
        auto name = nameTexts.find(row.name ? std::string_view(*row.name) : std::string_view());
        if (name == nameTexts.end()) {
            // Both branches give a temporary string, which the const reference keeps alive until
            // the end of the block. A row without a name shares the entry of the empty text.
            const std::string& text = row.name ? *row.name : std::string();
            name = nameTexts.emplace(text, QString::fromStdString(text)).first;
        }
        names[i] = name->second;
        auto [type, added] = typeTexts.try_emplace(row.type);
        if (added) type->second = QString::fromStdString(types_.displayName(row.type));
        types[i] = type->second;
        dates[i] = QString::fromLatin1(rotation_rows::dateText(row.month, row.day, row.year));
        // The key holds the row's values that the description is made from. Land use and units
        // also shape the text, but they stay the same for the life of the window and need no place
        // in the key.
        auto [comment, described] = commentTexts.try_emplace(rotation_rows::describedValues(row));
        if (described) comment->second = QString::fromStdString(rotation_rows::describeRow(row, cropland_, metricUnits_));
        comments[i] = comment->second;
    }
    {
        // The block ends the bulk update before the column is widened and the timeline redrawn, so
        // both happen with the model's signals on again.
        const BulkCellUpdate bulk(*grid_, updating_);
        grid_->setColumnTexts(NameColumn, 1, names);
        grid_->setColumnTexts(TypeColumn, 1, types);
        grid_->setColumnTexts(DateColumn, 1, dates);
        grid_->setColumnTexts(CommentsColumn, 1, comments);
    }
    // Goes through the distinct texts, so a comment repeated in many rows is measured once.
    for (const auto& described : commentTexts) widenCommentsFor(described.second);
    timeline_->setRows(*rotation_, table_.used());
}

// Clears from `from` up to but not including `to`: 8 and 11 clear grid rows 8, 9 and 10. The start
// is raised to 2 so that the heading and the initial conditions survive, and the end is held to
// the grid's size. The Num column keeps its content.
void manEditDlg::clearGridRows(int from, int to) {
    const QScopedValueRollback guard(updating_, true);
    for (int r = std::max(from, 2); r < to && r < grid_->rowCount(); ++r)
        for (int c : {DateColumn, TypeColumn, ParameterColumn, NameColumn, CommentsColumn}) grid_->setItemText(r, c, {});
}

void manEditDlg::updateTitle() {
    const std::filesystem::path path(rotation_->getPath());
    // When subdirUnder gives no folder for the path, the title goes without one. A file fallow.rot
    // then reads "Management Editor: fallow.rot" for cropland.
    const std::string folder =
        DatabaseManager::subdirUnder(gDirectories.getManagementsDir(), rotation_->getPath()).value_or(std::string());
    const QString title = QStringLiteral("%1Management Editor: %2%3%4")
                              .arg(cropland_ ? QString() : QStringLiteral("Rangeland "))
                              .arg(QString::fromStdString(folder))
                              .arg(QString::fromStdString(path.stem().string()))
                              .arg(QString::fromStdString(path.extension().string()));
    setWindowTitle(title);
    sessionPrintTitle() = title;
}

void manEditDlg::showDrainage(const std::optional<std::string>& name) {
    drainageText_->setText(name && !name->empty() ? QStringLiteral("Drainage: %1").arg(QString::fromStdString(*name))
                                                  : QStringLiteral("Drainage: None"));
}

void manEditDlg::setRotationColor(int colour) {
    rotationColor_ = colour;
    QPalette palette = swatch_->palette();
    // The frame fills its background with the Window colour, so the palette is what paints the
    // swatch. fromRgb ignores the alpha bits, so 0xff8040 shows as an opaque 255, 128, 64.
    palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(colour)));
    swatch_->setPalette(palette);
}

void manEditDlg::pickColour() {
    const auto chosen = chooseColour(QColor::fromRgb(static_cast<QRgb>(rotationColor_)), this);
    // rgb() sets the alpha byte, as in 0xffff8040; the mask brings it back to 0xff8040, the
    // three-byte form that rotationColor_ holds. Closing the chooser without a colour keeps the
    // old one.
    if (chosen && chosen->isValid()) setRotationColor(static_cast<int>(chosen->rgb() & 0xffffff));
}

void manEditDlg::timelineToggled(bool shown) {
    // Changing the box emits toggled and enters this method a second time, where the states agree
    // and the recursion ends.
    if (showTimeline_->isChecked() != shown) showTimeline_->setChecked(shown);
    timeline_->setTimelineShown(shown);
}

// Takes grid rows; 0 or less means no row, which also keeps the heading out. When both are the
// same row it simply stays selected.
void manEditDlg::highlightGridRow(int previous, int row) {
    if (previous > 0 && previous != row)
        grid_->setRangeSelected(QTableWidgetSelectionRange(previous, 0, previous, ColumnCount - 1), false);
    if (row > 0) grid_->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, ColumnCount - 1), true);
}

std::optional<std::pair<int, int>> manEditDlg::selectedRows() const { return rotation_menu::selectedRows(*grid_); }

// QTableWidget gives -1 when there is no current cell; the callers turn it away with their lower
// bounds.
int manEditDlg::focusRow() const { return grid_->currentRow(); }

void manEditDlg::keyPressEvent(QKeyEvent* event) {
    // Enter does not close the editor: only Save and Save As do.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    // Other keys keep their usual effect, Escape included, which rejects the dialog.
    QDialog::keyPressEvent(event);
}

bool manEditDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pickColour();
        // The press is used up here. Presses of other buttons pass on, so a right click on the
        // swatch can still lead to the context menu.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
