// The international station maps: their files, the pointer's degrees and
// station, and the map and chooser dialogs driven with the pointer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>

#include "desktop/climate/intlmap/CCliIntlMap.h"
#include "desktop/climate/intlmap/CMapChooserDlg.h"
#include "desktop/climate/intlmap/IntlMapData.h"
#include "desktop/climate/intlmap/IntlMapFrame.h"
#include "desktop/climate/intlmap/IntlMapHover.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeText;

fs::path sampleMaps() { return fs::path(TROV_INSTALL_DIR) / "data/climates/maps"; }

// The side files keep the folder of the picture while the country drops it: "/m/china_map.jpg"
// gives "china" but "/m/china_map_ext.txt". An underscore inside a country stays, as only the
// ending "_map.jpg" is cut.
TEST(IntlMapData, FileNamesAndCountryFollowTheMapName) {
    EXPECT_EQ(intl_map::countryOf("/m/china_map.jpg"), "china");
    EXPECT_EQ(intl_map::countryOf("south_africa_map.jpg"), "south_africa");
    EXPECT_EQ(intl_map::extentsFileName("/m/china_map.jpg"), "/m/china_map_ext.txt");
    EXPECT_EQ(intl_map::stationsFileName("china_map.jpg"), "china_map_stations.txt");
}

// Minutes and seconds are added upwards even below zero, so -10 and 30 make -10 + 0.5 = -9.5, not
// -10.5. A second counts 1/3600, so 36 of them make 0.01.
TEST(IntlMapData, AnglesAddMinutesWhateverTheSign) {
    EXPECT_FLOAT_EQ(intl_map::angleOf(-10, 30, 0), -9.5f);
    EXPECT_FLOAT_EQ(intl_map::angleOf(10, 30, 0), 10.5f);
    EXPECT_FLOAT_EQ(intl_map::angleOf(0, 0, 36), 0.01f);
}

// The four lines are read in the order north, west, south, east, each as degrees, minutes and
// seconds. A fourth line with only two numbers is refused just like one that is not there, and a
// file that cannot be opened also gives no extents.
TEST(IntlMapData, ExtentsNeedTheirFourthLine) {
    TempDir dir;
    writeText(dir.path() / "good.txt", "40 30 0\n-10 30 0\n20 0 0\n30 0 36\n");
    const auto good = intl_map::readExtents((dir.path() / "good.txt").string());
    ASSERT_TRUE(good);
    EXPECT_FLOAT_EQ(good->north, 40.5f);
    EXPECT_FLOAT_EQ(good->west, -9.5f);
    EXPECT_FLOAT_EQ(good->south, 20.0f);
    EXPECT_FLOAT_EQ(good->east, 30.01f);
    writeText(dir.path() / "short.txt", "40 0 0\n-10 0 0\n20 0 0\n30 0\n");
    EXPECT_FALSE(intl_map::readExtents((dir.path() / "short.txt").string()));
    writeText(dir.path() / "three.txt", "40 0 0\n-10 0 0\n20 0 0\n");
    EXPECT_FALSE(intl_map::readExtents((dir.path() / "three.txt").string()));
    EXPECT_FALSE(intl_map::readExtents((dir.path() / "absent.txt").string()));
}

TEST(IntlMapData, StationLinesNeedExactlyFiveFields) {
    struct Case {
        const char* line;
        bool kept;
    };
    // Quotes around a field and a carriage return at the end are stripped, so the first two lines
    // read alike. Four fields, six fields and an empty line give no station at all rather than a
    // partly filled one.
    for (const Case& c : {Case{"\"7\",39.9,116.4,55,\"BEIJING\"", true}, Case{"7,39.9,116.4,55,BEIJING\r", true},
                          Case{"7,39.9,116.4,BEIJING", false}, Case{"7,39.9,116.4,55,BEIJING,extra", false},
                          Case{"", false}}) {
        const auto s = intl_map::readStationLine(c.line);
        EXPECT_EQ(s.has_value(), c.kept) << c.line;
        // A refused line leaves the optional empty, so the fields below must not be read.
        if (!s) continue;
        EXPECT_EQ(s->name, "BEIJING");
        EXPECT_FLOAT_EQ(s->latitude, 39.9f);
        EXPECT_FLOAT_EQ(s->longitude, 116.4f);
        EXPECT_EQ(s->elevation, 55);
    }
}

