/*
 * Tests the legend helpers on their own and then the WaterShed page built on them. The helpers
 * turn a base colour into class shades and grid texts into class limits. The page tests edit the
 * grid, switch layers and units, and compare the configuration after OK or Cancel. Layer edits are
 * held by the page until OK, whereas border thickness and the polygon warning reach the
 * configuration at once. The fixture replaces the colour chooser, so no dialog opens.
 */
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "desktop/common/ColourChooser.h"
#include "desktop/shell/CPageView.h"
#include "desktop/shell/CPageWatershed.h"
#include "desktop/shell/PreferencesLegend.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/shell/PreferencesSupport.h"

using preferences_testing::PreferencesTest;

TEST(LegendClassColours, ShadeFromWhiteToTheBaseColour) {
    struct Case {
        QColor base;
        int classes;
        std::array<QColor, 5> expected;
    };
    const QColor w(Qt::white);
    // Class i of n lies i/n of the way from white to the base, and unused places stay white. The
    // fraction of each step is dropped: for 10 in three classes, 245 / 3 gives 81 and 255 - 81 =
    // 174, then 490 / 3 gives 163 and 92. A count of 0 shades like five classes.
    const Case cases[] = {
        {QColor(255, 0, 0), 5, {QColor(255, 204, 204), QColor(255, 153, 153), QColor(255, 102, 102), QColor(255, 51, 51), QColor(255, 0, 0)}},
        {QColor(0, 0, 255), 2, {QColor(128, 128, 255), QColor(0, 0, 255), w, w, w}},
        {QColor(255, 0, 0), 0, {QColor(255, 204, 204), QColor(255, 153, 153), QColor(255, 102, 102), QColor(255, 51, 51), QColor(255, 0, 0)}},
        {QColor(10, 100, 200), 3, {QColor(174, 204, 237), QColor(92, 152, 219), QColor(10, 100, 200), w, w}},
    };
    for (const Case& c : cases) EXPECT_EQ(legendClassColours(c.base, c.classes), c.expected) << c.classes;
    // The stored number keeps red in its lowest byte and blue in its third, so 0x00ff8040 is red
    // 0x40, green 0x80, blue 0xff. The next line checks the way back.
    EXPECT_EQ(colourOfRef(0x00ff8040), QColor(0x40, 0x80, 0xff));
    EXPECT_EQ(refOfColour(QColor(0x40, 0x80, 0xff)), 0x00ff8040);
}

