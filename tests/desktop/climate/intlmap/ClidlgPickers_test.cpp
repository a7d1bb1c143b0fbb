// The climate dialog's station pickers (the international maps and the station
// picker program) and its imported climate types (actual daily data through
// the climate wizard, breakpoint data through the breakpoint importer).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWizard>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/intlmap/CCliIntlMap.h"
#include "desktop/climate/intlmap/CMapChooserDlg.h"
#include "desktop/climate/intlmap/IntlMapFrame.h"
#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "engine/inputs/BreakpointClimate.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateDialogTest.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using testing_support::readText;
using testing_support::writeText;

// Splits at newlines and drops them. A newline at the end adds no empty element, so "a\nb\n" gives
// two lines, which the size checks below rely on.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Common ground for the picker and import tests. The helpers make handlers that a ModalDriver runs
// when the dialog's own modal windows open, so a test queues them, in the order the windows will
// appear, before the call that opens the first one.
class ClidlgPickers : public climate_testing::ClimateDialogTest {
protected:
    void TearDown() override {
        ClimateDialogTest::TearDown();
        // The environment belongs to the whole process, so a value left set would reach the tests
        // that run after this one.
        for (const char* v : {"FAKE_STAPICK_RESULT", "FAKE_STAPICK_SLEEP"}) unsetenv(v);
    }
    fs::path maps() const { return box.climates() / "maps"; }

    static ModalDriver::Handler chooseFile(const fs::path& path) {
        // The path is copied into the handler, which runs after this function has returned.
        return [path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
        };
    }
    // Points at a place of a sample map (north, west, south, east in degrees) and clicks it.
    static void clickPlace(CCliIntlMap& map, double north, double west, double south, double east, double latitude,
                           double longitude) {
        IntlMapFrame* f = map.mapFrame();
        const QSize s = f->size();
        // Longitude grows to the right and latitude falls downwards, so one is measured from the
        // west edge and the other from the north. For 25.42, -101 on a map from 34, -119 to 13,
        // -85 the point lies at 18 / 34 = 0.53 of the width and 8.58 / 21 = 0.41 of the height.
        const QPointF at((longitude - west) / (east - west) * s.width(), (north - latitude) / (north - south) * s.height());
        // The pointer moves to the place before it is pressed there, as with a real mouse. Qt
        // reports no button for a move event, hence NoButton for the first of the two.
        for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress}) {
            const Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, at, f->mapToGlobal(at), b, b, Qt::NoModifier);
            QApplication::sendEvent(f, &e);
        }
    }
    // The two files chosen, then the importer's "Create TROV Climate File".
    static void importBreakpoints(ModalDriver& driver, const fs::path& events, const fs::path& daily) {
        // The order matters: the importer asks for the events file first and for the daily file
        // second.
        driver.then(chooseFile(events));
        driver.then(chooseFile(daily));
        driver.then([](QWidget* w) {
            auto* importer = qobject_cast<CBreakPointViewDlg*>(w);
            ASSERT_TRUE(importer);
            importer->findChild<QPushButton*>(QStringLiteral("control1540"))->click();
        });
    }
    static ModalDriver::Handler clickSierraVerde() {
        return [](QWidget* w) {
            auto* map = qobject_cast<CCliIntlMap*>(w);
            ASSERT_TRUE(map);
            EXPECT_EQ(map->getCountry(), "mexico");
            // The four bounds are those of the sample Mexico map. They must match the map that is
            // open, or the click lands on another place.
            clickPlace(*map, 34, -119, 13, -85, 25.42, -101.0);
        };
    }
};

