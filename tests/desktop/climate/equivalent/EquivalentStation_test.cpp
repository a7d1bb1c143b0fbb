// The equivalent US station page of the new-location wizard: the choice of
// stations the search found, the merge of local statistics into the chosen
// station's parameters, and the page driven through the companion programs'
// stand-ins on the sample installation, with their failures.

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "desktop/climate/equivalent/CCliUSEquivDlg.h"
#include "desktop/climate/equivalent/EquivalentStationCandidates.h"
#include "desktop/climate/equivalent/EquivalentStationMerge.h"
#include "desktop/climate/stations/BestChoiceList.h"
#include "desktop/climate/stations/CBestChoiceDlg.h"
#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/ResourceIds.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace es = equivalent_station;
using qt_testing::ModalDriver;
using testing_support::readText;
using testing_support::writeText;

// The merge tests copy this station into a temporary folder before anything writes to it, and read
// the original again for the expected values.
const fs::path kSource = TROV_SOURCE_DIR;
const fs::path kUsStation = kSource / "sample/stations/par/in121030.par";  // ASHCOMBE IN

// What wxforge leaves: name, location, elevation and the nine monthly rows.
const char* const kLocalTop =
    " KAPITI COAST NZ                         999999 0\n"
    " LATT= -40.90 LONG= 175.00 YEARS=  3. TYPE= 1 \n"
    " ELEVATION =  1234.9 TP5 = 0.00 TP6= 0.00 \n"
    " MEAN P   0.31  0.32  0.33  0.34  0.35  0.36  0.37  0.38  0.39  0.40  0.41  0.42\n"
    " S DEV P  0.11  0.11  0.11  0.11  0.11  0.11  0.11  0.11  0.11  0.11  0.11  0.11\n"
    " SKEW P   1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00\n"
    " P(W/W)   0.55  0.55  0.55  0.55  0.55  0.55  0.55  0.55  0.55  0.55  0.55  0.55\n"
    " P(W/D)   0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25\n"
    " TMAX AV 70.00 70.00 70.00 70.00 70.00 70.00 70.00 70.00 70.00 70.00 70.00 70.00\n"
    " TMIN AV 50.00 50.00 50.00 50.00 50.00 50.00 50.00 50.00 50.00 50.00 50.00 50.00\n"
    " SD TMAX  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00\n"
    " SD TMIN  4.00  4.00  4.00  4.00  4.00  4.00  4.00  4.00  4.00  4.00  4.00  4.00\n";

// Turns getRow's output argument into a return value, so that a month can be indexed or two rows
// compared in one expression. Row 0 is MEAN P and row 8 is SD TMIN, the last one a merge takes
// from the local file; row 9 is the first that stays the station's.
stationPar::Row row(const stationPar& par, int r) {
    stationPar::Row values{};
    par.getRow(r, values);
    return values;
}

// Splits a file into lines without their line ends. A final newline adds no empty line at the end,
// so kLocalTop gives 12 lines: three of heading and nine monthly rows, with row r at index r + 3.
std::vector<std::string> equivalentStationLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The list numbers the lines it accepts from 1, refuses column headings and holds ten. Leading
// blanks go, inner blanks stay, and what is shown is the number in four columns followed by the
// text.
TEST(BestChoiceList, NumbersCutsAndRefuses) {
    BestChoiceList list;
    EXPECT_FALSE(list.addCandidate(" STATION             Elevation  P(W|W)  P(W|D)  TMAX  TMIN"));
    // One column name is enough to mark a line as a heading.
    EXPECT_FALSE(list.addCandidate("  only TMAX named here"));
    EXPECT_TRUE(list.addCandidate("   " + std::string(57, 'X')));  // 60 characters
    // Of the 57 letters 39 remain, which with the four columns of the number makes an entry 43
    // characters wide.
    EXPECT_EQ(list.entry(1), " 1. " + std::string(39, 'X'));
    // Nine more lines fill the list to ten, so the eleventh below is refused and leaves the count
    // alone.
    for (int n = 2; n <= 10; ++n) EXPECT_TRUE(list.addCandidate(" STATION " + std::to_string(n) + " IN   12  0.4"));
    EXPECT_FALSE(list.addCandidate(" ELEVENTH IN"));
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(list.entry(2), " 2. STATION 2 IN   12  0.4");
    EXPECT_EQ(list.entry(10), "10. STATION 10 IN   12  0.4");
    // The text without its number, for callers that go on to look for the station in it.
    EXPECT_EQ(list.line(10), "STATION 10 IN   12  0.4");
    // An index past the end gives an empty text rather than an error.
    EXPECT_EQ(list.entry(11), "");
}

