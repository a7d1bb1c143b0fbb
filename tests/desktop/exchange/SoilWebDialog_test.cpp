// "GEOPED Soils Web Service" driven as a user would, against the web-service stand-in.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <filesystem>
#include <thread>

#include "desktop/exchange/CSoilGEOPEDDlg.h"
#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "support/WebStub.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/desktop/exchange/SoilWebFixture.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

namespace fs = std::filesystem;
using json_testing::compact;
using json_testing::parsed;
using testing_support::WebStub;
using Kind = trov::RecordingReporter::Kind;

// Keeps the order of the list, so comparing the result checks the sorting as well as the texts.
std::vector<QString> entries(const QComboBox* list) {
    std::vector<QString> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->itemText(i));
    return texts;
}

// The service's key travels as the item's data, apart from the text shown. With no current item
// this gives 0.
std::uint32_t keyOf(const QComboBox* list) { return list->currentData().value<std::uint32_t>(); }

class SoilWebDialog : public desktop_testing::QtTest {
protected:
    void SetUp() override { session.useUrlTable(stub.urlTable()); }

    // Chooses a state as a user types its name into the list, from its top; the
    // first key starts a new search whatever came before.
    void chooseState(CSoilGEOPEDDlg& dlg, const QString& name) {
        qt_testing::keyClick(dlg.stateList(), Qt::Key_Home);
        const int interval = QApplication::keyboardInputInterval();
        // A list joins keys typed within the interval into one search. With the interval at 0 and
        // a short sleep, the first letter starts afresh; otherwise "Indiana" typed right after
        // "Iowa" could be searched as "IowaIndiana". The old interval is back before the remaining
        // letters, which must join the first.
        QApplication::setKeyboardInputInterval(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        qt_testing::keyClicks(dlg.stateList(), name.left(1));
        QApplication::setKeyboardInputInterval(interval);
        qt_testing::keyClicks(dlg.stateList(), name.mid(1));
        // A failed ASSERT leaves only this helper, so the calling test goes on and fails in its
        // later checks.
        ASSERT_EQ(dlg.stateList()->currentText(), name);
    }
    // Iowa, O'Brien: the first survey area, map unit and component.
    void walkToComponents(CSoilGEOPEDDlg& dlg) {
        chooseState(dlg, "Iowa");
        // The survey area button asks before it uses the service, so the answer has to be ready
        // before the click. Each click fills the list that the next one reads its key from.
        rec.answerYesNo(true);
        dlg.surveyAreasButton()->click();
        dlg.mapUnitsButton()->click();
        dlg.componentsButton()->click();
    }
    fs::path expectedFile(const CSoilGEOPEDDlg& dlg) const {
        // The file name is the component's text up to the bracket, then its key: "Clay(85%, 2T)"
        // with key 7 gives "Clay_7.sol", in a folder named after the survey area. The state folder
        // is fixed, so this holds for Iowa only.
        const QString comp = dlg.componentList()->currentText();
        return session.soils() / "IA" / dlg.surveyAreaList()->currentText().toStdString() /
               (comp.left(comp.indexOf('(')).toStdString() + "_" + std::to_string(keyOf(dlg.componentList())) + ".sol");
    }
    // Bodies come in the order the requests were made, so an index here matches the same index in
    // stub.requests().
    std::vector<rapidjson::Document> posted() const {
        std::vector<rapidjson::Document> bodies;
        for (const auto& r : stub.requests()) bodies.push_back(parsed(r.body));
        return bodies;
    }
    bool onlyError(const std::string& caption, const std::string& text) const {
        // The size is tested first, which makes the indexed read valid when nothing was reported.
        return rec.entries().size() == 1 && rec.hasError(caption) && rec.entries()[0].text == text;
    }

    soil_web_testing::SoilWebSession session;
    WebStub stub{{"--delay-ms", "50"}};
    trov::RecordingReporter rec;
};

TEST_F(SoilWebDialog, WalksFromStateToTheSoilFile) {
    CSoilGEOPEDDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "GEOPED Soils Web Service");
    EXPECT_EQ(dlg.stateList()->count(), 53);
    EXPECT_EQ(dlg.stateList()->currentText(), "Alabama");
    // The counties of the first state are there before the user has chosen anything.
    EXPECT_EQ(entries(dlg.countyList()), (std::vector<QString>{"Autauga", "Baldwin"}));