TEST_F(ClidlgPickers, TwoMapsAskWhichThenAStationIsSelected) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    // A value typed by the user, to check that selecting a station from the map does not reset it.
    dlg.edit(1022)->setText("7");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* chooser = qobject_cast<CMapChooserDlg*>(w);
        ASSERT_TRUE(chooser);
        chooser->mapList()->setCurrentRow(1);  // mexico_map.jpg, after canada
        chooser->accept();
    });
    driver.then(clickSierraVerde());
    // The answer is set before the click, because the question comes up while click() is still
    // running.
    rec.answerYesNo(true);  // use this station
    ASSERT_TRUE(dlg.mapIntlButton()->isEnabled());
    dlg.mapIntlButton()->click();
    // Two windows were answered: the chooser and the map.
    EXPECT_EQ(driver.handled(), 2);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.stateList()->currentText(), "Mexico");
    EXPECT_EQ(dlg.stationList()->currentText(), "SIERRA VERDE MX");
    EXPECT_EQ(dlg.edit(1022)->text(), "7");  // what the user typed stays

    // A chooser closed without a map opens none.
    driver.then(ModalDriver::reject);
    dlg.OnMapIntl();
    driver.then(ModalDriver::accept);  // OK with no entry chosen
    dlg.OnMapIntl();
    // Two more than before, one for each chooser. A map opened after either of them would have
    // been a further window.
    EXPECT_EQ(driver.handled(), 4);
    EXPECT_EQ(driver.unexpected(), 0);
}

// A climate of a Canadian station (state word "CAN") opens on Canada with its
// station, not on a US state with the missing-station box.
TEST_F(ClidlgPickers, ACanadianStationsClimateOpensOnItsCountry) {
    std::string text = readText(header.getFilePath());
    const std::string station = "FERNHALL RIDGE IN";
    // Swaps the station name in the sample's text and leaves the rest as it is. The sample must
    // contain the old name: if find() failed, replace() would throw.
    text.replace(text.find(station), station.size(), "RED RIVER FLATS CAN");
    const fs::path canadian = box.climates() / "red_river_flats.cli";
    writeText(canadian, text);
    climate redRiver;
    // Reading the header is enough here, since the dialog takes the station it opens on from it.
    redRiver.readHeader(canadian.string());
    CClidlg dlg(&redRiver, redRiver.getFilePath(), false, nullptr, false);
    // The message is built only when the check fails, that is when there is an entry, so front()
    // is not called on an empty list.
    EXPECT_TRUE(rec.entries().empty()) << rec.entries().front().caption << ": " << rec.entries().front().text;
    EXPECT_EQ(dlg.stateList()->currentText(), "Canada");
    // rfind() with position 0 tests for a prefix, so the entry may carry more text after the
    // station name.
    EXPECT_EQ(dlg.stationList()->currentText().toStdString().rfind("RED RIVER FLATS CAN", 0), 0u);
}

TEST_F(ClidlgPickers, OneMapOpensDirectlyAndNoMapOpensNothing) {
    // With Canada's picture and both of its text files gone, one map is left and the chooser has
    // nothing to ask. The first handler queued below is therefore the one for the map itself.
    for (const char* f : {"canada_map.jpg", "canada_map_ext.txt", "canada_map_stations.txt"}) fs::remove(maps() / f);
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ModalDriver driver;
    driver.then(clickSierraVerde());
    rec.answerYesNo(true);
    dlg.OnMapIntl();
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(dlg.stationList()->currentText(), "SIERRA VERDE MX");

    // Removing the picture alone is enough: a map without it is no longer offered, although its
    // text files remain.
    fs::remove(maps() / "mexico_map.jpg");
    // A second dialog is built so that the button's state reflects the maps that are there now.
    CClidlg empty(&header, header.getFilePath(), false, nullptr, false);
    EXPECT_FALSE(empty.mapIntlButton()->isEnabled());
    // Called directly, because a click on a disabled button would not reach it. With no map the
    // call has to return without opening a window or changing the selection.
    empty.OnMapIntl();
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(empty.stateList()->currentText(), "Indiana");
}