// The mask ignores case, and a folder is left out even when its name fits. Names come back without
// their folder and in order, and a folder that does not exist gives an empty list instead of an
// exception.
TEST(IntlMapData, MapFilesAreFilesMatchingTheMask) {
    TempDir dir;
    writeText(dir.path() / "peru_map.jpg", "x");
    writeText(dir.path() / "chile_MAP.JPG", "x");
    writeText(dir.path() / "chile_map_ext.txt", "x");
    fs::create_directories(dir.path() / "folder_map.jpg");
    EXPECT_EQ(intl_map::mapFiles(dir.str()), (std::vector<std::string>{"chile_MAP.JPG", "peru_map.jpg"}));
    EXPECT_TRUE(intl_map::mapFiles((dir.path() / "absent").string()).empty());
}

// The smaller of the two scales wins. A 200 x 100 picture in 400 x 300 can grow 2 times in width
// and 3 in height, so it becomes 400 x 200; a 100 x 200 one is held to 1.5 by its height. An empty
// picture has no aspect and takes the whole frame.
TEST(IntlMapHover, PictureKeepsItsAspectInTheFrame) {
    EXPECT_EQ(IntlMapHover::fittedSize({400, 300}, {200, 100}), QSize(400, 200));
    EXPECT_EQ(IntlMapHover::fittedSize({400, 300}, {100, 200}), QSize(150, 300));
    EXPECT_EQ(IntlMapHover::fittedSize({400, 300}, {0, 0}), QSize(400, 300));
}

TEST(IntlMapHover, DegreesNearestStationAndItsTexts) {
    // North 50, west 10, south 40, east 30 over a 200 x 100 picture.
    IntlMapHover hover({50, 10, 40, 30},
                       {{"FIRST", 45.0f, 20.0f, 120}, {"SECOND", 45.0f, 21.0f, 300}, {"FAR", 41.0f, 12.0f, 5}});
    // Degrees run evenly over the drawn size, with the north edge at y 0. At x 50 of 200 the
    // longitude is 10 + 50 / 200 * 20 = 15.
    const QSizeF drawn(200, 100);
    EXPECT_DOUBLE_EQ(hover.latitudeAt({0, 0}, drawn), 50.0);
    EXPECT_DOUBLE_EQ(hover.latitudeAt({0, 100}, drawn), 40.0);
    EXPECT_DOUBLE_EQ(hover.longitudeAt({50, 0}, drawn), 15.0);
    // Exactly between FIRST and SECOND: the first listed.
    EXPECT_EQ(hover.stationNear(45.0, 20.5), 0);
    // FAR lies at 41, 12, so only the latitude differs here. The reach ends between 0.59 and 0.6
    // degrees.
    EXPECT_EQ(hover.stationNear(41.59, 12.0), 2);  // 0.59 away
    EXPECT_EQ(hover.stationNear(41.6, 12.0), std::nullopt);  // 0.6 away
    // The distance is the sum of both differences, 0.25 + 0.5 = 0.75, and so out of reach. A
    // straight line would measure about 0.56 and find the station.
    EXPECT_EQ(hover.stationNear(41.25, 12.5), std::nullopt);  // 0.75 in both

    // The middle of the picture is 45 north and 20 east, the exact place of FIRST.
    hover.pointerMoved({100, 50}, drawn);
    EXPECT_EQ(hover.hoveredIndex(), 0);
    EXPECT_EQ(hover.latitudeText(), "45.0000");
    EXPECT_EQ(hover.longitudeText(), "20.0000");
    EXPECT_EQ(hover.stationText(), "Station: FIRST (elevation: 120m)");
    // Leaving forgets the station, but the text keeps its label with nothing after it.
    hover.pointerLeft();
    EXPECT_EQ(hover.hoveredStation(), nullptr);
    EXPECT_EQ(hover.stationText(), "Station: ");
}

// Drives the dialogs with made-up mouse events sent straight to a widget, so no real pointer is
// needed.
class IntlMapDialog : public desktop_testing::QtTest {
protected:
    // The event is handled before this returns, so a test can check the outcome on its next line.
    // A question the click raises is asked and answered inside this call as well.
    static void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    // Where a place lies in the map frame of the sample Mexico map (north 34, west -119, south 13, east -85).
    static QPointF mexicoPoint(const CCliIntlMap& map, double latitude, double longitude) {
        // The reverse of the map's own reckoning: 25.42, -101 lies 18 / 34 of the way across and
        // 8.58 / 21 of the way down. It uses the size the frame has now, so call it only after the
        // dialog is shown and laid out, and again after a resize.
        const QSize s = map.mapFrame()->size();
        return {(longitude + 119.0) / 34.0 * s.width(), (34.0 - latitude) / 21.0 * s.height()};
    }
    static void grab(QWidget& w, const char* name) {
        // Pictures are written only when TROV_GRAB_DIR is set, and no test depends on them.
        if (const char* dir = std::getenv("TROV_GRAB_DIR")) w.grab().save(QString(dir) + "/" + name + ".png");
    }
    trov::RecordingReporter rec;
};

