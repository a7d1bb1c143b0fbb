// The OPSBANK management editor's window: the library it installs, the
// controls and their layout, the grid's set-up and filling, the contouring
// list and the title.

#include "desktop/management/opsbank/CRotable3.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "desktop/management/rotation/RotationContextMenu.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/qt/GridCtrl.h"
#include "platform/qt/StandardIcons.h"

namespace {

const QColor kCellYellow(255, 255, 224);
// The widths of every column but Yield Unit, which takes the rest of a wide grid.
constexpr int kFixedWidths = 960;
constexpr int kYieldUnitWidth = 100;

QPushButton* button(const QString& caption, int id, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(res::controlName(id));
    // Qt makes push buttons in a dialog auto-default, so Enter in a text box could press one of
    // them. Switched off, Enter does not set off a save.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const char* text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

// The list is built and sorted on the first call and then shared by later callers, so the returned
// reference stays valid. The combo box is filled in this same order, which lets an index into this
// list serve as the box's index.
const std::vector<std::string>& CRotable3::contourChoices() {
    static const std::vector<std::string> sorted = [] {
        std::vector<std::string> entries{
            "a. rows up-and-down hill",           "c. perfect contouring no row grade",
            "b. absolute row grade 0.8 percent",  "b. absolute row grade 0.75 percent",
            "b. absolute row grade 2 percent",    "b. absolute row grade 1 percent",
            "b. absolute row grade 4 percent",    "b. absolute row grade 3 percent",
            "b. absolute row grade 0.1 percent",  "b. absolute row grade 0.25 percent",
            "b. absolute row grade 0.2 percent",  "b. absolute row grade 0.4 percent",
            "b. absolute row grade 0.3 percent",  "b. absolute row grade 0.6 percent",
            "b. absolute row grade 0.5 percent"};
        // A sorted list orders its entries as the user reads them, case ignored.
        std::sort(entries.begin(), entries.end(),
                  [](const std::string& a, const std::string& b) { return compareNamesIgnoringCase(a, b) < 0; });
        return entries;
    }();
    return sorted;
}

// The management must not be null, since its path is read in the initializer list. The order of
// the steps matters: the library and the name lists come first, the controls are made before the
// menu and the grid set-up use them, and setUpGrid gives the grid its rows and columns before
// fillGrid writes into them.
CRotable3::CRotable3(OpsbankRotation* management, QWidget* parent)
    : QDialog(parent), management_(management), path_(management->getPath()) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(QStringLiteral("OPSBANK Management Editor"));
    setSizeGripEnabled(true);
    // This becomes the shared library, so the detail dialogs and the fills from a chosen record
    // read through the same object as the name lists below.
    opsbank_shared::setLibrary(std::make_unique<OpsbankLibrary>(gDirectories.getDataFolder()));
    OpsbankLibrary& library = opsbank_shared::library();
    opsbank_shared::NameLists& names = opsbank_shared::names();
    names.operations = library.getOperationNames(true);
    names.crops = library.getCropNames(true);
    names.residues = library.getResidueNames(true);
    buildControls();
    buildMenu();
    setUpGrid();
    fillGrid();
    updateTitle();
    fillContourChoices();
    description_->setText(QString::fromStdString(management_->getManagementName()));
    contourYears_->setText(QString::fromStdString(management_->getContourYears()));
}

// The installed library goes with the window, so a reference taken from opsbank_shared::library()
// must not be kept beyond it.
CRotable3::~CRotable3() { opsbank_shared::setLibrary(nullptr); }

void CRotable3::buildControls() {
    grid_ = new trov::qt::GridCtrl(this);
    grid_->setObjectName(res::controlName(OperationGrid));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sits on the viewport, not on the grid, because the viewport's width is what the
    // columns have to share; it also changes when a vertical scroll bar appears.
    grid_->viewport()->installEventFilter(this);
    contouring_ = new QComboBox(this);
    contouring_->setObjectName(res::controlName(ContouringBox));
    contouring_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    contourYears_ = new QLineEdit(this);
    contourYears_->setObjectName(res::controlName(ContourYearsEdit));
    contourYears_->setMaxLength(255);
    description_ = new QLineEdit(this);
    description_->setObjectName(res::controlName(DescriptionEdit));
    description_->setMaxLength(static_cast<int>(OpsbankRotation::kNameLimit));
    save_ = button(QStringLiteral("Save"), 1, this);
    cancel_ = button(QStringLiteral("Cancel"), 2, this);
    saveAs_ = button(QStringLiteral("Save As"), SaveAsButton, this);
    help_ = button(QStringLiteral("Help"), HelpButton, this);
    connect(save_, &QPushButton::clicked, this, &CRotable3::OnSave);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveAs_, &QPushButton::clicked, this, &CRotable3::OnSaveAs);
    connect(help_, &QPushButton::clicked, this, &CRotable3::OnHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CRotable3::OnHelp);
    connect(grid_, &QTableWidget::cellClicked, this, &CRotable3::OnGridClick);

    // The bottom line: contouring and the buttons; above it the contour years
    // over the contouring list and the description over the buttons.
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(20);
    layout->addWidget(grid_, 0, 0, 1, 7);
    layout->addWidget(label("ContouringYears:", contourYears_, this), 1, 0);
    layout->addWidget(contourYears_, 1, 1);
    layout->addWidget(label("Description:", description_, this), 1, 2);
    layout->addWidget(description_, 1, 3, 1, 4);
    layout->addWidget(label("Contouring:", contouring_, this), 2, 0);
    layout->addWidget(contouring_, 2, 1);
    layout->addWidget(save_, 2, 2);
    layout->addWidget(cancel_, 2, 3);
    layout->addWidget(saveAs_, 2, 4);
    layout->addWidget(help_, 2, 5);
    // Column 6 holds no button and takes the spare width, so the buttons keep together on the
    // left.
    layout->setColumnStretch(6, 1);
    layout->setRowStretch(0, 1);

