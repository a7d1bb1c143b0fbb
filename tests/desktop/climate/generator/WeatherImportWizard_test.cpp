// The new-location road through the actual-data page and the importer, the
// GDS conversion of the tabbed sheet with its information dialog, the charts,
// and a look at the page.

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>

#include "desktop/climate/generator/CGdsDlg.h"
#include "desktop/climate/importer/WeatherImportView.h"
#include "desktop/climate/wizard/CCliQuestionDlg2.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/inputs/StationPar.h"
#include "tests/desktop/climate/WeatherImportFixture.h"
#include "tests/platform/qt/QtTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace ow = observed_weather;
namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using testing_support::readText;
using weather_testing::WeatherImportTest;

// Chooses the file in the next file dialog.
ModalDriver::Handler weatherImportWizardChooseFile(const fs::path& path) {
    // The handler runs later, when the file dialog opens, so it captures its own copy of the path;
    // a temporary passed in by the caller is gone by then.
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // A failed ASSERT here returns from the lambda alone. The null dialog is not used, but the
        // test body carries on.
        ASSERT_NE(dialog, nullptr);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
    };
}

class NewLocationRoad : public WeatherImportTest {
protected:
    NewLocationRoad() {
        // The copy must lie in the pluvex folder under the name given in state.parFilePath,
        // because the import updates this file and the test reads it back from there.
        fs::copy_file(fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par", box.pluvex() / "Ridge CA.par");
        state.kind = ClimateWizardState::AddLocation;
        state.countryName = "CANADA";
        state.parFilePath = "Ridge CA.par";
        question = new CCliQuestionDlg2(state);
        importer = new CClimPortDlg(state);
        // setPage() makes the wizard the parent of the page, so it deletes the page. The raw
        // pointers stay usable while the wizard lives and must not be deleted here.
        wizard.setPage(res::ActualDataPage, question);
        wizard.setPage(res::WeatherImportPage, importer);
        addStandIn(wizard, res::ClimateParameterPage);
        // The start page has to be set before show(), which starts the wizard; otherwise QWizard
        // begins at the page with the lowest id.
        wizard.setStartId(res::ActualDataPage);
        wizard.show();
    }
    QWizard wizard;
    CCliQuestionDlg2* question = nullptr;
    CClimPortDlg* importer = nullptr;
};

TEST_F(NewLocationRoad, ObservedDataBecomeTheStationsStatistics) {
    EXPECT_TRUE(question->noButton()->isChecked());
    EXPECT_EQ(question->OnWizardBack(), res::EquivalentStationPage);  // not a US location
    question->yesButton()->click();
    ModalDriver driver;
    driver.then(ModalDriver::reject);  // Cancel keeps the page
    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::ActualDataPage);
    // The handler is queued before next() because the file dialog is modal: next() does not return
    // until the dialog has been answered.
    driver.then(weatherImportWizardChooseFile(observed("fernhall.gds")));
    wizard.next();
    ASSERT_EQ(wizard.currentId(), res::WeatherImportPage);
    EXPECT_EQ(state.dailyDataPath, observed("fernhall.gds").string());
    EXPECT_EQ(importer->recordCount(), 365);
    // The importer puts the file's location into the shared state. The same latitude is looked for
    // in the station file further down.
    EXPECT_NEAR(state.latitude, 51.05, 1e-4);
    EXPECT_NEAR(state.longitude, -114.05, 1e-4);

    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::ClimateParameterPage);
    // A new stationPar reads the file from disk, so the checks see what leaving the importer page
    // wrote and not what the page holds in memory.
    stationPar par((box.pluvex() / "Ridge CA.par").string());
    ASSERT_TRUE(par.read());
    EXPECT_NEAR(par.getLatitude(), 51.05, 1e-4);
    EXPECT_EQ(par.getYears(), 1);
    // Metres become feet and the fraction is cut off: 1084 / 0.3048 is 3556.43, so 3556 is
    // expected.
    EXPECT_NEAR(par.getElevation(), static_cast<int>(1084 / 0.3048), 1e-3);
    const ow::StationStatistics expected = ow::computeStatistics(importer->data());
    stationPar::Row row{};
    par.getRow(5, row);
    // The tolerance is just over half of 0.01, which lets a value rounded to two decimals pass.
    EXPECT_NEAR(row[6], expected.tmaxAv[6], 0.006);
    par.getRow(0, row);
    EXPECT_NEAR(row[0], expected.meanP[0], 0.006);
    const std::string list = readText(box.climates() / "dailypar.txt");
    EXPECT_TRUE(list.starts_with("  1  1     1   0.00   4.50  -6.40\n")) << list.substr(0, 40);
    EXPECT_EQ(driver.unexpected(), 0);
    // Nothing was reported on the whole road, not even for the cancelled file dialog.
    EXPECT_TRUE(rec.empty());

    // Going back and declining the data forgets the file and skips the importer.
    wizard.back();
    // Two steps are needed, since the importer lies between the parameter page and the question.
    wizard.back();
    ASSERT_EQ(wizard.currentId(), res::ActualDataPage);
    question->noButton()->click();
    wizard.next();
    EXPECT_EQ(wizard.currentId(), res::ClimateParameterPage);
    EXPECT_TRUE(state.dailyDataPath.empty());
    // QWizard goes back along the pages it visited. One step reaching the question shows that the
    // importer was skipped.
    wizard.back();
    EXPECT_EQ(wizard.currentId(), res::ActualDataPage);
}

