/*
 * Lets the user check and edit a station parameter file as a monthly table with boxes for
 * location, elevation and storm rates. loadParameters() reads the file into station_, and
 * fillTable() draws the table from it. Typed cells live only in the grid until keepTableEdits()
 * stores them in station_, and tableReads() must accept them first. The boxes are read only when
 * units change or a save or load needs them. englishUnits_ states the units on screen, while
 * elevation and storm rates go to station_ in English units, so metric values are converted on the
 * way in and out.
 */
#include "desktop/climate/wizard/CCliParm.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace fs = std::filesystem;
namespace pv = par_verify;

namespace {

const QColor kTableColour(255, 255, 224);
const QColor kDerivedColour(180, 180, 180);
constexpr int kNameColumnWidth = 260;
constexpr int kMonthColumnWidth = 52;

// The box pulls a value outside its range to the nearest bound and rounds it to its decimals, so
// edits() reads back 1234.57 after 1234.567 was set. The object name is what box() searches for.
QDoubleSpinBox* valueBox(int control, double low, double high, int decimals = 2) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(res::controlName(control));
    box->setRange(low, high);
    box->setDecimals(decimals);
    return box;
}

// Only labels made here carry a control name, so label() cannot find the unit captions, which are
// created without one.
QLabel* namedLabel(int control, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(res::controlName(control));
    return label;
}

std::string noteText(int kind) {
    const std::string first = kind == ClimateWizardState::AddLocation
                                  ? "* = Values are from template PAR file, may need to be changed to match local "
                                    "conditions."
                                  : "Change values to match local conditions.  ";
    return first +
           " Time to Peak Intensity values represent a cumulative distribution of Tp values based on 15 minute "
           "rainfall data. See pluvex parameter documentation for more information\n\n"
           "The average monthly precipitation and number of wet days are calculated from the probabilities for a "
           "wet day following a wet day and for a wet day following a dry day.\n"
           "To adjust approximate average monthly precipitation change the probablities fields and click the Refesh "
           "button.";
}

}  // namespace

