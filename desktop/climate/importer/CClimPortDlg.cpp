// The importer page's controls and their states.

#include "desktop/climate/importer/CClimPortDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"

namespace ow = observed_weather;

namespace {

// The position in these arrays is the number of the observed_weather::Layout value: button ids,
// captions and layoutButton() all cast between the two. A new layout needs an entry in each array
// at its enum position.
constexpr std::array<int, 4> kLayoutIds{1488, 1489, 1490, 1575};  // custom, GDS, US-station, GHCN
constexpr std::array<const char*, 4> kLayoutTexts{"Custom Data Format", "Worldwide Stations (GDS Format)",
                                                  "US Stations (NWS Daily Format)",
                                                  "Worldwide Stations (GCDN format)"};
constexpr std::array<const char*, 4> kGroupCaptions{"Custom Data Format", "Custom Data Format (Not used for GDS data)",
                                                    "Custom Data Format (Not used for NWS data)",
                                                    "Custom Data Format (Not used for GDS/GDCN data)"};
// The order is shared with customLayout() and showCustomLayout(), which pair the boxes with the
// layout's flags by position.
constexpr std::array<int, 5> kDelimiterIds{1483, 1484, 1485, 1486, 1543};
constexpr std::array<const char*, 5> kDelimiterTexts{"spaces or tabs", ";", "|", "/", ","};
constexpr std::array<int, 3> kUnitIds{1476, 1478, 1480};
// Precipitation, Tmax, Tmin, year, month, day. The first three stand beside their units in the
// grid, the last three in the date row.
constexpr std::array<int, 6> kColumnIds{1477, 1479, 1481, 1487, 1492, 1493};

template <class W>
W* named(W* w, int id) {
    // The object name is derived from the control id, so a widget can be found by its number.
    // Returning the widget lets it be made, named and stored in one expression.
    w->setObjectName(res::controlName(id));
    return w;
}

QComboBox* comboOf(const QStringList& items, int id) {
    auto* c = named(new QComboBox, id);
    c->addItems(items);
    return c;
}

}  // namespace

// The wizard state is kept by reference and must outlive the page. The controls have to be built
// before resetControls(), which uses their pointers without a check.
CClimPortDlg::CClimPortDlg(ClimateWizardState& wizard, QWidget* parent) : QWizardPage(parent), wizard_(wizard) {
    setObjectName(res::dialogName(res::WeatherImportPage));
    setTitle(QStringLiteral("Weather Data Importer"));
    buildControls();
    resetControls();
}

