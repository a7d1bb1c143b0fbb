// Help > Check for Updates on the shipped address table: the date is read from the
// update text, and Yes opens the update page, not the text.

#include <QUrl>
#include <string>
#include <vector>

#include "desktop/shell/UpdateCheck.h"
#include "platform/qt/DesktopOpener.h"
#include "desktop/shell/ShellFixture.h"

namespace {

using shell_fixture::StartedShell;

// Swaps the program's fetcher and URL opener for recorders, so the check runs through the real
// menu item without network or browser.
class UpdateCheckRoute : public StartedShell {
protected:
    // Both recorders capture this fixture, so the previous ones go back before it is destroyed.
    void TearDown() override {
        setUpdateFetcher(previousFetcher_);
        trov::qt::setUrlOpener(previousOpener_);
        StartedShell::TearDown();
    }

    std::vector<std::string> fetched;
    std::vector<std::string> opened;
    // The initializer itself installs the recorder and keeps the one it replaced, so both hooks
    // are in place before SetUp runs.
    UpdateFetcher previousFetcher_ = setUpdateFetcher([this](const std::string& url) -> std::optional<std::string> {
        fetched.push_back(url);
        return std::string("7-1-2030\n");
    });
    trov::qt::UrlOpener previousOpener_ = trov::qt::setUrlOpener([this](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
};

TEST_F(UpdateCheckRoute, TheShippedTableReadsTheTextAndOpensThePage) {
    ASSERT_TRUE(runs(start()));
    QAction* check = entry({"&Help", "Check for Updates"});
    ASSERT_TRUE(check);
    ASSERT_TRUE(check->isEnabled());
    // Drops messages from the start, so the single entry expected below belongs to the check. The
    // answer must be queued before the trigger.
    rec.clear();
    rec.answerYesNo(true);
    check->trigger();

    EXPECT_EQ(fetched, std::vector<std::string>{"https://www.trovmodel.gov/updates/latest.txt"});
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Update Available");
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.trovmodel.gov/updates/"});
}

}  // namespace