CCliParm::CCliParm(ClimateWizardState& wizard, QWidget* parent) : QWizardPage(parent), wizard_(wizard) {
    setObjectName(res::dialogName(res::ClimateParameterPage));
    setTitle(QStringLiteral("Verify Parameter File"));
    nameLabel_ = namedLabel(NameText);
    fileLabel_ = namedLabel(FileText);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = namedLabel(NoteText);
    note_->setWordWrap(true);
    units_ = new QCheckBox(QStringLiteral("English Units"));
    units_->setObjectName(res::controlName(UnitsBox));
    units_->setChecked(true);

    latitude_ = valueBox(LatitudeBox, -360, 360);
    longitude_ = valueBox(LongitudeBox, -360, 360);
    elevation_ = valueBox(1228, -200, 20000);
    rate30_ = valueBox(1516, 0, 1000);
    rate6_ = valueBox(1517, 0, 1000);
    yearly_ = valueBox(1528, 0, 10000);
    // The yearly total is a result: fillTable() computes it, and saveParameters() does not store
    // it.
    yearly_->setReadOnly(true);
    yearly_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    elevationLabel_ = new QLabel;
    rate30Label_ = new QLabel;
    rate6Label_ = new QLabel;
    yearlyLabel_ = new QLabel;

    grid_ = new trov::qt::GridCtrl;
    grid_->setObjectName(res::controlName(1000));
    // One extra row for the month names and one extra column for the row names, so month m,
    // counted from 0, stands in column m + 1.
    grid_->setRowCount(pv::kTableRows + 1);
    grid_->setColumnCount(13);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    grid_->setColumnWidth(0, kNameColumnWidth);
    for (int c = 1; c <= 12; ++c) grid_->setColumnWidth(c, kMonthColumnWidth);
    for (int r = 1; r <= pv::kTableRows; ++r)
        for (int c = 1; c <= 12; ++c) {
            // The first kDerivedRows rows are calculated from the others, hence grey and locked;
            // checking and storing start at the row after them.
            const bool derived = r <= pv::kDerivedRows;
            grid_->setItemReadOnly(r, c, derived);
            grid_->setItemBkColour(r, c, derived ? kDerivedColour : kTableColour);
        }
    // The whole year shows without scrolling.
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * (pv::kTableRows + 1) +
                            2 * grid_->frameWidth() + 4);
    grid_->setMinimumWidth(kNameColumnWidth + 12 * kMonthColumnWidth + 2 * grid_->frameWidth() + 4);

    refresh_ = new QPushButton(QStringLiteral("Refresh Predicted Values"));
    refresh_->setObjectName(res::controlName(RefreshButton));
    undo_ = new QPushButton(QStringLiteral("Undo All Changes"));
    undo_->setObjectName(res::controlName(UndoButton));

    auto* station = new QGridLayout;
    station->addWidget(new QLabel(QStringLiteral("Station:")), 0, 0);
    station->addWidget(nameLabel_, 0, 1, 1, 3);
    station->addWidget(new QLabel(QStringLiteral("PAR File:")), 1, 0);
    station->addWidget(fileLabel_, 1, 1, 1, 5);
    station->addWidget(new QLabel(QStringLiteral("Latitude")), 2, 0);
    station->addWidget(latitude_, 2, 1);
    station->addWidget(new QLabel(QStringLiteral("Longitude")), 2, 2);
    station->addWidget(longitude_, 2, 3);
    station->addWidget(elevationLabel_, 2, 4);
    station->addWidget(elevation_, 2, 5);
    station->addWidget(rate30Label_, 3, 0);
    station->addWidget(rate30_, 3, 1);
    station->addWidget(rate6Label_, 3, 2);
    station->addWidget(rate6_, 3, 3);
    station->addWidget(yearlyLabel_, 3, 4);
    station->addWidget(yearly_, 3, 5);
    station->setColumnStretch(6, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(units_);
    buttons->addStretch();
    buttons->addWidget(refresh_);
    buttons->addWidget(undo_);

    auto* top = new QVBoxLayout(this);
    top->addLayout(station);
    top->addWidget(grid_, 1);
    top->addLayout(buttons);
    top->addWidget(note_);

    // Uses clicked, not toggled: OnEnglishUnits() sets the check box itself, and toggled would
    // call it again from inside.
    connect(units_, &QCheckBox::clicked, this, [this] { OnEnglishUnits(); });
    connect(refresh_, &QPushButton::clicked, this, [this] { OnRefresh(); });
    connect(undo_, &QPushButton::clicked, this, [this] { OnUndoAllChanges(); });
    // The flag already says English, so this only writes the captions and converts nothing.
    showUnits(true);
}

CCliParm::~CCliParm() = default;

// Null when no box has that control's name.
QDoubleSpinBox* CCliParm::box(int control) const { return findChild<QDoubleSpinBox*>(res::controlName(control)); }
QLabel* CCliParm::label(int control) const { return findChild<QLabel*>(res::controlName(control)); }

// A relative path is taken from the climate generator's folder, not from the current directory; an
// absolute one is used as it stands.
std::string CCliParm::fullPath() const {
    const fs::path path = trov::normalizeSeparators(wizard_.parFilePath);
    return (path.is_relative() ? fs::path(gDirectories.climateGeneratorDir()) / path : path).string();
}

void CCliParm::initializePage() {
    note_->setText(QString::fromStdString(noteText(wizard_.kind)));
    // A wrapped label asks no height of the layout by itself.
    note_->setMinimumHeight(note_->heightForWidth(grid_->minimumWidth()));
    // The wizard's name stands in until the file is read, and stays if the reading fails;
    // otherwise the name in the file replaces it.
    nameLabel_->setText(QString::fromStdString(wizard_.stationName));
    fileLabel_->setText(QString::fromStdString(wizard_.parFilePath));
    if (loadParameters()) {
        fillTable();
        nameLabel_->setText(QString::fromStdString(station_->getStationName()));
    }
}

// Starts from a fresh station each time, dropping edits not yet saved. On failure station_ is left
// null, which the other methods take as "nothing loaded".
bool CCliParm::loadParameters() {
    station_ = std::make_unique<stationPar>(fullPath());
    if (!station_->read()) {
        std::error_code ec;
        trov::showErrorBox(fullPath(), trov::strprintf("Could not find PAR file: %s\nin %s", fullPath().c_str(),
                                                       fs::current_path(ec).string().c_str()));
        station_.reset();
        return false;
    }
    originalElevation_ = station_->getElevation();
    originalMaxRate30Min_ = station_->getTP5();
    originalMaxRate6Hour_ = station_->getTP6();
    // Only elevation and the two rates are replaced with file values here. Latitude and longitude
    // are set by showLocation() just after, and the yearly total by fillTable(), which both
    // callers run next.
    pv::Edits e = edits();
    e.elevation = originalElevation_;
    e.maxRate30Min = originalMaxRate30Min_;
    e.maxRate6Hour = originalMaxRate6Hour_;
    // File values are in English units, so they are converted only when the page shows metric.
    showEdits(englishUnits_ ? e : pv::convertEdits(e, false));
    showLocation();
    return true;
}

