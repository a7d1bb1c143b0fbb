/*
 * Lets the user choose a station, a climate type and its values, and generates a climate file from
 * them with PLUVEX or a data import. The choices live in `fields_`, filled from the header at the
 * start, shown in the edits, and read back from them before a run. Generating copies the station's
 * parameters to a work file, checks the input, asks for a file name, runs the generator or
 * importer in the data folder, and copies the result to the chosen path. `climateFilePath_` holds
 * that path during the run and returns to the incoming one when the run fails or is cancelled.
 */
#include "desktop/climate/generator/CClidlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <filesystem>
#include <tuple>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/generator/ClimateInputCheck.h"
#include "desktop/climate/generator/MapDataIndex.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/stations/CliStationPicker.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/WriteFailureReason.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/core/PlainFileName.h"
#include "platform/qt/WaitCursor.h"

namespace fs = std::filesystem;

namespace {

// Labels and edits share one slot order: 0 is the years or storm date, 1 the beginning year or
// storm amount, 2 the duration, 3 the peak intensity and 4 the time to peak. Code throughout the
// dialog indexes `labels_` and `edits_` by these slots, so both lists must change together.
constexpr int kLabelIds[5] = {1098, 1099, 1100, 1101, 1102};
constexpr int kEditIds[5] = {1000, 1022, 1023, 1024, 1025};
// The order matches `kTypeIds` and the button texts in buildControls; position i in all three
// means the same radio button.
constexpr ClimateType kTypes[5] = {ClimateType::Continuous, ClimateType::ObservedDaily, ClimateType::SingleStorm,
                                   ClimateType::Tr55Storm, ClimateType::Breakpoint};
constexpr int kTypeIds[5] = {1497, 1498, 1499, 1500, 1532};
constexpr const char* kYearsLabel = "Years of Simulation:";
constexpr const char* kDateLabel = "Date of Storm(mm/dd/yyyy):";
constexpr const char* kProgramCaption = "TROV";
constexpr int kLengthQuantity = 3;

QString cClidlgQ(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }
// Four significant digits, without trailing zeros: 123.456 becomes "123.5" and 6.0 becomes "6".
std::string g4(double v) { return trov::strprintf("%0.4g", v); }

// A type that is not in the table gets slot 0, the continuous one.
int indexOf(ClimateType t) {
    for (int i = 0; i < 5; ++i)
        if (kTypes[i] == t) return i;
    return 0;
}

// Inches to millimetres (toMetric) or back, for a text the user typed.
std::string convertedText(const std::string& text, bool toMetric) {
    // Text that is not a number counts as 0. The result is rounded to four significant digits, so
    // switching units back and forth can change a long number slightly: "6.0" becomes "152.4" and
    // then "6".
    const float v = scanFloat(text).value_or(0.0f);
    return g4(static_cast<double>(convertUnits(v, toMetric ? 1 : 0, kLengthQuantity, toMetric ? 0 : 1)));
}

std::string configuredDataVersion() { return gConfiguration ? gConfiguration->climateDataVersion() : "2015"; }

}  // namespace

// The header may be null, which stands for a dialog without an existing climate; the code then
// falls back to defaults.
CClidlg::CClidlg(const climate* header, const std::string& climateFilePath, bool showConsole, QWidget* parent,
                 bool metric)
    : ValueDialog("Climate Dialog", parent),
      header_(header),
      catalogue_(std::make_unique<CliStationCatalog>(
          gConfiguration ? std::optional(gConfiguration->stationListFileName()) : std::nullopt)),
      parent_(parent),
      climateFilePath_(climateFilePath),
      showConsole_(showConsole) {
    // The unit has to be known before OnInitDialog, which converts the header's values by it, and
    // the controls have to exist before they are filled.
    fields_.metric = metric;
    setObjectName(res::dialogName(kResource));
    buildControls();
    OnInitDialog();
}

CClidlg::~CClidlg() = default;

// The seed edit is no part of the five slots and is looked up on its own. Other numbers give null,
// which generateClimateFile tests before it moves the focus.
QLineEdit* CClidlg::edit(int id) const {
    for (int i = 0; i < 5; ++i)
        if (kEditIds[i] == id) return edits_[static_cast<std::size_t>(i)];
    return id == 1426 ? seedEdit_ : nullptr;
}