    chooseState(dlg, "Iowa");
    EXPECT_EQ(entries(dlg.countyList()), (std::vector<QString>{"O'Brien", "Polk", "Story"}));
    // The question comes once, at the survey areas; the map units and components that follow add
    // no entry, which the count of two after the fetch confirms.
    rec.answerYesNo(true);
    dlg.surveyAreasButton()->click();
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].kind, Kind::Question);
    EXPECT_EQ(rec.entries()[0].caption, "Using External web service");
    EXPECT_EQ(rec.entries()[0].text, "This will use a web service at: " + stub.serviceUrl("/services/data/soils") +
                                         " to create a soil file. Proceed?");
    EXPECT_EQ(entries(dlg.surveyAreaList()),
              (std::vector<QString>{"O'Brien County, IA", "O'Brien County, Northern Part, IA",
                                    "O'Brien County, Southern Part, IA"}));
    dlg.mapUnitsButton()->click();
    EXPECT_EQ(dlg.mapUnitList()->count(), 3);
    dlg.componentsButton()->click();
    ASSERT_EQ(dlg.componentList()->count(), 3);
    // The text must hold a name, a percentage and a one-digit T value, because expectedFile cuts
    // the name at the bracket.
    EXPECT_TRUE(dlg.componentList()->currentText().contains(QRegularExpression("^[A-Za-z ]+\\(\\d+%, \\dT\\)$")))
        << dlg.componentList()->currentText().toStdString();
    const fs::path file = expectedFile(dlg);
    // The keys are read while the lists stand as the user left them, to be compared with what is
    // sent and written later.
    const std::uint32_t lkey = keyOf(dlg.surveyAreaList()), mukey = keyOf(dlg.mapUnitList()),
                        cokey = keyOf(dlg.componentList());

    dlg.fetchButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[1].kind, Kind::Info);
    EXPECT_EQ(rec.entries()[1].caption, "TROV Soil data retrieved from GEOPED");
    EXPECT_EQ(rec.entries()[1].text, file.filename().string());
    const std::string soil = testing_support::readText(file);
    // Searching backwards from position 0 can match only at the start, so this tests the first
    // line of the file.
    EXPECT_EQ(soil.rfind("94.1\n", 0), 0u);
    EXPECT_NE(soil.find("# component key: " + std::to_string(cokey) + "\n"), std::string::npos);
    // Also shows that the fetch left nothing else below the root, such as a temporary file.
    EXPECT_EQ(session.writtenFiles(), std::vector<std::string>{fs::relative(file, session.root.path()).string()});

    const auto requests = stub.requests();
    // Three queries fill the lists and the fourth request fetches the soil; choosing a state sends
    // nothing.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].target, "/cloud.trovmodel.gov/cloud-soils/d/trovsoilinput/2.0");
    const auto bodies = posted();
    // The apostrophe in the county name must reach the service as it is, neither doubled nor
    // escaped.
    EXPECT_EQ(compact(bodies[0]["parameter"]), R"([{"name":"query","value":"pedexsurveys"},{"name":"state","value":"IA"},)"
                                               R"({"name":"county","value":"O'Brien"}])");
    // The queries send their keys as JSON strings, while the soil request below sends the
    // component key as a number.
    EXPECT_EQ(compact(bodies[1]["parameter"]), R"([{"name":"query","value":"pedexscounty"},{"name":"lkey","value":")" +
                                                   std::to_string(lkey) + R"("}])");
    EXPECT_EQ(compact(bodies[2]["parameter"]), R"([{"name":"query","value":"pedexcomps"},{"name":"mukey","value":")" +
                                                   std::to_string(mukey) + R"("}])");
    EXPECT_EQ(compact(bodies[3]["parameter"]), R"([{"name":"cokey","value":)" + std::to_string(cokey) +
                                                   R"(,"description":"Cokey of soil parameters needed"},)"
                                                   R"({"name":"stream_file","value":true}])");
}