void CClimPortDlg::buildControls() {
    auto* formats = new QGroupBox(QStringLiteral("Data File Format"));
    auto* formatLayout = new QVBoxLayout(formats);
    layoutGroup_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < kLayoutIds.size(); ++i) {
        layoutButtons_[i] = named(new QRadioButton(QString::fromLatin1(kLayoutTexts[i])), kLayoutIds[i]);
        layoutGroup_->addButton(layoutButtons_[i], static_cast<int>(i));
        formatLayout->addWidget(layoutButtons_[i]);
    }
    // Changing the choice toggles two buttons, the old one off and the new one on. Acting only on
    // the checked one handles the change, and any load it causes, once.
    connect(layoutGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) onLayoutChosen(static_cast<ow::Layout>(id));
    });

    customGroup_ = named(new QGroupBox(QString::fromLatin1(kGroupCaptions[0])), CustomGroup);
    auto* grid = new QGridLayout(customGroup_);
    auto* delimiterRow = new QHBoxLayout;
    delimiterRow->addWidget(new QLabel(QStringLiteral("Delimiters:")));
    for (std::size_t i = 0; i < kDelimiterIds.size(); ++i) {
        delimiters_[i] = named(new QCheckBox(QString::fromLatin1(kDelimiterTexts[i])), kDelimiterIds[i]);
        delimiterRow->addWidget(delimiters_[i]);
    }
    delimiterRow->addStretch();
    grid->addLayout(delimiterRow, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Units")), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Column")), 1, 2);
    // The item order has to follow the PrecipUnit and TempUnit enums, because customLayout() casts
    // the chosen index straight to them.
    const QStringList unitItems[3] = {{"mm", "inches", "hundreths inch", "0.1 mm"}, {"C", "F", "0.1 C"}, {"C", "F", "0.1C"}};
    const char* valueNames[3] = {"Precipitation", "Max Temperature", "Min Temperature"};
    QStringList columnItems;
    for (int c = 1; c <= ow::CustomLayout::kColumnChoices; ++c) columnItems << QString::number(c);
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows 0 and 1 hold the delimiters and the headings, so the three values take rows 2 to 4
        // and the date columns follow in row 5.
        const int row = static_cast<int>(i) + 2;
        grid->addWidget(new QLabel(QString::fromLatin1(valueNames[i])), row, 0);
        units_[i] = comboOf(unitItems[i], kUnitIds[i]);
        columns_[i] = comboOf(columnItems, kColumnIds[i]);
        grid->addWidget(units_[i], row, 1);
        grid->addWidget(columns_[i], row, 2);
    }
    auto* dateRow = new QHBoxLayout;
    const char* dateNames[3] = {"Year column", "Month column", "Day column"};
    for (std::size_t i = 3; i < 6; ++i) {
        columns_[i] = comboOf(columnItems, kColumnIds[i]);
        dateRow->addWidget(new QLabel(QString::fromLatin1(dateNames[i - 3])));
        dateRow->addWidget(columns_[i]);
    }
    dateRow->addStretch();
    grid->addLayout(dateRow, 5, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    auto* missing = new QGroupBox(QStringLiteral("Missing Data"));
    auto* missingGrid = new QGridLayout(missing);
    missingPrecip_ = comboOf({"Mark as Missing", "Assume zero"}, MissingPrecipChoice);
    missingTemp_ = comboOf({"Mark as Missing", "Use monthly average"}, MissingTempChoice);
    missingValue_ = named(new QLineEdit, MissingValueEdit);
    // Limits typing to whole numbers, though an empty or half-typed text such as "-" can still be
    // in the edit when customLayout() reads it.
    missingValue_->setValidator(new QIntValidator(missingValue_));
    ignoreMissing_ = named(new QCheckBox(QStringLiteral("Ignore Missing Data")), IgnoreMissingSwitch);
    ignoreMissing_->setEnabled(false);
    ignoreMissing_->hide();
    missingGrid->addWidget(new QLabel(QStringLiteral("Missing precipitation:")), 0, 0);
    missingGrid->addWidget(missingPrecip_, 0, 1);
    missingGrid->addWidget(new QLabel(QStringLiteral("Missing temperature:")), 1, 0);
    missingGrid->addWidget(missingTemp_, 1, 1);
    missingGrid->addWidget(new QLabel(QStringLiteral("Missing Data Value")), 2, 0);
    missingGrid->addWidget(missingValue_, 2, 1);

    chooseFile_ = named(new QPushButton(QStringLiteral("Choose File")), ChooseFileButton);
    chooseFile_->hide();
    refresh_ = named(new QPushButton(QStringLiteral("Refresh Data View")), RefreshButton);
    graphTemperature_ = named(new QPushButton(QStringLiteral("Graph Temperature")), GraphTemperatureButton);
    graphPrecip_ = named(new QPushButton(QStringLiteral("Graph Precip ")), GraphPrecipButton);
    connect(refresh_, &QPushButton::clicked, this, [this] { loadData(); });
    connect(graphTemperature_, &QPushButton::clicked, this, [this] { OnGraphTemperature(); });
    connect(graphPrecip_, &QPushButton::clicked, this, [this] { OnGraphPrecip(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh_);
    buttons->addWidget(graphTemperature_);
    buttons->addWidget(graphPrecip_);
    buttons->addStretch();

    list_ = named(new QTreeWidget, DataList);
    list_->setRootIsDecorated(false);
    // Lets the tree take one row's height for all rows instead of measuring each, which counts
    // with years of daily records. It holds only while all rows are equally high.
    list_->setUniformRowHeights(true);
    list_->setColumnCount(4);
    list_->setHeaderLabels({"Date", "Max Temp (C)", "Min Temp (C)", "Precip (mm)"});
    list_->header()->setSectionResizeMode(QHeaderView::Stretch);
    list_->setMinimumWidth(360);

    auto* left = new QVBoxLayout;
    left->addWidget(formats);
    left->addWidget(customGroup_);
    left->addWidget(missing);
    left->addLayout(buttons);
    left->addStretch();
    // Building the layout on the page installs it, and the page thereby becomes the parent of the
    // widgets placed in it.
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addWidget(list_, 1);
}

// The start-up choices: spaces or tabs, inches and Fahrenheit, the columns month,
// day, year, precipitation, Tmax, Tmin, and the custom layout checked.
void CClimPortDlg::resetControls() {
    // Checking a layout button below runs onLayoutChosen(), which would read the data file if a
    // path is already set. The flag holds that back until all controls have their start-up values.
    settingUp_ = true;
    showCustomLayout(ow::CustomLayout{});
    for (auto* b : layoutButtons_) b->setEnabled(true);
    layoutButtons_[0]->setChecked(true);
    // Caption and control states are set directly as well, because a button that is already
    // checked sends no signal when checked again.
    customGroup_->setTitle(QString::fromLatin1(kGroupCaptions[0]));
    enableCustomControls(true);
    missingPrecip_->setCurrentIndex(1);
    missingTemp_->setCurrentIndex(1);
    missingPrecip_->setEnabled(true);
    missingTemp_->setEnabled(true);
    missingValue_->setEnabled(true);
    settingUp_ = false;
}

QRadioButton* CClimPortDlg::layoutButton(ow::Layout layout) const {
    return layoutButtons_[static_cast<std::size_t>(layout)];
}

// With othersEnabled false the user is left with the given layout alone. It is enabled again after
// the loop, which may just have disabled it. Checking it can call onLayoutChosen() and so load the
// file, unless it was checked before.
void CClimPortDlg::setLayoutButtons(ow::Layout checked, bool othersEnabled) {
    for (std::size_t i = 0; i < layoutButtons_.size(); ++i) layoutButtons_[i]->setEnabled(othersEnabled);
    layoutButton(checked)->setEnabled(true);
    layoutButton(checked)->setChecked(true);
}

void CClimPortDlg::onLayoutChosen(ow::Layout layout) {
    customGroup_->setTitle(QString::fromLatin1(kGroupCaptions[static_cast<std::size_t>(layout)]));
    enableCustomControls(layout == ow::Layout::Custom);
    // A change of layout reads the file again at once, since the records shown came from another
    // reader. Nothing is read during the reset or before a file is chosen.
    if (!settingUp_ && !wizard_.dailyDataPath.empty()) loadData();
}

void CClimPortDlg::enableCustomControls(bool enable) {
    for (auto* d : delimiters_) d->setEnabled(enable);
    for (auto* u : units_) u->setEnabled(enable);
    for (auto* c : columns_) c->setEnabled(enable);
}

ow::CustomLayout CClimPortDlg::customLayout() const {
    ow::CustomLayout l;
    l.spacesOrTabs = delimiters_[0]->isChecked();
    l.semicolon = delimiters_[1]->isChecked();
    l.bar = delimiters_[2]->isChecked();
    l.slash = delimiters_[3]->isChecked();
    l.comma = delimiters_[4]->isChecked();
    l.precipUnit = static_cast<ow::PrecipUnit>(units_[0]->currentIndex());
    l.tmaxUnit = static_cast<ow::TempUnit>(units_[1]->currentIndex());
    l.tminUnit = static_cast<ow::TempUnit>(units_[2]->currentIndex());
    int* targets[6] = {&l.precipColumn, &l.tmaxColumn, &l.tminColumn, &l.yearColumn, &l.monthColumn, &l.dayColumn};
    // Columns count from 1 and combo indexes from 0, so the first item means column 1. The targets
    // must stand in the order of columns_.
    for (std::size_t i = 0; i < 6; ++i) *targets[i] = columns_[i]->currentIndex() + 1;
    // toInt() gives 0 for text that is no number, so an empty edit means a missing-data value of
    // 0.
    l.missingValue = missingValue_->text().toInt();
    return l;
}

// The reverse of customLayout(), with the same orders: column 4 selects index 3. A column must lie
// between 1 and kColumnChoices, or the combo has no item for it.
void CClimPortDlg::showCustomLayout(const ow::CustomLayout& l) {
    const bool checks[5] = {l.spacesOrTabs, l.semicolon, l.bar, l.slash, l.comma};
    for (std::size_t i = 0; i < 5; ++i) delimiters_[i]->setChecked(checks[i]);
    units_[0]->setCurrentIndex(static_cast<int>(l.precipUnit));
    units_[1]->setCurrentIndex(static_cast<int>(l.tmaxUnit));
    units_[2]->setCurrentIndex(static_cast<int>(l.tminUnit));
    const int values[6] = {l.precipColumn, l.tmaxColumn, l.tminColumn, l.yearColumn, l.monthColumn, l.dayColumn};
    for (std::size_t i = 0; i < 6; ++i) columns_[i]->setCurrentIndex(values[i] - 1);
    missingValue_->setText(QString::number(l.missingValue));
}

// Index 1 is the second item in both missing-data lists, also the start-up choice, so reordering
// the items in buildControls() would turn these answers round.
bool CClimPortDlg::assumeZero() const { return missingPrecip_->currentIndex() == 1; }
bool CClimPortDlg::fillTemperatures() const { return missingTemp_->currentIndex() == 1; }

ow::DailyInputOptions CClimPortDlg::dailyInputOptions() const {
    ow::DailyInputOptions o;
    o.assumeZeroPrecip = assumeZero();
    o.fillTemperatures = fillTemperatures();
    o.ignoreMissing = ignoreMissing_->isChecked();
    // The means are taken as they stand at the call, so they have to be set beforehand for
    // temperatures to be filled from them.
    o.means = means_;
    return o;
}

int CClimPortDlg::OnWizardBack() const { return res::ActualDataPage; }

int CClimPortDlg::nextId() const {
    if (wizard_.kind == ClimateWizardState::AddLocation) return res::ClimateParameterPage;
    if (wizard_.kind == ClimateWizardState::ImportDaily) return res::ClimateDailyPage;
    // For QWizard -1 means that no page follows, so the other kinds end here.
    return -1;
}