// Two steps of reading a search result: taking the lines after the "keepers:" heading out of the
// report, then splitting the line the user picked into station name and state code.
TEST(EquivalentStationCandidates, ListAfterKeepersAndTheChosenStation) {
    testing_support::TempDir dir;
    writeText(dir.path() / "none.txt", "report\nno list here\n");
    EXPECT_FALSE(es::readCandidateLines(dir.path() / "none.txt"));
    EXPECT_FALSE(es::readCandidateLines(dir.path() / "missing.txt"));
    // The heading is found in small letters and with blanks around it.
    std::string report = "intro\n  keepers: \n";
    for (int i = 1; i <= 20; ++i) report += "line " + std::to_string(i) + "\n";
    writeText(dir.path() / "out.txt", report);
    const auto found = es::readCandidateLines(dir.path() / "out.txt");
    ASSERT_TRUE(found);
    // Twenty lines follow the heading, but no more than kCandidateLines are taken; the heading
    // itself is not among them.
    ASSERT_EQ(found->size(), es::kCandidateLines);
    EXPECT_EQ(found->front(), "line 1");

    // The name ends at the wide run of blanks before the figures, not at the single blanks inside
    // it, and a tab counts as a blank. The state code is the last word of the name and stays part
    // of it.
    const auto chosen = es::chosenStation(" \tFERNHALL RIDGE IN \t                         607    0.42");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->station, "FERNHALL RIDGE IN");
    EXPECT_EQ(chosen->stateCode, "IN");
    // A blank line names no station, so there is nothing to look up.
    EXPECT_FALSE(es::chosenStation("    "));
}

// The merged line keeps the local latitude and years and takes just the TYPE value from the
// station. If the local line has no TYPE, it is added at the end, and the full stop closing the
// line goes: "YEARS= 3." becomes "YEARS= 3 TYPE= 3 ". If the station has none, the local line is
// left as it was.
TEST(EquivalentStationMerge, LocationLineTakesTheStationsType) {
    struct Case {
        const char* local;
        const char* station;
        const char* merged;
    };
    for (const Case c : {Case{" LATT= -40.90 TYPE= 1 ", " LATT= 39.17 TYPE= 3 ", " LATT= -40.90 TYPE= 3 "},
                         Case{" LATT= -40.90 YEARS= 3.", " LATT= 39.17 TYPE= 3 ", " LATT= -40.90 YEARS= 3 TYPE= 3 "},
                         Case{" LATT= -40.90 TYPE= 1 ", " LATT= 39.17", " LATT= -40.90 TYPE= 1 "}})
        EXPECT_EQ(es::mergedLocationLine(c.local, c.station), c.merged) << c.local;
}