TEST_F(SoilWebDialog, ANewStateRefillsOnlyTheCounties) {
    CSoilGEOPEDDlg dlg;
    walkToComponents(dlg);
    chooseState(dlg, "Indiana");
    EXPECT_EQ(entries(dlg.countyList()), (std::vector<QString>{"Allen", "Tippecanoe"}));
    // The three later lists still show Iowa's entries; they change only when their own buttons are
    // clicked.
    EXPECT_EQ(dlg.surveyAreaList()->count(), 3);
    EXPECT_EQ(dlg.mapUnitList()->count(), 3);
    EXPECT_EQ(dlg.componentList()->count(), 3);
}

TEST_F(SoilWebDialog, NoToTheQuestionOrNoAddressSendsNothing) {
    CSoilGEOPEDDlg dlg;
    rec.answerYesNo(false);
    dlg.surveyAreasButton()->click();
    // The question and then an error box with an empty text: declining is reported under the same
    // caption as a failure.
    EXPECT_EQ(rec.entries().size(), 2u);
    EXPECT_TRUE(rec.hasError("Get Surverys Error"));
    EXPECT_EQ(rec.entries()[1].text, "");

    // This table has no entry for the soil service, so the call ends before the question and the
    // error box is the only entry.
    session.useUrlTable("trov-updates = \"https://www.trovmodel.gov/\"\n");
    rec.clear();
    dlg.surveyAreasButton()->click();
    EXPECT_TRUE(onlyError("Get Surverys Error", ""));
    EXPECT_TRUE(stub.requests().empty());
    EXPECT_EQ(dlg.surveyAreaList()->count(), 0);
}

TEST_F(SoilWebDialog, EveryBadQueryAnswerEndsInItsBoxWithTheListEmpty) {
    const struct {
        const char* mode;
        const char* text;  // the query's noun stands for %s
        bool httpBox;
    } cases[] = {{"http500", "Could not get %s, no data returned.", true},
                 {"drop", "Could not get %s, no data returned.", false},
                 {"noresult", "Could not get %s, no data returned.", false},
                 {"badjson", "JSON parse error: ", false},
                 {"Failed", "Could not get %s, the service reported a failure.", false},
                 {"FAILED", "Could not get %s, the service reported a failure.", false},
                 {"failed", "Could not get %s, the service reported a failure.", false}};
    // Pairs each button with the list it fills through member pointers, so one loop body serves
    // all three queries: seven modes by three steps make 21 runs.
    const struct {
        const char* noun;
        const char* caption;
        QPushButton* (CSoilGEOPEDDlg::*button)() const;
        QComboBox* (CSoilGEOPEDDlg::*list)() const;
    } steps[] = {{"survey areas", "Get Surverys Error", &CSoilGEOPEDDlg::surveyAreasButton, &CSoilGEOPEDDlg::surveyAreaList},
                 {"map units", "Get Map Units Error", &CSoilGEOPEDDlg::mapUnitsButton, &CSoilGEOPEDDlg::mapUnitList},
                 {"components", "Get Components Error", &CSoilGEOPEDDlg::componentsButton, &CSoilGEOPEDDlg::componentList}};
    for (const auto& c : cases)
        for (const auto& s : steps) {
            // The table of the previous round still makes calls fail, so the good one has to be
            // back before the walk.
            session.useUrlTable(stub.urlTable());
            CSoilGEOPEDDlg dlg;
            walkToComponents(dlg);
            session.useUrlTable(stub.urlTable(std::string("fail=") + c.mode));
            rec.clear();
            // Needed for the survey area step, which asks its question again; the question is not
            // an error and so stays out of the counts below.
            rec.answerYesNo(true);
            (dlg.*s.button)()->click();
            std::string text = c.text;
            // "Could not get %s, no data returned." becomes "Could not get map units, no data
            // returned." The JSON text has no %s and is used unchanged.
            if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, s.noun);
            const auto errors = rec.errors();
            // On an HTTP error the client shows its own box first and the dialog adds the second;
            // in the other modes only the dialog reports.
            ASSERT_EQ(errors.size(), c.httpBox ? 2u : 1u) << c.mode << " " << s.noun;
            if (c.httpBox) {
                EXPECT_TRUE(rec.hasError(trov::net::kServiceErrorCaption, "Error HTTPPost\n"));
            }
            EXPECT_EQ(errors.back().caption, s.caption) << c.mode;
            // Only the beginning is compared, since a parse error goes on with details of its own.
            EXPECT_EQ(errors.back().text.rfind(text, 0), 0u) << c.mode << " " << s.noun << ": " << errors.back().text;
            // The walk had filled this list, so an empty one shows that old entries do not outlive
            // a failed query.
            EXPECT_EQ((dlg.*s.list)()->count(), 0) << c.mode << " " << s.noun;
        }
    EXPECT_TRUE(session.writtenFiles().empty());
}