TEST_F(ClidlgPickers, EachCanadaMapStationSelectsItsInstalledEntry) {
    struct Case {
        double latitude, longitude;
        const char* station;
    };
    // One dialog serves the four picks, so each selection also has to replace the one before it.
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ModalDriver driver;
    // Each case is a place on the Canada map and the name expected there. For the first, 49.90,
    // -97.20 lies at 47.8 / 95 = 0.50 of the width and 22.1 / 32 = 0.69 of the height.
    for (const Case& c : {Case{49.90, -97.20, "RED RIVER FLATS CAN"}, Case{53.55, -113.50, "ASPEN PARKLAND CAN"},
                          Case{46.80, -71.20, "LAURENTIAN SHORE CAN"}, Case{62.45, -114.40, "SLAVE LAKE NORTH CAN"}}) {
        driver.then([](QWidget* w) {
            auto* chooser = qobject_cast<CMapChooserDlg*>(w);
            ASSERT_TRUE(chooser);
            chooser->mapList()->setCurrentRow(0);  // canada_map.jpg
            chooser->accept();
        });
        driver.then([c](QWidget* w) {
            auto* map = qobject_cast<CCliIntlMap*>(w);
            ASSERT_TRUE(map);
            EXPECT_EQ(map->getCountry(), "canada");
            clickPlace(*map, 72, -145, 40, -50, c.latitude, c.longitude);
        });
        rec.answerYesNo(true);
        dlg.OnMapIntl();
        EXPECT_EQ(dlg.stateList()->currentText(), "Canada") << c.station;
        EXPECT_EQ(dlg.stationList()->currentText().toStdString(), c.station);
        // The entry is the station's own parameter file, named as the map spells it.
        const std::string file = CliStationCatalog::itemText(*dlg.stationList(), dlg.stationList()->currentIndex());
        EXPECT_EQ(CliStationCatalog::readParStationName((box.pluvex() / "Canada" / file).string()), c.station);
    }
    // Four cases with two windows each, the chooser and the map.
    EXPECT_EQ(driver.handled(), 8);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.stationList()->count(), 4);
}

TEST_F(ClidlgPickers, AMapsCountryIsFoundWhateverItsCaseOrLeftAloneWhenNotInstalled) {
    // Leaves Canada as the single map, so it opens without the chooser and one handler per pick is
    // enough.
    for (const char* f : {"mexico_map.jpg", "mexico_map_ext.txt", "mexico_map_stations.txt"}) fs::remove(maps() / f);
    fs::remove_all(box.pluvex() / "Canada");  // the sample's own Canada stations
    auto chooseRedRiver = [](QWidget* w) {
        auto* map = qobject_cast<CCliIntlMap*>(w);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getCountry(), "canada");
        clickPlace(*map, 72, -145, 40, -50, 49.9, -97.2);
    };
    ModalDriver driver;
    {
        // The block ends this dialog's life before the country folder is created. The second half
        // builds a new one, which finds the folder.
        CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
        driver.then(chooseRedRiver);
        rec.answerYesNo(true);
        dlg.OnMapIntl();
        // The selection stays where it was, as there is no country to move to.
        EXPECT_EQ(dlg.stateList()->currentText(), "Indiana");
        EXPECT_EQ(dlg.stationList()->currentText(), "FERNHALL RIDGE IN");
        // The confirmed station is not dropped silently.
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, "Warning");
        EXPECT_EQ(rec.errors()[0].text,
                  "No climate stations of canada are installed, so the station RED RIVER FLATS CAN cannot be selected.");
        rec.clear();
    }
    // The climate wizard names new country folders in capitals.
    fs::create_directories(box.pluvex() / "CANADA");
    std::string par = readText(box.pluvex() / "Mexico/mx000100.par");
    // A valid Mexican file serves as the body and only its first line, which holds the station
    // name, is exchanged. find() gives the length of that line, so its newline is kept.
    par.replace(0, par.find('\n'), " RED RIVER FLATS CAN                     999999 0");
    writeText(box.pluvex() / "CANADA/Red River Flats CAN.par", par);
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    driver.then(chooseRedRiver);
    rec.answerYesNo(true);
    dlg.OnMapIntl();
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.stateList()->currentText(), "CANADA");
    EXPECT_EQ(dlg.stationList()->currentText(), "RED RIVER FLATS CAN");
    EXPECT_TRUE(rec.errors().empty());
}

