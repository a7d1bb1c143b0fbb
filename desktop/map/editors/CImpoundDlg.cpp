#include "desktop/map/editors/CImpoundDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/map/editors/CImpoundDlgPicture.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

using namespace impound_form;

namespace {

const QColor kReadOnlyCell(255, 255, 204);
// Wide enough for "Num" and "Point" in the header.
constexpr int kNumberWidth = 48;

struct BoxSpec {
    const char* text;
    int check;
    int edit;
    int list;             // 0 without a form list
    int kind;             // -1: the kind chosen in the form list
    const char* header;
};

const std::array<BoxSpec, CImpoundDlg::kStructureBoxes> kBoxes{{
    {"Drop Spillway", 1074, 1084, 1010, -1, "Drop Spillway Parameters"},
    {"Culvert #1", 1075, 1073, 0, 3, "Culvert #1 Parameters"},
    {"Culvert #2", 1076, 1083, 0, 10, "Culvert #2 Parameters"},
    {"Rock-fill check dam", 1077, 1072, 0, 4, "Rock Fill Check Dam Parameters"},
    {"Emergency Spillway", 1078, 1085, 1011, -1, "Emergency Spillway Parameters"},
    {"Filter fence, straw bales or trash barrier", 1079, 1086, 0, 7, "Filter Fence Parameters"},
    {"Perforated Riser", 1080, 1082, 0, 8, "Perforated Riser Parameters"},
}};

int& pendingField(PendingStructures& p, int box) {
    std::array<int*, CImpoundDlg::kStructureBoxes> fields{&p.dropSpillway, &p.culvert1,  &p.culvert2, &p.rockFill,
                                                          &p.emergency,    &p.filterFence, &p.riser};
    return *fields[static_cast<size_t>(box)];
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

trov::qt::GridCtrl* makeGrid(int control, QWidget* parent) {
    auto* grid = new trov::qt::GridCtrl(parent);
    grid->setObjectName(res::controlName(control));
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    return grid;
}

void layOutList(trov::qt::GridCtrl& grid, int rows, const QString& title) {
    grid.setRowCount(1);  // drops the cells and marks of the previous form
    grid.setColumnCount(4);
    grid.setRowCount(rows + 1);
    const QStringList headers{"Num", title, "Value", "Units"};
    for (int c = 0; c < 4; ++c) grid.setItemText(0, c, headers[c]);
    grid.setColumnStyle(1, {kReadOnlyCell, true, {}, {}, false});
    grid.setColumnStyle(2, {});
    grid.setColumnStyle(3, {kReadOnlyCell, true, {}, {}, false});
    grid.setColumnWidth(0, kNumberWidth);
    grid.setColumnWidth(1, 325);
    grid.setColumnWidth(2, 75);
    grid.setColumnWidth(3, 75);
    // The names take the room the grid has; numbers, values and units keep theirs.
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// The width a list grid needs to show its names whole beside its other columns and a scroll bar.
int widthShowingNames(const trov::qt::GridCtrl& grid) {
    const QFontMetrics metrics(grid.font());
    int names = 0;
    for (int r = grid.fixedRowCount(); r < grid.rowCount(); ++r)
        names = std::max(names, metrics.horizontalAdvance(grid.getItemText(r, 1)));
    // An item view keeps this margin on each side of a cell's text.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    int width = names + 2 * margin + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid.columnCount(); ++c)
        if (c != 1) width += grid.columnWidth(c);
    return width;
}

void fillList(trov::qt::GridCtrl& grid, const std::vector<ListRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid.setItemText(r, 0, qs(rows[i].number));
        grid.setItemText(r, 1, qs(rows[i].name));
        grid.setItemText(r, 2, qs(rows[i].value));
        grid.setItemText(r, 3, qs(rows[i].unit));
    }
}

void fillTable(trov::qt::GridCtrl& grid, const std::vector<std::string>& headers, const std::vector<TableRow>& rows) {
    grid.setRowCount(1);
    grid.setColumnCount(static_cast<int>(headers.size()));
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t c = 0; c < headers.size(); ++c) {
        grid.setItemText(0, static_cast<int>(c), qs(headers[c]));
        if (c > 0) grid.setColumnStyle(static_cast<int>(c), {});
        grid.horizontalHeader()->setSectionResizeMode(static_cast<int>(c),
                                                      c > 0 ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid.setItemText(r, 0, qs(rows[i].point));
        for (size_t c = 0; c < rows[i].values.size(); ++c)
            grid.setItemText(r, static_cast<int>(c) + 1, qs(rows[i].values[c]));
    }
}

}  // namespace

CImpoundDlg::CImpoundDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent)
    : QDialog(parent),
      recordName_(std::move(recordName)),
      names_(std::move(names)),
      english_(!metric),
      nameBox_(new QComboBox(this)),
      frame_(new ImpoundPictureFrame(this)),
      miscGrid_(makeGrid(1148, this)),
      structureGrid_(makeGrid(1150, this)),
      stageGrid_(makeGrid(1149, this)),
      divider_(new QSplitter(Qt::Vertical, this)),
      unitsBox_(new QCheckBox("English Units", this)),
      saveAsButton_(new QPushButton("Save As", this)),
      saveButton_(new QPushButton("Save", this)) {
    setObjectName(res::dialogName(247));
    setWindowTitle("Impoundment Database");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    nameBox_->setObjectName(res::controlName(1032));
    auto* texts = new QFormLayout;
    texts->addRow("Impoundment Name:", nameBox_);
    const std::array<std::pair<const char*, int>, 3> commentSpecs{
        {{"Description:", 1035}, {"Data Source:", 1196}, {"Comment:", 1135}}};
    for (size_t i = 0; i < 3; ++i) {
        comments_[i] = new QLineEdit(this);
        comments_[i]->setObjectName(res::controlName(commentSpecs[i].second));
        comments_[i]->setMaxLength(127);
        texts->addRow(commentSpecs[i].first, comments_[i]);
        connect(comments_[i], &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }
    frame_->setFixedSize(kStructurePictureWidth * 3 / 4, kStructurePictureHeight * 3 / 4);
    auto* top = new QHBoxLayout;
    top->addLayout(texts, 1);
    top->addWidget(frame_, 0, Qt::AlignTop);

    auto* group = new QGroupBox("Impoundment Types", this);
    group->setObjectName(res::controlName(7));
    buildStructureBoxes(group);

    divider_->addWidget(miscGrid_);
    divider_->addWidget(structureGrid_);
    divider_->setChildrenCollapsible(false);
    auto* middle = new QHBoxLayout;
    divider_->setMinimumWidth(300);
    stageGrid_->setMinimumWidth(280);
    middle->addWidget(group, 2);
    middle->addWidget(divider_, 4);
    middle->addWidget(stageGrid_, 3);

    unitsBox_->setObjectName(res::controlName(1070));
    saveAsButton_->setObjectName(res::controlName(1033));
    saveButton_->setObjectName(res::controlName(1081));
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName(res::controlName(2));
    auto* help = new QPushButton("Help", this);
    help->setObjectName(res::controlName(1293));
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{saveAsButton_, saveButton_, unitsBox_, cancel, help}) {
        buttons->addStretch();
        buttons->addWidget(w);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(nameBox_, &QComboBox::activated, this, [this] { switchRecord(nameBox_->currentText().toStdString()); });
    connect(saveButton_, &QPushButton::clicked, this, &CImpoundDlg::OnSave);
    connect(saveAsButton_, &QPushButton::clicked, this, &CImpoundDlg::OnSaveAs);
    connect(unitsBox_, &QCheckBox::clicked, this, &CImpoundDlg::OnEnglishUnits);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { appServices().openHelpTopic(0x20000 + 247); });
    connect(frame_, &ImpoundPictureFrame::clicked, this, &CImpoundDlg::openPictureWindow);
    for (trov::qt::GridCtrl* grid : {miscGrid_, structureGrid_, stageGrid_})
        connect(grid, &trov::qt::GridCtrl::cellEdited, this, [this] {
            if (!filling_) edited_ = true;
        });
    connect(miscGrid_, &QTableWidget::cellClicked, this, &CImpoundDlg::chooseStructureSize);

    // Initialisation: the grids' forms, the names, the structure controls, the record.
    layOutList(*miscGrid_, kMiscRows, "Misc. Parameters");
    layOutList(*structureGrid_, 0, "");
    for (const std::string& n : names_) nameBox_->addItem(qs(n));
    nameBox_->model()->sort(0);
    unitsBox_->setChecked(english_);
    loadRecord();

    // The miscellaneous names (the database's, whatever the record) show whole at the smallest size.
    divider_->setMinimumWidth(std::max(divider_->minimumWidth(), widthShowingNames(*miscGrid_)));
    // Never smaller than 400 by 350, nor than the controls need to stay apart.
    setMinimumSize(layout->minimumSize().expandedTo(QSize(400, 350)));
    resize(1150, 680);
}