TEST(LegendRows, TheLastRowWithATextSetsTheClassCount) {
    struct Case {
        std::vector<LegendRowTexts> rows;
        std::vector<float> lows, highs;
    };
    // Blank rows after the last text are dropped, while a blank cell before it becomes -1 to keep
    // later classes in place. A lone 9 in row five therefore gives five classes whose only set
    // limit is the last maximum, and all blank rows give none.
    const Case cases[] = {
        {{{"0", "1"}, {"1", "2"}, {"2", "3"}, {"", ""}, {"", ""}}, {0, 1, 2}, {1, 2, 3}},
        {{{"0", "1"}, {"", ""}, {"2", "3"}, {"", ""}, {"", ""}}, {0, -1, 2}, {1, -1, 3}},
        {{{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", "9"}}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, 9}},
        {{{"", ""}, {"", ""}}, {}, {}},
    };
    for (const Case& c : cases) {
        LegendLayerPrefs layer;
        takeLegendRows(layer, 0, c.rows, false);
        EXPECT_EQ(layer.lows, c.lows);
        EXPECT_EQ(layer.highs, c.highs);
    }
    // Layers 0 and 1 are headed by weight and layer 2 by volume; the flag selects the English
    // unit.
    EXPECT_EQ(legendHeadings(0, false), (std::array<QString, 2>{"Min(t/yr)", "Max(t/yr)"}));
    EXPECT_EQ(legendHeadings(1, true), (std::array<QString, 2>{"Min(ton/yr)", "Max(ton/yr)"}));
    EXPECT_EQ(legendHeadings(2, false), (std::array<QString, 2>{"Min(m^3/yr)", "Max(m^3/yr)"}));
    EXPECT_EQ(legendHeadings(2, true), (std::array<QString, 2>{"Min(ft^3/yr)", "Max(ft^3/yr)"}));
}

namespace {

class WatershedPage : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        // The replacement captures this fixture and reads colourAnswer at each call, so a test can
        // set the answer just before it clicks the colour button.
        previousChooser_ = setColourChooser([this](const QColor&, QWidget*) { return colourAnswer; });
    }
    void TearDown() override {
        // Put back before the base tears down, because the installed function refers to this
        // fixture and must not outlive it.
        setColourChooser(previousChooser_);
        PreferencesTest::TearDown();
    }
    // Soil loss with two classes, sediment with one.
    void setClasses() {
        const float lows[] = {0.0f, 2.5f}, highs[] = {2.5f, 10.0f};
        // The limits are passed as bare arrays without a length, so the count is stored first and
        // must not exceed the two elements given. Layer 1 uses only the first pair.
        gConfiguration->setLegendClassCount(0, 2);
        gConfiguration->setShadingClasses(0, lows, highs);
        gConfiguration->setLegendClassCount(1, 1);
        gConfiguration->setShadingClasses(1, lows, highs);
    }
    trov::qt::GridCtrl* grid() { return sheet().watershedPage()->grid(); }
    void edit(int row, int column, const QString& text) {
        grid()->item(row, column)->setText(text);  // as the cell editor leaves it
    }
    void selectLayer(int layer) { control<QComboBox>(CPageWatershed::Layer)->setCurrentIndex(layer); }
    bool sawText(const std::string& text) const {
        for (const auto& e : rec.entries())
            if (e.text == text) return true;
        return false;
    }

    // The colour the replaced chooser hands to the page; set it before clicking the base colour
    // button.
    std::optional<QColor> colourAnswer;

private:
    ColourChooser previousChooser_;
};

}  // namespace

TEST_F(WatershedPage, ShowsTheClassesInTheUnitsOfTheViewPage) {
    setClasses();
    gConfiguration->setMetric(true);
    showPage("WaterShed");
    // Row 0 holds the headings and rows 1 to 5 the classes; column 1 is the colour, 2 the minimum
    // and 3 the maximum.
    EXPECT_EQ(grid()->getItemText(0, 2), "Min(t/yr)");
    EXPECT_EQ(grid()->getItemText(2, 3), "   10.00");
    EXPECT_EQ(grid()->getItemText(3, 2), "");
    // With two classes, row 2 is the last and carries the full base colour; row 3 has no class and
    // stays white.
    EXPECT_EQ(grid()->itemBkColour(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid()->itemBkColour(3, 1), QColor(Qt::white));
    grab("preferences-watershed");

    // English units chosen on the View page show on coming back.
    showPage("View");
    control<QCheckBox>(CPageView::EnglishUnits)->click();
    showPage("WaterShed");
    EXPECT_EQ(grid()->getItemText(0, 3), "Max(ton/yr)");
    // 10 t / 0.9072 = 11.0229 ton, shown as 11.02 in a field eight characters wide.
    EXPECT_EQ(grid()->getItemText(2, 3), "   11.02");
    selectLayer(2);
    EXPECT_EQ(grid()->getItemText(0, 3), "Max(ft^3/yr)");
}

TEST_F(WatershedPage, EnglishValuesGoBackToMetricAsShownOrAsEdited) {
    setClasses();
    gConfiguration->setMetric(false);
    showPage("WaterShed");
    control<QCheckBox>(CPageWatershed::NormalizedScale)->click();  // something to store
    sheet().accept();
    float lows[5], highs[5];
    ASSERT_EQ(gConfiguration->getShadingClasses(0, lows, highs), 2);
    // An untouched cell must go back unrounded. Taking the shown 11.02 would give 9.9973, which
    // the tolerance of 1e-4 tells apart from 10.0.
    EXPECT_NEAR(highs[1], 11.022928 * 0.9072, 1e-4);  // about 10.0

    COptionProp again(COptionProp::kCaption, nullptr);
    again.show();
    again.tabs()->setCurrentIndex(4);
    // Once a cell is edited its text counts, even when it equals the rounded display: 11.02 *
    // 0.9072 = 9.9973.
    again.watershedPage()->grid()->item(2, 3)->setText("11.02");
    again.accept();
    ASSERT_EQ(gConfiguration->getShadingClasses(0, lows, highs), 2);
    EXPECT_NEAR(highs[1], 11.02 * 0.9072, 1e-4);
}

TEST_F(WatershedPage, SwitchingTheLayerTakesTheEditedGrid) {
    const float lows[] = {0, 1, 2, 3, 4}, highs[] = {1, 2, 3, 4, 5};
    gConfiguration->setMetric(true);
    gConfiguration->setLegendClassCount(0, 5);
    gConfiguration->setShadingClasses(0, lows, highs);
    showPage("WaterShed");
    // Clearing both limits of the last two rows shortens the legend from five classes to three
    // when the layer is left.
    for (int r : {4, 5})
        for (int c : {2, 3}) edit(r, c, "");
    selectLayer(1);
    EXPECT_EQ(sheet().watershedPage()->layerPrefs(0).classCount(), 3);
    selectLayer(0);
    EXPECT_EQ(grid()->itemBkColour(3, 1), QColor(255, 0, 0));  // three classes: row 3 is the base colour
    // Row 2 lies before the last filled row, so clearing it keeps three classes and stores -1 for
    // both of its limits, while row 3 keeps its maximum of 3.
    edit(2, 2, "");
    edit(2, 3, "");
    sheet().accept();
    float l[5], h[5];
    ASSERT_EQ(gConfiguration->getLegendClassCount(0), 3);
    ASSERT_EQ(gConfiguration->getShadingClasses(0, l, h), 3);
    EXPECT_EQ(l[1], -1.0f);
    EXPECT_EQ(h[1], -1.0f);
    EXPECT_EQ(h[2], 3.0f);
}

TEST_F(WatershedPage, ANumberThatIsNoneIsRefusedWithItsRow) {
    setClasses();
    showPage("WaterShed");
    edit(1, 3, "abc");
    // The message comes as soon as the cell changes, without OK, and names the grid row, which
    // counts classes from 1. A refused text must not enable Apply either.
    EXPECT_TRUE(sawText("Not a valid number for maximum value at row 1"));
    EXPECT_FALSE(sheet().applyButton()->isEnabled());
    edit(2, 2, "x1");
    EXPECT_TRUE(sawText("Not a valid number for minimum value at row 2"));
    EXPECT_FALSE(sheet().applyButton()->isEnabled());
}

TEST_F(WatershedPage, ColourAndDynamicShadingAreStoredOnOkAndSaved) {
    showPage("WaterShed");
    selectLayer(2);
    colourAnswer = QColor(0, 128, 0);
    control<QPushButton>(CPageWatershed::BaseColour)->click();
    // Row 5 is the last of five shades and so shows the chosen colour itself.
    EXPECT_EQ(grid()->itemBkColour(5, 1), QColor(0, 128, 0));
    control<QCheckBox>(CPageWatershed::Dynamic)->click();
    // Dynamic shading locks the limit cells and greys them.
    EXPECT_TRUE(grid()->isItemReadOnly(1, 2));
    EXPECT_EQ(grid()->itemBkColour(1, 2), QColor(224, 224, 224));
    // Leaving the page before OK keeps the change.
    showPage("View");
    sheet().accept();
    // Green sits in the middle byte, so 128 is stored as 0x008000. Layer 0 keeps its red, 255,
    // which shows that only the selected layer was changed.
    EXPECT_EQ(gConfiguration->getLegendColor(2), 0x008000);
    EXPECT_TRUE(gConfiguration->getLegendUserClasses(2));
    EXPECT_EQ(gConfiguration->getLegendColor(0), 255);
    ASSERT_TRUE(gConfiguration->saveProfile());
    const auto fresh = reread();
    EXPECT_EQ(fresh->getLegendColor(2), 0x008000);
    EXPECT_TRUE(fresh->getLegendUserClasses(2));
}

TEST_F(WatershedPage, CancelStoresNothingButTheThicknessAndThePolygonWarning) {
    gConfiguration->setBorderThickness(4, 10);
    gConfiguration->setBorderThickness(3, 0);
    showPage("WaterShed");
    auto* channel = control<QSpinBox>(CPageWatershed::ChannelBorder);
    auto* hill = control<QSpinBox>(CPageWatershed::HillBorder);
    // Both boxes stand at the end of their range, so these steps change nothing and must not
    // enable Apply.
    channel->stepBy(1);  // already 10
    hill->stepBy(-1);    // already 0
    int value = -1;
    gConfiguration->getBorderThickness(4, value);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(sheet().applyButton()->isEnabled());
    // Now the values really move, and the configuration has them at once, with neither Apply nor
    // OK.
    channel->stepBy(-1);
    hill->stepBy(1);
    gConfiguration->getBorderThickness(4, value);
    EXPECT_EQ(value, 9);
    gConfiguration->getBorderThickness(3, value);
    EXPECT_EQ(value, 1);

    // Typed: taken on leaving the edit when 1 to 10.
    for (auto [text, stored] : {std::pair{"0", 9}, std::pair{"4", 4}}) {
        channel->findChild<QLineEdit*>()->setText(text);
        // Setting the text does not leave the edit, so the signal is sent by hand. The 0 is
        // refused and the 9 from the step above remains; the 4 is taken.
        emit channel->editingFinished();
        gConfiguration->getBorderThickness(4, value);
        EXPECT_EQ(value, stored) << text;
    }

    control<QCheckBox>(CPageWatershed::WarnPolygon)->click();  // on in the sample: now off
    control<QCheckBox>(CPageWatershed::NormalizedScale)->click();
    colourAnswer = QColor(0, 0, 255);
    control<QPushButton>(CPageWatershed::BaseColour)->click();
    sheet().reject();
    // Both start as true, so the false results below must come from the configuration. Flag 2, the
    // polygon warning, survives the Cancel; flag 5, the normalized scale, and the blue base colour
    // do not.
    bool warn = true, normalized = true;
    gConfiguration->getOptionFlag(2, warn);
    gConfiguration->getOptionFlag(5, normalized);
    EXPECT_FALSE(warn);
    EXPECT_FALSE(normalized);
    EXPECT_EQ(gConfiguration->getLegendColor(0), 255);
}

TEST_F(WatershedPage, TheChannelLengthOptionsFollowTheAskBox) {
    showPage("WaterShed");
    auto* ask = control<QCheckBox>(CPageWatershed::AskKeepLength);
    auto* keep = control<QRadioButton>(CPageWatershed::KeepSize);
    auto* match = control<QRadioButton>(CPageWatershed::MatchLength);
    EXPECT_TRUE(ask->isChecked());
    // While the program is to ask, the two fixed choices have no effect and are disabled;
    // unticking the box enables them.
    EXPECT_FALSE(keep->isEnabled());
    EXPECT_FALSE(match->isEnabled());
    ask->click();
    EXPECT_TRUE(keep->isEnabled());
    EXPECT_TRUE(keep->isChecked());  // the sample keeps the length
    match->click();
    int stored = 0;
    // The handler is static and refers to a local counter, so it is cleared right after the OK,
    // before the counter goes out of scope. One OK must call it exactly once.
    CPageWatershed::setLegendStoredHandler([&stored] { ++stored; });
    sheet().accept();
    CPageWatershed::setLegendStoredHandler({});
    EXPECT_EQ(stored, 1);
    bool askFlag = true, keepFlag = true;
    gConfiguration->getOptionFlag(0, askFlag);
    gConfiguration->getOptionFlag(1, keepFlag);
    EXPECT_FALSE(askFlag);
    EXPECT_FALSE(keepFlag);
}