// Runs a whole merge and looks at each part of the result: the heading lines are mixed from both
// files, the nine monthly rows are local, and everything after them is the station's. The result
// replaces files.station, so each failure further down also checks that this file is unchanged.
TEST(EquivalentStationMerge, LocalStatisticsReplaceTheStationsFirstRows) {
    testing_support::TempDir dir;
    trov::RecordingReporter rec;
    const es::MergeFiles files{dir.path() / "temp.par", dir.path() / "temp.top", dir.path() / "tmp.par"};
    fs::copy_file(kUsStation, files.station);
    writeText(files.local, kLocalTop);
    stationPar us(kUsStation.string());
    ASSERT_TRUE(us.read());
    std::string askedFor;
    // Knows no code at all, so the location's "NZL" has to replace the "NZ" of the local name
    // line. Keeping the code it was asked about proves that the merge consulted it.
    const auto known = [&](std::string_view code) {
        askedFor = std::string(code);
        return false;
    };
    ASSERT_TRUE(es::mergeParameters(files, known, "NZL"));

    const auto merged = equivalentStationLines(readText(files.station));
    const auto station = equivalentStationLines(readText(kUsStation));
    // The local 1234.9 is cut to 1234, not rounded to 1235, while TP5 and TP6 come from the
    // station in place of the local zeros.
    EXPECT_EQ(merged[2], " ELEVATION = 1234. TP5 = 2.00 TP6= 3.91 ");
    ASSERT_EQ(merged.size(), station.size());
    for (std::size_t i = 12; i < station.size(); ++i) EXPECT_EQ(merged[i], station[i]) << i;
    stationPar result(files.station.string());
    ASSERT_TRUE(result.read());
    EXPECT_FALSE(askedFor.empty());
    EXPECT_EQ(result.getStateCode(), "NZL");
    EXPECT_FLOAT_EQ(result.getLatitude(), -40.9f);
    // December of the first local row and January of the last one: the two ends of the block that
    // is replaced.
    EXPECT_FLOAT_EQ(row(result, 0)[11], 0.42f);
    EXPECT_FLOAT_EQ(row(result, 8)[0], 4.0f);
    // The first row past the local block, still the station's.
    EXPECT_EQ(row(result, 9), row(us, 9));
    EXPECT_EQ(result.getType(), us.getType());

    // A local elevation beyond any station merges nothing and is reported with its value.
    fs::copy_file(kUsStation, files.station, fs::copy_options::overwrite_existing);
    std::string huge = kLocalTop;
    // The replacement is padded to six characters, as long as "1234.9", so the columns after it do
    // not move. 9e37 still fits a float, so it is read as a number and it is the range check that
    // refuses it.
    huge.replace(huge.find("1234.9"), 6, "9e37  ");
    writeText(files.local, huge);
    rec.clear();
    EXPECT_FALSE(es::mergeParameters(files, known, "NZL"));
    EXPECT_EQ(readText(files.station), readText(kUsStation));
    EXPECT_TRUE(rec.hasError("Error in reading .PAR file " + files.local.string(),
                             "The elevation 9e+37 of " + files.local.string() + " is not from -2000 to 30000 feet"));
    // Puts the good local file back, so that the next refusal can come from the station file
    // alone.
    writeText(files.local, kLocalTop);

    // A station file that cannot be read merges nothing.
    writeText(files.station, "not a station\n");
    EXPECT_FALSE(es::mergeParameters(files, known, "NZL"));
    EXPECT_EQ(readText(files.station), "not a station\n");
}

// The code at the end of the local name line is kept if the caller knows it, and otherwise the
// location's own code takes its place. The cases cover an unknown code, a name with no code in it,
// a line that stops after the name, and a known code that must survive.
TEST(EquivalentStationMerge, MergedNameWithoutAKnownCodeTakesTheLocationCode) {
    struct Case {
        const char* nameLine;  // the local file's first line
        const char* name;      // read back from the merged file
        const char* code;
    };
    const std::string longName(45, 'W');
    const Case cases[] = {
        {" KAPITI COAST NZ                         999999 0", "KAPITI COAST", "NZL"},
        {" KAPITI COASTAL STATION                  999999 0", "KAPITI COASTAL STATION", "NZL"},  // "???" on reading
        {" KAPITI COASTAL STATION", "KAPITI COASTAL STATION", "NZL"},
        {" FERNHALL RIDGE IN                       999999 0", "FERNHALL RIDGE", "IN"},  // a known code stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameLine);
        testing_support::TempDir dir;
        const es::MergeFiles files{dir.path() / "temp.par", dir.path() / "temp.top", dir.path() / "tmp.par"};
        fs::copy_file(kUsStation, files.station);
        // Swaps the first line of kLocalTop for the case's own; the rest is taken from the first
        // newline on, so the line break is kept.
        writeText(files.local, c.nameLine + std::string(kLocalTop).substr(std::string(kLocalTop).find('\n')));
        const auto known = [](std::string_view code) { return code == "IN"; };
        ASSERT_TRUE(es::mergeParameters(files, known, "NZL"));
        stationPar result(files.station.string());
        ASSERT_TRUE(result.read());
        EXPECT_EQ(result.getStationName(), c.name);
        EXPECT_EQ(result.getStateCode(), c.code);
    }
    // A name too long for the field gives way to the code.
    testing_support::TempDir dir;
    writeText(dir / "long.par", readText(kUsStation));
    // Of the 45 letters 35 are left: with a blank and the three letters of the code they take 39
    // columns. The name is shortened because a code cut off at the end could not be read back.
    ASSERT_TRUE(es::labelForLocation(dir / "long.par", longName, "NZL"));
    stationPar result((dir / "long.par").string());
    ASSERT_TRUE(result.read());
    EXPECT_EQ(result.getStateCode(), "NZL");
    EXPECT_EQ(result.getStationName(), std::string(35, 'W'));
}

