// A GHCN or US-station file that ends with one more line after its last complete
// block (a blank line, a line of another element) imports as the file without it:
// the same records on the page, the same charts and the same daily input.

#include <QWizard>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/climate/importer/WeatherImportView.h"
#include "tests/desktop/climate/WeatherImportFixture.h"

namespace {

namespace ow = observed_weather;
namespace fs = std::filesystem;
using weather_testing::WeatherImportTest;

struct Imported {
    std::vector<std::string> rows;  // the page's list texts of every record
    weather_import_view::Series precipitation;
    std::array<weather_import_view::Series, 2> temperatures;
    std::string dailyInput;
};

class TrailingLineTest : public WeatherImportTest {
protected:
    Imported import(const fs::path& file) {
        QWizard wizard;
        CClimPortDlg* page = importWizard(wizard, file);
        Imported out;
        const ow::WeatherData& data = page->data();
        for (const ow::DailyRecord& r : data.records)
            for (const std::string& text : weather_import_view::rowTexts(r)) out.rows.push_back(text);
        out.precipitation = weather_import_view::precipitationSeries(data, true);
        out.temperatures = weather_import_view::temperatureSeries(data, true, page->monthlyMeans());
        out.dailyInput = ow::dailyInputText(data, {}).text;
        return out;
    }
};

TEST_F(TrailingLineTest, ImportsAsTheFileWithoutIt) {
    const std::string extras[] = {"\n", "\n\n", "   \r\n", "USC00123456200101SNOW    0\n"};
    for (const char* name : {"fernhall.dly", "fernhall_us.txt"}) {
        const Imported plain = import(observed(name));
        ASSERT_FALSE(plain.rows.empty()) << name;
        const std::string text = testing_support::readText(observed(name));
        for (const std::string& extra : extras) {
            SCOPED_TRACE(std::string(name) + " with " + extra);
            const Imported longer = import(fixture(name, text + extra));
            EXPECT_EQ(longer.rows, plain.rows);
            EXPECT_EQ(longer.precipitation.y, plain.precipitation.y);
            EXPECT_EQ(longer.temperatures[0].y, plain.temperatures[0].y);
            EXPECT_EQ(longer.temperatures[1].y, plain.temperatures[1].y);
            EXPECT_EQ(longer.dailyInput, plain.dailyInput);
        }
    }
    EXPECT_TRUE(rec.errors().empty());
}

}  // namespace