CImpoundDlg::~CImpoundDlg() { delete pictureWindow_.data(); }

CBitmapDlg* CImpoundDlg::pictureWindow() const { return pictureWindow_.data(); }

void CImpoundDlg::buildStructureBoxes(QWidget* group) {
    auto* grid = new QGridLayout(group);
    const auto& titles = structureTitles();
    for (int i = 0; i < kStructureBoxes; ++i) {
        const BoxSpec& spec = kBoxes[static_cast<size_t>(i)];
        StructureBox& box = boxes_[static_cast<size_t>(i)];
        box.check = new QCheckBox(spec.text, group);
        box.check->setObjectName(res::controlName(spec.check));
        box.edit = new QPushButton("Edit", group);
        box.edit->setObjectName(res::controlName(spec.edit));
        box.edit->setEnabled(false);
        const int row = grid->rowCount();
        grid->addWidget(box.check, row, 0);
        grid->addWidget(box.edit, row, 1);
        if (spec.list) {
            box.forms = new QComboBox(group);
            box.forms->setObjectName(res::controlName(spec.list));
            const std::array<int, 3> kinds = spec.list == 1010 ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{5, 6, -1};
            for (int k : kinds)
                if (k >= 0) box.forms->addItem(qs(std::string(titles[static_cast<size_t>(k)])));
            box.forms->setEnabled(false);
            // Narrow windows cut the long form titles; the open list and the tip show them whole.
            box.forms->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box.forms->setMinimumContentsLength(30);
            connect(box.forms, &QComboBox::currentTextChanged, box.forms, &QWidget::setToolTip);
            grid->addWidget(box.forms, row + 1, 0, 1, 2);
        }
        connect(box.check, &QCheckBox::clicked, this, [this, i] { toggleStructure(i); });
        connect(box.edit, &QPushButton::clicked, this, [this, i] { editStructure(i); });
    }
    grid->setRowStretch(grid->rowCount(), 1);
}

