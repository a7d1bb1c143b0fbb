/*
 * Checks which message boxes wait while a project is being opened. Boxes the open raises itself
 * are gathered and shown once it is over, while boxes from windows the user works in meanwhile
 * must appear at once. The first test drives a real open with a missing climate through the import
 * window; the second uses ProjectOpenReport alone and compares the order in which boxes reach the
 * user's reporter.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include <fstream>
#include <iterator>

#include "desktop/exchange/CFileImport.h"
#include "desktop/hillslope/window/ProjectOpenReport.h"
#include "tests/desktop/exchange/MissingFileChooserSupport.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;
using qt_testing::ModalDriver;

constexpr const char* kServiceCaption = "Climate web service";

// The climate web service as "More Climates" opens it, failing with a box.
class FailingClimateService {
public:
    // Puts the failing service in place and keeps the one it replaces for the destructor. The
    // installed function holds this object's address and a reference to the reporter, so both must
    // stay put while it is installed.
    explicit FailingClimateService(const trov::RecordingReporter& shown)
        : previous_(CFileImport::setClimateWebService([this, &shown] {
              // The reporter is asked straight after the box is raised, with the open still
              // running. A box held back until later would leave the flag false, although it would
              // be in the list by the end.
              trov::showErrorBox(kServiceCaption, "The service did not answer.");
              shownAtOnce = shown.hasError(kServiceCaption);
          })) {}
    ~FailingClimateService() { CFileImport::setClimateWebService(std::move(previous_)); }
    // A copy would put the previous service back a second time, and the installed function would
    // still write to the first object.
    FailingClimateService(const FailingClimateService&) = delete;
    FailingClimateService& operator=(const FailingClimateService&) = delete;
    bool shownAtOnce = false;

private:
    CFileImport::ClimateWebService previous_;
};

class ProjectOpenBoxes : public HillslopeViewTest {};

// The import window a missing climate opens is the user's: its boxes are not the open's.
TEST_F(ProjectOpenBoxes, AWindowTheUserOpensDuringTheOpenShowsItsBoxesAtOnce) {
    std::ifstream in(projectPath("default.prj"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string climate = "fernhall_ridge_in.cli";
    // If the default project no longer named this climate, find would return npos and replace
    // would throw, so the test cannot go on with an unchanged project.
    text.replace(text.find(climate), climate.size(), "gone_ridge.cli");
    const std::string path = projectPath("gone-climate.prj");
    testing_support::writeText(path, text);

    // Declared before the service, which refers to it, and therefore destroyed after it.
    file_import_test::WindowChooserReporter rec;
    file_import_test::InstalledChooser chooser;
    FailingClimateService service(rec);
    ModalDriver driver;
    rec.answerYesNo(true);
    // One step does the user's whole visit: it asks for more climates, which fails with a box,
    // then picks an existing climate so that the open can finish.
    driver.then([](QWidget* w) {
        auto* window = qobject_cast<CFileImport*>(w);
        ASSERT_TRUE(window && window->moreClimatesButton()->isEnabled());
        window->moreClimatesButton()->click();
        file_import_test::pick({"fernhall_ridge_in"}, "Select a climate file:")(w);
    });
    CHollinView* view = open(path);

    ASSERT_TRUE(view);
    EXPECT_TRUE(service.shownAtOnce);
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
    // Only the service's box is expected; the missing climate itself was settled by the choice and
    // leaves no error behind.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, kServiceCaption);
    EXPECT_EQ(fs::path(view->getProject()->climateFile()).filename(), climate);
}

// While the user answers the open's question their own boxes pass; the open's own
// come after it, when the project read.
TEST(ProjectOpenReport, OnlyTheOpensOwnBoxesAreHeldForAfterTheOpen) {
    // Plays a user whose own windows raise a box while a question is open. Each override records
    // the question first, then raises the box through the global function, so it goes wherever
    // boxes are sent at that moment.
    struct Answering : trov::RecordingReporter {
        bool askYesNo(const std::string& caption, const std::string& text) override {
            RecordingReporter::askYesNo(caption, text);
            trov::showErrorBox("User's window", "a box of the user's window");
            return true;
        }
        std::optional<std::string> chooseDataFile(const trov::DataFileRequest& request) override {
            RecordingReporter::chooseDataFile(request);
            trov::showErrorBox("Import window", "a box of the import window");
            return "x.cli";
        }
    } user;
    {
        ProjectOpenReport gathered;
        trov::showErrorBox("Reader", "the open's first box");
        EXPECT_TRUE(trov::askYesNo("A question", "of the open"));
        EXPECT_EQ(trov::reporter().chooseDataFile({"/data/", "*.cli", "Select a climate file:"}), "x.cli");
        trov::showErrorBox("Reader", "the open's second box");
        // After both questions the gathering reporter is the current one, so the second box of the
        // open is held like the first.
        EXPECT_EQ(&trov::reporter(), &gathered);
        gathered.replay();
    }
    EXPECT_EQ(&trov::reporter(), &user);
    std::vector<std::string> order;
    for (const auto& e : user.errors()) order.push_back(e.caption + ": " + e.text);
    // The open's first box was raised before either question, yet comes third: it waited for
    // replay, while the user's two boxes passed straight through.
    EXPECT_EQ(order, (std::vector<std::string>{"User's window: a box of the user's window",
                                               "Import window: a box of the import window",
                                               "Reader: the open's first box", "Reader: the open's second box"}));
}

}  // namespace