QLabel* CClidlg::label(int id) const {
    for (int i = 0; i < 5; ++i)
        if (kLabelIds[i] == id) return labels_[static_cast<std::size_t>(i)];
    return nullptr;
}

QRadioButton* CClidlg::typeButton(ClimateType type) const { return types_[static_cast<std::size_t>(indexOf(type))]; }

void CClidlg::buildControls() {
    auto named = [](QWidget* w, int id) {
        w->setObjectName(res::controlName(id));
        return w;
    };
    auto* grid = new QGridLayout;
    content()->addLayout(grid);

    auto* station = new QGroupBox("Climate Station", this);
    auto* sg = new QGridLayout(station);
    stateList_ = new QComboBox(station);
    stationList_ = new QComboBox(station);
    named(stateList_, StateList);
    named(stationList_, StationList);
    stationList_->setMinimumContentsLength(28);
    sg->addWidget(new QLabel("Installed Climates (States)", station), 0, 0);
    sg->addWidget(stateList_, 1, 0);
    sg->addWidget(new QLabel("Installed Climates (Stations):", station), 2, 0);
    sg->addWidget(stationList_, 3, 0);
    auto* maps = new QHBoxLayout;
    mapUs_ = new QPushButton("Map (US)", station);
    mapIntl_ = new QPushButton("Map (Intl)", station);
    named(mapUs_, UsMapButton);
    named(mapIntl_, WorldMapButton);
    maps->addWidget(mapUs_);
    maps->addWidget(mapIntl_);
    maps->addStretch();
    sg->addLayout(maps, 4, 0);
    grid->addWidget(station, 0, 0);

    auto* typeBox = new QGroupBox("Climate Type", this);
    auto* tl = new QVBoxLayout(typeBox);
    const char* typeTexts[5] = {"PLUVEX Generated (Cont)", "Actual Daily Data", "Single Storm", "TR-55 Storm",
                                "Breakpoint Data"};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(typeTexts[i], typeBox);
        named(r, kTypeIds[i]);
        types_[static_cast<std::size_t>(i)] = r;
        tl->addWidget(r);
        // The clicked signal comes from the user's click and not from setChecked, so the start-up
        // code can check a button without saving and swapping the values. Code that needs the swap
        // calls selectType itself.
        connect(r, &QRadioButton::clicked, this, [this, i] { selectType(kTypes[i]); });
    }
    englishUnits_ = new QCheckBox("Use English Units", typeBox);
    named(englishUnits_, UnitsBox);
    tl->addWidget(englishUnits_);
    grid->addWidget(typeBox, 0, 1);

    auto* values = new QGroupBox("Climate Values", this);
    auto* vg = new QGridLayout(values);
    const char* labelTexts[5] = {kYearsLabel, "Beginning Year:", "Storm Duration (hr):", "Max Intensity (in/hr):",
                                 "%Duration to Peak Intensity:"};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(labelTexts[i], values);
        auto* e = new QLineEdit(values);
        named(l, kLabelIds[i]);
        named(e, kEditIds[i]);
        labels_[static_cast<std::size_t>(i)] = l;
        edits_[static_cast<std::size_t>(i)] = e;
        vg->addWidget(l, i, 0);
        vg->addWidget(e, i, 1);
    }
    // Ten characters are just enough for a full mm/dd/yyyy date.
    edits_[0]->setMaxLength(10);
    grid->addWidget(values, 1, 0);

    auto* version = new QGroupBox("Pluvex Version", this);
    auto* pg = new QGridLayout(version);
    versionList_ = new QComboBox(version);
    named(versionList_, VersionList);
    versionList_->addItems({"Ver 4.3", "Ver 5.x"});
    interpolationLabel_ = new QLabel("Interpolation Method", version);
    named(interpolationLabel_, InterpolationLabel);
    interpolationList_ = new QComboBox(version);
    named(interpolationList_, InterpolationList);
    interpolationList_->addItems({"None", "Linear", "Fourier", "Monthly Means"});
    seedCheck_ = new QCheckBox("Random Number Seed", version);
    named(seedCheck_, SeedSwitch);
    seedEdit_ = new QLineEdit(version);
    named(seedEdit_, SeedEdit);
    dataVersion_ = new QLabel(version);
    named(dataVersion_, DataVersionText);
    pg->addWidget(versionList_, 0, 0, 1, 2);
    pg->addWidget(interpolationLabel_, 1, 0);
    pg->addWidget(interpolationList_, 1, 1);
    pg->addWidget(seedCheck_, 2, 0);
    pg->addWidget(seedEdit_, 2, 1);
    pg->addWidget(new QLabel("Climate Data Version:", version), 3, 0);
    pg->addWidget(dataVersion_, 3, 1);
    grid->addWidget(version, 1, 1);

    saveAs_ = buttons()->addButton("Save As", QDialogButtonBox::ActionRole);
    named(saveAs_, SaveAsButton);
    auto* help = buttons()->addButton(QDialogButtonBox::Help);
    named(help, HelpButton);
    connect(saveAs_, &QPushButton::clicked, this, &CClidlg::OnSaveAs);
    connect(help, &QPushButton::clicked, this, &CClidlg::OnHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CClidlg::OnHelp);
    // The activated signal is sent for the user's choice and not when code sets the index. Filling
    // the lists at the start therefore runs no handler, and OnInitDialog calls OnSelchangeVersion
    // itself.
    connect(stateList_, &QComboBox::activated, this, [this](int) { OnSelchangeState(); });
    connect(versionList_, &QComboBox::activated, this, [this](int) { OnSelchangeVersion(); });
    connect(seedCheck_, &QCheckBox::clicked, this, &CClidlg::OnSeedCheck);
    connect(englishUnits_, &QCheckBox::clicked, this, &CClidlg::OnUseEnglishUnits);
    connect(mapUs_, &QPushButton::clicked, this, &CClidlg::OnMapUs);
    connect(mapIntl_, &QPushButton::clicked, this, &CClidlg::OnMapIntl);
}