// Uses the importer page on its own, without a wizard, to convert a text sheet to GDS.
class GdsConversion : public WeatherImportTest {
protected:
    GdsConversion() {
        state.kind = ClimateWizardState::TextToGds;
        state.dailyDataPath = observed("fernhall_daily.txt").string();
        // QWizard would call this on entering the page; without a wizard the fixture must. The
        // page member is built before this constructor's body, so the kind and path set above
        // reach it only now, and the call has to come after them.
        page.initializePage();
    }
    CClimPortDlg page{state};
};

TEST_F(GdsConversion, OkWritesTheGdsFileAfterItsDescription) {
    EXPECT_EQ(page.recordCount(), 365);
    // Gaps in the precipitation cannot be filled during this conversion: the choice is locked on
    // marking them as missing.
    EXPECT_FALSE(page.missingPrecipChoice()->isEnabled());
    EXPECT_EQ(page.missingPrecipChoice()->currentText(), "Mark as Missing");
    EXPECT_EQ(page.missingValueEdit()->text(), "-99");
    EXPECT_FALSE(page.layoutButton(ow::Layout::Gds)->isEnabled());
    const fs::path target = box.climates() / "observed/fernhall_daily.gds";

    // No ModalDriver exists yet, so the refusal has to end OnOK() before the information dialog
    // would open.
    rec.answerYesNo(false);
    EXPECT_FALSE(page.OnOK());
    EXPECT_FALSE(fs::exists(target));

    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<CGdsDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        // The leading blanks are deliberate. The header expected below has the name without them.
        dlg->nameEdit()->setText("  FERNHALL RIDGE");
        dlg->countryList()->setCurrentText("CANADA");
        // The controls are addressed by number, and the header line shows where their values go:
        // 51 and 5 become 05105, 114 and 5 become 11405, and 1084 is the last column.
        dlg->spin(1594)->setValue(51);
        dlg->spin(1592)->setValue(5);
        dlg->spin(1595)->setValue(114);
        dlg->spin(1593)->setValue(5);
        dlg->spin(1228)->setValue(1084);
        dlg->accept();
    });
    rec.answerYesNo(true);
    ASSERT_TRUE(page.OnOK());
    const std::string gds = readText(target);
    EXPECT_TRUE(gds.starts_with("99124 FERNHALL RIDGE CANADA                        05105  11405  1084\n"
                                "010101   44    -66      0\n"))
        << gds.substr(0, 140);
    // The page's missing-value field holds -99, while the GDS file marks the gap with -999.
    EXPECT_NE(gds.find("010210 -999"), std::string::npos);  // the sample's missing Tmax
    // Stops the test on an empty list, because calling back() on it would be undefined.
    ASSERT_FALSE(rec.entries().empty());
    EXPECT_EQ(rec.entries().back().caption, "The GDS output file has been created.");
    EXPECT_EQ(rec.entries().back().text, target.string());
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(GdsConversion, RefusalsWriteNothing) {
    const fs::path observedDir = box.climates() / "observed";
    const fs::path moved = box.climates() / "observed-away";
    // The folder is moved away and not deleted, so that the samples in it can be put back for the
    // rest of the test.
    fs::rename(observedDir, moved);
    // With the question answered yes, the absent folder is what stops OnOK(). It must do so before
    // the information dialog, as no driver is there to answer one.
    rec.answerYesNo(true);
    EXPECT_FALSE(page.OnOK());
    EXPECT_TRUE(rec.hasError("Error", "Could not find observed climates subdirectory"));
    fs::rename(moved, observedDir);

    // The information dialog refuses a blank name and takes the country's number.
    CGdsDlg dlg;
    EXPECT_EQ(dlg.countryList()->itemText(0), "ARGENTINA");  // the list's first line is passed over
    EXPECT_EQ(dlg.spin(1592)->maximum(), 60);
    qt_testing::keyClicks(dlg.spin(1592), "61");
    // Typed text becomes the value when it is interpreted. Typing is tested because setValue()
    // would simply clamp 61 to 60.
    dlg.spin(1592)->interpretText();
    EXPECT_LE(dlg.spin(1592)->value(), 60);
    dlg.nameEdit()->setText(" \t ");
    rec.clear();
    dlg.accept();
    EXPECT_TRUE(rec.hasError("Station Name", "Missing Station name"));
    // A new dialog's result is Rejected already, so this shows that accept() returned without
    // closing the dialog as accepted.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    dlg.nameEdit()->setText("X");
    dlg.countryList()->setCurrentText("KENYA");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.countryNumber(), 404);
    EXPECT_EQ(dlg.station().countryName, "KENYA");

    // This page has not been through initializePage(), so it holds no records to convert.
    CClimPortDlg empty(state);
    rec.clear();
    EXPECT_FALSE(empty.OnOK());
    EXPECT_EQ(rec.entries().front().caption, "No Data Specified");
    // The advice names a button the page has.
    EXPECT_NE(rec.entries().front().text.find("Click the \"Refresh Data View\" button"), std::string::npos);
    bool named = false;
    for (const QPushButton* b : empty.findChildren<QPushButton*>()) named = named || b->text() == "Refresh Data View";
    EXPECT_TRUE(named);
}

