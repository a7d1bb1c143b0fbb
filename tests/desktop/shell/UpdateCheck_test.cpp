// The update check reads the release date over HTTP from the web-service stand-in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/shell/UpdateCheck.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "support/WebStub.h"

namespace {

using testing_support::WebStub;
using Kind = trov::RecordingReporter::Kind;

// Each check gets a fresh configuration whose update address points at the stub, so the real
// fetching code runs over HTTP.
class UpdateCheckOverHttp : public ::testing::Test {
protected:
    // The global must stop pointing at config_ before the fixture destroys it.
    void TearDown() override { gConfiguration = previous_; }

    // One check with the update text at that address; the question, if any, is answered no.
    std::vector<trov::RecordingReporter::Entry> checkAt(const std::string& url) {
        testing_support::writeText(install / "trovdesk" / "urls.txt", "trov-updates-txt = \"" + url + "\"\n");
        // Held by the fixture and not by this function, because gConfiguration still points at it
        // after the return.
        config_ = std::make_unique<Configuration>(install.str());
        config_->loadUrls(install.str(), "urls.txt");
        gConfiguration = config_.get();
        // Local to one check, so the entries returned never include boxes from an earlier one.
        trov::RecordingReporter rec;
        runUpdateCheck();
        return rec.entries();
    }
    static bool isOnly(const std::vector<trov::RecordingReporter::Entry>& boxes, Kind kind, const std::string& caption,
                       const std::string& text) {
        // Exactly one box is allowed; the caption must match in full, the text only in part.
        return boxes.size() == 1 && boxes[0].kind == kind && boxes[0].caption == caption &&
               boxes[0].text.find(text) != std::string::npos;
    }

    testing_support::TempDir install;
    std::unique_ptr<Configuration> config_;
    Configuration* previous_ = gConfiguration;
};

TEST_F(UpdateCheckOverHttp, ALaterReleaseDateOffersTheUpdate) {
    // This date is served when the address names none; a date in the query replaces it.
    WebStub stub({"--update-date", "7-1-2012"});
    EXPECT_TRUE(isOnly(checkAt(stub.serviceUrl("/updates/latest.txt")), Kind::Question, "Update Available",
                       "An update is available."));
    // 6-20-2012 brings no offer while 7-1-2012 does, so the program's own date lies between them.
    // A text without a date counts as no update, not as a failed check.
    for (const char* date : {"6-20-2012", "1-1-2010", "no%20date"})
        EXPECT_TRUE(isOnly(checkAt(stub.serviceUrl("/updates/latest.txt?date=") + date), Kind::Info, "No Updates",
                           "No updates found. You are running the latest TROV software"))
            << date;
    const auto requests = stub.requests();
    // One check above and three in the loop: each makes a single request.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/cloud.trovmodel.gov/updates/latest.txt");
}

TEST_F(UpdateCheckOverHttp, AnUnreadableTextSaysItCouldNotCheck) {
    WebStub stub({"--delay-ms", "50"});
    for (const char* mode : {"http500", "drop"})
        EXPECT_TRUE(isOnly(checkAt(stub.serviceUrl("/updates/latest.txt?fail=") + mode), Kind::Info,
                           "TROV Update Check", "Could not check for updates."))
            << mode;
    // Port 1 on the local machine stands for a server that cannot be reached, a failure before any
    // HTTP answer.
    EXPECT_TRUE(isOnly(checkAt("http://127.0.0.1:1/cloud.trovmodel.gov/updates/latest.txt"), Kind::Info,
                       "TROV Update Check", "Could not check for updates."));
    // A slow answer is still waited for and its date used.
    EXPECT_TRUE(isOnly(checkAt(stub.serviceUrl("/updates/latest.txt?fail=slow&date=8-1-2012")), Kind::Question,
                       "Update Available", "An update is available."));
}

}  // namespace