// Notes the cursor shape each error box came up under.
class CursorNotingReporter : public trov::RecordingReporter {
public:
    int errorBox(const std::string& caption, const std::string& text) override {
        // Qt gives null when no override cursor is set, which is noted as the plain arrow. The
        // call is then passed on, so the box is still recorded and answered as usual.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
        return RecordingReporter::errorBox(caption, text);
    }
    std::vector<Qt::CursorShape> shapes;
};

TEST_F(SoilWebDialog, TheCallsRunUnderTheWaitCursor) {
    // One query and the soil fetch are enough to cover both kinds of call; each round gets a new
    // dialog because the fetch closes it.
    for (QPushButton* (CSoilGEOPEDDlg::*button)() const : {&CSoilGEOPEDDlg::componentsButton, &CSoilGEOPEDDlg::fetchButton}) {
        session.useUrlTable(stub.urlTable());
        CSoilGEOPEDDlg dlg;
        walkToComponents(dlg);
        session.useUrlTable(stub.urlTable("fail=http500"));
        // Created after the walk, so it notes only the boxes of the failing click.
        CursorNotingReporter noting;
        (dlg.*button)()->click();
        // The client's box comes during the call, the dialog's own after it.
        EXPECT_EQ(noting.shapes, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
        EXPECT_EQ(noting.errors().back().caption,
                  button == &CSoilGEOPEDDlg::fetchButton ? "Get Soil File Error" : "Get Components Error");
    }
}

TEST_F(SoilWebDialog, ASlowAnswerIsWaitedForUnderTheWaitCursor) {
    session.useUrlTable(stub.urlTable("fail=slow"));
    CSoilGEOPEDDlg dlg;
    walkToComponents(dlg);
    EXPECT_EQ(dlg.componentList()->count(), 3);
    // No override may be left behind, or the wait cursor would stay on after the answer has come.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    const fs::path file = expectedFile(dlg);
    dlg.fetchButton()->click();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(SoilWebDialog, EveryBadSoilAnswerEndsInItsBoxAndWritesNothing) {
    // The parse error is listed with its opening bracket only, as the details after it are not
    // compared. An answer without a result and one with a bad entry must end in the same text.
    const struct {
        const char* mode;
        const char* text;
    } cases[] = {{"http500", "Could not get soil file, no data returned."},
                 {"drop", "Could not get soil file, no data returned."},
                 {"badjson", "JSON parse error: Invalid value. ("},
                 {"failed", "Could not get soil file, the service reported a failure."},
                 {"noresult", "Could not get soil file, the answer holds no soil data."},
                 {"badentry", "Could not get soil file, the answer holds no soil data."}};
    for (const auto& c : cases) {
        session.useUrlTable(stub.urlTable());
        CSoilGEOPEDDlg dlg;
        walkToComponents(dlg);
        const fs::path file = expectedFile(dlg);
        // A file is already in the place of the new one, so a bad answer that truncated or
        // replaced it would show in the checks below.
        testing_support::writeText(file, "a soil of the user's\n");
        session.useUrlTable(stub.urlTable(std::string("fail=") + c.mode));
        rec.clear();
        dlg.fetchButton()->click();
        // The dialog closes as accepted even when the fetch fails; the box is what tells the user.
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        const auto& boxes = rec.entries();
        // Stops here when nothing was reported, since back() on an empty list is undefined.
        ASSERT_FALSE(boxes.empty()) << c.mode;
        EXPECT_EQ(boxes.back().caption, "Get Soil File Error") << c.mode;
        EXPECT_EQ(boxes.back().text.rfind(c.text, 0), 0u) << c.mode << ": " << boxes.back().text;
        // The raw answer is never put in a box.
        for (const auto& b : boxes) EXPECT_EQ(b.text.find("\"result\""), std::string::npos) << c.mode << ": " << b.text;
        EXPECT_EQ(testing_support::readText(file), "a soil of the user's\n") << c.mode;
        EXPECT_EQ(session.writtenFiles().size(), 1u) << c.mode;
        // The next round expects exactly one file below the root, so this round's folder has to
        // go.
        fs::remove_all(session.soils() / "IA");
    }
}

// A soil file the user has edited is replaced only on Yes; No keeps its bytes
// and ends there, with no box after the question; the same soil fetched again
// asks nothing.
TEST_F(SoilWebDialog, AnEditedSoilFileIsReplacedOnlyWhenTheUserAgrees) {
    // An empty answer means that no question is expected. The entries are cleared after the walk,
    // which removes the survey area question and leaves only what the fetch reports.
    const auto fetch = [&](std::optional<bool> answer) {
        CSoilGEOPEDDlg dlg;
        walkToComponents(dlg);
        rec.clear();
        if (answer) rec.answerYesNo(*answer);
        dlg.fetchButton()->click();
        return expectedFile(dlg);
    };
    const fs::path file = fetch(std::nullopt);
    const std::string fetched = testing_support::readText(file);
    ASSERT_FALSE(fetched.empty());
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_EQ(rec.entries().back().caption, "TROV Soil data retrieved from GEOPED");

    // One added line is enough to make the file differ from what the service sends.
    const std::string edited = fetched + "# my own change\n";
    testing_support::writeText(file, edited);
    fetch(false);
    // The question is the only entry: after No there is neither a success box nor an error.
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].kind, Kind::Question);
    EXPECT_EQ(rec.entries()[0].caption, file.string());
    EXPECT_EQ(rec.entries()[0].text, "File already exists and differs from the new one. Do you want to replace it?");
    EXPECT_EQ(testing_support::readText(file), edited);

    fetch(true);
    EXPECT_EQ(testing_support::readText(file), fetched);
    EXPECT_EQ(rec.entries().back().caption, "TROV Soil data retrieved from GEOPED");

    // The file now equals the fetched soil again, thanks to the Yes before, so it is the content
    // and not the mere existence of the file that decides whether to ask.
    fetch(std::nullopt);
    ASSERT_EQ(rec.entries().size(), 1u) << "the same soil asks nothing";
    EXPECT_EQ(rec.entries()[0].caption, "TROV Soil data retrieved from GEOPED");
    EXPECT_EQ(session.writtenFiles(), std::vector<std::string>{fs::relative(file, session.root.path()).string()});
}

