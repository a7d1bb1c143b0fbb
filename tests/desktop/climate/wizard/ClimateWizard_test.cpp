// The climate wizard driven as a user would: a new location named, its country
// or state chosen and its first parameter file made by each road, the
// parameter file verified in both units and saved, the kind-2 sheet with its
// question, and a sample of observed weather turned into a new location and a
// climate file through the climate dialog and the climate generator.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CCliParm.h"
#include "desktop/climate/wizard/CCliQuestionDlg2.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/platform/qt/GridTyping.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using testing_support::readText;
using testing_support::writeText;

const fs::path kSamplePar = fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par";

ModalDriver::Handler chooseFile(const fs::path& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
    };
}

stationPar::Row parRow(const stationPar& par, int row) {
    stationPar::Row values{};
    par.getRow(row, values);
    return values;
}

void grabPage(QWidget& w, const char* name) {
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/" + name + ".png");
}

class ClimateWizardTest : public desktop_testing::QtTest {
protected:
    ClimateWizardTest() { fs::copy_file(kSamplePar, box.pluvex() / "temp.par", fs::copy_options::overwrite_existing); }

    CClimWizard& addLocation() {
        wizard = std::make_unique<CClimWizard>(QStringLiteral("Add Climate Station"), nullptr,
                                               ClimateWizardState::AddLocation);
        wizard->show();
        return *wizard;
    }
    void name(const QString& text) {
        QLineEdit* edit = wizard->locationPage()->nameEdit();
        edit->clear();
        qt_testing::keyClicks(edit, text);
    }
    fs::path parFile() const { return box.pluvex() / wizard->state().parFilePath; }
    // "West Ridge" in Indiana, with a parameter file of the user's own.
    CClimWizard& ownFileRoute() {
        CClimWizard& w = addLocation();
        name("West Ridge");
        w.locationPage()->stateList()->setCurrentText("Indiana");
        w.locationPage()->yesButton()->click();
        return w;
    }

    // A cell of the table typed in as a user does.
    static void typeInto(trov::qt::GridCtrl* grid, int row, int column, const QString& text) {
        qt_testing::typeIntoCell(grid, row, column, text);
    }

    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
    std::unique_ptr<CClimWizard> wizard;
};

TEST_F(ClimateWizardTest, KindsHoldTheirPagesAndButtons) {
    struct Case {
        int kind;
        int start;
        bool sheet;
    };
    for (const Case c : {Case{ClimateWizardState::AddLocation, res::ClimateLocationPage, false},
                         Case{ClimateWizardState::EditParameters, res::ClimateParameterPage, true},
                         Case{ClimateWizardState::TextToGds, res::WeatherImportPage, true},
                         Case{ClimateWizardState::ImportDaily, res::WeatherImportPage, false}}) {
        CClimWizard w(QStringLiteral("Climate"), nullptr, c.kind);
        w.state().parFilePath = "in120784.par";
        w.state().dailyDataPath = (box.climates() / "observed/fernhall.gds").string();
        w.show();
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(w.currentId(), c.start);
        EXPECT_FALSE(w.button(QWizard::BackButton)->isVisible());
        EXPECT_EQ(w.button(QWizard::NextButton)->isVisible(),
                  c.kind == ClimateWizardState::AddLocation || c.kind == ClimateWizardState::ImportDaily);
        EXPECT_EQ(w.button(QWizard::FinishButton)->text(), c.sheet ? "OK" : w.buttonText(QWizard::FinishButton));
        EXPECT_EQ(w.helpTopic(), res::dialogHelpTopic(c.start));
        w.reject();
    }
    rec.clear();
}

TEST_F(ClimateWizardTest, NameIsNeededAndCountryListRules) {
    CClimWizard& w = addLocation();
    CCliObserved* page = w.locationPage();
    EXPECT_EQ(page->countryList()->currentText(), "UNITED STATES");
    EXPECT_EQ(page->stateList()->currentText(), "Alabama");
    EXPECT_EQ(page->stateList()->count(), 53);
    EXPECT_EQ(page->stateList()->itemText(8), "District of Columbia");
    EXPECT_TRUE(page->noButton()->isChecked());
    EXPECT_TRUE(page->stateList()->isEnabled());
    EXPECT_FALSE(page->latitudeBox()->isEnabled());  // the map gives a mainland place

    name("   ");
    w.next();
    EXPECT_EQ(w.currentId(), res::ClimateLocationPage);
    EXPECT_EQ(rec.entries().back().caption, "Station name missing");

    page->countryList()->setCurrentText("KENYA");
    EXPECT_FALSE(page->stateList()->isEnabled());
    EXPECT_TRUE(page->latitudeBox()->isEnabled());
    page->countryList()->setCurrentIndex(0);
    page->stateList()->setCurrentText("Hawaii");
    EXPECT_TRUE(page->latitudeBox()->isEnabled());
    grabPage(w, "climate-wizard-location");
}