// Makes a handler that picks the given file in a file dialog. The path is captured by value, as
// the handler runs later, when the dialog opens and the caller's temporary is gone.
ModalDriver::Handler equivalentStationChooseFile(const fs::path& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
    };
}

// Checks that the widget can be drawn, and saves the picture as a PNG if TROV_GRAB_DIR is set.
// Without that variable nothing is written.
void equivalentStationGrab(QWidget& w, const char* name) {
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/" + name + ".png");
}

// Takes the wizard through its first page for a Canadian location, so that each test starts on the
// equivalent station page. Tests still check currentId first, since page() gives null on any other
// page.
class EquivalentStationPage : public desktop_testing::QtTest {
protected:
    EquivalentStationPage() {
        // The station the first page finds nearest the location.
        fs::copy_file(kSource / "sample/stations/par/in120784.par", box.pluvex() / "temp.par",
                      fs::copy_options::overwrite_existing);
        unsetenv("WXFORGE_STANDIN_FAIL");
        unsetenv("LOOKSTAT_STANDIN_FAIL");
        wizard = std::make_unique<CClimWizard>(QStringLiteral("Add Climate Station"), nullptr,
                                               ClimateWizardState::AddLocation);
        // The wizard has to be shown, or isVisible() would be false for its buttons whatever the
        // page asked for.
        wizard->show();
        CCliObserved* first = wizard->locationPage();
        first->nameEdit()->setText(QStringLiteral("Ridge Top"));
        first->countryList()->setCurrentText(QStringLiteral("CANADA"));
        first->latitudeBox()->setValue(40.0);  // the nearest listed station: FERNHALL RIDGE IN
        wizard->next();
    }
    ~EquivalentStationPage() override {
        // Done here rather than at the end of a test, because a failed ASSERT leaves the test
        // early and its setting would make the next one fail too.
        unsetenv("WXFORGE_STANDIN_FAIL");
        unsetenv("LOOKSTAT_STANDIN_FAIL");
    }
    CCliUSEquivDlg* page() const { return qobject_cast<CCliUSEquivDlg*>(wizard->currentPage()); }
    // The new location's parameter file, looked up in the wizard's state at each call.
    fs::path parFile() const { return box.pluvex() / wizard->state().parFilePath; }
    // The search on the sample's GDS file; the choice dialog handled by `choose`.
    void search(ModalDriver::Handler choose = nullptr) {
        // The handlers are queued before the click, in the order the dialogs open, because click()
        // does not return until the modal dialogs have been closed.
        driver.then(equivalentStationChooseFile(box.climates() / "observed/fernhall.gds"));
        if (choose) driver.then(std::move(choose));
        page()->findButton()->click();
    }

    // The order of these members matters: the wizard is declared last and so destroyed first,
    // while the folders, the reporter and the driver it may use still exist.
    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
    ModalDriver driver;
    std::unique_ptr<CClimWizard> wizard;
};

