// The project set window: its controls, its one instance and its lifecycle.

#include "desktop/hillslope/projectset/projDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/projectset/ProjectSetFile.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

namespace fs = std::filesystem;

// A QPointer goes back to null by itself once the window is deleted, so after a close the next
// openProjectSet() creates a new window and current() gives null.
QPointer<projDlg>& openWindow() {
    static QPointer<projDlg> window;
    return window;
}

// Returns the widget with its own type, so a control can be created, named and stored in one
// expression.
template <class W>
W* projDlgNamed(W* widget, int id) {
    widget->setObjectName(res::controlName(id));
    return widget;
}

// The names of the folder's files that match the mask, sorted, without subfolders.
QStringList folderFiles(const std::string& folder, std::string_view mask) {
    QStringList names;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && trov::matchesMask(name, mask)) names << QString::fromStdString(name);
    }
    // A directory is walked in no fixed order, so the names are sorted before they are shown.
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Ties a combo box to the folder and the mask its entries come from, so that fillCommonLists() can
// treat the four lists alike.
struct CommonList {
    QComboBox* list;
    std::string folder;
    const char* mask;
};

}  // namespace

// The dialog's parent is the top-level window of the owner, or none without an owner. The controls
// must exist before OnInitDialog(), which fills the grid and the lists, and the window is shown
// only once both are done.
projDlg::projDlg(std::string setPath, bool metric, QWidget* owner)
    : QDialog(owner ? owner->window() : nullptr, Qt::Window), setPath_(std::move(setPath)), metric_(metric),
      owner_(owner) {
    // Closing deletes the object, which runs the destructor's signal and clears the pointer kept
    // by openWindow().
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setObjectName(res::dialogName(kResource));
    createControls();
    OnInitDialog();
    show();
}

// Emitted before the base destructors run, so the pointer in openWindow() is not yet cleared and
// current() still gives this window to a receiver.
projDlg::~projDlg() { emit projectSetClosed(this); }

projDlg* projDlg::current() { return openWindow().data(); }

// An open window wins before the path is looked at: the new path, parent and units are then
// ignored and the file is not checked. Null comes back only when the file names something other
// than projects.
projDlg* projDlg::openProjectSet(const std::string& path, QWidget* parent, std::optional<bool> metric) {
    QPointer<projDlg>& window = openWindow();
    if (window) return window.data();
    // Any file may be chosen: one of other lines (a watershed) would show each as a project.
    if (const int line = project_set::firstLineNotAProject(path)) {
        trov::showErrorBox("Error", path + "\n\nIt is not a TROV project set: line " + std::to_string(line) +
                                        " names no project file (.prj).");
        return nullptr;
    }
    // An explicit flag goes first, then the configuration; with no configuration loaded the units
    // are English.
    const bool units = metric.value_or(gConfiguration && gConfiguration->isMetric());
    window = new projDlg(path, units, parent);
    return window.data();
}

// The name is only a starting path: when the projects folder already has an Unnamed.prs, its
// projects are read into the window like those of any other set.
projDlg* projDlg::newProjectSet(QWidget* parent, std::optional<bool> metric) {
    return openProjectSet(trov::joinPath(gDirectories.getProjectsDir(), "Unnamed.prs"), parent, metric);
}

// Builds the controls and their connections but no content; the grid's columns and rows and the
// entries of the lists come later from OnInitDialog().
void projDlg::createControls() {
    grid_ = projDlgNamed(new trov::qt::GridCtrl(this), Grid);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    menu_ = new QMenu(QStringLiteral("Projects"), this);
    for (const auto& [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {RemoveFromSet, "Remove from Set"},
             {CopyToClipboard, "Copy to Clipboard"},
             {SortBySoilLoss, "Sort by Soil Loss"},
             {SortByRunoff, "Sort by Runoff "},
             {SelectRows, "Select"},
             {UnselectRows, "Unselect"}}) {
        QAction* action = menu_->addAction(QString::fromLatin1(text));
        action->setData(id);
        // The init capture copies the id into the handler, since the loop's own binding is gone by
        // the time the action fires.
        connect(action, &QAction::triggered, this, [this, id = id] { onCommand(id); });
    }
    // A scroll area reports the position in the coordinates of its viewport, so it is mapped from
    // there and not from the grid, whose frame would shift the menu.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grid_->viewport()->mapToGlobal(at)); });
    connect(grid_, &QTableWidget::cellClicked, this, &projDlg::onCellClicked);

    const auto button = [this](const char* text, int id, void (projDlg::*handler)()) {
        auto* b = projDlgNamed(new QPushButton(QString::fromLatin1(text), this), id);
        // Push buttons in a dialog are auto-default, so Enter could press one of them; switched
        // off, Enter in the years box does not start a run or close the window.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button("Clear All", ClearAllButton, &projDlg::OnClearAll));
    buttons->addWidget(button("Select All", SelectAllButton, &projDlg::OnSelectAll));
    buttons->addStretch(1);
    buttons->addWidget(button("Run Selected Projects", RunSelectedButton, &projDlg::OnRunSelected));
    buttons->addSpacing(10);
    buttons->addWidget(button("Add Projects to Set", AddProjectsButton, &projDlg::OnAddProjects));
    buttons->addStretch(1);
    buttons->addWidget(button("Save Set As", SaveSetAsButton, &projDlg::OnSaveSetAs));
    QPushButton* ok = button("OK", OkButton, &projDlg::OnOK);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 10);
    layout->addWidget(grid_, 1);
    layout->addWidget(createCommonControls());
    layout->addLayout(buttons);
    setMinimumSize(700, 200);
    resize(1100, 420);
}