// A place off the station map on a fresh installation (no "temp.par", no
// per-state archives): the user's country and latitude, the parameters of the
// listed station nearest that latitude (ORCHARD GROVE IA, 42.50, from the
// installation's archive) without a box, the file filed under the country, and
// a typed name that cannot leave its folder.
TEST_F(ClimateWizardTest, OtherCountryGetsItsFolderAndTheUsersPlace) {
    fs::remove(box.pluvex() / "temp.par");
    // A country list that does not hold Canada yet.
    writeText(box.pluvex() / "countries.txt", "MX  Mexico\n");
    CClimWizard& w = addLocation();
    CCliObserved* page = w.locationPage();
    name("../Ridge/North");
    page->countryList()->setCurrentText("CANADA");
    page->latitudeBox()->setValue(51.05);
    page->longitudeBox()->setValue(-114.05);
    w.next();
    // Off the station map the wizard asks for an equivalent US station.
    ASSERT_EQ(w.currentId(), res::EquivalentStationPage);
    const ClimateWizardState& s = w.state();
    EXPECT_EQ(s.countryName, "CANADA");
    EXPECT_EQ(s.locationCode, "CAN");
    EXPECT_EQ(s.parFilePath, "CANADA/.._Ridge_North CAN.par");
    EXPECT_FLOAT_EQ(s.latitude, 51.05f);
    stationPar par(parFile().string());
    ASSERT_TRUE(par.read());
    EXPECT_EQ(par.getStationName(), ".._Ridge_North");
    EXPECT_FLOAT_EQ(par.getLatitude(), 51.05f);
    EXPECT_FLOAT_EQ(par.getLongitude(), -114.05f);
    stationPar nearest((kSamplePar.parent_path() / "ia130200.par").string());
    ASSERT_TRUE(nearest.read());
    for (int r : {0, 3, 5, 12}) EXPECT_EQ(parRow(par, r), parRow(nearest, r)) << r;
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption << ": " << rec.errors().front().text;
    EXPECT_FALSE(fs::exists(box.pluvex() / "Iowa"));
    EXPECT_FALSE(fs::exists(box.pluvex() / "Ridge"));
    const std::string countries = readText(box.pluvex() / "countries.txt");
    EXPECT_NE(countries.find("CAN   CANADA\n"), std::string::npos) << countries;

    // A second location of the country does not list it again.
    w.back();
    name("Bow Valley");
    w.next();
    EXPECT_EQ(readText(box.pluvex() / "countries.txt"), countries);
    EXPECT_TRUE(fs::exists(box.pluvex() / "CANADA/Bow Valley CAN.par"));
    // The equivalent US station offered is the nearest one; it becomes the file.
    w.next();
    ASSERT_EQ(w.currentId(), res::ActualDataPage);
    stationPar equivalent(parFile().string());
    ASSERT_TRUE(equivalent.read());
    for (int r : {0, 3, 5, 12}) EXPECT_EQ(parRow(equivalent, r), parRow(nearest, r)) << r;
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption << ": " << rec.errors().front().text;
}

TEST_F(ClimateWizardTest, OffMainlandStateKeepsTheChosenState) {
    CClimWizard& w = addLocation();
    CCliObserved* page = w.locationPage();
    name("Anchor Point");
    page->stateList()->setCurrentText("Alaska");
    page->latitudeBox()->setValue(61.2);
    page->longitudeBox()->setValue(-149.9);
    w.next();
    ASSERT_EQ(w.currentId(), res::EquivalentStationPage);
    // The nearest listed station lies in Iowa; the location stays in Alaska.
    EXPECT_EQ(w.state().parFilePath, "Alaska/Anchor Point AK.par");
    EXPECT_EQ(w.state().locationCode, "AK");
    EXPECT_EQ(w.state().stateName, "Alaska");
    stationPar par(parFile().string());
    ASSERT_TRUE(par.read());
    EXPECT_FLOAT_EQ(par.getLatitude(), 61.2f);
    EXPECT_EQ(par.getStateCode(), "AK");
    EXPECT_FALSE(fs::exists(box.pluvex() / "Iowa" / "Anchor Point IA.par"));
}