TEST_F(SoilWebDialog, NamesWithSeparatorsStayInsideTheSoilsFolder) {
    for (const char* mode : {"dotdot", "slash"}) {
        session.useUrlTable(stub.urlTable(std::string("fail=") + mode));
        CSoilGEOPEDDlg dlg;
        walkToComponents(dlg);
        ASSERT_EQ(dlg.componentList()->count(), 3) << mode;
        rec.clear();
        dlg.fetchButton()->click();
        ASSERT_EQ(rec.entries().size(), 1u) << mode;
        EXPECT_EQ(rec.entries()[0].caption, "TROV Soil data retrieved from GEOPED") << mode;
        const auto files = session.writtenFiles();
        ASSERT_EQ(files.size(), 1u) << mode;
        const fs::path written = session.root / files[0];
        // Exactly one folder may lie between the state and the file; a separator kept in the name
        // would add a level or climb out.
        EXPECT_EQ(written.parent_path().parent_path(), session.soils() / "IA") << files[0];
        const std::string area = written.parent_path().filename().string();
        EXPECT_TRUE(area.rfind(".._O'Brien County", 0) == 0 || area.rfind("north_O'Brien County", 0) == 0) << area;
        // Clears the ground for the second mode, which also expects a single file.
        fs::remove_all(session.soils() / "IA");
    }
}