// The order matters here: the state is selected before its stations are listed, the fields are
// read before they are shown, and the seed box is set before the version handler decides whether
// the seed can be edited.
void CClidlg::OnInitDialog() {
    const CliStationCatalog::Folders& folders = catalogue_->folders();
    setWindowTitle(cClidlgQ("Climate: " + (header_ ? header_->getFileName() : std::string())));
    stateText_ = header_ ? header_->getState() : std::string();
    stationText_ = header_ ? header_->getStation() : std::string();
    catalogue_->fillStateCombo(*stateList_, false, folders.install);
    // When both folders are the same, a second pass would offer its states twice.
    if (folders.data != folders.install) catalogue_->fillStateCombo(*stateList_, false, folders.data);
    selectState(stateText_);
    refillStations();
    int station = -1;
    // The header's station need only be the beginning of a list entry, and the first such entry
    // wins. An empty station text, as there is without a header, fits the first entry, so no
    // message appears.
    for (int i = 0; i < stationList_->count() && station < 0; ++i)
        if (stationList_->itemText(i).startsWith(cClidlgQ(stationText_))) station = i;
    if (station < 0) {
        trov::showInfoBox("Climate Station Error",
                          trov::strprintf("Can't find station: %s\nThe climate parameters used to generate this "
                                          "file are\nnot installed on this system.",
                                          stationText_.c_str()));
        // The dialog stays usable with the first station of the state, or with no selection when
        // the list is empty.
        station = stationList_->count() > 0 ? 0 : -1;
    }
    stationList_->setCurrentIndex(station);

    readFieldsFromHeader();
    englishUnits_->setChecked(!fields_.metric);
    for (auto* r : types_) r->setChecked(false);
    typeButton(fields_.type)->setChecked(true);
    dataVersion_->setText(cClidlgQ(configuredDataVersion()));
    enableForType(fields_.type);
    showFields();
    showUnitLabels();
    // A header knows only single storms; one of 24 hours with its peak at 50 percent is shown as a
    // TR-55 storm. The call to selectType reads date and amount back from the edits, so it must
    // come after showFields.
    if (isStormType(fields_.type) && fields_.timeToPeak == 50 && fields_.duration == 24) {
        for (auto* r : types_) r->setChecked(false);
        selectType(ClimateType::Tr55Storm);
        typeButton(ClimateType::Tr55Storm)->setChecked(true);
    }
    updateMapButtons(false);

    const std::string version = header_ ? header_->getGeneratorVersion() : std::string("4.3");
    // Version "5.3" selects "Ver 5.x" and "4.3" selects "Ver 4.3". A "4.4" file selects neither,
    // and the empty current text then counts as not being version 5.
    versionList_->setCurrentIndex(version.starts_with("5.") ? 1 : version.starts_with("4.4") ? -1 : 0);
    // The list has four entries, so an option outside 0 to 3 is moved to the nearest end.
    interpolationList_->setCurrentIndex(header_ ? std::clamp(header_->getIOption(), 0, 3) : 0);
    const bool v5 = versionList_->currentText().contains("5.");
    // The box is checked only for a version 5 file with a number of at least 1, while the edit
    // shows the number in either case.
    seedCheck_->setChecked(v5 && header_ && header_->getROption() >= 1);
    seedEdit_->setText(QString::number(header_ ? header_->getROption() : 0));
    OnSelchangeVersion();
    mapIntl_->setEnabled(internationalMapsExist());
}

