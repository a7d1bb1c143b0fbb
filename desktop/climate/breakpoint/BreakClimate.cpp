/*
 * Lets the user pick a generator station, runs the generator for it and hands the resulting
 * climate file to the caller. The constructor builds the controls and fills the list from the
 * station files in the generator's folder; a choice in the list sets selected_, on which the run
 * depends. The run writes the answers, starts the batch, checks the listing and copies the file to
 * the climates folder, and a step that fails stops the ones after it. The path for the caller
 * changes only just before the dialog is accepted.
 */
#include "desktop/climate/breakpoint/BreakClimate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "desktop/climate/breakpoint/TempraGenerator.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/WriteFailureReason.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStationList = 1071, kRunAndSave = 1231, kHelp = 1072;
constexpr const char* kUseQuestion = "Do you want to use the climate in the current project?";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// resultPath_ starts as the current file, so a caller that reads it without a finished run gets
// the old path. buildControls must come before fillStations, which writes into the labels and the
// list. Without a header the title takes its name from the path.
BreakClimate::BreakClimate(const climate* header, const std::string& climateFilePath, QWidget* parent)
    : QDialog(parent), header_(header), climateFilePath_(climateFilePath), resultPath_(climateFilePath) {
    setObjectName(res::dialogName(kResource));
    buildControls();
    const std::string name = header_ ? header_->getFileName() : fs::path(climateFilePath_).filename().string();
    setWindowTitle(q(trov::strprintf("Break Point Climate: %s", name.c_str())));
    fillStations();
}

BreakClimate::~BreakClimate() = default;

void BreakClimate::buildControls() {
    auto* top = new QVBoxLayout(this);
    auto* stationRow = new QFormLayout;
    stationList_ = new QComboBox(this);
    stationList_->setObjectName(res::controlName(kStationList));
    stationList_->setMinimumContentsLength(28);
    stationList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    stationRow->addRow("TEMPRA Station:", stationList_);
    top->addLayout(stationRow);

    auto* location = new QGroupBox("Location", this);
    auto* form = new QFormLayout(location);
    const std::array<const char*, 5> captions{"Latitude:", "Longitude:", "Elevation:", "Observed Years:",
                                              "Simulated Years:"};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = new QLabel(location);
        // The ids run on from kFirstValueStatic in caption order, so the elevation, i = 2, gets
        // 1228. valueStatic relies on this to get back from id to label.
        values_[i]->setObjectName(res::controlName(kFirstValueStatic + static_cast<int>(i)));
        values_[i]->setMinimumWidth(90);
        form->addRow(captions[i], values_[i]);
    }
    top->addWidget(location);

    auto* buttons = new QDialogButtonBox(this);
    // The action role does not close the dialog, so OnRunAndSave decides whether it is accepted,
    // rejected or stays open.
    run_ = buttons->addButton("Run and Save", QDialogButtonBox::ActionRole);
    run_->setObjectName(res::controlName(kRunAndSave));
    run_->setDefault(true);
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(res::controlName(2));
    auto* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(res::controlName(kHelp));
    top->addWidget(buttons);

    // activated comes only from a choice by the user, not from setCurrentIndex. The preselection
    // in fillStations therefore leaves the header's values on show.
    connect(stationList_, &QComboBox::activated, this, [this](int) { OnStationCloseUp(); });
    connect(run_, &QPushButton::clicked, this, &BreakClimate::OnRunAndSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &BreakClimate::OnHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &BreakClimate::OnHelp);
}

// Gives null for an id outside the five labels: 1230 is the last one, at index 4, and 1231 is
// already out of range.
QLabel* BreakClimate::valueStatic(int id) const {
    const int i = id - kFirstValueStatic;
    return i >= 0 && i < static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(i)] : nullptr;
}

// The simulated years come before the observed years in the parameters but after them on the
// dialog. Both are ints, so a swapped call would compile without a word.
void BreakClimate::showValues(float latitude, float longitude, float elevation, int simulatedYears,
                              int observedYears) {
    values_[0]->setText(q(trov::strprintf("%.2f", latitude)));
    values_[1]->setText(q(trov::strprintf("%.2f", longitude)));
    values_[2]->setText(q(trov::strprintf("%.2fm", elevation)));
    values_[3]->setText(q(trov::strprintf("%d", observedYears)));
    values_[4]->setText(q(trov::strprintf("%d", simulatedYears)));
}