// Lays the choices out in two rows: check and list pairs in columns 0 and 1 and in columns 2 and
// 3, with the years above the keep boxes in column 4.
QWidget* projDlg::createCommonControls() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto pair = [&](const char* text, int checkId, QComboBox* list, int listId, int row, int column) {
        auto* check = projDlgNamed(new QCheckBox(QString::fromLatin1(text), box), checkId);
        projDlgNamed(list, listId);
        // The check starts unticked, so the list has to start disabled by hand; toggled only
        // reports later changes.
        list->setEnabled(false);
        list->setMinimumWidth(200);
        connect(check, &QCheckBox::toggled, list, &QWidget::setEnabled);
        layout->addWidget(check, row, column);
        layout->addWidget(list, row, column + 1);
        return check;
    };
    slopes_ = new QComboBox(box);
    soils_ = new QComboBox(box);
    climates_ = new QComboBox(box);
    // An editable list lets the user type a name that the folder scan did not offer;
    // commonsFromControls() takes the current text, typed or chosen.
    climates_->setEditable(true);
    managements_ = new QComboBox(box);
    managements_->setEditable(true);
    commonSlope_ = pair("Common Slope", CommonSlopeCheck, slopes_, SlopeList, 0, 0);
    commonSoil_ = pair("Common Soil", CommonSoilCheck, soils_, SoilList, 0, 2);
    commonClimate_ = pair("Common Climate ", CommonClimateCheck, climates_, ClimateList, 1, 0);
    commonManagement_ = pair("Common Management", CommonManagementCheck, managements_, ManagementList, 1, 2);

    commonYears_ = projDlgNamed(new QCheckBox(QStringLiteral("Years"), box), CommonYearsCheck);
    years_ = projDlgNamed(new QSpinBox(box), YearsEdit);
    // The lower bound keeps a common run length from being zero or negative.
    years_->setRange(1, 1000);
    years_->setValue(1);
    years_->setEnabled(false);
    connect(commonYears_, &QCheckBox::toggled, years_, &QWidget::setEnabled);
    auto* yearsRow = new QHBoxLayout;
    yearsRow->addWidget(commonYears_);
    yearsRow->addWidget(years_);
    yearsRow->addStretch(1);
    layout->addLayout(yearsRow, 0, 4);
    keepOutputs_ = projDlgNamed(new QCheckBox(QStringLiteral("Keep Output Files"), box), KeepOutputsCheck);
    keepInputs_ = projDlgNamed(new QCheckBox(QStringLiteral("Keep Input Files"), box), KeepInputsCheck);
    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(keepOutputs_);
    keepRow->addWidget(keepInputs_);
    keepRow->addStretch(1);
    layout->addLayout(keepRow, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setColumnStretch(4, 1);
    return box;
}

// The order matters: the columns and the heading row must stand before readSet() adds project
// rows, and prepareRow() works on rows that exist. The file column is sized last because its width
// depends on the paths.
void projDlg::OnInitDialog() {
    setupGrid();
    readSet(setPath_);
    updateTitle(setPath_);
    fillCommonLists();
    for (int row = 1; row < grid_->rowCount(); ++row) prepareRow(row);
    grid_->resizeColumnToContents(FileColumn);
    grid_->horizontalHeader()->setStretchLastSection(true);
}

void projDlg::updateTitle(const std::string& path) {
    setWindowTitle(QString::fromStdString(trov::strprintf("TROV Project Set: %s", path.c_str())));
}

// The lists hold bare file names, so each folder here must stay the same as the one
// commonsFromControls() joins to the chosen name.
void projDlg::fillCommonLists() {
    for (const CommonList& c : {CommonList{slopes_, gDirectories.getSlopesDir(), "*.slp"},
                                CommonList{climates_, gDirectories.climateGeneratorDir(), "*.cli"},
                                CommonList{soils_, gDirectories.soilsDir(), "*.sol"},
                                CommonList{managements_, gDirectories.getManagementsDir(), "*.rot"}}) {
        c.list->clear();
        c.list->addItems(folderFiles(c.folder, c.mask));
        if (c.list->count() > 0) c.list->setCurrentIndex(0);
    }
}

// A choice counts only while its box is ticked; otherwise the field stays empty and the project
// keeps its own. With Common Slope ticked and hill.slp in the list, slope becomes the slopes
// folder joined with hill.slp. The keepGraphics flag has no control and is set by runRow().
ProjectSetCommons projDlg::commonsFromControls() const {
    ProjectSetCommons commons;
    const auto choice = [](const QCheckBox* check, const QComboBox* list, const std::string& folder) {
        return check->isChecked() ? std::optional(trov::joinPath(folder, list->currentText().toStdString()))
                                  : std::nullopt;
    };
    commons.slope = choice(commonSlope_, slopes_, gDirectories.getSlopesDir());
    commons.climate = choice(commonClimate_, climates_, gDirectories.climateGeneratorDir());
    commons.soil = choice(commonSoil_, soils_, gDirectories.soilsDir());
    commons.management = choice(commonManagement_, managements_, gDirectories.getManagementsDir());
    if (commonYears_->isChecked()) commons.years = years_->value();
    commons.keepOutputs = keepOutputs_->isChecked();
    commons.keepInputs = keepInputs_->isChecked();
    return commons;
}

void projDlg::OnOK() {
    // The write is tried only after a yes, and only its failure returns early; an unchanged set or
    // a no goes straight on to close().
    if (modified_ && trov::askYesNo(setPath_, "Save changes to project set?") && !writeSet(setPath_)) return;
    close();
}

// The window deletes itself after this close, so a caller must not go on using its pointer.
void projDlg::OnCancel() { close(); }

// Closing needs no answer of the dialog's own: the window simply goes.
void projDlg::closeEvent(QCloseEvent* event) { event->accept(); }
