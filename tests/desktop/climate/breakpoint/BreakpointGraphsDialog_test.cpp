// The breakpoint graphs on a small checked file: the day it opens on, Refresh,
// the spin over days without rain, English units, and the check's box.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "desktop/climate/breakpoint/CBreakGraphs.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace fs = std::filesystem;

namespace {

// One value for each month. The same line serves as maximum temperature, radiation and
// precipitation, since these tests do not look at the monthly values.
const std::string kMonthly = " 1 2 3 4 5 6 7 8 9 10 11 12\n";

// Gives the line of one day in January 2001. The count passed as breakpoints must equal the number
// of time and depth lines that the caller puts after it, as in day(3, 3) with its three lines.
std::string day(int d, int breakpoints) {
    return "    " + std::to_string(d) + "   1  2001  " + std::to_string(breakpoints) + "    3.0  -6.0 150.0 4.2 250.0 -7.0\n";
}

// Rain on January 3 (25.4 mm in 45 minutes) and January 5.
std::string fileText() {
    // Times are decimal hours and depths run on from the day's start. From 10.25 to 10.75 the
    // depth grows from 5.4 to 25.4, which is 20 mm in half an hour, or 40 mm/hr.
    return "4.30\n   1   1   0\nStation:TEST FARM IA        TROVDESK:2004\nheads\n41.9 -93.6 292 1 2001 1\nmax\n" +
           kMonthly + "min\n 0 1 2 3 4 5 6 7 8 9 10 11\nrad\n" + kMonthly + "prcp\n" + kMonthly + "head 1\nhead 2\n" +
           day(1, 0) + day(2, 0) + day(3, 3) + "10.00   0.000\n10.25   5.400\n10.75   25.400\n" + day(4, 0) + day(5, 2) +
           "14.00   0.000\n14.50   2.000\n";
}

class BreakGraphs : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        gDirectories.set(tmp.str(), tmp.str(), tmp.str());
        fs::create_directories(gDirectories.climatesDir());
        fs::create_directories(tmp.path() / "runs");
        testing_support::writeText(tmp / "bp.cli", fileText());
        // Stands in for the desktop's opener, so a listing is noted in opened and no viewer
        // starts.
        previousOpener = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        });
    }
    // The installed opener holds a pointer to this fixture, so it must be taken out before the
    // fixture is destroyed.
    void TearDown() override { trov::qt::setUrlOpener(previousOpener); }
    // Gives the four columns of one interval: start, end, depth and rate.
    static std::vector<std::string> row(QTreeWidget* list, int i) {
        std::vector<std::string> out;
        for (int c = 0; c < 4; ++c) out.push_back(list->topLevelItem(i)->text(c).toStdString());
        return out;
    }

    testing_support::TempDir tmp;
    trov::RecordingReporter rec;
    trov::qt::UrlOpener previousOpener;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(BreakGraphs, OpensOnTheFirstRainAndWalksTheDays) {
    breakpointClimate climate((tmp / "bp.cli").string());
    ASSERT_FALSE(climate.hasReport());
    CBreakGraphs dlg(climate, nullptr);
    EXPECT_EQ(dlg.dayNumber(), 3);
    EXPECT_EQ(dlg.dayEdit()->text(), "3");
    EXPECT_EQ(*dlg.rateChart().title(), "Precipitation Rate (mm/hr) for 1/3/2001 [25.4 mm total]");
    // The total is that of the whole file, 25.4 and 2.0 mm, whereas the rate chart's title gives
    // the shown day alone.
    EXPECT_EQ(*dlg.dailyChart().title(), "Daily Preciptation (mm) [total 27.4]");
    EXPECT_EQ(dlg.dailyChart().pointCount(1), 5);
    // The rate curve has a point for each minute of the day, 24 times 60, while the daily chart
    // above has one for each of the five days.
    EXPECT_EQ(dlg.rateChart().pointCount(1), 1440);
    EXPECT_EQ(dlg.rateChart().style(), GraphPlot::kFilledCurve);
    ASSERT_EQ(dlg.intervalList()->topLevelItemCount(), 2);
    EXPECT_EQ(row(dlg.intervalList(), 1), (std::vector<std::string>{"10:15", "10:45", "20.00", "40.0"}));

    // Up steps forward over January 4 to the next rain; down from there back to January 3.
    dlg.spinUp()->click();
    EXPECT_EQ(dlg.dayNumber(), 5);
    EXPECT_EQ(*dlg.rateChart().title(), "Precipitation Rate (mm/hr) for 1/5/2001 [2.0 mm total]");
    dlg.spinDown()->click();
    EXPECT_EQ(dlg.dayNumber(), 3);

    // A typed day without rain, and one beyond the file, show empty lists.
    for (const char* typed : {"2", "10"}) {
        dlg.dayEdit()->setText(typed);
        dlg.findChild<QPushButton*>("control1585")->click();
        EXPECT_EQ(dlg.intervalList()->topLevelItemCount(), 0);
    }
    // The title belongs to the last day typed, 10. The file ends at day 5, so there is no date to
    // show and zeros take its place.
    EXPECT_EQ(*dlg.rateChart().title(), "Precipitation Rate (mm/hr) for 0/0/0 [0.0 mm total]");

    // English units: 25.4 mm is 1.00 in after Refresh, 1.0 after a spin step.
    dlg.dayEdit()->setText("3");
    // The click on the box redraws by itself and takes up the day typed just before, without the
    // Refresh button.
    dlg.englishUnits()->click();
    EXPECT_EQ(*dlg.rateChart().title(), "Precipitation Rate (in/hr) for 1/3/2001 [1.00 in total]");
    EXPECT_EQ(dlg.intervalList()->headerItem()->text(2), "in");
    // 20.00 mm divided by 25.4 is 0.787, shown with two decimals.
    EXPECT_EQ(row(dlg.intervalList(), 1)[2], "0.79");
    EXPECT_EQ(dlg.dailyChart().yLabel(), "Precipitation (in)");
    dlg.spinUp()->click();
    dlg.spinDown()->click();
    EXPECT_EQ(*dlg.rateChart().title(), "Precipitation Rate (in/hr) for 1/3/2001 [1.0 in total]");
    EXPECT_TRUE(rec.empty());
}

TEST_F(BreakGraphs, TheCheckIsReportedWhenTheWindowShows) {
    struct Case {
        std::string text;
        std::string box;
        std::size_t opened;
    };
    // One stray line after the last day is enough to make the check doubt the file, and only then
    // is the listing opened.
    const Case cases[] = {{fileText(), "Breakpoint climate file is OK", 0},
                          {fileText() + "garbage\n", "Breakpoint climate file may have errors.\nClick OK to view a detail listing.", 1}};
    for (const Case& c : cases) {
        testing_support::writeText(tmp / "bp.cli", c.text);
        rec.clear();
        opened.clear();
        breakpointClimate climate((tmp / "bp.cli").string());
        CBreakGraphs dlg(climate, nullptr);
        dlg.show();
        // Lets the events that follow show() run, so that the box of the check is recorded before
        // it is counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.entries()[0].caption, "Checking file for common errors...");
        EXPECT_EQ(rec.entries()[0].text, c.box);
        ASSERT_EQ(opened.size(), c.opened);
        // For the good file the vector is empty, so its first element may be read only in the
        // other case.
        if (c.opened) {
            EXPECT_EQ(opened[0], breakpointClimate::reportPath());
        }
        dlg.findChild<QPushButton*>("control1590")->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}
