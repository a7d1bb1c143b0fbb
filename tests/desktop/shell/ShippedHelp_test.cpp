// The help laid out beside trovdesk, read as a user meets it: every topic a
// window opens has its own page with something to read, and the contents lead
// to every page.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/web/CliWebServDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/CSoilGEOPEDDlg.h"
#include "desktop/hillslope/calibration/CFSCalDlg.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/grazing/CGrazeRangeDlg.h"
#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/opsbank/COPSBANKCropDlg.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/opsbank/CopDetailsOB2Dlg.h"
#include "desktop/management/records/PlantParmKind.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "desktop/shell/CDataUtilDlg1.h"
#include "platform/qt/HelpFolderCheck.h"
#include "platform/qt/HelpTopics.h"

namespace fs = std::filesystem;
using res::dialogHelpTopic;

namespace {

// The same trovdesk directory is handed to helpPageFor in the topic test, so both tests look at
// the help of one installation.
fs::path shippedHelp() { return trov::qt::helpFolder((fs::path(TROV_PROGRAM_DIR) / "trovdesk").string()); }

// Every topic the windows' Help buttons, F1 and wizard pages ask for.
std::vector<int> openedTopics() {
    // Topics come from the windows' own constants or are derived from their resource ids, so a
    // renumbered dialog is followed here without an edit. The three bare numbers have no such tie
    // and must be kept in step by hand. A new window with a Help button needs its own entry, since
    // nothing here finds windows by itself.
    std::vector<int> topics = {
        dialogHelpTopic(res::StartScreenDialog),
        CHollinView::kHelpTopic,
        dialogHelpTopic(res::PreferencesProfilesPage),
        dialogHelpTopic(res::PreferencesGraphicsPage),
        dialogHelpTopic(res::WinterProcessesDialog),
        dialogHelpTopic(CSoilGEOPEDDlg::kResource),
        CDataUtilDlg1::kHelpTopic,
        dialogHelpTopic(res::RunOptionsDialog),
        dialogHelpTopic(res::WatershedOptionsDialog),
        dialogHelpTopic(res::ReturnPeriodDialog),
        dialogHelpTopic(res::SoilLossDialog),
        CProjWizard::kHelpTopic,
        dialogHelpTopic(CSoildlg::kResource),
        dialogHelpTopic(CSpetdlg1::kDialogId),
        dialogHelpTopic(CFSCalDlg::kResource),
        dialogHelpTopic(manEditDlg::kResource),
        131244,  // the record editor without a kind
        131222,  // residue addition
        135175,  // residue removal, by amount and by percent
        dialogHelpTopic(CGrazeDlg::kResource),
        dialogHelpTopic(CGrazeRangeDlg::kResource),
        dialogHelpTopic(CIrrFixedDlg::kResource),
        dialogHelpTopic(CRotable3::kResource),
        dialogHelpTopic(CopDetailsOB2Dlg::kResource),
        dialogHelpTopic(COPSBANKCropDlg::kResource),
        dialogHelpTopic(CClidlg::kResource),
        dialogHelpTopic(CliWebServDlg::kResource),
        dialogHelpTopic(BreakClimate::kResource),
        dialogHelpTopic(CBreakPointViewDlg::kResource),
    };
    // The import dialog picks its topic by file mask, so it counts once for each of the four
    // masks.
    for (const char* mask : {"*.slp", "*.cli", "*.rot", "*.sol"}) topics.push_back(CFileImport::helpTopic(mask));
    for (const char* kind : {"Plant", "Tillage", "Initial", "Range-Plant", "Range-Initial", "Contour", "Drainage",
                             "Range-Burn", "Range-Herb", "Channel"})
    {
        // An unknown kind name puts 0 in the list instead of dereferencing null. The topic test
        // then looks for 0.html, so a renamed kind shows up as a failed page check and not as a
        // crash.
        const PlantParmKind* k = plantParmKind(kind);
        topics.push_back(k ? k->helpTopic : 0);
    }
    // Wizard pages have topics of their own, derived from the page's resource id just as for a
    // dialog.
    for (int page : {res::ClimateLocationPage, res::ActualDataPage, res::WeatherImportPage, res::ClimateParameterPage,
                     res::ClimateDailyPage, res::ClimateBuildPage, res::EquivalentStationPage})
        topics.push_back(dialogHelpTopic(page));
    return topics;
}

}  // namespace

// Checks two things for each topic: the page file has content, and the program's own lookup
// arrives at that same file. Both are EXPECTs, so one run names all the failing topics.
TEST(ShippedHelp, EveryTopicTheWindowsOpenHasAPageWithContent) {
    const fs::path help = shippedHelp();
    for (int topic : openedTopics()) {
        // Pages are named by the bare topic number: topic 131222 is looked for as 131222.html.
        const fs::path page = help / (std::to_string(topic) + ".html");
        EXPECT_TRUE(help_check::hasContent(page)) << page;
        // This compares text, not files, so the lookup must spell the path exactly as
        // shippedHelp() does.
        EXPECT_EQ(trov::qt::helpPageFor(topic, (fs::path(TROV_PROGRAM_DIR) / "trovdesk").string()), page.string());
    }
}

TEST(ShippedHelp, TheContentsLeadToEveryPageAndEveryLinkResolves) {
    // Each fault becomes a failure with its own text, and an empty result passes.
    for (const std::string& fault : help_check::faults(shippedHelp())) ADD_FAILURE() << fault;
}