void BreakClimate::fillStations() {
    if (header_)
        showValues(header_->getLatitude(), header_->getLongitude(), header_->getElevation(), header_->getYears(),
                   header_->getObservedYears());
    const fs::path folder = gDirectories.getBreakpointGeneratorDir();
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code a missing folder gives an empty range instead of an exception, and the
    // list simply stays empty.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && trov::matchesMask(entry.path().filename().string(), "*st.dat"))
            files.push_back(entry.path());
    // The order of a directory walk is unspecified; sorting the paths gives the list the same
    // order each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Reading the station can already bring up an error box for its location line. Such a
        // station is still listed, because its text is set before the location is read.
        auto station = std::make_unique<BreakStation>(file.string());
        // A file whose first line names no station has nothing to show.
        if (station->displayText().empty()) continue;
        stationList_->addItem(q(station->displayText()));
        // stations_ owns the objects and selected_ only points to one of them, so stations_ must
        // not be cleared or refilled while selected_ is in use.
        stations_.push_back(std::move(station));
    }
    // A combo box makes its first added item current by itself; this undoes it, so that no station
    // looks chosen before one is.
    stationList_->setCurrentIndex(-1);
    if (!header_) return;
    const std::string wanted = trov::strprintf("%s-%d", header_->getStation().c_str(), header_->getBeginYear());
    for (int i = 0; i < stationList_->count(); ++i)
        if (stationList_->itemText(i).startsWith(q(wanted))) {
            stationList_->setCurrentIndex(i);
            break;
        }
    for (const auto& station : stations_)
        if (station->matches(wanted)) {
            selected_ = station.get();
            break;
        }
}

void BreakClimate::showStation(const BreakStation& s) {
    showValues(s.latitude(), s.longitude(), s.elevation(), s.simulatedYears(), s.observedYears());
}

// Finds the station by its shown text, not by its index. Where two stations have the same text the
// first one in file order is taken.
void BreakClimate::OnStationCloseUp() {
    const std::string text = stationList_->currentText().toStdString();
    for (const auto& station : stations_)
        if (station->matches(text)) {
            selected_ = station.get();
            showStation(*station);
            return;
        }
}

std::string BreakClimate::climatesPath(const std::string& fileName) const {
    return trov::joinPath(gDirectories.climatesDir(), fileName);
}

// Reads the generated file whole before anything is written, so an unreadable source leaves the
// target as it was. An existing target is replaced. The message names the source when reading
// failed, and otherwise what stands in the way of the target.
bool BreakClimate::copyToClimates(const std::string& fileName) {
    const std::string target = climatesPath(fileName);
    const std::string generated = trov::joinPath(gDirectories.getBreakpointGeneratorDir(), fileName);
    const auto text = trov::readWholeFile(generated);
    if (text && trov::writeFileSafely(target, *text)) return true;
    const std::string reason = !text ? generated + " could not be read."
                                     : writeObstacle(target).value_or("The file could not be written (the disk may be full).");
    trov::showErrorBox(target, "Could not create climate file\n" + reason);
    return false;
}

// Apart from the refused read-only file, which rejects the dialog, each early return leaves it
// open with resultPath_ unchanged, and the user can pick another station or try again.
void BreakClimate::OnRunAndSave() {
    if (!selected_) {
        trov::showErrorBox("TEMPRA Error", "No data file found");
        return;
    }
    const std::string folder = gDirectories.getBreakpointGeneratorDir();
    const std::string fileName = selected_->climateFileName();
    const fs::path generated = trov::joinPath(folder, fileName);
    std::error_code ec;
    // A read-only file is taken as finished: the generator is not run, and the file is neither
    // removed nor made anew.
    if (fs::exists(generated, ec) && trov::isReadOnlyFile(generated)) {
        if (!trov::askYesNo(fileName, "Climate file already exists and is read-only. Do you want to use the "
                                      "climate in the current project?")) {
            reject();
            return;
        }
        // The project is pointed at the climates folder's copy, so that copy must be there.
        if (!fs::exists(climatesPath(fileName), ec) && !copyToClimates(fileName)) return;
        resultPath_ = climatesPath(fileName);
        accept();
        return;
    }
    if (!tempra::writeAnswers(folder, selected_->stateCode(), selected_->stationNumber())) return;
    // A run that fails must not leave the last run's file to be taken for its own.
    fs::remove(generated, ec);
    // The listing is checked before the copy, so a file the user turns down because of its errors
    // does not reach the climates folder.
    if (!runGenerator(tempra::commandLine(folder))) return;
    if (!checkGeneratorOutput(selected_->listingFileName())) return;
    if (!copyToClimates(fileName)) return;
    // By now the copy is in the climates folder and stays there after a No; the answer only
    // decides whether the caller gets its path.
    if (!trov::askYesNo("New Climate File", kUseQuestion)) return;
    resultPath_ = climatesPath(fileName);
    accept();
}

bool BreakClimate::runGenerator(const std::string& command) {
    return tempra::runBatch(command, gDirectories.getBreakpointGeneratorDir(), this);
}

// The first problem line of the listing becomes the text of the question, so the user judges by
// that line alone.
bool BreakClimate::checkGeneratorOutput(const std::string& listingName) {
    const auto problem =
        tempra::firstListingProblem(trov::joinPath(gDirectories.getBreakpointGeneratorDir(), listingName));
    if (!problem) return true;
    return trov::askYesNo("File has errors, continue to use?", *problem);
}

void BreakClimate::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }
