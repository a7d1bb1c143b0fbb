// The importer page's reading: the layout a file calls for, the readers, the
// messages after a load, the list of records and the monthly means of temp.par.

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <cmath>
#include <filesystem>

#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/importer/ListHeadings.h"
#include "desktop/climate/importer/WeatherImportView.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

namespace ow = observed_weather;

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Starts the page afresh each time it is shown. The controls are reset before the layout is
// chosen, because chooseLayoutForFile() sets some of them again from the file and may load it at
// once.
void CClimPortDlg::initializePage() {
    resetControls();
    data_ = {};
    list_->clear();
    chooseLayoutForFile();
    if (wizard_.kind == ClimateWizardState::TextToGds) {
        // For this kind the handling of gaps is fixed: both boxes go to their first entry, the
        // missing value becomes -99, and all three are locked along with the GDS layout button.
        missingPrecip_->setCurrentIndex(0);
        missingTemp_->setCurrentIndex(0);
        missingPrecip_->setEnabled(false);
        missingTemp_->setEnabled(false);
        missingValue_->setText(QStringLiteral("-99"));
        missingValue_->setEnabled(false);
        layoutButton(ow::Layout::Gds)->setEnabled(false);
    }
    readMonthlyMeans();
}

// Sets the layout controls from what detectLayout() finds in the file and then loads it. With an
// empty path nothing changes; with an unknown layout the controls stay as they are and nothing is
// loaded, so the user has to choose.
void CClimPortDlg::chooseLayoutForFile() {
    const std::string path = wizard_.dailyDataPath;
    if (path.empty()) return;
    const ow::Detection found = ow::detectLayout(path);
    // settingUp_ is true just while the code itself changes the controls. It is cleared before
    // loadData(), which runs once, after all of them are set.
    settingUp_ = true;
    bool load = true;
    switch (found.kind) {
        case ow::Detected::Ghcn: setLayoutButtons(ow::Layout::Ghcn, false); break;
        case ow::Detected::Gds: setLayoutButtons(ow::Layout::Gds, false); break;
        case ow::Detected::UsStation: setLayoutButtons(ow::Layout::UsStation, false); break;
        case ow::Detected::CustomWithHeader: {
            // The header line amends the layout now on the page, and the result goes back into the
            // controls. That step matters: loadData() calls customLayout() again, so what the
            // header told reaches the reader only through the controls.
            ow::CustomLayout layout = customLayout();
            ow::readHeaderLine(found.firstLine, layout);
            showCustomLayout(layout);
            enableCustomControls(true);
            break;
        }
        case ow::Detected::None: load = false; break;
    }
    settingUp_ = false;
    if (load) loadData();
}

void CClimPortDlg::loadData() {
    // Keeps the path these records came from; writeGdsFile() names its output after it, whatever
    // the wizard's path is by then.
    dataFile_ = wizard_.dailyDataPath;
    // Emptied before the switch, so that when no layout button is checked (an id of -1 matches no
    // case) the page ends up without records instead of with those of the previous file.
    data_ = {};
    {
        // The wait cursor lives only in this block, so it has ended before afterLoad() can open a
        // message or a question.
        trov::qt::WaitCursor wait;
        switch (static_cast<ow::Layout>(layoutGroup_->checkedId())) {
            case ow::Layout::Custom: data_ = ow::readCustom(dataFile_, customLayout()); break;
            case ow::Layout::Gds: data_ = ow::readGds(dataFile_); break;
            case ow::Layout::UsStation: data_ = ow::readUsStation(dataFile_); break;
            case ow::Layout::Ghcn:
                // readGhcn() is given no units, so the boxes are set to millimetres and Celsius
                // here to agree with the headings the records will get.
                units_[0]->setCurrentIndex(static_cast<int>(ow::PrecipUnit::Mm));
                units_[1]->setCurrentIndex(static_cast<int>(ow::TempUnit::C));
                units_[2]->setCurrentIndex(static_cast<int>(ow::TempUnit::C));
                data_ = ow::readGhcn(dataFile_);
                break;
        }
    }
    // The list is filled before the messages, so the user sees the rows a question is about.
    showRecords();
    afterLoad();
}

// Takes over what the GDS header offers, then reports on the records: a start other than January
// 1, a precipitation value that is too large, and lines that were left out.
void CClimPortDlg::afterLoad() {
    // -1000 stands for no known elevation. It is set on each load so that the elevation of an
    // earlier file is not carried over to this one.
    gdsElevation_ = -1000;
    if (data_.layout == ow::Layout::Gds && data_.hasGdsHeader) {
        gdsElevation_ = data_.gdsHeader.elevationFeet;
        // The header holds hundredths of a degree: 4050 becomes 40.5. A latitude the wizard
        // already has is kept; only one within 0.001 of zero counts as not set.
        if (std::abs(wizard_.latitude) < 0.001f) wizard_.latitude = data_.gdsHeader.latitude / 100.0f;
        if (std::abs(wizard_.longitude) < 0.001f) {
            const float west = data_.gdsHeader.longitude / 100.0f;
            // The header counts degrees to the west, the wizard has west negative. 9050 gives 90.5
            // and is stored as -90.5; 27000 gives 270, which is past 180 and becomes 90 east.
            wizard_.longitude = west <= 180.0f ? -west : 360.0f - west;
        }
    }
    if (data_.layout == ow::Layout::Gds && wizard_.kind == ClimateWizardState::ImportDaily && !data_.empty()) {
        const ow::DailyRecord& first = data_.records.front();
        // A file that begins on 3/15/1990 leads to an offer to start with 1991. The list is drawn
        // again only if the user agrees and startAtFirstFullYear() returns true.
        if (first.month != 1 || first.day != 1) {
            const std::string question = trov::strprintf(
                "TROV requires that climate data begin on January 1.\nThe data in this file begins on %d/%d/%d.\n\n"
                "Do you want to start with the first full year of data (%d)?",
                first.month, first.day, first.year, first.year + 1);
            if (trov::askYesNo("Missing climate data", question) && ow::startAtFirstFullYear(data_)) showRecords();
        }
    }
    // This is only a notice: the record stays in data_ with its value.
    if (data_.tooLargePrecip) {
        const ow::DailyRecord& r = *data_.tooLargePrecip;
        trov::showInfoBox("Possible Error in Precip Data",
                          trov::strprintf("The precip value on %d/%d/%d appears to be too large (> 1m)", r.month, r.day,
                                          r.year));
    }
    // Rows without a calendar date cannot be placed in a month or a year: they are left out.
    if (const std::size_t count = data_.leftOutLines.size(); count == 1)
        trov::showInfoBox("Records left out", trov::strprintf("One line of %s has no valid date and was left out (line %d).",
                                                              dataFile_.c_str(), data_.leftOutLines.front()));
    else if (count > 1)
        trov::showInfoBox("Records left out",
                          trov::strprintf("%d lines of %s have no valid date and were left out (the first is line %d).",
                                          static_cast<int>(count), dataFile_.c_str(), data_.leftOutLines.front()));
}

// Explains why there are no records, from the first obstacle found: no file chosen (the caller's
// own text), a path that is no readable file, or a file that gave nothing under the checked
// layout.
std::string CClimPortDlg::noRecordsAdvice(const char* beforeAFile) const {
    const std::string& file = wizard_.dailyDataPath;
    if (file.empty()) return beforeAFile;
    // With an error code is_regular_file() returns false on failure instead of throwing, so a path
    // that cannot be examined gets the same advice as one that does not exist.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return "The file " + file + " could not be read. Click 'Choose File' to choose another.";
    const QString layout = layoutGroup_->checkedButton() ? layoutGroup_->checkedButton()->text() : QString();
    // A layout found in the file leaves no other to choose.
    if (!layoutButton(ow::Layout::Custom)->isEnabled())
        return "No records could be read from " + file + " as \"" + layout.toStdString() +
               "\". Check the file, or click 'Choose File' to choose another.";
    return "No records could be read from " + file + " as \"" + layout.toStdString() +
           "\". Under \"Data File Format\" choose the layout of the file; for a layout of its own choose \"" +
           layoutButton(ow::Layout::Custom)->text().toStdString() +
           "\" and set its columns, delimiters and units. Then click 'Refresh Data View'.";
}

// Rebuilds the whole list from data_, headings included, since the units may differ from one load
// to the next. Updates are off meanwhile so that the half-built list is not painted.
void CClimPortDlg::showRecords() {
    list_->setUpdatesEnabled(false);
    list_->clear();
    const auto headings = weather_import_view::valueHeadings(data_);
    list_->setHeaderLabels({"Date", text(headings[0]), text(headings[1]), text(headings[2])});
    QList<QTreeWidgetItem*> items;
    items.reserve(data_.recordCount());
    for (const ow::DailyRecord& r : data_.records) {
        const auto row = weather_import_view::rowTexts(r);
        items << new QTreeWidgetItem(QStringList{text(row[0]), text(row[1]), text(row[2]), text(row[3])});
    }
    // Adding all rows in one call spares the list an insertion for each day; from here on it owns
    // the items, and the next clear() deletes them.
    list_->addTopLevelItems(items);
    fitColumnsToHeadings(*list_);
    list_->setUpdatesEnabled(true);
}

// Reads the monthly mean temperatures used to fill gaps. They are cleared first, so after a
// failure no means of an earlier read remain.
void CClimPortDlg::readMonthlyMeans() {
    means_ = {};
    const std::string path = trov::joinPath(gDirectories.climateGeneratorDir(), "temp.par");
    stationPar par(path);
    if (!std::filesystem::exists(path) || !par.read()) {
        trov::showErrorBox("temp.par not found", "Could not find PAR file");
        return;
    }
    stationPar::Row row{};
    // The same row buffer serves both reads, so row 5 must be copied to tmax before row 6 is
    // fetched. The values are in Fahrenheit; temperatureSeries() converts them when the data is in
    // Celsius.
    par.getRow(5, row);
    means_.tmax = row;
    par.getRow(6, row);
    means_.tmin = row;
}