ImpoundRecord* CImpoundDlg::findRecord(const std::string& name) const {
    return db_ ? dynamic_cast<ImpoundRecord*>(db_->findRecord(name)) : nullptr;
}

void CImpoundDlg::loadRecord() {
    db_ = gDatabaseManager ? gDatabaseManager->getImpoundDB() : nullptr;
    record_ = findRecord(recordName_);
    edited_ = false;
    if (!record_) {
        trov::showErrorBox(recordName_, "Could not find impoundment record");
        for (QLineEdit* e : comments_) e->clear();
        pending_ = {};
        fillGrids(-1, true);
        return;
    }
    for (int line = 0; line < 3; ++line) {
        const std::string* text = record_->getCommentPtr(line);
        comments_[static_cast<size_t>(line)]->setText(text ? qs(*text) : QString());
    }
    pending_ = PendingStructures::fromRecord(*record_);
    fillGrids(record_->structureIndex(), true);
    showStructurePicture(record_->structureIndex());
    nameBox_->setCurrentIndex(nameBox_->findText(qs(recordName_)));
}

void CImpoundDlg::fillGrids(int kind, bool withTables) {
    filling_ = true;
    if (kind == kStageDischargeKind)
        fillStageDischarge();
    else if (kind >= 0 && kind < kStructureKinds && db_)
        fillStructureList(kind);
    else {
        layOutList(*structureGrid_, 0, "");
        kind = -1;
    }
    if (withTables) {
        fillMisc();
        fillStageAreaLength();
    }
    showStructureBoxes();
    shownKind_ = kind;
    filling_ = false;
}

void CImpoundDlg::fillStructureList(int kind) {
    const std::vector<ListRow> rows = structureRows(*db_, record_, kind, english_);
    layOutList(*structureGrid_, static_cast<int>(rows.size()),
               qs(std::string(structureTitles()[static_cast<size_t>(kind)])));
    fillList(*structureGrid_, rows);
}