// Fills both value pairs, the one in use and the one for the other group of types, so that the
// first switch between continuous and storm input already finds something to show.
void CClidlg::readFieldsFromHeader() {
    const bool storm = header_ && !header_->isContinuous();
    if (!storm) {
        fields_.type = header_ && header_->isDesktopMade() ? ClimateType::Breakpoint : ClimateType::Continuous;
        fields_.first = std::to_string(header_ ? header_->getYears() : 1);
        fields_.second = "1";
        savedContinuous_ = {fields_.first, fields_.second};
        savedStorm_ = {"6/1/1", "6.0"};
        fields_.peakIntensity = 3.0f;
        fields_.duration = 2.0f;
        fields_.timeToPeak = 20.0f;
        // Only depth and intensity depend on the unit: the storm default of 6.0 becomes "152.4"
        // and the intensity of 3 becomes 76.2, while hours and percent stay.
        if (fields_.metric) {
            savedStorm_[1] = convertedText(savedStorm_[1], true);
            fields_.peakIntensity = convertUnits(fields_.peakIntensity, 1, kLengthQuantity, 0);
        }
        return;
    }
    fields_.type = ClimateType::SingleStorm;
    savedContinuous_ = {"1", "1"};
    fields_.first = header_->getFirstStormDate();
    fields_.second = g4(static_cast<double>(header_->getFirstStormAmount()));
    fields_.peakIntensity = header_->getFirstStormPeakIntensity();
    fields_.timeToPeak = header_->getFirstStormTimeToPeak();
    fields_.duration = header_->getFirstStormDuration();
    if (fields_.metric) {
        fields_.second = convertedText(fields_.second, true);
        fields_.peakIntensity = convertUnits(fields_.peakIntensity, 1, kLengthQuantity, 0);
    }
    // Taken after the conversion, so the saved amount is in the unit the dialog shows.
    savedStorm_ = {fields_.first, fields_.second};
}

// Accepts a state by its list text or by its code. The list text is tried first, then the name the
// catalogue has for the code, and at last the first state in the list.
void CClidlg::selectState(const std::string& stateText) {
    int index = stateList_->findText(cClidlgQ(stateText), Qt::MatchExactly);
    if (index < 0) {
        if (const auto name = catalogue_->nameForCode(stateText)) index = stateList_->findText(cClidlgQ(*name));
    }
    if (index < 0 && stateList_->count() > 0) index = 0;
    stateList_->setCurrentIndex(index);
    // Taken back from the list, so that the text names the state actually shown; the station list,
    // the map test and the state folder's path are all built from it.
    stateText_ = s(stateList_->currentText());
}

void CClidlg::refillStations() {
    CliStationCatalog::clearCombo(*stationList_);
    catalogue_->fillParStationCombo(stateText_, *stationList_);
    // A sorted list: the state folder's files and the listed stations in one order.
    stationList_->model()->sort(0);
    // Chosen after the sort, so that it is the first station in the sorted order and not the one
    // that was added first.
    if (stationList_->count() > 0) stationList_->setCurrentIndex(0);
}