    // Window and grid each ask for the menu, with positions in different coordinates: the window's
    // own, and the viewport's for the grid, as Qt does for scroll areas. Each needs its own
    // mapping to the screen. menu_ is still null here and is read only when a request comes, after
    // buildMenu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(mapToGlobal(at)); });
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grid_->viewport()->mapToGlobal(at)); });

    // Wide enough for every column.
    rotation_menu::fitToScreen(*this, QSize(1110, 640));
}

void CRotable3::buildMenu() {
    menu_ = rotation_menu::build(this, [this](int command) { runCommand(command); });
}

void CRotable3::runCommand(int command) {
    using namespace rotation_menu;
    switch (command) {
        case EditDate: return OnEditDate();
        case EditOperation: return OnEditOperation();
        case Copy: return OnCopy();
        case DeleteRows: return OnDelete();
        case InsertRow: return OnInsertRow();
        case Paste: return OnPaste();
        case InsertRotationFile: return OnInsertRotationFile();
        case SaveAsRotationFile: return OnSaveAsRotationFile();
        case ChangeYear: return OnChangeYear();
        default: return;  // Cut does nothing here
    }
}

void CRotable3::setUpGrid() {
    static const char* const kHeadings[ColumnCount] = {
        "Num", "Date", "Det", "Intv", "Operation", "Crop", "Residue", "Residue Amt (lb/ac)", "Yield", "Yield Unit"};
    // The first nine widths add up to 960, the value of kFixedWidths. A width changed here has to
    // be changed there too, or the Yield Unit column no longer fills the grid exactly.
    static constexpr int kWidths[ColumnCount] = {45, 75, 30, 35, 250, 150, 150, 150, 75, kYieldUnitWidth};
    grid_->setColumnCount(ColumnCount);
    grid_->setRowCount(kGridRows);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    grid_->setEditable(true);
    for (int c = 0; c < ColumnCount; ++c) {
        grid_->setItemText(0, c, QString::fromLatin1(kHeadings[c]));
        grid_->setColumnWidth(c, kWidths[c]);
    }
    const QIcon folder = trov::qt::standardIcon(*style(), QStyle::SP_DirClosedIcon);
    // Setting up the cells must not look like edits to anyone listening to the grid; its signals
    // stay blocked until the function returns.
    const QSignalBlocker quiet(grid_);
    for (int r = 1; r < kGridRows; ++r) {
        grid_->setItemText(r, NumColumn, QString::number(r));
        for (int c = DateColumn; c < ColumnCount; ++c) grid_->setItemBkColour(r, c, kCellYellow);
        // QTableWidget gives null for a cell that has no item, so this line relies on the Det cell
        // existing by now.
        grid_->item(r, DetColumn)->setIcon(folder);
        // These columns are filled by choosers or from a record, not by typing. Residue Amt and
        // Yield are missing from the list because setAmountCell locks or opens them row by row.
        for (int c : {DetColumn, OperationColumn, CropColumn, ResidueColumn, YieldUnitColumn})
            grid_->setItemReadOnly(r, c, true);
    }
}

// Grid row r and table row r are the same operation, both counted from 1, as row 0 of the grid
// holds the headings.
void CRotable3::fillGrid() {
    table_.load(*management_);
    showRows();
}

// An empty contouring text selects the first entry. Otherwise the first entry that begins with the
// stored text is taken, ignoring case, so a shortened text still finds its entry: "c." selects "c.
// perfect contouring no row grade", the last one, at index 14. A text that begins no entry gives
// -1, which leaves the box without a selection.
void CRotable3::fillContourChoices() {
    const std::vector<std::string>& entries = contourChoices();
    for (const std::string& e : entries) contouring_->addItem(QString::fromStdString(e));
    const std::string& text = management_->getContours();
    if (text.empty()) {
        contouring_->setCurrentIndex(0);
        return;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), [&text](const std::string& e) {
        return e.size() >= text.size() && compareNamesIgnoringCase(e.substr(0, text.size()), text) == 0;
    });
    contouring_->setCurrentIndex(found == entries.end() ? -1 : static_cast<int>(found - entries.begin()));
}

void CRotable3::updateTitle() {
    setWindowTitle(QStringLiteral("OPSBANK Management File: %1").arg(QString::fromStdString(management_->getPath())));
}

bool CRotable3::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on below, so the viewport handles its resize as usual.
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) fitYieldUnitColumn();
    return QDialog::eventFilter(watched, event);
}

void CRotable3::fitYieldUnitColumn() {
    const int client = grid_->viewport()->width();
    // From a width of 1061 on, Yield Unit takes what the other columns leave: 1200 gives 240.
    // Below that it stays at 100, so at 1000 the columns are wider than the view and the grid has
    // to scroll.
    grid_->setColumnWidth(YieldUnitColumn, client >= kFixedWidths + 101 ? client - kFixedWidths : kYieldUnitWidth);
}

void CRotable3::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// A selection can begin in the heading row, which the table does not hold: rows 0 to 4 become 1 to
// 4. Without a selection the empty result is passed on, and the commands stop there.
std::optional<std::pair<int, int>> CRotable3::selectedRows() const {
    auto rows = rotation_menu::selectedRows(*grid_);
    if (rows) rows->first = std::max(rows->first, 1);
    return rows;
}

// Qt gives -1 when no cell is current, and 0 is the heading row, so callers check the range before
// they use the result.
int CRotable3::focusRow() const { return grid_->currentRow(); }