void CImpoundDlg::fillStageDischarge() {
    fillTable(*structureGrid_, stageDischargeHeaders(english_), stageDischargeRows(record_, english_));
    structureGrid_->setColumnWidth(0, kNumberWidth);
    structureGrid_->setColumnWidth(1, 270);
    structureGrid_->setColumnWidth(2, 200);
    // Point 0 is the leading stage alone.
    structureGrid_->setItemReadOnly(1, 2, true);
}

void CImpoundDlg::fillMisc() {
    if (db_) fillList(*miscGrid_, miscRows(*db_, record_, english_));
    // The structure size is chosen from its list, not typed.
    miscGrid_->setItemReadOnly(kMiscRows, 2, true);
}

void CImpoundDlg::fillStageAreaLength() {
    fillTable(*stageGrid_, stageAreaLengthHeaders(english_), stageAreaLengthRows(record_, english_));
    for (int c = 0; c < 4; ++c) stageGrid_->setColumnWidth(c, c == 0 ? kNumberWidth : 75);
}

void CImpoundDlg::showStructureBoxes() {
    for (int i = 0; i < kStructureBoxes; ++i) {
        StructureBox& box = boxes_[static_cast<size_t>(i)];
        const int value = pendingField(pending_, i);
        box.check->setChecked(value != 0);
        box.edit->setEnabled(value != 0);
        if (box.forms) {
            box.forms->setEnabled(value != 0);
            if (value != 0) box.forms->setCurrentIndex(std::min(value, box.forms->count()) - 1);
        }
    }
}

void CImpoundDlg::toggleStructure(int box) {
    StructureBox& b = boxes_[static_cast<size_t>(box)];
    // A tick takes the first form; the form list counts once its Edit button is pressed.
    pendingField(pending_, box) = b.check->isChecked() ? 1 : 0;
    b.edit->setEnabled(b.check->isChecked());
    if (b.forms) b.forms->setEnabled(b.check->isChecked());
    edited_ = true;
}

void CImpoundDlg::editStructure(int box) {
    const BoxSpec& spec = kBoxes[static_cast<size_t>(box)];
    StructureBox& b = boxes_[static_cast<size_t>(box)];
    int kind = spec.kind;
    if (b.forms) {
        kind = kindForTitle(b.forms->currentText().toStdString());
        if (kind >= 0 && pendingField(pending_, box) != b.forms->currentIndex() + 1) {
            pendingField(pending_, box) = b.forms->currentIndex() + 1;
            edited_ = true;
        }
    }
    if (kind >= 0) {
        fillGrids(kind, false);
        showStructurePicture(kind);
    }
    if (kind != kStageDischargeKind) structureGrid_->setItemText(0, 1, spec.header);
}

void CImpoundDlg::showStructurePicture(int kind) {
    const std::optional<std::string> file = pictureFileForKind(kind);
    if (file) {
        const QImage image = readStructurePicture(*file);
        if (!image.isNull()) {
            pictureFile_ = *file;
            frame_->setPicture(image);
        }
    }
    if (pictureWindow_) pictureWindow_->showStructure(pictureFile_, frameGeometry().topRight() + QPoint(1, 0));
}

void CImpoundDlg::openPictureWindow() {
    const QPoint at = frameGeometry().topRight() + QPoint(1, 0);
    if (!pictureWindow_) {
        pictureWindow_ = new CBitmapDlg(at, this);
        // Closed by the user, the window goes at once (it deletes itself later).
        connect(pictureWindow_, &QDialog::finished, this, [this] { pictureWindow_ = nullptr; });
        pictureWindow_->show();
    }
    pictureWindow_->showStructure(pictureFile_, at);
    pictureWindow_->raise();
    pictureWindow_->activateWindow();
}

void CImpoundDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (pictureWindow_) pictureWindow_->move(frameGeometry().topRight() + QPoint(1, 0));
}

void CImpoundDlg::chooseStructureSize(int row, int column) {
    if (row != kMiscRows || column != 2 || !record_) return;
    const QString current = miscGrid_->getItemText(row, column);
    const QStringList sizes{"small", "large"};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, "Impoundment Parameter (Structure Size)", current, sizes,
                                                 std::max<int>(0, static_cast<int>(sizes.indexOf(current))), false, &ok);
    if (!ok) return;
    miscGrid_->setItemText(row, column, chosen);
    edited_ = true;
}