// Replaces the station picker program with a fake one whose result is prepared in a file, so the
// tests can decide what the picker leaves behind.
class ClidlgStationPicker : public ClidlgPickers {
protected:
    void SetUp() override {
        ClidlgPickers::SetUp();
        box.installFakePicker();
        // The second line names the picked station. The quote after the name is not part of it:
        // the station selected is "ASHCOMBE IN".
        writeText(box.root() / "result.txt", "39.17,-85.90,IN,1\nIN,121030,3.2,1.0,ASHCOMBE IN'\n");
        // Has to be set before a test starts the picker, which inherits the environment as it is
        // at that moment. The base class removes it again in TearDown().
        setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    }
};

TEST_F(ClidlgStationPicker, MapUsSelectsThePickedStation) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ASSERT_TRUE(dlg.mapUsButton()->isEnabled());
    dlg.mapUsButton()->click();
    EXPECT_EQ(dlg.stateList()->currentText(), "Indiana");
    EXPECT_EQ(dlg.stationList()->currentText(), "ASHCOMBE IN");
    EXPECT_TRUE(rec.empty());
}

TEST_F(ClidlgStationPicker, ACountryKeepsItsOwnMapThoughItsCodeIsAStates) {
    // "CA" is California's code as well as Canada's.
    writeText(box.pluvex() / "mapdata.idx", readText(box.pluvex() / "mapdata.idx") + "CA california.bin\n");
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* chooser = qobject_cast<CMapChooserDlg*>(w);
        ASSERT_TRUE(chooser);
        chooser->mapList()->setCurrentRow(0);  // canada_map.jpg
        chooser->accept();
    });
    driver.then([](QWidget* w) {
        auto* map = qobject_cast<CCliIntlMap*>(w);
        ASSERT_TRUE(map);
        clickPlace(*map, 72, -145, 40, -50, 49.90, -97.20);
    });
    rec.answerYesNo(true);
    dlg.mapIntlButton()->click();
    EXPECT_EQ(driver.unexpected(), 0);
    ASSERT_EQ(dlg.stateList()->currentText(), "Canada");
    // The country's own map wins over the state that shares its code.
    EXPECT_FALSE(dlg.mapUsButton()->isEnabled());
    EXPECT_TRUE(dlg.mapIntlButton()->isEnabled());

    // Back to a state of the index: its map is the picker's again.
    const int indiana = dlg.stateList()->findText("Indiana");
    ASSERT_GE(indiana, 0);
    // Keys are used because QComboBox emits activated() for a choice by the user and not for
    // setCurrentIndex(). The loop goes one entry at a time towards Indiana from either side.
    while (dlg.stateList()->currentIndex() != indiana) {
        const int before = dlg.stateList()->currentIndex();
        qt_testing::keyClick(dlg.stateList(), before < indiana ? Qt::Key_Down : Qt::Key_Up);
        // A key press that moves nothing would keep the loop running for ever; this ends the test
        // instead.
        ASSERT_NE(dlg.stateList()->currentIndex(), before);
    }
    EXPECT_TRUE(dlg.mapUsButton()->isEnabled());
    EXPECT_FALSE(dlg.mapIntlButton()->isEnabled());
}

TEST_F(ClidlgStationPicker, MapUsSaysWhenThePickerLeftNoUsableResult) {
    // What a picker killed while it wrote its result in place left behind.
    writeText(box.root() / "result.txt", "");
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    // Remembered so that the checks below can show that a failed pick leaves the selection alone.
    const QString state = dlg.stateList()->currentText(), station = dlg.stationList()->currentText();
    dlg.mapUsButton()->click();
    EXPECT_TRUE(rec.hasError("Error", "The map application left no usable result in " +
                                          (box.pluvex() / "TrovClimate.txt").string() + ":\nThe file is empty."));
    EXPECT_EQ(dlg.stateList()->currentText(), state);
    EXPECT_EQ(dlg.stationList()->currentText(), station);
}

