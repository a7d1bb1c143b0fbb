#pragma once
// The weather importer's pages in a wizard of the test's own: the sandbox
// installation (with the observed-weather samples and temp.par), the shared
// wizard state, and stand-in pages for the pages the importer hands on to.

#include <QWizard>
#include <QWizardPage>

#include <filesystem>
#include <string>

#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/wizard/ClimateWizardState.h"
#include "desktop/common/ResourceIds.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace weather_testing {

namespace fs = std::filesystem;

class WeatherImportTest : public desktop_testing::QtTest {
protected:
    WeatherImportTest() {
        fs::copy_file(fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par", box.pluvex() / "temp.par");
    }
    fs::path observed(const std::string& name) const { return box.climates() / "observed" / name; }
    fs::path fixture(const std::string& name, const std::string& text) const {
        const fs::path path = box.root() / name;
        testing_support::writeText(path, text);
        return path;
    }
    // A page standing in for one the importer goes on to.
    static void addStandIn(QWizard& wizard, int id) {
        auto* page = new QWizardPage;
        page->setTitle(QStringLiteral("Page %1").arg(id));
        wizard.setPage(id, page);
    }
    // A kind-99 wizard: the importer, then the daily climate data page.
    CClimPortDlg* importWizard(QWizard& wizard, const fs::path& file, int kind = ClimateWizardState::ImportDaily) {
        state.kind = kind;
        state.dailyDataPath = file.string();
        auto* page = new CClimPortDlg(state);
        wizard.setPage(res::WeatherImportPage, page);
        addStandIn(wizard, res::ClimateDailyPage);
        addStandIn(wizard, res::ClimateParameterPage);
        wizard.setStartId(res::WeatherImportPage);
        wizard.show();
        return page;
    }

    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
    ClimateWizardState state;
};

}  // namespace weather_testing