// Two maps are opened in turn, so a country kept from the first would show in the second. The
// reporter is checked once at the end and covers both.
TEST_F(IntlMapDialog, EachMapReportsItsOwnCountry) {
    for (const char* name : {"mexico", "canada"}) {
        CCliIntlMap map((sampleMaps() / (std::string(name) + "_map.jpg")).string(), nullptr);
        EXPECT_EQ(map.getCountry(), name);
        EXPECT_EQ(map.windowTitle().toStdString(), std::string("International Climate Stations: ") + name);
        EXPECT_FALSE(map.extentsFailed());
        EXPECT_FALSE(map.hover().stations().empty());
        map.show();
        QApplication::processEvents();
        grab(map, (std::string("intl-map-") + name).c_str());
    }
    EXPECT_TRUE(rec.empty());
}

TEST_F(IntlMapDialog, ClickOnAStationAsksAndYesChoosesIt) {
    CCliIntlMap map((sampleMaps() / "mexico_map.jpg").string(), nullptr);
    map.resize(800, 560);
    map.show();
    QApplication::processEvents();
    // The frame keeps the picture's aspect.
    const QSize frame = map.mapFrame()->size();
    // The picture is 680 x 420. The tolerance leaves room for the frame's sides being whole
    // pixels.
    EXPECT_NEAR(static_cast<double>(frame.width()) / frame.height(), 680.0 / 420.0, 0.02);
    IntlMapFrame* f = map.mapFrame();
    send(f, QEvent::MouseMove, mexicoPoint(map, 25.42, -101.0));
    EXPECT_EQ(map.stationText()->text(), "Station: SIERRA VERDE MX (elevation: 1585m)");
    // Only the leading digits are compared, to leave room for rounding: "-10" fits both -100.99
    // and -101.01.
    EXPECT_TRUE(map.latitudeText()->text().startsWith("25.4"));
    EXPECT_TRUE(map.longitudeText()->text().startsWith("-10"));
    grab(map, "intl-map-hover");
    // The answer has to be set before the click, because the question comes up while the event is
    // still being handled. After No the map stays open.
    rec.answerYesNo(false);
    send(f, QEvent::MouseButtonPress, mexicoPoint(map, 25.42, -101.0), Qt::LeftButton);
    // This stops the test when nothing was asked, since the lines below read the first entry.
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "SIERRA VERDE MX");
    EXPECT_EQ(rec.entries()[0].text, "Use this station for PLUVEX?");
    EXPECT_TRUE(map.isVisible());
    rec.answerYesNo(true);
    // A double click asks as well, and Yes then closes the dialog as accepted with the station's
    // name.
    send(f, QEvent::MouseButtonDblClick, mexicoPoint(map, 25.42, -101.0), Qt::LeftButton);
    EXPECT_EQ(map.result(), QDialog::Accepted);
    EXPECT_EQ(map.getStationName(), "SIERRA VERDE MX");
}

// The question's box takes the pointer from the map as it opens: the station
// the click found stays shown, also after No, and a press that no move came
// before finds its station at its own place.
TEST_F(IntlMapDialog, TheStationAClickFoundStaysShownWhileAndAfterItIsAsked) {
    CCliIntlMap map((sampleMaps() / "mexico_map.jpg").string(), nullptr);
    map.show();
    QApplication::processEvents();
    IntlMapFrame* f = map.mapFrame();
    // Sends the leave event before answering, as a real box would cause, and notes what the label
    // shows at that moment. Both pointers must be set before the first click, since askYesNo uses
    // them unchecked.
    struct BoxTakesThePointer : trov::RecordingReporter {
        IntlMapFrame* frame = nullptr;
        QString shown;
        QLabel* label = nullptr;
        bool askYesNo(const std::string& caption, const std::string& text) override {
            leave(frame);
            shown = label->text();
            // No answer was set beforehand; the map still being open afterwards shows that this
            // counts as No.
            return trov::RecordingReporter::askYesNo(caption, text);
        }
    } box;
    box.frame = f;
    box.label = map.stationText();
    // No move goes first, so the press has to find the station from its own position.
    send(f, QEvent::MouseButtonPress, mexicoPoint(map, 25.42, -101.0), Qt::LeftButton);
    ASSERT_EQ(box.entries().size(), 1u);
    EXPECT_EQ(box.entries()[0].caption, "SIERRA VERDE MX");
    const QString sierra = QStringLiteral("Station: SIERRA VERDE MX (elevation: 1585m)");
    EXPECT_EQ(box.shown, sierra);
    EXPECT_EQ(map.stationText()->text(), sierra);
    EXPECT_TRUE(map.isVisible());
}