// Three things are needed: the map program in the install folder, a US state as the current
// selection, and an entry for its code in the map index.
bool CClidlg::mapUsAvailable() const {
    const std::string install = catalogue_->folders().install;
    if (!trov::isExecutableFile(trov::joinPath(install, trov::programFileName("stapick.exe")))) return false;
    // A country's code may also be a state's ("CA" is Canada and California): only
    // a state of the table has a map in the US index.
    if (!CliStationCatalog::isUsStateName(stateText_)) return false;
    const auto code = catalogue_->countryFolder(stateText_);
    if (!code) return false;
    return map_index::listsCountry(trov::joinPath(install, "mapdata.idx"), *code);
}

bool CClidlg::internationalMapsExist() const {
    std::error_code ec;
    // With the error code argument a missing maps folder gives an empty loop and the answer false,
    // not an exception.
    for (const auto& item : fs::directory_iterator(trov::joinPath(gDirectories.climatesDir(), "maps"), ec))
        if (item.is_regular_file(ec) && trov::matchesMask(item.path().filename().string(), "*_map.jpg")) return true;
    return false;
}

void CClidlg::updateMapButtons(bool onStateChange) {
    const bool us = mapUsAvailable();
    mapUs_->setEnabled(us);
    if (!onStateChange) return;
    const bool picker = trov::isExecutableFile(
        trov::joinPath(catalogue_->folders().install, trov::programFileName("stapick.exe")));
    // After a change of state the two map buttons are opposites, provided the map program is
    // installed. Without it the international button keeps the state that OnInitDialog gave it
    // from the map pictures found.
    if (picker) mapIntl_->setEnabled(!us);
}

void CClidlg::showFields() {
    edits_[0]->setText(cClidlgQ(fields_.first));
    edits_[1]->setText(cClidlgQ(fields_.second));
    edits_[2]->setText(formatFloat(static_cast<double>(fields_.duration)));
    edits_[3]->setText(formatFloat(static_cast<double>(fields_.peakIntensity)));
    edits_[4]->setText(formatFloat(static_cast<double>(fields_.timeToPeak)));
}

void CClidlg::showUnitLabels() {
    const bool storm = isStormType(fields_.type);
    labels_[1]->setText(storm ? (fields_.metric ? "Storm Amount (mm):" : "Storm Amount (in):") : "Beginning Year:");
    labels_[3]->setText(fields_.metric ? "Max Intensity (mm/hr):" : "Max Intensity (in/hr):");
}

// Sets only what can be edited and the caption of the first pair. The captions that depend on the
// unit belong to showUnitLabels, which goes by `fields_.type` and not by an argument.
void CClidlg::enableForType(ClimateType type) {
    // Which of the five label and edit pairs each type uses.
    std::array<bool, 5> on{};
    switch (type) {
    case ClimateType::Continuous:
    case ClimateType::Tr55Storm: on = {true, true, false, false, false}; break;
    case ClimateType::ObservedDaily:
    case ClimateType::Breakpoint: on = {false, true, false, false, false}; break;
    case ClimateType::SingleStorm: on = {true, true, true, true, true}; break;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        labels_[i]->setEnabled(on[i]);
        edits_[i]->setEnabled(on[i]);
    }
    if (type == ClimateType::Continuous) labels_[0]->setText(kYearsLabel);
    if (isStormType(type)) labels_[0]->setText(kDateLabel);
}