// The full path through the page: search with a GDS file, pick a station from another state, press
// Next, and find the local statistics merged into that station's parameters. Next leads to the
// parameter page here because a search was made.
TEST_F(EquivalentStationPage, FoundStationIsChosenAndMergedWithTheLocalData) {
    ASSERT_EQ(wizard->currentId(), res::EquivalentStationPage);
    CCliUSEquivDlg* p = page();
    EXPECT_EQ(p->stateList()->currentText(), "Indiana");
    EXPECT_EQ(p->stationList()->currentText(), "FERNHALL RIDGE IN");
    EXPECT_EQ(p->stationParFile(), "in120784.par");
    EXPECT_TRUE(p->findButton()->isEnabled());
    EXPECT_TRUE(wizard->button(QWizard::BackButton)->isVisible());
    equivalentStationGrab(*wizard, "equivalent-station-page");

    std::vector<std::string> offered;
    search([&](QWidget* w) {
        auto* dialog = qobject_cast<CBestChoiceDlg*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Stations Found");
        QComboBox* list = dialog->stationList();
        for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemText(i).toStdString());
        EXPECT_EQ(list->currentIndex(), 0);
        equivalentStationGrab(*dialog, "best-choice-dialog");
        // A station in Iowa is picked rather than the first entry, so the state list, the station
        // list and the parameter file all have to change from the Indiana station shown before.
        list->setCurrentIndex(list->findText(QStringLiteral("MILLBROOK"), Qt::MatchContains));
        dialog->accept();
    });
    EXPECT_EQ(driver.unexpected(), 0);
    ASSERT_EQ(offered.size(), 9u);  // every sample station, best first
    EXPECT_TRUE(offered[0].starts_with(" 1. ")) << offered[0];
    EXPECT_TRUE(fs::exists(box.pluvex() / "temp.top"));
    EXPECT_EQ(wizard->state().fromEquivalentStation, 1);
    EXPECT_GE(p->candidateIndex(), 0);
    EXPECT_EQ(p->stateList()->currentText(), "Iowa");
    EXPECT_EQ(p->stationList()->currentText(), "MILLBROOK EXP FARM IA");
    EXPECT_EQ(p->stationParFile(), "ia134101.par");

    wizard->next();
    ASSERT_EQ(wizard->currentId(), res::ClimateParameterPage);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
    stationPar made(parFile().string());
    ASSERT_TRUE(made.read());
    stationPar us((kSource / "sample/stations/par/ia134101.par").string());
    ASSERT_TRUE(us.read());
    // The wizard was given latitude 40.0, so 51.08 can only have come through the search and the
    // merge.
    EXPECT_NEAR(made.getLatitude(), 51.08, 0.01);  // from the GDS header
    EXPECT_FLOAT_EQ(made.getTP5(), us.getTP5());
    const auto local = equivalentStationLines(readText(box.pluvex() / "temp.top"));
    ASSERT_EQ(local.size(), 12u);
    // Compares the merged rows with the figures in wxforge's own file. The label is skipped first
    // because %f would stop at its letters; %n then tells how far each number reached, and is not
    // counted in sscanf's result, hence the 1. The tolerance of 0.006 lies just above 0.005, the
    // most that rounding to two decimals can change a value.
    for (int r = 0; r < 9; ++r) {
        stationPar::Row expected{};
        const char* at = local[static_cast<std::size_t>(r + 3)].c_str() + stationPar::kLabelWidth;
        for (float& v : expected) {
            int used = 0;
            ASSERT_EQ(std::sscanf(at, "%f%n", &v, &used), 1);
            at += used;
        }
        for (int m = 0; m < 12; ++m) EXPECT_NEAR(row(made, r)[m], expected[m], 0.006) << r;
    }
    EXPECT_EQ(row(made, 9), row(us, 9));
    // After a merge both files hold the same text, name line included. Without one, temp.par keeps
    // the US station's own name and just the location's file is relabelled.
    EXPECT_EQ(readText(box.pluvex() / "temp.par"), readText(parFile()));

    // Back from the verification returns to this page.
    wizard->back();
    EXPECT_EQ(wizard->currentId(), res::EquivalentStationPage);
}

// A search that ends without a station to offer is no error. It leaves candidateIndex at -1, so
// Next merges nothing and uses the chosen US station as it is, but it still counts as a search and
// so decides which page follows.
TEST_F(EquivalentStationPage, FailedOrEmptySearchesMergeNothing) {
    ASSERT_EQ(wizard->currentId(), res::EquivalentStationPage);
    const std::string usStation = readText(box.pluvex() / "temp.par");
    // No "KEEPERS:" list: nothing offered, the search still counts.
    struct Failure {
        const char* variable;
        const char* value;
    };
    // The order of the two cases matters. In the first just lookstat fails, so wxforge can leave a
    // temp.top; in the second wxforge writes nothing, and the check after the loop shows that the
    // older file was removed.
    for (const Failure f : {Failure{"LOOKSTAT_STANDIN_FAIL", "nokeepers"}, Failure{"WXFORGE_STANDIN_FAIL", "nooutput"}}) {
        SCOPED_TRACE(std::string(f.variable) + "=" + f.value);
        // Both variables are cleared on each pass, so that one program fails at a time.
        unsetenv("WXFORGE_STANDIN_FAIL");
        unsetenv("LOOKSTAT_STANDIN_FAIL");
        setenv(f.variable, f.value, 1);
        search();
        // The file dialog used up the queued handler, and no choice dialog came up that nobody
        // expected.
        EXPECT_TRUE(driver.idle());
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_EQ(page()->candidateIndex(), -1);
        EXPECT_EQ(wizard->state().fromEquivalentStation, 1);
    }
    EXPECT_FALSE(fs::exists(box.pluvex() / "temp.top"));  // no earlier result passes for this one's
    wizard->next();
    ASSERT_EQ(wizard->currentId(), res::ClimateParameterPage);
    // The US station's parameters under the new location's name and code.
    stationPar made(parFile().string());
    ASSERT_TRUE(made.read());
    stationPar us((box.pluvex() / "temp.par").string());
    ASSERT_TRUE(us.read());
    EXPECT_EQ(made.getStationName(), "Ridge Top");
    EXPECT_EQ(made.getStateCode(), "CAN");
    // All 13 rows are the station's, including the nine that a merge would have replaced; the
    // latitude below is the station's as well.
    for (int r = 0; r < 13; ++r) EXPECT_EQ(row(made, r), row(us, r)) << r;
    EXPECT_FLOAT_EQ(made.getLatitude(), us.getLatitude());
    // The label is written to the location's file alone: the name typed on the first page and the
    // code for Canada. The first line of temp.par, checked next, still names the US station.
    EXPECT_EQ(equivalentStationLines(readText(parFile()))[0], " Ridge Top CAN                           999999 0");
    EXPECT_EQ(equivalentStationLines(readText(box.pluvex() / "temp.par"))[0], equivalentStationLines(usStation)[0]);

    // A choice cancelled leaves the index at -1 as well.
    wizard->back();
    unsetenv("LOOKSTAT_STANDIN_FAIL");
    search(ModalDriver::reject);
    EXPECT_EQ(page()->candidateIndex(), -1);
    EXPECT_TRUE(rec.errors().empty());
}

// Unlike an empty result, a crash is reported, with the program's name and the file that holds its
// messages. There must be exactly one error for each crash, and the location's parameter file must
// stay as it was.
TEST_F(EquivalentStationPage, AProgramThatCrashesIsToldAndMergesNothing) {
    ASSERT_EQ(wizard->currentId(), res::EquivalentStationPage);
    const std::string before = readText(parFile());
    for (const auto& [variable, program] : {std::pair{"WXFORGE_STANDIN_FAIL", "wxforge"},
                                            std::pair{"LOOKSTAT_STANDIN_FAIL", "lookstat"}}) {
        SCOPED_TRACE(program);
        // Errors of the earlier pass would spoil the count of one below.
        rec.clear();
        setenv(variable, "crash", 1);
        search();
        unsetenv(variable);
        EXPECT_TRUE(driver.idle());
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, "Error");
        EXPECT_EQ(rec.errors()[0].text, std::string(program) +
                                            " stopped before it finished; no station was searched for.\nIts "
                                            "messages are in " +
                                            (box.pluvex() / "out.txt").string() + ".");
        EXPECT_EQ(page()->candidateIndex(), -1);
        EXPECT_EQ(readText(parFile()), before);
    }
}