TEST_F(IntlMapDialog, ClicksAwayFromAStationPickNothing) {
    CCliIntlMap map((sampleMaps() / "mexico_map.jpg").string(), nullptr);
    map.show();
    QApplication::processEvents();
    IntlMapFrame* f = map.mapFrame();
    // Over the station, then out of the map: a click in the dialog asks nothing.
    send(f, QEvent::MouseMove, mexicoPoint(map, 25.42, -101.0));
    leave(f);
    EXPECT_EQ(map.stationText()->text(), "Station: ");
    // This press goes to the dialog itself, near its lower left corner, and not to the map frame.
    send(&map, QEvent::MouseButtonPress, QPointF(5, map.height() - 5), Qt::LeftButton);
    // Over the station again, then a click outside without leaving first.
    send(f, QEvent::MouseMove, mexicoPoint(map, 25.42, -101.0));
    // The frame still holds the hovered station here, so a dialog that asked on any press of its
    // own would ask now.
    send(&map, QEvent::MouseButtonPress, QPointF(5, map.height() - 5), Qt::LeftButton);
    // Far from every station on the map.
    send(f, QEvent::MouseMove, mexicoPoint(map, 30.0, -110.0));
    send(f, QEvent::MouseButtonPress, mexicoPoint(map, 30.0, -110.0), Qt::LeftButton);
    // One check covers all three clicks, as the reporter was never cleared between them.
    EXPECT_TRUE(rec.empty());
    EXPECT_TRUE(map.isVisible());
    EXPECT_TRUE(map.getStationName().empty());
}

// The extents file is there but has only three of its four lines. The station list itself is
// valid, yet none of it is kept, because without extents a station has no place on the picture.
// The error carries the path of the extents file as its caption.
TEST_F(IntlMapDialog, MissingExtentsShowTheMapWithoutStations) {
    TempDir dir;
    fs::copy_file(sampleMaps() / "mexico_map.jpg", dir.path() / "peru_map.jpg");
    writeText(dir.path() / "peru_map_stations.txt", "1,-12.0,-77.0,150,LIMA\n");
    const std::string extents = (dir.path() / "peru_map_ext.txt").string();
    writeText(extents, "0 0 0\n-82 0 0\n-18 0 0\n");
    CCliIntlMap map((dir.path() / "peru_map.jpg").string(), nullptr);
    EXPECT_TRUE(map.extentsFailed());
    EXPECT_TRUE(map.hover().stations().empty());
    EXPECT_TRUE(rec.hasError(extents, "Error loading extents file"));
}

TEST_F(IntlMapDialog, ChooserListsTheMapsSortedAndReportsTheChosenOne) {
    CMapChooserDlg chooser({"mexico_map.jpg", "canada_map.jpg"}, nullptr);
    EXPECT_EQ(chooser.windowTitle(), "International Climate Maps");
    ASSERT_EQ(chooser.mapList()->count(), 2);
    EXPECT_EQ(chooser.mapList()->item(0)->text(), "canada_map.jpg");
    chooser.show();
    QApplication::processEvents();
    grab(chooser, "intl-map-chooser");
    // Accepting with no row chosen gives -1 and an empty name, so a caller must check the choice
    // before using it.
    chooser.accept();
    EXPECT_EQ(chooser.getChoice(), -1);
    EXPECT_EQ(chooser.getChosenName(), "");
    chooser.mapList()->setCurrentRow(1);
    chooser.accept();
    // The choice is a row of the sorted list, not an index into the names passed in:
    // mexico_map.jpg was passed first but is row 1.
    EXPECT_EQ(chooser.getChoice(), 1);
    EXPECT_EQ(chooser.getChosenName(), "mexico_map.jpg");
}

}  // namespace