// The first two edits serve two meanings, years and beginning year or storm date and amount, so
// each group's texts are set aside when the other takes over. Leaving a continuous climate of "30"
// and "1" for a single storm saves that pair and shows the saved storm, at first "6/1/1" and
// "6.0"; going back to continuous saves the storm and brings back "30" and "1".
void CClidlg::selectType(ClimateType type) {
    const ClimateType leaving = fields_.type;
    fields_.first = s(edits_[0]->text());
    fields_.second = s(edits_[1]->text());
    const std::array<std::string, 2> shown{fields_.first, fields_.second};
    if (isStormType(type)) {
        if (leaving == ClimateType::Continuous) savedContinuous_ = shown;
        if (isStormType(leaving) && leaving != type) savedStorm_ = shown;
        // From one storm type to the other the pair was saved just above, so this gives back the
        // same date and amount.
        if (leaving != type) std::tie(fields_.first, fields_.second) = std::tie(savedStorm_[0], savedStorm_[1]);
    } else {
        if (isStormType(leaving)) savedStorm_ = shown;
        // Between two different types outside the storm group nothing is fetched, so the beginning
        // year on the screen is kept.
        if (isStormType(leaving) || leaving == type)
            std::tie(fields_.first, fields_.second) = std::tie(savedContinuous_[0], savedContinuous_[1]);
    }
    enableForType(type);
    // Must be set before showUnitLabels, which picks the caption of the second pair by the new
    // type.
    fields_.type = type;
    showUnitLabels();
    edits_[0]->setText(cClidlgQ(fields_.first));
    edits_[1]->setText(cClidlgQ(fields_.second));
}

// Converts the texts on the screen and not the stored numbers, so that what the user has typed
// since the last reading is kept.
void CClidlg::OnUseEnglishUnits() {
    fields_.metric = !englishUnits_->isChecked();
    showUnitLabels();
    const std::string intensity = convertedText(s(edits_[3]->text()), fields_.metric);
    edits_[3]->setText(cClidlgQ(intensity));
    fields_.peakIntensity = scanFloat(intensity).value_or(0.0f);
    // The second edit holds an amount only for a storm. For the other types it is a beginning
    // year, and a year of 1 must not turn into 25.4, so the amount set aside is converted in its
    // place.
    if (isStormType(fields_.type))
        edits_[1]->setText(cClidlgQ(convertedText(s(edits_[1]->text()), fields_.metric)));
    else
        savedStorm_[1] = convertedText(savedStorm_[1], fields_.metric);
}

// Interpolation and seed belong to version 5 alone. The seed edit also needs its box checked,
// which is why this has to run again after the box is set by code.
void CClidlg::OnSelchangeVersion() {
    const bool v5 = versionList_->currentText().contains("5.");
    interpolationLabel_->setEnabled(v5);
    interpolationList_->setEnabled(v5);
    seedCheck_->setEnabled(v5);
    seedEdit_->setEnabled(v5 && seedCheck_->isChecked());
}

void CClidlg::OnSeedCheck() { seedEdit_->setEnabled(seedCheck_->isChecked()); }

void CClidlg::OnSelchangeState() {
    // Both calls below work from `stateText_`, so it has to be updated first.
    stateText_ = s(stateList_->currentText());
    refillStations();
    updateMapButtons(true);
}

void CClidlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// Reads the edits into `fields_`. The first two are taken over as plain text and judged later by
// checkClimateInput; the numbers are stored together once each of them has been read, so a refused
// one leaves the earlier numbers in place.
bool CClidlg::readFields() {
    fields_.first = s(edits_[0]->text());
    fields_.second = s(edits_[1]->text());
    const auto intensity = readFloat(edits_[3], labels_[3]->text());
    if (!intensity) return false;
    // Time to peak is a percentage of the duration, hence 0 to 100; the duration below is limited
    // to 99 hours.
    const auto timeToPeak = readFloat(edits_[4], labels_[4]->text(), 0.0, 100.0);
    if (!timeToPeak) return false;
    const auto duration = readFloat(edits_[2], labels_[2]->text(), 0.0, 99.0);
    if (!duration) return false;
    // Starts from the number already held, so that a seed not in use cannot stop the run.
    std::optional<int> seed = fields_.seed;
    // The seed goes on the generator's command line: only a checked number does.
    if (seedCheck_->isChecked() || seedEdit_->isEnabled()) seed = readInt(seedEdit_, seedCheck_->text(), 0, 100000);
    if (!seed) return false;
    fields_.peakIntensity = *intensity;
    fields_.timeToPeak = *timeToPeak;
    fields_.duration = *duration;
    fields_.seed = *seed;
    fields_.seedChecked = seedCheck_->isChecked();
    fields_.versionIndex = versionList_->currentIndex();
    // A list without a selection reports -1, which is raised to 0, the entry "None".
    fields_.interpolation = std::max(0, interpolationList_->currentIndex());
    return true;
}