TEST_F(SoilWebDialog, AFailedWriteIsReportedAsSuch) {
    CSoilGEOPEDDlg dlg;
    walkToComponents(dlg);
    const fs::path file = expectedFile(dlg);
    // A folder of that name cannot be opened as a file, so the write fails although the answer was
    // good.
    fs::create_directories(file);  // a folder where the file would go
    rec.clear();
    dlg.fetchButton()->click();
    EXPECT_TRUE(onlyError("Get Soil File Error", "Could not write the soil file " + file.string()));
}

TEST_F(SoilWebDialog, WithoutAComponentOrItsFoldersNothingIsFetched) {
    {
        CSoilGEOPEDDlg dlg;
        // No component has been chosen yet, so there is no key to ask for and the dialog just
        // closes.
        dlg.fetchButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        CSoilGEOPEDDlg dlg;
        walkToComponents(dlg);
        // With a plain file named IA the folders for the soil cannot be created. The dialog then
        // closes without any box and without asking the service.
        testing_support::writeText(session.soils() / "IA", "a file where the state's folder would go");
        rec.clear();
        dlg.fetchButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(rec.empty());
    }
    // The walk has sent its own queries, so the check cannot be for no requests at all; it looks
    // for the address of the soil request.
    for (const auto& r : stub.requests()) EXPECT_EQ(r.target.find("trovsoilinput"), std::string::npos);
}

TEST_F(SoilWebDialog, HelpAndCancel) {
    desktop_testing::RecordingAppServices services;
    CSoilGEOPEDDlg dlg;
    dlg.helpButton()->click();
    // Help goes through the application services, which the recording object stands in for while
    // it lives.
    EXPECT_EQ(services.helpTopics, std::vector<int>{0x20000 + 449});
    qt_testing::ModalDriver modals;
    // exec() blocks until the dialog is closed, so the step that rejects it has to be queued
    // first.
    modals.then(qt_testing::ModalDriver::reject);
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    // Opening the dialog and filling states and counties needs no web request.
    EXPECT_TRUE(stub.requests().empty());
}

TEST_F(SoilWebDialog, LooksRight) {
    CSoilGEOPEDDlg dlg;
    walkToComponents(dlg);
    dlg.show();
    // The picture is saved only when the variable names a folder; an ordinary run checks just the
    // width.
    const char* out = std::getenv("TROV_GRAB_DIR");
    if (out) dlg.grab().save(QString(out) + "/soil_web_dialog.png");
    // The list must be wider than its current text, or a component's name and percentage would be
    // cut off.
    EXPECT_GT(dlg.componentList()->width(), dlg.componentList()->fontMetrics().horizontalAdvance(dlg.componentList()->currentText()));
}

}  // namespace