TEST_F(ClimateWizardTest, OwnParameterFileIsCopiedAndRenamed) {
    CClimWizard& w = ownFileRoute();
    ModalDriver driver;
    driver.then(ModalDriver::reject);  // Cancel keeps the page
    w.next();
    EXPECT_EQ(w.currentId(), res::ClimateLocationPage);
    const fs::path own = box.root() / "mine.par";
    fs::copy_file(kSamplePar, own);
    driver.then(chooseFile(own));
    w.next();
    ASSERT_EQ(w.currentId(), res::ActualDataPage);
    EXPECT_EQ(w.state().parFilePath, "Indiana/West Ridge IN.par");
    EXPECT_TRUE(fs::exists(box.pluvex() / "Indiana/mine.par"));
    stationPar par(parFile().string());
    ASSERT_TRUE(par.read());
    EXPECT_EQ(par.getStationName(), "West Ridge");
    EXPECT_NEAR(w.state().latitude, par.getLatitude(), 1e-5);
    EXPECT_EQ(driver.unexpected(), 0);

    // "No" skips the importer; Back from the verification returns to the question.
    w.next();
    ASSERT_EQ(w.currentId(), res::ClimateParameterPage);
    EXPECT_EQ(w.parameterPage()->OnWizardBack(), res::ActualDataPage);
    w.back();
    EXPECT_EQ(w.currentId(), res::ActualDataPage);
}

TEST_F(ClimateWizardTest, AnOwnFileThatCannotBeCopiedKeepsThePageAndTheEarlierCopy) {
    CClimWizard& w = ownFileRoute();
    const fs::path own = box.root() / "mine.par";
    fs::copy_file(kSamplePar, own);
    const fs::path copy = box.pluvex() / "Indiana/mine.par";
    writeText(copy, "an earlier copy\n");
    ModalDriver driver;
    driver.then(chooseFile(own));
    {
        const testing_support::ScopedSaveFault fault("rename", "mine.par");
        w.next();
    }
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(w.currentId(), res::ClimateLocationPage);
    EXPECT_TRUE(rec.hasError("Could not copy PAR file to PLUVEX subdirectory",
                             copy.string() + "\nCould not replace " + copy.string() + ": Input/output error"));
    EXPECT_EQ(readText(copy), "an earlier copy\n");
}