// Puts the chosen station's parameters into the work file in the data folder. A file of that name
// in the state's own folder there takes precedence over the one in the installed archive.
bool CClidlg::prepareStationFile(const std::string& parFile) {
    const std::string dataFolder = catalogue_->folders().data;
    const fs::path temp = trov::joinPath(dataFolder, pluvex_answers::kStationFile);
    std::error_code ec;
    // A read-only file left from an earlier run would refuse to be overwritten.
    if (fs::exists(temp, ec)) trov::makeWritable(temp);
    // Said with what stands in the way of "temp.par", else with what could not be read.
    const auto cannotCopy = [&temp](const std::string& from, const std::string& unreadable) {
        trov::showErrorBox(kProgramCaption,
                           trov::strprintf("Could not copy the station parameters %s to %s.\n", from.c_str(),
                                           temp.c_str()) +
                               writeObstacle(temp.string()).value_or(unreadable));
        // Returning false lets a call stand behind || in the return statements below, where it
        // runs only after a failed copy.
        return false;
    };
    // Both names become parts of a path. When either is not a plain file name, the state folder is
    // passed over and the archive is asked.
    const bool plain = trov::isPlainFileName(parFile) && trov::isPlainFileName(stateText_);
    const fs::path own = trov::joinPath(trov::joinPath(dataFolder, stateText_), parFile);
    if (plain && fs::is_regular_file(own, ec))
        return fs::copy_file(own, temp, fs::copy_options::overwrite_existing, ec) ||
               cannotCopy(own.string(), own.string() + " could not be read.");
    const std::string archive = CliStationCatalog::parameterArchive();
    const std::string archivePath = trov::joinPath(catalogue_->folders().install, archive);
    // Tested separately so that a missing archive gets its own message, apart from an archive that
    // lacks the station.
    if (!trov::findFileIgnoringCase(archivePath)) {
        trov::showErrorBox(kProgramCaption,
                           trov::strprintf("The station parameter archive %s is missing.", archivePath.c_str()));
        return false;
    }
    const trov::qt::WaitCursor wait;
    return catalogue_->copyParToTemp(".", archive, parFile) ||
           cannotCopy(parFile + " of " + archivePath, archivePath + " does not hold " + parFile + " or cannot be read.");
}

void CClidlg::writeAnswers(const std::string& command) {
    const std::string path = trov::joinPath(catalogue_->folders().data, pluvex_answers::kAnswerFile);
    const std::string text = fields_.version5() ? pluvex_answers::version5(fields_, command)
                                                : pluvex_answers::version43(fields_);
    std::string why;
    // The obstacle found at the path is preferred as the explanation; the writer's own reason is
    // used when there is none.
    if (!trov::writeFileSafely(path, text, &why))
        trov::showErrorBox(kProgramCaption, "Can't write climate option file.\n" + writeObstacle(path).value_or(why));
}

// Why the generated file cannot become the climate; nothing when it can.
std::optional<std::string> CClidlg::generatedFileFault(const std::string& generated) const {
    if (fields_.type == ClimateType::Breakpoint) {
        if (isCompleteBreakpointFile(generated)) return std::nullopt;
        return trov::strprintf("The breakpoint import wrote no continuous breakpoint climate into %s.",
                               generated.c_str());
    }
    if (isCompleteClimateFile(generated)) return std::nullopt;
    return trov::strprintf("PLUVEX wrote no complete climate into %s (its messages are in %s).", generated.c_str(),
                           trov::joinPath(catalogue_->folders().data, "Clierr.txt").c_str());
}