TEST_F(ClidlgStationPicker, WhileThePickerRunsItIsOneAndCancelClosesIt) {
    setenv("FAKE_STAPICK_SLEEP", "20", 1);
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    // The dialog must be visible at first, or the later check that it is hidden would pass without
    // a cancel.
    dlg.show();
    // OnMapUs() does not return while the picker runs, so the timer does the user's part from
    // inside its wait: a second start, a try to generate, then the cancel. The first two must be
    // turned down with a warning each.
    QTimer::singleShot(300, &dlg, [&] {
        dlg.mapUsButton()->click();
        EXPECT_FALSE(dlg.generateClimateFile());
        dlg.reject();
    });
    QElapsedTimer clock;
    clock.start();
    dlg.OnMapUs();
    // elapsed() counts milliseconds. The cancel comes 300 ms after the start, so 10 s leaves ample
    // room for ending the picker on a slow machine.
    EXPECT_LT(clock.elapsed(), 10000) << "the picker was left running";
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(rec.hasError("Warning", "Map application is running!"));
    EXPECT_TRUE(rec.hasError("Warning", "Map application is still running, please close it first!"));
    // The cancelled run leaves neither a picker result nor a climate file.
    EXPECT_FALSE(fs::exists(box.pluvex() / "TrovClimate.txt"));
    EXPECT_FALSE(fs::exists(target));
}

// The real station picker of the installation, worked through its window by
// scripted input: a double-click between two Indiana stations, the nearest, OK.
class ClidlgRealStationPicker : public ClidlgPickers {
protected:
    void SetUp() override {
        ClidlgPickers::SetUp();
        writeText(box.root() / "script.txt", "dblclick -86.7 39.8\nchoice 0\nok\n");
        // The picker is started with this process's environment, so the script's path has to be
        // set before the button is clicked.
        setenv("STAPICK_SCRIPT", (box.root() / "script.txt").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("STAPICK_SCRIPT");
        ClidlgPickers::TearDown();
    }
};

TEST_F(ClidlgRealStationPicker, MapUsPicksAStationInTheRealPicker) {
    // A precondition of the test: without the map data it stops here with a clear message and does
    // not start the picker.
    ASSERT_TRUE(fs::exists(box.pluvex() / "states.bin")) << "stapick's map data is laid out with the program";
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    ASSERT_TRUE(dlg.mapUsButton()->isEnabled());
    dlg.mapUsButton()->click();
    EXPECT_EQ(dlg.stateList()->currentText(), "Indiana");
    EXPECT_EQ(dlg.stationList()->currentText(), "FERNHALL RIDGE IN");
    EXPECT_TRUE(rec.empty());
}

TEST_F(ClidlgPickers, ActualDailyDataGetsTheYearsOfItsDays) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.typeButton(ClimateType::ObservedDaily)->click();
    ModalDriver driver;
    // The windows come in this order: the file dialog, then the wizard with the chosen file.
    driver.then(chooseFile(box.climates() / "observed/fernhall.gds"));
    driver.then([](QWidget* w) {
        auto* wizard = qobject_cast<CClimWizard*>(w);
        ASSERT_TRUE(wizard);
        EXPECT_EQ(wizard->windowTitle(), "Import Actual Climate Data");
        // The wizard opens on the import page. One step leads to the last page, where Finish can
        // be clicked.
        wizard->next();
        wizard->button(QWizard::FinishButton)->click();
    });
    rec.answerYesNo(true);  // use the new file
    ASSERT_TRUE(dlg.generateClimateFile());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.climateFilePath(), target);
    const auto made = lines(readText(target));
    ASSERT_GT(made.size(), 5u);
    // The fifth line ends with the number of years, right-aligned in 16 columns: fifteen blanks
    // and a 1. The size check above keeps the index valid.
    EXPECT_TRUE(made[4].ends_with(trov::strprintf("%16d", 1))) << made[4];
    EXPECT_TRUE(fs::exists(box.pluvex() / "tmpout2.cli"));

    // Cancelled at the file or in the wizard: nothing is made.
    fs::remove(target);
    const std::string before = dlg.climateFilePath();
    driver.then(ModalDriver::reject);
    EXPECT_FALSE(dlg.generateClimateFile());
    driver.then(chooseFile(box.climates() / "observed/fernhall.gds"));
    driver.then(ModalDriver::reject);
    EXPECT_FALSE(dlg.generateClimateFile());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(dlg.climateFilePath(), before);
}