TEST_F(ClimateWizardTest, MainlandPlaceIsPickedOnTheStationMap) {
    box.installFakePicker();
    writeText(box.root() / "result.txt",
              "40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    CClimWizard& w = addLocation();
    name("lafayette");
    w.locationPage()->stateList()->setCurrentText("Illinois");  // the stations lie in Indiana
    w.next();
    unsetenv("FAKE_STAPICK_RESULT");
    ASSERT_EQ(w.currentId(), res::ActualDataPage);
    EXPECT_EQ(rec.entries().front().caption, "Choose Location");
    EXPECT_EQ(w.state().parFilePath, "Illinois/LAFAYETTE IN.par");
    EXPECT_EQ(w.state().locationCode, "IL");
    EXPECT_FALSE(fs::exists(box.pluvex() / "Indiana/LAFAYETTE IN.par"));
    EXPECT_NEAR(w.state().latitude, 40.5, 1e-4);
    EXPECT_NEAR(w.state().longitude, -86.8, 1e-4);
    EXPECT_EQ(readText(box.pluvex() / "temp.par"), readText(parFile()));
}

// An interpolated station named like a shipped one: the shipped file is
// replaced only after a Yes, and a read-only one is refused.
TEST_F(ClimateWizardTest, AnInterpolatedStationNamedLikeAShippedOneAsksBeforeReplacingIt) {
    box.installFakePicker();
    writeText(box.root() / "result.txt",
              "40.50,-86.80,IN,2\nIN,120784,1.0,0.6,FERNHALL RIDGE IN\nIN,121030,2.0,0.4,ASHCOMBE IN\n");
    setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    const fs::path shipped = box.pluvex() / "Indiana/CEDAR KNOLL IN.par";
    const std::string bytes = readText(shipped);
    struct Case {
        const char* what;
        bool readOnly;
        bool yes;
        bool replaced;
    };
    for (const Case c : {Case{"No", false, false, false}, Case{"read-only", true, true, false},
                         Case{"Yes", false, true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.readOnly) trov::makeReadOnly(shipped);
        rec.clear();
        CClimWizard& w = addLocation();
        name("Cedar Knoll");
        w.locationPage()->stateList()->setCurrentText("Indiana");
        rec.answerYesNo(c.yes);
        w.next();
        trov::makeWritable(shipped);
        const auto asked = std::ranges::find_if(rec.entries(), [](const auto& e) {
            return e.kind == trov::RecordingReporter::Kind::Question;
        });
        if (c.readOnly) {
            EXPECT_EQ(asked, rec.entries().end());
            EXPECT_TRUE(rec.hasError(shipped.string(), "read-only from TROV distribution"));
        } else {
            ASSERT_NE(asked, rec.entries().end());
            EXPECT_EQ(asked->caption, shipped.string());
            EXPECT_EQ(asked->text, "The input file already exists! Replace it?");
        }
        EXPECT_EQ(w.currentId(), c.replaced ? res::ActualDataPage : res::ClimateLocationPage);
        if (c.replaced) EXPECT_NE(readText(shipped).find("\n LATT=  40.50 LONG= -86.80 YEARS= 99."), std::string::npos);
        else EXPECT_EQ(readText(shipped), bytes);
        EXPECT_FALSE(fs::exists(box.pluvex() / "temp1.par"));
    }
    unsetenv("FAKE_STAPICK_RESULT");
}

// A location built from the user's own parameter file, with six observed days
// of January imported and the verification's edits, whatever "temp.par" an
// earlier run left (ORCHARD GROVE IA at 42.50) or none at all: the file the
// generator is given, line by line as worked out by hand, and its climate.
TEST_F(ClimateWizardTest, OwnFileLocationIsBuiltFromItsOwnImportedAndVerifiedParameters) {
    const fs::path own = box.root() / "mine.par";
    fs::copy_file(kSamplePar, own);  // FERNHALL RIDGE IN, 40.42 -86.92, type 3, TP5 1.85, TP6 3.62
    // 10 C and 0 C every day; 10 mm on the 2nd, 5 mm on the 4th and 5th.
    const fs::path daily = box.root() / "west ridge.gds";
    writeText(daily,
              "99840 WEST RIDGE UNITED STATES                     04025  08655   200\n"
              "010101  100      0      0\n010102  100      0    100\n010103  100      0      0\n"
              "010104  100      0     50\n010105  100      0     50\n010106  100      0      0\n");
    const std::string zeros = "  0.00  0.00  0.00  0.00  0.00  0.00  0.00  0.00  0.00  0.00  0.00";
    const fs::path temp = box.pluvex() / "temp.par";
    for (const bool leftover : {true, false}) {
        SCOPED_TRACE(leftover ? "a leftover temp.par" : "no temp.par");
        if (leftover)
            fs::copy_file(kSamplePar.parent_path() / "ia130200.par", temp, fs::copy_options::overwrite_existing);
        else
            fs::remove(temp);
        rec.clear();
        CClimWizard& w = ownFileRoute();
        ModalDriver driver;
        driver.then(chooseFile(own));
        w.next();
        ASSERT_EQ(w.currentId(), res::ActualDataPage);
        w.actualDataPage()->yesButton()->click();
        driver.then(chooseFile(daily));
        w.next();
        ASSERT_EQ(w.currentId(), res::WeatherImportPage);
        ASSERT_EQ(w.importPage()->recordCount(), 6);
        w.next();
        ASSERT_EQ(w.currentId(), res::ClimateParameterPage);
        CCliParm* verify = w.parameterPage();
        typeInto(verify->grid(), 6, 1, "0.50");  // P(W/W) of January
        verify->box(1228)->setValue(1000);        // elevation, feet
        w.next();
        ASSERT_EQ(w.currentId(), res::ClimateBuildPage);
        if (!leftover) rec.answerYesNo(true);  // the first round's climate of that name is replaced
        w.button(QWizard::FinishButton)->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption << ": " << rec.errors().front().text;
        ASSERT_FALSE(rec.entries().empty());
        EXPECT_EQ(rec.entries().back().caption, "West Ridge_IN.cli");
        EXPECT_EQ(rec.entries().back().text, "TROV Climate file created");

        // Wet days 2, 4, 5 of six: mean 20 mm / 3 / 25.4 = 0.26 in; P(W/D) 2 of 3 dry days;
        // P(W/W) as typed; 10 C = 50 F and 0 C = 32 F; the user's place and the typed elevation.
        const std::string given = readText(temp);
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = given.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(given.substr(at, end - at));
        ASSERT_GE(lines.size(), 16u);
        EXPECT_EQ(lines[0], " West Ridge IN                           999999 0");
        EXPECT_EQ(lines[1], " LATT=  40.42 LONG= -86.92 YEARS=  1. TYPE= 3 ");
        EXPECT_EQ(lines[2], " ELEVATION = 1000. TP5 = 1.85 TP6= 3.62 ");
        EXPECT_EQ(lines[3], " MEAN P   0.26" + zeros);
        EXPECT_EQ(lines[6], " P(W/W)   0.50" + zeros);
        EXPECT_EQ(lines[7], " P(W/D)   0.67" + zeros);
        EXPECT_EQ(lines[8], " TMAX AV 50.00" + zeros);
        EXPECT_EQ(lines[9], " TMIN AV 32.00" + zeros);
        EXPECT_EQ(given, readText(parFile()));

        climate made;
        made.readHeader((box.pluvex() / "West Ridge_IN.cli").string());
        EXPECT_EQ(made.getStation(), "West Ridge IN");
        EXPECT_NEAR(made.getLatitude(), 40.42, 1e-4);
        EXPECT_NEAR(made.getLongitude(), -86.92, 1e-4);
        EXPECT_EQ(made.getYears(), 100);
    }
}

TEST(ParVerifyTable, WetDaysFromTheProbabilities) {
    testing_support::TempDir dir;
    stationPar par(kSamplePar.string());
    ASSERT_TRUE(par.read());
    stationPar::Row pww = parRow(par, 3), pwd = parRow(par, 4);
    pww[0] = 0.5f;
    pwd[0] = 0.25f;
    par.setRow(3, pww);
    par.setRow(4, pwd);
    const float meanP = parRow(par, 0)[0];
    const par_verify::Derived english = par_verify::derive(par, true);
    EXPECT_NEAR(english.wetDays[0], 0.25 / 0.75 * 31, 1e-4);
    EXPECT_NEAR(english.precip[0], meanP * 0.25 / 0.75 * 31, 1e-4);
    const par_verify::Derived metric = par_verify::derive(par, false);
    EXPECT_NEAR(metric.precip[0], english.precip[0] * 25.4, 1e-3);
    EXPECT_EQ(par_verify::cellText(par, english, 2, 0, true), "10.33");
    EXPECT_EQ(par_verify::cellText(par, english, 3, 0, false),
              trov::strprintf("%.2f", (parRow(par, 5)[0] - 32) / 1.8));
}

class VerifyPage : public ClimateWizardTest {
protected:
    VerifyPage() {
        fs::copy_file(kSamplePar, box.pluvex() / "Indiana/edit me.par");
        before.read();
    }
    CClimWizard& editSheet() {
        wizard = std::make_unique<CClimWizard>(QStringLiteral("View/Edit a PLUVEX Parameter File"), nullptr,
                                               ClimateWizardState::EditParameters);
        wizard->state().parFilePath = "Indiana/edit me.par";
        wizard->show();
        return *wizard;
    }
    stationPar before{(box.pluvex() / "Indiana/edit me.par").string()};
};

TEST_F(VerifyPage, EditsInBothUnitsAreWrittenAfterTheQuestion) {
    CClimWizard& w = editSheet();
    CCliParm* page = w.parameterPage();
    trov::qt::GridCtrl* grid = page->grid();
    EXPECT_EQ(grid->getItemText(0, 1), "Jan");
    EXPECT_EQ(grid->getItemText(3, 0), "Average Monthly Max Temp(F)");
    EXPECT_EQ(grid->getItemText(3, 1).toStdString(), trov::strprintf("%.2f", parRow(before, 5)[0]));
    EXPECT_TRUE(grid->isItemReadOnly(1, 1));
    EXPECT_EQ(page->label(1071)->text().toStdString(), before.getStationName());
    EXPECT_NEAR(page->box(1228)->value(), before.getElevation(), 1e-3);
    grabPage(w, "climate-wizard-verify");

    // P(W/W) of January typed in English units, refreshed into the derived rows.
    typeInto(grid, 6, 1, "0.50");
    const QString wetDaysBefore = grid->getItemText(2, 1);
    page->refreshButton()->click();
    EXPECT_NE(grid->getItemText(2, 1), wetDaysBefore);
    EXPECT_EQ(grid->getItemText(6, 1), "0.50");

    // Metric: the labels, the boxes and the table change; a maximum temperature typed in Celsius.
    page->unitsBox()->click();
    EXPECT_FALSE(page->englishUnits());
    EXPECT_EQ(grid->getItemText(3, 0), "Average Monthly Max Temp(C)");
    EXPECT_NEAR(page->box(1228)->value(), before.getElevation() * 0.3048, 0.01);
    EXPECT_NEAR(page->box(1516)->value(), before.getTP5() * 25.4, 0.01);
    EXPECT_EQ(grid->getItemText(6, 1), "0.50");
    typeInto(grid, 3, 2, "10.00");
    page->box(1228)->setValue(300);
    grabPage(w, "climate-wizard-verify-metric");
    page->unitsBox()->click();
    EXPECT_NEAR(page->box(1516)->value(), before.getTP5(), 0.006);
    EXPECT_EQ(grid->getItemText(3, 2), "50.00");
    page->unitsBox()->click();  // saved from metric

    rec.answerYesNo(false);
    w.button(QWizard::FinishButton)->click();
    EXPECT_EQ(rec.entries().back().text, "Are you sure you want to  update the PLUVEX PAR file?");
    EXPECT_EQ(readText(box.pluvex() / "Indiana/edit me.par"), readText(kSamplePar));

    // The question says no more than it asked; the sheet closed, so open it again.
    CClimWizard& again = editSheet();
    page = again.parameterPage();
    typeInto(page->grid(), 6, 1, "0.50");
    page->unitsBox()->click();
    typeInto(page->grid(), 3, 2, "10.00");
    page->box(1228)->setValue(300);
    rec.answerYesNo(true);
    again.button(QWizard::FinishButton)->click();
    EXPECT_FALSE(again.isVisible());

    stationPar after((box.pluvex() / "Indiana/edit me.par").string());
    ASSERT_TRUE(after.read());
    EXPECT_NEAR(parRow(after, 3)[0], 0.50, 1e-6);
    EXPECT_NEAR(parRow(after, 5)[1], 50.0, 1e-6);
    EXPECT_FLOAT_EQ(after.getElevation(), 984.0f);  // 300 m
    EXPECT_NEAR(after.getTP5(), before.getTP5(), 0.006);
    EXPECT_FLOAT_EQ(after.getLatitude(), before.getLatitude());
    for (int r : {0, 4, 6, 9, 11, 12, 13, 40, 78}) EXPECT_EQ(parRow(after, r), parRow(before, r)) << r;
    EXPECT_EQ(after.getStationName(), before.getStationName());
}

// A value typed as no number is refused, with the cell it is in, before the
// question, a refresh or a change of units; nothing is written or lost.
TEST_F(VerifyPage, AValueThatIsNoNumberIsRefusedBeforeAnythingIsTaken) {
    CClimWizard& w = editSheet();
    CCliParm* page = w.parameterPage();
    trov::qt::GridCtrl* grid = page->grid();
    typeInto(grid, 3, 3, "abc");
    const auto refused = [&] {
        const bool once = rec.entries().size() == 1 && rec.entries()[0].caption == "Verify Parameter File" &&
                          rec.entries()[0].text ==
                              "Row 3 (Average Monthly Max Temp(F)), Mar: Please enter a number.";
        rec.clear();
        return once && grid->currentRow() == 3 && grid->currentColumn() == 3 && grid->getItemText(3, 3) == "abc";
    };
    page->refreshButton()->click();
    EXPECT_TRUE(refused());
    page->unitsBox()->click();
    EXPECT_TRUE(refused());
    EXPECT_TRUE(page->englishUnits());
    EXPECT_TRUE(page->unitsBox()->isChecked());
    w.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(refused());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(readText(box.pluvex() / "Indiana/edit me.par"), readText(kSamplePar));
}

TEST_F(VerifyPage, UndoAndCancelOfTheNewLocation) {
    CClimWizard& w = editSheet();
    CCliParm* page = w.parameterPage();
    const QString tmax = page->grid()->getItemText(3, 1);
    typeInto(page->grid(), 3, 1, "99.00");
    page->box(1228)->setValue(5);
    page->undoButton()->click();
    EXPECT_EQ(page->grid()->getItemText(3, 1), tmax);
    EXPECT_NEAR(page->box(1228)->value(), before.getElevation(), 1e-3);

    // Cancel on the verification of a new location removes the file being built.
    CClimWizard& add = addLocation();
    add.state().parFilePath = "Indiana/edit me.par";
    add.setStartId(res::ClimateParameterPage);
    add.restart();
    ASSERT_EQ(add.currentId(), res::ClimateParameterPage);
    add.reject();
    EXPECT_FALSE(fs::exists(box.pluvex() / "Indiana/edit me.par"));

    // A file that cannot be read is said so; Next is still possible.
    CClimWizard& missing = editSheet();
    (void)missing;
    EXPECT_TRUE(rec.hasError((box.pluvex() / "Indiana/edit me.par").string(), "Could not find PAR file: "));
}

// A sample of observed weather becomes a new location, and then a climate
// file through the climate dialog's actual-data road and the climate generator.
TEST_F(ClimateWizardTest, ObservedWeatherBecomesALocationAndAClimate) {
    CClimWizard& w = addLocation();
    name("Fernhall Ridge");
    w.locationPage()->countryList()->setCurrentText("CANADA");
    w.next();
    ASSERT_EQ(w.currentId(), res::EquivalentStationPage);
    // No search for an equivalent station: on to the actual-data question.
    w.next();
    ASSERT_EQ(w.currentId(), res::ActualDataPage);
    w.actualDataPage()->yesButton()->click();
    const fs::path observed = box.climates() / "observed/fernhall.gds";
    ModalDriver driver;
    driver.then(chooseFile(observed));
    w.next();
    ASSERT_EQ(w.currentId(), res::WeatherImportPage);
    EXPECT_EQ(w.importPage()->recordCount(), 365);
    grabPage(w, "climate-wizard-import");
    w.next();
    ASSERT_EQ(w.currentId(), res::ClimateParameterPage);
    CCliParm* verify = w.parameterPage();
    EXPECT_NEAR(verify->box(1495)->value(), 51.05, 0.006);  // from the GDS header
    // The verified file goes on to the building of the location's climate.
    w.next();
    ASSERT_EQ(w.currentId(), res::ClimateBuildPage);
    w.button(QWizard::FinishButton)->click();
    EXPECT_FALSE(w.isVisible());
    const fs::path par = box.pluvex() / "CANADA/Fernhall Ridge CAN.par";
    stationPar made(par.string());
    ASSERT_TRUE(made.read());
    EXPECT_NEAR(made.getLatitude(), 51.05, 1e-4);
    EXPECT_EQ(made.getYears(), 1);
    EXPECT_TRUE(fs::exists(box.climates() / "dailypar.txt"));

    // The climate dialog: the new location's station, actual daily data.
    climate header;
    header.readHeader((box.pluvex() / "fernhall_ridge_in.cli").string());
    const std::string target = (box.climates() / "fernhall_observed.cli").string();
    const auto previous =
        CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) { return std::optional(target); });
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.stateList()->setCurrentText("CANADA");
    dlg.OnSelchangeState();
    // The equivalent US station page gave the location its station line.
    dlg.stationList()->setCurrentIndex(dlg.stationList()->findText("FERNHALL RIDGE", Qt::MatchStartsWith));
    ASSERT_GE(dlg.stationList()->currentIndex(), 0);
    dlg.typeButton(ClimateType::ObservedDaily)->click();
    rec.answerYesNo(true);  // use the new file
    driver.then(chooseFile(observed));
    driver.then([](QWidget* modal) {
        auto* daily = qobject_cast<CClimWizard*>(modal);
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->kind(), ClimateWizardState::ImportDaily);
        daily->next();
        daily->button(QWizard::FinishButton)->click();
    });
    const bool made_ = dlg.generateClimateFile();
    CSaveCheckFileDlg::setChooser(previous);
    ASSERT_TRUE(made_);
    EXPECT_EQ(driver.unexpected(), 0);
    climate generated;
    generated.readHeader(target);
    EXPECT_EQ(generated.getYears(), 1);
    EXPECT_TRUE(fs::exists(box.pluvex() / "type6data.txt"));
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption << ": " << rec.errors().front().text;
}

}  // namespace