// Each step runs only while no fault has been found, so the message shows the first one. The
// climate path is not written until the generated file has passed its check and been read whole.
bool CClidlg::copyGeneratedFile(const std::string& incomingPath) {
    const std::string generated = trov::joinPath(catalogue_->folders().data, pluvex_answers::kOutputFile);
    std::optional<std::string> fault = generatedFileFault(generated);
    const auto text = fault ? std::nullopt : trov::readWholeFile(generated);
    if (!fault && !text) fault = trov::strprintf("%s could not be read.", generated.c_str());
    std::string why;
    if (!fault && !trov::writeFileSafely(climateFilePath_, *text, &why))
        fault = writeObstacle(climateFilePath_).value_or(why);
    if (fault) {
        trov::showErrorBox(climateFilePath_, "Could not create climate file\n" + *fault);
        return false;
    }
    if (qobject_cast<QMainWindow*>(parent_)) {
        trov::showInfoBox("Success", "File saved successfully!");
    } else if (!trov::askYesNo(kProgramCaption, "A new climate file was successfully generated.\nDo you wish to "
                                                "use it in the current project?")) {
        // Declining still counts as success: the new file stays on disk, but the dialog reports
        // the incoming path again, so the project goes on with its earlier climate.
        climateFilePath_ = incomingPath;
    }
    return true;
}

bool CClidlg::generateClimateFile() {
    if (picker_) {
        trov::showErrorBox("Warning", "Map application is still running, please close it first!");
        bringPickerToFront();
        return false;
    }
    // Kept because the chooser replaces the member below; the failure paths after it put this path
    // back.
    const std::string incoming = climateFilePath_;
    if (!readFields()) return false;
    const std::string parFile = CliStationCatalog::itemText(*stationList_, stationList_->currentIndex());
    if (parFile.empty()) {
        trov::showErrorBox(kProgramCaption, "Please choose a climate station.");
        return false;
    }
    trov::showInfoBox("Using Selected station", "The selected station will be used to generate the Pluvex file");
    if (!prepareStationFile(parFile)) return false;
    // An input can be refused without a text, and then no box appears here; the focus moves to the
    // control named, if it is one of the edits.
    if (const auto refusal = checkClimateInput(fields_)) {
        if (!refusal->text.empty()) trov::showErrorBox(kProgramCaption, refusal->text);
        if (QLineEdit* e = edit(refusal->control)) e->setFocus();
        return false;
    }
    CSaveCheckFileDlg chooser(false, "cli", header_ ? header_->getFilePath() : climateFilePath_,
                              "Climate Files (*.cli)|*.cli||", this);
    chooser.setWindowTitle("Select a name for the new climate file");
    chooser.setRequiredFolder(gDirectories.climatesDir());
    if (chooser.doModal() != QDialog::Accepted) return false;
    climateFilePath_ = chooser.getPathName();
    // The import has to come before the PLUVEX run. When it fails, nothing is generated.
    if (fields_.type == ClimateType::ObservedDaily && !importObservedDaily()) {
        climateFilePath_ = incoming;
        return false;
    }
    // The breakpoint importer writes the climate itself: no PLUVEX run follows.
    if (fields_.type == ClimateType::Breakpoint) {
        if (importBreakpointData() && copyGeneratedFile(incoming)) return true;
        climateFilePath_ = incoming;
        return false;
    }

    const std::string command =
        pluvex_answers::commandLine(fields_, catalogue_->folders().install, showConsole_);
    writeAnswers(command);
    std::error_code ec;
    const fs::path generated = trov::joinPath(catalogue_->folders().data, pluvex_answers::kOutputFile);
    // Without this, a run that wrote nothing would leave the previous climate in place, and
    // copyGeneratedFile could take it for the new one.
    fs::remove(generated, ec);
    const ClimateRunEnd end = runClimateBatch(command, showConsole_, this);
    if (end == ClimateRunEnd::Cancelled) {
        // What a stopped run wrote is no climate.
        fs::remove(generated, ec);
        climateFilePath_ = incoming;
        return false;
    }
    // The years are set in the generated file itself, so this has to happen before it is copied to
    // the chosen path.
    if (fields_.type == ClimateType::ObservedDaily)
        setObservedYears(generated.string(), trov::joinPath(catalogue_->folders().data, "type6data.txt"));
    if (!copyGeneratedFile(incoming)) {
        climateFilePath_ = incoming;
        return false;
    }
    return true;
}

// The dialog closes only after a climate was generated; after a failure or a cancelled run it
// stays open with the user's entries.
void CClidlg::accept() {
    if (generateClimateFile()) {
        closePicker();
        QDialog::accept();
    }
}

// Does the same as OK, because generating asks for the file name in any case.
void CClidlg::OnSaveAs() { accept(); }

void CClidlg::reject() {
    closePicker();
    QDialog::reject();
}