TEST_F(WeatherImportTest, ChartsGoToGnuplotWithTheirLabels) {
    const fs::path program = box.root() / "gnuplot/bin/gnuplot";
    const fs::path script = box.root() / "script.txt";
    testing_support::writeText(program, "#!/bin/sh\ncat > '" + script.string() + ".part'\nmv '" + script.string() +
                                            ".part' '" + script.string() + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    // Removing the script after reading it makes the next call wait for the next chart instead of
    // returning the old one.
    auto plotted = [&] {
        testing_support::waitUntil([&] { return fs::exists(script); });
        const std::string text = readText(script);
        fs::remove(script);
        return text;
    };
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, observed("fernhall_us.txt"));
    page->graphPrecipButton()->click();
    const std::string precip = plotted();
    EXPECT_NE(precip.find("set title \"Precipitation\""), std::string::npos) << precip;
    EXPECT_NE(precip.find("set xlabel \"Days In Simulation\""), std::string::npos);
    EXPECT_NE(precip.find("Precipitation(hundreths in)"), std::string::npos);
    page->graphTemperatureButton()->click();
    const std::string temperature = plotted();
    EXPECT_NE(temperature.find("set title \"Temperature\""), std::string::npos) << temperature;
    EXPECT_NE(temperature.find("Max Temperature(F)"), std::string::npos);
    EXPECT_NE(temperature.find("Min Temperature(F)"), std::string::npos);
    EXPECT_TRUE(rec.empty());
}

TEST(WeatherImportView, SeriesFillMissingValuesByChoice) {
    ow::WeatherData data;
    data.tmaxCelsius = data.tminCelsius = true;
    // The values are precipitation, Tmax, Tmin, month, day and year. The first day lacks
    // precipitation and Tmax; the second has Tmin 12 above Tmax 10.
    data.records = {{ow::kMissing, ow::kMissing, 5.0f, 1, 1, 2001}, {2.0f, 10.0f, 12.0f, 1, 2, 2001}};
    ow::MonthlyMeans means;
    // The means are held in Fahrenheit and converted because the data is in Celsius: (50 - 32) * 5
    // / 9 is 10.
    means.tmax.fill(50.0f);  // 10 C
    means.tmin.fill(32.0f);  // 0 C
    // Filling turns missing precipitation into 0; without it the marker stays in the series.
    EXPECT_EQ(weather_import_view::precipitationSeries(data, true).y, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_EQ(weather_import_view::precipitationSeries(data, false).y[0], ow::kMissing);
    const auto filled = weather_import_view::temperatureSeries(data, true, means);
    EXPECT_NEAR(filled[0].y[0], 10.0f, 1e-5);
    EXPECT_NEAR(filled[0].y[1], 10.0f, 1e-5);  // Tmin above Tmax: both the month's means
    EXPECT_NEAR(filled[1].y[1], 0.0f, 1e-5);
    EXPECT_EQ(weather_import_view::temperatureSeries(data, false, means)[0].y[0], ow::kMissing);
    const auto headings = weather_import_view::valueHeadings(data);
    EXPECT_EQ(headings[0], "Max Temp (C)");
    EXPECT_EQ(headings[2], "Precip (in)");
    // A two-digit year is shown in the 1900s, so 45 gives 1945.
    EXPECT_EQ(weather_import_view::rowTexts({0.254f, 21.06f, -3.0f, 7, 4, 45})[0], "07-04-1945");
}

// Saves the page with a file loaded and its precipitation chart when TROV_GRAB_DIR names a folder.
TEST_F(WeatherImportTest, PageAndChartLook) {
    QWizard wizard;
    CClimPortDlg* page = importWizard(wizard, observed("fernhall.dly"));
    wizard.resize(1000, 640);
    const QImage image = wizard.grab().toImage();
    EXPECT_GT(page->recordList()->topLevelItemCount(), 300);
    const char* dir = std::getenv("TROV_GRAB_DIR");
    // Without the folder the test ends here as passed, with only the page's list checked.
    if (!dir) return;
    image.save(QString(dir) + "/weather-import.png");
    GraphPlot chart(640, 400);
    chart.setTitle("Precipitation");
    chart.setXLabel("Days In Simulation");
    chart.setYLabel(weather_import_view::precipitationLabel(page->data()));
    const auto series = weather_import_view::precipitationSeries(page->data(), true);
    chart.setSeries(1, series.x, series.y);
    chart.resizeAndRender(640, 400, true, 10);
    if (chart.holdsImage()) QImage(QString::fromStdString(chart.imagePath())).save(QString(dir) + "/weather-chart.png");
}

}  // namespace