// Calls setObservedYears() directly. It replaces the number at the end of the climate file's fifth
// line with the years found in the daily data and keeps the unpatched text in tmpout2.cli.
TEST_F(ClidlgPickers, YearsPatchCountsTheDailyDataYears) {
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    const std::string climateText = "4.30\n1 0 0\n Station: X\n Latitude Longitude\n 40.42 -86.92 185 1 1 3\nrest\n";
    std::string plain;
    // 800 lines without a date hold two full years of days, and 2 is the count expected for them.
    for (int i = 0; i < 800; ++i) plain += "no date here\n";
    struct Case {
        std::string daily;
        int years;
    };
    // The first and last dates decide, both years included: 1999 - 1990 + 1 is 10, although the
    // lines between are sparse. In the third case the last year lies before the first, which would
    // give -8, and the count is held at 1.
    for (const Case& c : {Case{"1 1 1990 0 50 30\n1 2 1995 0 50 30\n12 31 1999 0 50 30\n", 10}, Case{plain, 2},
                          Case{"1 1 1999 0 50 30\n1 1 1990 0 50 30\n", 1}}) {
        const fs::path cli = box.pluvex() / "tmpout.cli";
        writeText(cli, climateText);
        writeText(box.pluvex() / "type6data.txt", c.daily);
        dlg.setObservedYears(cli.string(), (box.pluvex() / "type6data.txt").string());
        const auto l = lines(readText(cli));
        ASSERT_EQ(l.size(), 6u);
        // The old 3 at the end is gone and the rest of the line is unchanged.
        EXPECT_EQ(l[4], " 40.42 -86.92 185 1 1" + trov::strprintf("%16d", c.years));
        EXPECT_EQ(l[5], "rest");
        EXPECT_EQ(readText(box.pluvex() / "tmpout2.cli"), climateText);
    }
    // Without daily data nothing changes.
    const fs::path cli = box.pluvex() / "tmpout.cli";
    // Written afresh, because the loop has left a patched file there.
    writeText(cli, climateText);
    dlg.setObservedYears(cli.string(), (box.pluvex() / "absent.txt").string());
    EXPECT_EQ(readText(cli), climateText);
}

TEST_F(ClidlgPickers, BreakpointDataGoesThroughTheImporter) {
    const fs::path events = box.climates() / "breakpoint/millbrook_events.txt";
    const fs::path daily = box.climates() / "breakpoint/millbrook_daily_f.csv";
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.typeButton(ClimateType::Breakpoint)->click();
    ModalDriver driver;
    // Queued before generateClimateFile(), which opens the three windows one after the other and
    // returns when they are done.
    importBreakpoints(driver, events, daily);
    rec.answerYesNo(true);  // use the new file
    ASSERT_TRUE(dlg.generateClimateFile());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.climateFilePath(), target);
    // Other messages may be recorded as well, so the notice is looked up by its caption, the
    // climates folder, and not by its position.
    const auto info = std::ranges::find_if(rec.entries(), [&](const auto& e) { return e.caption == box.climates().string(); });
    ASSERT_NE(info, rec.entries().end());
    EXPECT_TRUE(info->text.starts_with("This will import climate breakpoint data."));
    climate made;
    made.readHeader(target);
    EXPECT_TRUE(made.isDesktopMade());
    // The climate is made as tmpout.cli and then handed on under the target name, so both files
    // must be equal.
    EXPECT_EQ(readText(target), readText(box.pluvex() / "tmpout.cli"));
}

