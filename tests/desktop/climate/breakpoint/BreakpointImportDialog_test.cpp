// The breakpoint importer driven as a user would: the sample files with their
// headers, the PLUVEX fill from the installed folder, and the written files
// checked with the engine's breakpoint check.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <sstream>

#include "tests/desktop/climate/ClimateSandbox.h"
#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::writeText;

namespace {

class BreakpointImport : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        // The generator's work files lie in a data folder of their own, with no
        // PLUVEX there: the fill must run the installed one.
        fs::create_directories(dataGenerator());
        fs::copy_file(box.pluvex() / "ia134101.par", dataGenerator() / "temp.par");
        fs::create_directories(data.path() / "data/climates");
        gDirectories.set(box.root().string(), data.str(), box.root().string());
    }
    fs::path dataGenerator() const { return data.path() / "data/climates/pluvex"; }
    fs::path sample(const char* name) const { return box.climates() / "breakpoint" / name; }
    fs::path output() const { return dataGenerator() / "tmpout.cli"; }
    static void click(CBreakPointViewDlg& dlg, int id) {
        dlg.findChild<QPushButton*>(QStringLiteral("control%1").arg(id))->click();
    }
    // The written file passes the engine's check.
    // The written file passes the engine's check; gives the file's rain (mm).
    float expectCleanFile(int days) {
        breakpointClimate check(output().string());
        EXPECT_TRUE(check.isContinuous());
        EXPECT_FALSE(check.hasReport()) << readText(breakpointClimate::reportPath());
        EXPECT_EQ(check.getDayCount(), days);
        return check.sumDayTotals();
    }
    static std::vector<std::string> lines(const fs::path& path) {
        std::vector<std::string> out;
        std::istringstream in(readText(path));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    climate_testing::ClimateSandbox box;
    testing_support::TempDir data;
    trov::RecordingReporter rec;
    desktop_testing::RecordingAppServices services;
};

}  // namespace

TEST_F(BreakpointImport, TimeStampSampleIsCompletedByThePluvexOfTheInstallation) {
    CBreakPointViewDlg dlg(sample("millbrook_events.txt").string(), sample("millbrook_daily_f.csv").string(), "temp.par",
                           "tmpout.cli", nullptr);
    ASSERT_TRUE(dlg.OnInitDialog());
    // The headers set the columns and delimiters.
    EXPECT_TRUE(dlg.check(1548)->isChecked());
    EXPECT_FALSE(dlg.check(1546)->isChecked());
    EXPECT_TRUE(dlg.check(1491)->isChecked());
    EXPECT_EQ(dlg.combo(1498)->currentText(), "4");
    EXPECT_FALSE(dlg.combo(1503)->isEnabled());
    EXPECT_EQ(dlg.combo(1479)->currentText(), "F");
    EXPECT_EQ(dlg.sourceLabel(1555)->text(), "Breakpoint Precip From: millbrook_events.txt");
    ASSERT_EQ(dlg.dayList()->topLevelItemCount(), 365);
    EXPECT_EQ(dlg.dayList()->topLevelItem(0)->text(0), "01-01-2001");
    EXPECT_EQ(dlg.dayList()->topLevelItem(0)->text(4), "-");
    EXPECT_EQ(dlg.dayList()->headerItem()->text(3), "Precip (hundreths in)");

    click(dlg, 1540);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Incomplete Data");
    EXPECT_NE(readText(box.runs() / "clibat.bat").find(box.pluvex().string() + "/pluvex430'"), std::string::npos);
    EXPECT_GT(expectCleanFile(365), 100.0f);
    const auto l = lines(output());
    EXPECT_EQ(l[0], "4.30\t" + sample("millbrook_events.txt").string() + "\t" + sample("millbrook_daily_f.csv").string());
    EXPECT_EQ(l[1], "   1   1   0");
    EXPECT_NE(l[2].find("TROVDESK:2004"), std::string::npos);
    // Solar radiation and wind came from the generator.
    EXPECT_EQ(l[15].substr(0, 24), "    1   1  2001   0   -2");
    EXPECT_EQ(dlg.days()[0].solar > 0, true);
    EXPECT_GT(dlg.days()[180].windVelocity, 0.0f);
}

// Without the generator's values the file would hold zero wind on every day:
// a PLUVEX that fails makes no file, and says so.
TEST_F(BreakpointImport, FailedPluvexFillWritesNoFile) {
    for (const char* mode : {"nooutput", "crash"}) {
        SCOPED_TRACE(mode);
        rec.clear();
        fs::remove(output());
        setenv("PLUVEX_STANDIN_FAIL", mode, 1);
        CBreakPointViewDlg dlg(sample("millbrook_events.txt").string(), sample("millbrook_daily_f.csv").string(),
                               "temp.par", "tmpout.cli", nullptr);
        ASSERT_TRUE(dlg.OnInitDialog());
        click(dlg, 1540);
        unsetenv("PLUVEX_STANDIN_FAIL");
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(fs::exists(output()));
        EXPECT_TRUE(rec.hasError("Incomplete Data", "PLUVEX could not generate the missing daily values"));
        EXPECT_TRUE(rec.hasError("Incomplete Data", (dataGenerator() / "Clierr.txt").string()));
    }
}

TEST_F(BreakpointImport, IntervalSampleWithoutWindIsWrittenAsSuch) {
    rec.answerYesNo(true);  // a file without wind data
    CBreakPointViewDlg dlg(sample("millbrook_intervals.csv").string(), sample("millbrook_daily_c.csv").string(),
                           "temp.par", "tmpout.cli", nullptr);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_TRUE(dlg.settings().intervalForm);
    EXPECT_FALSE(dlg.combo(1586)->isEnabled());
    EXPECT_FALSE(dlg.minimumAmount()->isEnabled());
    EXPECT_EQ(dlg.combo(1479)->currentText(), "C");
    EXPECT_EQ(dlg.combo(1476)->currentText(), "mm");
    click(dlg, 1540);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Question);
    EXPECT_FALSE(fs::exists(box.runs() / "clibat.bat")) << "nothing is generated for a file without wind";
    EXPECT_GT(expectCleanFile(365), 100.0f);
    const auto l = lines(output());
    EXPECT_EQ(l[1], "   1   1   1");
    EXPECT_EQ(l[15], "    1   1  2001   0   -3.00 -12.60 154.0    0.00    0.0 -12.8");
}

TEST_F(BreakpointImport, CrowdedDaysInvalidMonthsAndAnInfiniteStormGap) {
    // Every quantity in the daily file, so nothing is generated; a row of month 13.
    std::string daily = "YEAR,MONTH,DAY,TMAX,TMIN,SOLAR,WINDVEL,WINDDIR,DEW\n";
    for (int d = 1; d <= 3; ++d) daily += "2001,1," + std::to_string(d) + ",5,-5,100,3,NE,-6\n";
    daily += "2001,13,4,5,-5,100,3,NE,-6\n";
    writeText(data.path() / "daily.csv", daily);
    // 71 single triggers twenty minutes apart on January 2.
    std::string events = "YEAR MO DA TIME VALUE\n2001 1 1 10:20 1\n2001 1 1 10:40 1\n";
    for (int k = 1; k <= 71; ++k) events += "2001 1 2 " + std::to_string(k * 20 / 60) + ":" + std::to_string(k * 20 % 60) + " 1\n";
    writeText(data.path() / "events.txt", events);
    struct Case {
        int gapIndex;
        std::string dayTwoLine;  // day line of January 2, up to its breakpoint count
        std::size_t boxes;
        float rain;  // mm in the file: a cut day keeps its first 100 breakpoints
    };
    for (const Case& c : {Case{0, "    2   1  2001 100", 1u, 0.508f + 50 * 0.254f}, Case{8, "    2   1  2001  72", 0u, 73 * 0.254f}}) {
        SCOPED_TRACE(c.gapIndex);
        rec.clear();
        CBreakPointViewDlg dlg((data.path() / "events.txt").string(), (data.path() / "daily.csv").string(), "temp.par",
                               "tmpout.cli", nullptr);
        ASSERT_TRUE(dlg.OnInitDialog());
        EXPECT_EQ(dlg.dayList()->topLevelItemCount(), 4);
        dlg.combo(1586)->setCurrentIndex(c.gapIndex);
        dlg.combo(1588)->setCurrentIndex(0);  // a trigger stands for 15 minutes: storms stay in order
        click(dlg, 1540);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(rec.entries().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(rec.entries()[0].caption, "Not able to import more than 100 breakpoints");
        }
        const auto l = lines(output());
        // Line 5: one January run; the row of month 13 is no day of the file.
        EXPECT_EQ(l[4].substr(36), "1        2001        1");
        EXPECT_EQ(l[12].substr(0, 6), "  18.5");  // 73 hundredths of an inch over one run
        EXPECT_EQ(l[12].substr(6, 6), "   0.0");
        int dayLines = 0;
        for (const std::string& line : l)
            if (line.starts_with("    2   1  2001")) {
                EXPECT_EQ(line.substr(0, 19), c.dayTwoLine);
            }
        for (const std::string& line : l)
            if (line.size() > 40 && line.find("  2001 ") == 9) ++dayLines;
        EXPECT_EQ(dayLines, 3);
        EXPECT_NEAR(expectCleanFile(3), c.rain, 1e-3f);
    }
}