// Two failures with different outcomes. If the location's own file cannot be written, the wizard
// stays on the page, as the next page would have nothing to work on. If just the merge fails, the
// US station's parameters can stand in, so the wizard reports it and moves on.
TEST_F(EquivalentStationPage, CopiesThatFailAreToldAndKeepTheLocationsFile) {
    ASSERT_EQ(wizard->currentId(), res::EquivalentStationPage);
    const std::string before = readText(parFile());
    {
        // The fault lasts to the end of this block, so it affects this one press of Next.
        const testing_support::ScopedSaveFault fault("rename", "Ridge Top");
        wizard->next();
    }
    EXPECT_EQ(wizard->currentId(), res::EquivalentStationPage);
    EXPECT_TRUE(rec.hasError(parFile().string(), "Could not copy file\nCould not replace " + parFile().string() +
                                                     ": Input/output error"));
    // The new content is put in place by a rename, so a failure there leaves the earlier file
    // complete.
    EXPECT_EQ(readText(parFile()), before);

    // Local data that cannot be merged: said, and the US station's parameters go on.
    rec.clear();
    // Accepts the entry selected at the start; an index of 0 or more is what makes Next try a
    // merge.
    search([](QWidget* w) { qobject_cast<CBestChoiceDlg*>(w)->accept(); });
    ASSERT_GE(page()->candidateIndex(), 0);
    {
        // The fault names temp.par, where the merge is written, so the copy to the location's file
        // after it still succeeds.
        const testing_support::ScopedSaveFault fault("rename", "temp.par");
        wizard->next();
    }
    ASSERT_EQ(wizard->currentId(), res::ClimateParameterPage);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text, "The local data could not be merged; the US station's parameters are used.\n"
                                    "Could not replace " + (box.pluvex() / "temp.par").string() +
                                        ": Input/output error");
    stationPar made(parFile().string());
    ASSERT_TRUE(made.read());
    EXPECT_EQ(made.getStationName(), "Ridge Top");
    EXPECT_EQ(made.getStateCode(), "CAN");
}

// Covers what happens when something the page depends on is gone: first a search program, then the
// archive of parameter files. No search is made in this test, so Next ends on the actual-data
// question and not on the parameter page.
TEST_F(EquivalentStationPage, MissingProgramsAndParameterFiles) {
    ASSERT_EQ(wizard->currentId(), res::EquivalentStationPage);
    // Without a search Next leads to the actual-data question.
    fs::remove(box.pluvex() / "lookstat");
    // Called again by hand, because the page was set up while lookstat was still there.
    page()->initializePage();
    EXPECT_FALSE(page()->findButton()->isEnabled());
    page()->OnHelpFind();
    ASSERT_FALSE(rec.entries().empty());
    EXPECT_EQ(rec.entries().back().caption, "Search programs not installed");
    // The message has to name the folder in which the programs are expected.
    EXPECT_NE(rec.entries().back().text.find(box.pluvex().string()), std::string::npos);
    EXPECT_EQ(driver.handled(), 0);

    // A listed station not in its state's folder comes from the archive, or not at all.
    CCliUSEquivDlg* p = page();
    p->stateList()->setCurrentText(QStringLiteral("Nebraska"));
    EXPECT_EQ(p->stationParFile(), "ne251200.par");
    // Moving the archive away takes the last source of this station's file. Next must then report
    // it and stay on the page, and must work once the archive is back, without the station being
    // chosen again.
    fs::rename(box.pluvex() / "parfiles-2015.zip", box.root() / "parfiles-2015.zip");
    wizard->next();
    EXPECT_EQ(wizard->currentId(), res::EquivalentStationPage);
    EXPECT_TRUE(rec.hasError("Error", "Error (2) Getting .PAR file from archive"));
    fs::rename(box.root() / "parfiles-2015.zip", box.pluvex() / "parfiles-2015.zip");
    wizard->next();
    ASSERT_EQ(wizard->currentId(), res::ActualDataPage);
    stationPar made(parFile().string());
    ASSERT_TRUE(made.read());
    EXPECT_EQ(made.getStationName(), "Ridge Top");  // the new location's, not PRAIRIE GATE's
    EXPECT_EQ(made.getStateCode(), "CAN");
    // temp.par keeps the station's own name; the new location's name goes into the copy.
    EXPECT_NE(readText(box.pluvex() / "temp.par").find("PRAIRIE GATE"), std::string::npos);
    // Back from the question returns here, outside the United States.
    wizard->back();
    EXPECT_EQ(wizard->currentId(), res::EquivalentStationPage);
}

}  // namespace