// The new location's own place, unless an equivalent station brought its file.
void CCliParm::showLocation() {
    if (!station_) return;
    const bool wizardPlace = wizard_.kind == ClimateWizardState::AddLocation && !wizard_.fromEquivalentStation;
    latitude_->setValue(wizardPlace ? wizard_.signedLatitude() : station_->getLatitude());
    longitude_->setValue(wizardPlace ? wizard_.signedLongitude() : station_->getLongitude());
}

void CCliParm::fillTable() {
    units_->setEnabled(true);
    const auto& months = pv::monthNames();
    for (int c = 1; c <= 12; ++c) grid_->setItemText(0, c, QString::fromLatin1(months[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r <= pv::kTableRows; ++r) {
        const pv::RowSpec& spec = pv::row(r);
        grid_->setItemText(r, 0, QString::fromLatin1(englishUnits_ ? spec.english : spec.metric));
    }
    // With nothing loaded, the headings and row names are still written in the current units.
    if (!station_) return;
    // Worked out once for the whole table and passed to every cell. It is already in the units
    // shown, so the yearly total needs no conversion.
    const pv::Derived derived = pv::derive(*station_, englishUnits_);
    for (int r = 1; r <= pv::kTableRows; ++r)
        for (int m = 0; m < 12; ++m)
            grid_->setItemText(r, m + 1, QString::fromStdString(pv::cellText(*station_, derived, r, m, englishUnits_)));
    yearly_->setValue(derived.yearlyPrecip);
    grid_->viewport()->update();
}

// A cell that does not read is refused before anything is taken from the table.
bool CCliParm::tableReads() {
    if (!station_) return true;
    for (int r = pv::kDerivedRows + 1; r <= pv::kTableRows; ++r)
        for (int m = 0; m < 12; ++m)
            if (const auto refusal = pv::cellRefusal(r, m, grid_->getItemText(r, m + 1).toStdString(), englishUnits_)) {
                trov::showErrorBox(title().toStdString(), *refusal);
                grid_->setCurrentCell(r, m + 1);
                grid_->setFocus();
                return false;
            }
    return true;
}

// The table's edits into the station, so that a refresh or a change of units shows them.
void CCliParm::keepTableEdits() {
    if (!station_) return;
    for (int r = pv::kDerivedRows + 1; r <= pv::kTableRows; ++r)
        for (int m = 0; m < 12; ++m) pv::storeCell(*station_, r, m, grid_->getItemText(r, m + 1).toStdString(), englishUnits_);
}

// Returns the boxes in the units on screen. The values are given by position, so their order must
// follow the members of Edits.
pv::Edits CCliParm::edits() const {
    return {static_cast<float>(latitude_->value()), static_cast<float>(longitude_->value()),
            static_cast<float>(elevation_->value()), static_cast<float>(rate30_->value()),
            static_cast<float>(rate6_->value()),     static_cast<float>(yearly_->value())};
}

void CCliParm::showEdits(const pv::Edits& e) {
    latitude_->setValue(e.latitude);
    longitude_->setValue(e.longitude);
    elevation_->setValue(e.elevation);
    rate30_->setValue(e.maxRate30Min);
    rate6_->setValue(e.maxRate6Hour);
    yearly_->setValue(e.predictedYearlyPrecip);
}

// The argument tells which units the boxes' numbers are in; englishUnits_ tells which they should
// be in. If the two differ the numbers are converted: going to metric, an elevation of 1000 ft
// becomes about 304.8 m. If they agree only the captions are set.
void CCliParm::showUnits(bool shownWereEnglish) {
    const pv::Edits shown = edits();
    if (englishUnits_) {
        elevationLabel_->setText(QStringLiteral("Elevation(ft)"));
        rate30Label_->setText(QStringLiteral("Max 30 minute rate(in)"));
        rate6Label_->setText(QStringLiteral("Max 6 hour rate(in)"));
        yearlyLabel_->setText(QStringLiteral("Predicted Yearly Precip(in)"));
    } else {
        elevationLabel_->setText(QStringLiteral("Elevation(m)"));
        rate30Label_->setText(QStringLiteral("Max 30 minute rate(mm)"));
        rate6Label_->setText(QStringLiteral("Max 6 hour rate(mm)"));
        yearlyLabel_->setText(QStringLiteral("Predicted Yearly Precip(mm)"));
    }
    if (shownWereEnglish != englishUnits_) showEdits(pv::convertEdits(shown, englishUnits_));
}

void CCliParm::OnEnglishUnits() {
    if (!tableReads()) {
        // The click has already flipped the check box, so a refusal puts it back to match the
        // units still shown.
        units_->setChecked(englishUnits_);
        return;
    }
    // Must come before the flag changes: the cells are still in the old units, and a 2.00 typed as
    // inches would otherwise be stored as millimetres.
    keepTableEdits();
    const bool wasEnglish = englishUnits_;
    englishUnits_ = !englishUnits_;
    units_->setChecked(englishUnits_);
    showUnits(wasEnglish);
    fillTable();
}

// Recalculates the derived rows and the yearly total from the typed cells without writing the
// file.
void CCliParm::OnRefresh() {
    if (!tableReads()) return;
    keepTableEdits();
    fillTable();
}

// Goes back to the file on disk, so edits already saved are not undone. The chosen units stay.
void CCliParm::OnUndoAllChanges() {
    if (!loadParameters()) return;
    fillTable();
}

bool CCliParm::saveParameters() {
    // Nothing loaded counts as success, so a page whose file could not be read does not block the
    // wizard.
    if (!station_) return true;
    if (!tableReads()) return false;
    keepTableEdits();
    const pv::Edits shown = edits();
    // station_ takes English units whatever the page shows.
    const pv::Edits e = englishUnits_ ? shown : pv::convertEdits(shown, true);
    station_->setLatitude(e.latitude);
    station_->setLongitude(e.longitude);
    // The file holds whole feet; a value brought back from metres is rounded, not cut.
    station_->setElevation(std::round(e.elevation));
    station_->setTP5(e.maxRate30Min);
    station_->setTP6(e.maxRate6Hour);
    if (station_->write()) return true;
    trov::showErrorBox(station_->getPath(), "Could not save the PLUVEX PAR file");
    return false;
}

bool CCliParm::validatePage() { return saveParameters(); }

// Only a new location goes on to the build page; for the other kinds this is the last page.
int CCliParm::nextId() const {
    return wizard_.kind == ClimateWizardState::AddLocation ? res::ClimateBuildPage : -1;
}

// Retraces the way the user came: a new location returns to the equivalent station page, or else
// to the weather import page if daily data was chosen and to the actual data page if not. -1 means
// there is no page to go back to.
int CCliParm::OnWizardBack() const {
    switch (wizard_.kind) {
    case ClimateWizardState::AddLocation:
        if (wizard_.fromEquivalentStation) return res::EquivalentStationPage;
        return wizard_.dailyDataPath.empty() ? res::ActualDataPage : res::WeatherImportPage;
    case ClimateWizardState::EditParameters:
    case ClimateWizardState::ImportDaily: return -1;
    default: return res::ClimateLocationPage;
    }
}

bool CCliParm::OnOK() {
    // Checked before the question, so the user is not asked to confirm a table that cannot be
    // saved.
    if (!tableReads()) return false;
    // "No" returns true: the sheet closes and the file keeps its old contents.
    if (!trov::askYesNo(fullPath(), "Are you sure you want to  update the PLUVEX PAR file?")) return true;
    return saveParameters();
}

void CCliParm::OnCancel() {
    // The other kinds keep their file. The empty path must be stopped here because fullPath()
    // would turn it into the generator's folder itself, and that would be passed to remove().
    if (wizard_.kind != ClimateWizardState::AddLocation || wizard_.parFilePath.empty()) return;
    std::error_code ec;
    // With the error code, a file that is already gone or cannot be removed does not throw, and
    // the cancel goes through.
    fs::remove(fullPath(), ec);
}