// Lines that give no event (no date, amount or time that reads) are told with
// the first of them; the good lines still load.
TEST_F(BreakpointImport, BadEventLinesAreToldAndTheGoodOnesLoad) {
    writeText(data.path() / "daily.csv", "YEAR,MONTH,DAY,TMAX,TMIN\n2001,1,1,5,-5\n2001,1,2,5,-5\n");
    struct Case {
        const char* events;
        const char* text;  // after the file's name; empty: no box
    };
    for (const Case& c :
         {Case{"YEAR MO DA TIME VALUE\n2001 1 1 10:20 1\n\n2001 1 2 10:40 1\n", ""},
          Case{"YEAR MO DA TIME VALUE\n2001 1 1 10:20 1\n2001 1 x 10:40 1\n", " gives no readable event and was left out (line 3)."},
          Case{"YEAR MO DA TIME VALUE\n2001 1 1 noon 1\n2001 1 2 10:40 1\n2001 1 2 11:00 lots\n",
               " give no readable event and were left out (the first is line 2)."}}) {
        SCOPED_TRACE(c.events);
        const fs::path events = data.path() / "events.txt";
        writeText(events, c.events);
        rec.clear();
        CBreakPointViewDlg dlg(events.string(), (data.path() / "daily.csv").string(), "temp.par", "tmpout.cli",
                               nullptr);
        ASSERT_TRUE(dlg.OnInitDialog());
        EXPECT_EQ(dlg.dayList()->topLevelItemCount(), 2);
        if (!*c.text) {
            EXPECT_TRUE(rec.empty());
            continue;
        }
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.entries()[0].caption, "Events left out");
        const std::string lead = std::string(c.text).starts_with(" gives") ? "One line of " : "2 lines of ";
        EXPECT_EQ(rec.entries()[0].text, lead + events.string() + c.text);
    }
}

TEST_F(BreakpointImport, UnreadableFilesAndAWrongMinimumAmount) {
    CBreakPointViewDlg missing("none.txt", (data.path() / "none.csv").string(), "", "tmpout.cli", nullptr);
    EXPECT_EQ(missing.doModal(), CBreakPointViewDlg::kCannotLoad);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].text, "Can't load daily climate file");

    rec.clear();
    CBreakPointViewDlg dlg("none.txt", sample("millbrook_daily_c.csv").string(), "", "tmpout.cli", nullptr);
    ASSERT_TRUE(dlg.OnInitDialog());  // no event file: days without rain
    EXPECT_EQ(dlg.dayList()->topLevelItem(0)->text(3), "0.00");
    dlg.minimumAmount()->setText("200");
    click(dlg, 1540);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(output()));
    ASSERT_EQ(rec.entries().size(), 1u);
    // Help opens the dialog's topic.
    click(dlg, 1412);
    EXPECT_EQ(services.helpTopics.size(), 1u);
}