// An import of a few days is a climate of a few days: the breakpoint file is
// checked as a breakpoint file, not as a year of generated days.
TEST_F(ClidlgPickers, TenDaysOfBreakpointDataBecomeTheNamedClimateFile) {
    const fs::path events = box.climates() / "ten_events.txt";
    const fs::path daily = box.climates() / "ten_daily.csv";
    const auto sampleEvents = lines(readText(box.climates() / "breakpoint/millbrook_events.txt"));
    const auto sampleDaily = lines(readText(box.climates() / "breakpoint/millbrook_daily_f.csv"));
    // The heading is added by itself because the loop below passes over it: it does not begin with
    // three numbers.
    std::string eventText = sampleEvents.front() + "\n";
    for (const std::string& l : sampleEvents) {
        int year = 0, month = 0, day = 0;
        // Keeps the events of 1 to 10 January. Lines that do not parse as three numbers are
        // dropped.
        if (std::sscanf(l.c_str(), "%d %d %d", &year, &month, &day) == 3 && month == 1 && day <= 10) eventText += l + "\n";
    }
    std::string dailyText;
    // Index 0 is the heading, so 0 to 10 gives eleven lines: the heading and ten days.
    for (std::size_t i = 0; i <= 10; ++i) dailyText += sampleDaily[i] + "\n";  // the heading and 1 to 10 January
    writeText(events, eventText);
    writeText(daily, dailyText);

    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.typeButton(ClimateType::Breakpoint)->click();
    ModalDriver driver;
    importBreakpoints(driver, events, daily);
    rec.answerYesNo(true);  // use the new file
    // On failure the first error is printed, if there is one, to tell why an import this short was
    // refused.
    ASSERT_TRUE(dlg.generateClimateFile()) << (rec.errors().empty() ? "" : rec.errors().front().text);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(dlg.climateFilePath(), target);
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_EQ(readText(target), readText(box.pluvex() / "tmpout.cli"));
    const breakpointClimate made(target);
    EXPECT_TRUE(made.isContinuous());
    // One day in the climate for each of the ten daily lines, with no filling up to a year.
    EXPECT_EQ(made.getDayCount(), 10);
    // Shows that the rain of the events arrived as well, and not just the days.
    EXPECT_GT(made.sumDayTotals(), 0.0f);
}

TEST_F(ClidlgPickers, BreakpointCancelledAnywhereMakesNothing) {
    const fs::path events = box.climates() / "breakpoint/millbrook_events.txt";
    const fs::path daily = box.climates() / "breakpoint/millbrook_daily_f.csv";
    // An earlier climate lies ready: a cancel must not hand it on.
    writeText(box.pluvex() / "tmpout.cli", readText(box.pluvex() / "fernhall_ridge_in.cli"));
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.typeButton(ClimateType::Breakpoint)->click();
    ModalDriver driver;
    // Each pass cancels one window later: at 0 the events dialog, at 1 the daily dialog, at 2 the
    // importer itself. The inner loop answers the windows before it.
    for (int cancelAt = 0; cancelAt < 3; ++cancelAt) {
        for (int step = 0; step < cancelAt; ++step) driver.then(chooseFile(step == 0 ? events : daily));
        driver.then(ModalDriver::reject);
        EXPECT_FALSE(dlg.generateClimateFile()) << cancelAt;
        // The queue must be used up. A handler left over would mean that the run ended before the
        // window meant to be cancelled, and it would answer a window of the next pass.
        EXPECT_TRUE(driver.idle());
    }
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_FALSE(fs::exists(target));
    // The dialog still names the climate it was opened with, so none of the cancelled runs
    // replaced it.
    EXPECT_EQ(dlg.climateFilePath(), header.getFilePath());
    EXPECT_TRUE(rec.errors().empty());
}

}  // namespace
