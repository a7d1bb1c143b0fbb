// The soil editor driven as a user does: every sample soil opened and saved
// back, units, model-calculated values, checks, Save As, read-only refusals,
// the discard question, a failed write, the colour and the restricting layer.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <sstream>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "support/SaveFault.h"
#include "tests/desktop/plotting/PrintTestSupport.h"
#include "tests/desktop/hillslope/SoilEditorSupport.h"

namespace soil_editor_testing {
namespace {

using namespace soil_dlg;
using Kind = trov::RecordingReporter::Kind;

// Soils are compared through the text that dump writes. A difference that the text does not show
// would pass, so tests that need exact values compare the getters as well.
std::string body(const soil& s) {
    std::ostringstream out;
    s.dump(out);
    return out.str();
}

// What a save writes of a soil left as read: an unused restricting layer is stored as zeros.
std::string savedBody(const soil& before) {
    std::string expected = body(before);
    // The newlines at both ends make the match a whole line, and 16 is the length of the searched
    // text with both of them. A soil without such a line, for example one whose restricting layer
    // is in use, is returned as dumped.
    if (const auto unused = expected.find("\n0 0 1.000000 0\n"); unused != std::string::npos)
        expected.replace(unused, 16, "\n0 0 0.000000 0\n");
    return expected;
}

TEST_F(SoilEditorTest, EverySampleSoilOpensAndSavesBackUnchanged) {
    struct Case {
        const char* file;
        int columns;
        bool printable;
        bool restricting;
        const char* valueLabel;
    };
    const Case cases[] = {
        {"brackenmoor_sandy_loam.sol", 7, true, false, "Anisotrophy Ratio"},
        {"fenwick_loam_over_till.sol", 7, true, true, "Anisotrophy Ratio"},
        {"greyrock_shallow_loam_7778.sol", 12, false, true, "Bedrock Thickness(mm)"},
        {"harrowfield_silt_loam.sol", 7, true, false, "Anisotrophy Ratio"},
        {"old_quarry_clay_loam.sol", 7, true, false, "Anisotrophy Ratio"},
        {"tamsin_silt_loam_7777.sol", 11, false, false, "Anisotrophy Ratio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CSoildlg& d = open(c.file);
        EXPECT_EQ(d.windowTitle().toStdString(), std::string("Soil Database Editor: ") + c.file);
        EXPECT_EQ(d.grid()->columnCount(), c.columns);
        // Row 0 of the grid is its header and column 0 the layer number, so cell(1, 1) is the
        // depth of the first layer. The numbers run to 10 even when the soil has fewer layers.
        EXPECT_EQ(cell(0, 1), "Depth(mm)");
        EXPECT_EQ(cell(1, 0), "1");
        EXPECT_EQ(cell(10, 0), "10");
        EXPECT_EQ(d.button(kPrint)->isEnabled(), c.printable);
        EXPECT_EQ(d.check(kUseRestricting)->isChecked(), c.restricting);
        EXPECT_EQ(d.rockList()->isEnabled(), c.restricting);
        EXPECT_EQ(d.label(kRestrictingValueLabel)->text().toStdString(), c.valueLabel);
        EXPECT_EQ(d.label(kRestrictingKsatLabel)->text(), "Ksat (mm/h)");
        EXPECT_EQ(currentListName() + ".sol", c.file);
        look(c.file);
        for (int row = 1; row <= held->getLayerCount(); ++row) EXPECT_FALSE(cell(row, 1).isEmpty());
        EXPECT_TRUE(cell(held->getLayerCount() + 1, 1).isEmpty());

        // The old content has to be read before OnSave overwrites the file, or the saved soil
        // would be compared with itself. The save must also leave the editor on the same soil
        // object, held, and not on a fresh copy.
        const soil before(soilPath(c.file));
        d.OnSave();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.currentSoil(), held.get());
        const soil after(soilPath(c.file));
        EXPECT_EQ(body(after), savedBody(before));
        EXPECT_EQ(after.getVersionMajor(), before.getVersionMajor());
    }
    EXPECT_TRUE(reporter.errors().empty());
}

// The second argument opens the editor in English units. Shown values are converted and cut to
// four digits, so rill 0.0091 s/m appears as 0.002774 s/ft. The file stays metric: a typed
// conductivity of 1 in/h is saved as 25.4, and a typed depth of 7.87 in, which is 199.898 mm, as
// 199.9.
TEST_F(SoilEditorTest, EnglishUnitsConvertTheFieldsAndStoreMetric) {
    CSoildlg& d = open("brackenmoor_sandy_loam.sol", true);
    EXPECT_TRUE(d.check(kEnglishUnits)->isChecked());
    EXPECT_EQ(d.label(kUnitLabelIds[0])->text(), "(lb*s/in**4)");
    EXPECT_EQ(d.label(kUnitLabelIds[3])->text(), "(in/h)");
    EXPECT_EQ(cell(0, 1), "Depth(in)");
    EXPECT_EQ(cell(1, 1), "7.874");
    EXPECT_EQ(edit(kConductivity)->text(), "0.5709");
    EXPECT_EQ(edit(kRill)->text(), "0.002774");

    type(kConductivity, "1");
    typeCell(1, 1, "7.87");
    d.OnSave();
    const soil saved(soilPath("brackenmoor_sandy_loam.sol"));
    EXPECT_FLOAT_EQ(saved.getEffectiveConductivity(), 25.4f);
    EXPECT_FLOAT_EQ(saved.getLayerDepth(1), 199.9f);
    EXPECT_NEAR(saved.getRillErodibility(), 0.0091f, 0.00001f);

    // Back to metric, and English again: the shown values follow, the labels too.
    CSoildlg& again = open("brackenmoor_sandy_loam.sol", false);
    again.check(kEnglishUnits)->click();
    EXPECT_EQ(edit(kConductivity)->text(), "1");
    // The switch back to metric has to convert this typed text as well: 1000 in is 25400 mm, which
    // four digits show as 2.54e+04.
    typeCell(3, 1, "1000");  // a layer typed in English units
    again.check(kEnglishUnits)->click();
    EXPECT_EQ(again.label(kUnitLabelIds[1])->text(), "(s/m)");
    EXPECT_EQ(edit(kConductivity)->text(), "25.4");
    EXPECT_EQ(cell(1, 1), "199.9");
    EXPECT_EQ(cell(3, 1), "2.54e+04");
}

// Values the user did not touch are written as they were read, whatever the units shown;
// only an edited one goes through the conversion.
TEST_F(SoilEditorTest, SavingInEnglishUnitsKeepsTheValuesNotEdited) {
    // Four shown digits are too few to get a value back: an interrill value of 5200000 shows as
    // 4.772, which would convert to about 5200316. Saving must therefore write the value as read
    // for a field the user left alone, and the texts changed by the two clicks must not count as
    // edits.
    for (const char* name : kSampleSoils) {
        SCOPED_TRACE(name);
        const soil before(soilPath(name));
        CSoildlg& d = open(name, true);
        d.check(kEnglishUnits)->click();  // to metric and back: the shown texts change twice
        d.check(kEnglishUnits)->click();
        d.OnSave();
        EXPECT_EQ(body(soil(soilPath(name))), savedBody(before));
    }
    const soil before(soilPath("five_layers.sol"));
    CSoildlg& d = open("five_layers.sol", true);
    typeCell(2, 1, "10");
    d.OnSave();
    const soil after(soilPath("five_layers.sol"));
    EXPECT_FLOAT_EQ(after.getLayerDepth(2), 254.0f);
    // The neighbours are compared exactly, without a tolerance: one edited depth, 10 in stored as
    // 254 mm, must not send the rest of the column through the conversion.
    for (int layer : {1, 3, 4, 5}) EXPECT_EQ(after.getLayerDepth(layer), before.getLayerDepth(layer)) << layer;
    EXPECT_EQ(after.getRillErodibility(), before.getRillErodibility());
    EXPECT_TRUE(reporter.errors().empty());
}

// Values with more digits than the fields show: the surface values, the saturation
// shown in percent and the restricting layer come back from an untouched save as read.
TEST_F(SoilEditorTest, UntouchedSurfaceAndRestrictingValuesKeepTheirDigits) {
    // The restricting line starts with 1, so that layer is in use and the saved soil is compared
    // with body, not with savedBody, further down. Its value 1234.567891 is shown with six digits
    // as 1234.57, and the saturation 0.7123456 as 71.2346 percent.
    testing_support::writeText(soilPath("digits.sol"),
                               "2006.2\n#\n# digits\n#\nMany digits\n1 1\n"
                               "'Digits'\t\t'loam'\t1 \t0.1234567 \t0.7123456 \t3900000.0000 \t0.0055 \t3.3000 "
                               "\t4.8000\n"
                               "\t150.000 \t42.000 \t18.000 \t3.200 \t14.000 \t2.000\n"
                               "1 13 1234.567891 0.12345678\n170  130  90\n");
    const soil before(soilPath("digits.sol"));
    CSoildlg& d = open("digits.sol", true);
    ASSERT_EQ(edit(kRestrictingValue)->text(), "1234.57");  // the fields round what they show
    ASSERT_EQ(edit(kSaturation)->text(), "71.2346");
    d.check(kEnglishUnits)->click();
    d.check(kEnglishUnits)->click();
    d.OnSave();
    EXPECT_EQ(body(soil(soilPath("digits.sol"))), body(before));
    EXPECT_EQ(held->getAlbedo(), before.getAlbedo());
    EXPECT_EQ(held->getInitialSaturation(), before.getInitialSaturation());
    EXPECT_EQ(held->getRestrictingValue(), before.getRestrictingValue());
    EXPECT_EQ(held->getRestrictingConductivity(), before.getRestrictingConductivity());

    // Edited fields take what was typed, the saturation from percent.
    const soil saved(soilPath("digits.sol"));
    CSoildlg& again = open("digits.sol", true);
    type(kSaturation, "50");
    // The restricting value takes no unit conversion: 30 typed while English units are on is
    // stored as 30. The saturation is divided by 100, so 50 becomes 0.5.
    type(kRestrictingValue, "30");
    again.OnSave();
    const soil after(soilPath("digits.sol"));
    EXPECT_FLOAT_EQ(after.getInitialSaturation(), 0.5f);
    EXPECT_FLOAT_EQ(after.getRestrictingValue(), 30.0f);
    EXPECT_EQ(after.getAlbedo(), saved.getAlbedo());
    EXPECT_EQ(after.getRestrictingConductivity(), saved.getRestrictingConductivity());
    EXPECT_TRUE(reporter.errors().empty());
}

TEST_F(SoilEditorTest, ModelCalculatedValuesShowEmptyAndStoreZero) {
    // A 0 in the soil stands for a value the model calculates. The editor shows it as a ticked box
    // with an empty, disabled field and writes 0 back. The boxes run interrill, rill, shear, so
    // ticking index 2 zeroes the critical shear, while the rill value restored by the second click
    // is saved as 0.006.
    CSoildlg& d = open("five_layers.sol");
    EXPECT_TRUE(d.check(kModelCheckIds[0])->isChecked());
    EXPECT_TRUE(edit(kInterrill)->text().isEmpty());
    EXPECT_FALSE(edit(kInterrill)->isEnabled());
    EXPECT_FALSE(d.check(kModelCheckIds[1])->isChecked());

    // Checking remembers the value, unchecking brings it back.
    d.check(kModelCheckIds[1])->click();
    EXPECT_TRUE(edit(kRill)->text().isEmpty());
    d.check(kModelCheckIds[1])->click();
    EXPECT_EQ(edit(kRill)->text(), "0.006");
    EXPECT_TRUE(edit(kRill)->isEnabled());

    d.check(kModelCheckIds[2])->click();
    d.OnSave();
    const soil saved(soilPath("five_layers.sol"));
    EXPECT_EQ(saved.getInterrillErodibility(), 0.0f);
    EXPECT_EQ(saved.getCriticalShear(), 0.0f);
    EXPECT_FLOAT_EQ(saved.getRillErodibility(), 0.006f);
    EXPECT_EQ(saved.getLayerCount(), 5);
}

TEST_F(SoilEditorTest, LayerChecksRefuseWithTheirMessages) {
    CSoildlg& d = open("five_layers.sol");
    const std::string before = testing_support::readText(soilPath("five_layers.sol"));
    // Column 4 is organic matter. Save and Save As both make this check before going further, so
    // each leaves one message, no file chooser opens and the file keeps its text.
    typeCell(2, 4, "0");
    d.OnSave();
    d.OnSaveAs();
    ASSERT_EQ(reporter.entries().size(), 2u);
    for (const auto& e : reporter.entries()) {
        EXPECT_EQ(e.kind, Kind::Info);
        EXPECT_EQ(e.caption, "Check Soil Parameter");
        EXPECT_EQ(e.text, "Soil Organic matter in layers can't be less that 0.0000001");
    }
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(testing_support::readText(soilPath("five_layers.sol")), before);

    // A tiny amount passes; an empty row 4 ends the layers whatever follows.
    reporter.clear();
    typeCell(2, 4, "0.0000002");
    // Clearing this depth drops layer 5 too, although its own cells are still filled, so five
    // layers become three.
    typeCell(4, 1, "");
    d.OnSave();
    EXPECT_TRUE(reporter.empty());
    const soil saved(soilPath("five_layers.sol"));
    EXPECT_EQ(saved.getLayerCount(), 3);
}

TEST_F(SoilEditorTest, ANumberFieldThatDoesNotReadRefusesTheSave) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    // Text that is not a number has to stop the save; it must not be stored as 0. The error names
    // the field under the window's title.
    type(kAlbedo, "abc");
    d.OnSave();
    EXPECT_TRUE(reporter.hasError(d.windowTitle().toStdString(), "Albedo"));
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(SoilEditorTest, ReadOnlySoilIsRefusedAndSaveAsWritesANewFile) {
    ASSERT_TRUE(trov::makeReadOnly(soilPath("old_quarry_clay_loam.sol")));
    CSoildlg& d = open("old_quarry_clay_loam.sol");
    type(kTexture, "stony clay loam");
    d.OnSave();
    ASSERT_TRUE(reporter.hasError("Warning", "Current soil file is read-only from TROV distribution.\nUse Save-As"));
    EXPECT_NE(d.result(), QDialog::Accepted);

    // Save As over the shipped file is refused by the chooser, outside the folder too; then a new name.
    reporter.clear();
    // One Save As uses up these answers in order: the chooser asks again after the read-only file
    // and after the path outside the soils folder, then accepts the third. That one has no
    // extension, so .sol is added.
    saveAnswers = {soilPath("old_quarry_clay_loam.sol"), install + "/elsewhere.sol", soilPath("quarry_copy")};
    d.OnSaveAs();
    EXPECT_TRUE(reporter.hasError("Warning", "Current file is read-only from TROV distribution."));
    EXPECT_TRUE(reporter.hasError("Error", "Please select a file under " + soils));
    const std::string copy = soilPath("quarry_copy.sol");
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(reporter.entries().back().kind, Kind::Info);
    EXPECT_EQ(reporter.entries().back().caption, copy);
    EXPECT_EQ(reporter.entries().back().text, "Soil information added to TROV database");
    EXPECT_EQ(d.wasSavedAs(), 1);
    EXPECT_TRUE(d.isVisible());
    // The editor now works on a soil object of its own, and held is no longer the current one.
    // Path, title, list entry and edit flag have to move to the copy together, so that the window
    // describes the file it now edits.
    ASSERT_NE(d.currentSoil(), held.get());
    EXPECT_EQ(d.currentSoil()->getPath(), copy);
    EXPECT_EQ(d.windowTitle(), "Soil Database Editor: quarry_copy.sol");
    EXPECT_EQ(currentListName(), "quarry_copy");
    EXPECT_FALSE(d.hasEdits());

    const soil reread(copy);
    EXPECT_EQ(reread.getName(), "quarry_copy");
    EXPECT_EQ(reread.getTexture(), "stony clay loam");
    EXPECT_EQ(reread.getLayerCount(), 3);
    EXPECT_EQ(reread.getVersionMajor(), 95);
    EXPECT_FLOAT_EQ(reread.getLayerDepth(3), 1500.0f);
    // The shipped file is untouched.
    EXPECT_EQ(soil(soilPath("old_quarry_clay_loam.sol")).getTexture(), "clay loam");
}

// A Save As whose file cannot be written keeps the editor on the soil it had:
// the next Save writes that soil's own file.
TEST_F(SoilEditorTest, AFailedSaveAsKeepsTheFileTheEditorCameFrom) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    type(kTexture, "silty clay");
    const std::string copy = soilPath("harrow_copy.sol");
    saveAnswers = {copy};
    {
        // The fault lasts until the end of this block. Had the editor switched to the copy before
        // the write failed, the Save further down would write harrow_copy.sol, which the last
        // check of the test rules out.
        const testing_support::ScopedSaveFault fault("rename", "harrow_copy");
        d.findChild<QPushButton*>(res::controlName(kSaveAs))->click();
    }
    EXPECT_TRUE(reporter.hasError(copy, "Soil save error!"));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(d.currentSoil(), held.get());
    EXPECT_EQ(d.wasSavedAs(), 0);

    reporter.clear();
    d.findChild<QPushButton*>(res::controlName(kSave))->click();
    EXPECT_TRUE(reporter.errors().empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(soil(soilPath("harrowfield_silt_loam.sol")).getTexture(), "silty clay");
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SoilEditorTest, SaveAsCancelledWritesNothing) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    // No answer is queued in saveAnswers, so the chooser counts as cancelled. It is still shown
    // once, which is why saveDialogs is 1 although nothing is written or reported.
    d.OnSaveAs();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(d.wasSavedAs(), 0);
    EXPECT_EQ(d.currentSoil(), held.get());
    EXPECT_TRUE(reporter.empty());
}

TEST_F(SoilEditorTest, AFailedWriteIsReportedAndTheEditorStaysOpen) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    type(kAlbedo, "0.3");
    // A folder where the file was: the new file cannot take its place.
    const std::string path = soilPath("harrowfield_silt_loam.sol");
    fs::remove(path);
    // The inner folder keeps the outer one from being empty, so it can neither be removed like an
    // empty folder nor be replaced by renaming a file over it.
    fs::create_directories(path + "/in-the-way");
    d.OnSave();
    ASSERT_TRUE(reporter.hasError(path, "Soil save error!"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    // The soil in memory keeps what its file held.
    EXPECT_FLOAT_EQ(held->getAlbedo(), 0.21f);
    EXPECT_TRUE(d.hasEdits());
}

TEST_F(SoilEditorTest, ChoosingAnotherSoilAsksBeforeDroppingEdits) {
    CSoildlg& d = open("five_layers.sol");
    // Without edits there is no question.
    choose("harrowfield_silt_loam");
    EXPECT_TRUE(reporter.empty());
    ASSERT_NE(d.currentSoil(), held.get());
    EXPECT_EQ(d.currentSoil()->getLayerCount(), 3);
    EXPECT_EQ(d.windowTitle(), "Soil Database Editor: harrowfield_silt_loam.sol");

    choose("five_layers");
    EXPECT_EQ(cell(5, 1), "1600");
    typeCell(5, 2, "50");
    // The list already stands on the new entry when the question is asked, so a No has to set it
    // back to five_layers. The typed 50 must survive this, which means that the grid is not
    // refilled on the way.
    reporter.answerYesNo(false);
    choose("old_quarry_clay_loam");
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, Kind::Question);
    EXPECT_EQ(reporter.entries()[0].caption, "Soil Database Editor");
    EXPECT_EQ(currentListName(), "five_layers");
    EXPECT_EQ(cell(5, 2), "50");

    reporter.answerYesNo(true);
    choose("old_quarry_clay_loam");
    EXPECT_EQ(currentListName(), "old_quarry_clay_loam");
    // Three layers after five: rows 4 and 5 are empty.
    EXPECT_EQ(cell(3, 1), "1500");
    EXPECT_TRUE(cell(4, 1).isEmpty());
    EXPECT_TRUE(cell(5, 2).isEmpty());
    EXPECT_FALSE(d.hasEdits());
}

// Enter closes the dialog as accepted but saves nothing: the typed texture reaches neither the
// file nor the soil in memory. With edits present it asks first. No keeps the window open, Yes
// drops the edits and closes it.
TEST_F(SoilEditorTest, EnterAsksBeforeDroppingEditsAndClosesWithoutWriting) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    const std::string before = testing_support::readText(soilPath("harrowfield_silt_loam.sol"));
    type(kTexture, "silt");
    reporter.answerYesNo(false);
    qt_testing::keyClick(edit(kTexture), Qt::Key_Return);
    EXPECT_EQ(reporter.entries().size(), 1u);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());

    reporter.answerYesNo(true);
    qt_testing::keyClick(edit(kTexture), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(testing_support::readText(soilPath("harrowfield_silt_loam.sol")), before);
    EXPECT_EQ(held->getTexture(), "silt loam");
}

TEST_F(SoilEditorTest, EnterRefusesAnEmptyModelCalculatedField) {
    CSoildlg& d = open("five_layers.sol");
    // The key goes to the albedo field, yet the error names the interrill field, so Enter checks
    // more than the field with the focus. Save takes the same empty field as 0, but Enter insists
    // on a number.
    qt_testing::keyClick(edit(kAlbedo), Qt::Key_Return);
    EXPECT_TRUE(reporter.hasError(d.windowTitle().toStdString(), "Interrill Erodibility: Please enter a number."));
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(SoilEditorTest, TheSwatchShowsAndStoresColoursInTheSoilsOrder) {
    CSoildlg& d = open("brackenmoor_sandy_loam.sol");
    EXPECT_EQ(d.swatch()->colour(), QColor(214, 180, 120));
    // The three parts differ, so a swap of red and blue would show in the getters and in the file,
    // where the colour line puts red first.
    colourAnswer = QColor(10, 20, 200);
    d.swatch()->choose();
    EXPECT_TRUE(d.hasEdits());
    d.OnSave();
    const soil saved(soilPath("brackenmoor_sandy_loam.sol"));
    EXPECT_EQ(saved.getRed(), 10);
    EXPECT_EQ(saved.getGreen(), 20);
    EXPECT_EQ(saved.getBlue(), 200);
    EXPECT_NE(testing_support::readText(soilPath("brackenmoor_sandy_loam.sol")).find("\n10  20  200\n"),
              std::string::npos);
}

TEST_F(SoilEditorTest, RestrictingLayerTakesConfiguredOrTypedConductivity) {
    CSoildlg& d = open("harrowfield_silt_loam.sol");
    EXPECT_FALSE(edit(kRestrictingKsat)->isEnabled());
    EXPECT_EQ(edit(kRestrictingValue)->text(), "25");
    d.check(kUseRestricting)->click();
    EXPECT_EQ(d.rockList()->currentIndex(), 0);
    EXPECT_TRUE(d.rockList()->isEnabled());
    EXPECT_FALSE(edit(kRestrictingKsat)->isEnabled());
    EXPECT_EQ(edit(kRestrictingKsat)->text(), "360");

    d.rockList()->setCurrentIndex(13);
    // In Qt setCurrentIndex does not emit activated, which stands for a choice made by the user,
    // so the test emits it. The list index is also the stored kind: 13 leaves the conductivity to
    // be typed, while 0 and 2 bring their own, 360 and 0.09, and lock the field.
    emit d.rockList()->activated(13);
    EXPECT_TRUE(edit(kRestrictingKsat)->isEnabled());
    type(kRestrictingKsat, "0.42");
    d.OnSave();
    soil saved(soilPath("harrowfield_silt_loam.sol"));
    EXPECT_EQ(saved.getRestrictingInUse(), 1);
    EXPECT_EQ(saved.getRestrictingKind(), 13);
    EXPECT_FLOAT_EQ(saved.getRestrictingConductivity(), 0.42f);
    EXPECT_FLOAT_EQ(saved.getRestrictingValue(), 25.0f);

    CSoildlg& again = open("harrowfield_silt_loam.sol");
    EXPECT_TRUE(again.check(kUseRestricting)->isChecked());
    EXPECT_EQ(edit(kRestrictingKsat)->text(), "0.42");
    again.rockList()->setCurrentIndex(2);
    emit again.rockList()->activated(2);
    EXPECT_FALSE(edit(kRestrictingKsat)->isEnabled());
    EXPECT_EQ(edit(kRestrictingKsat)->text(), "0.09");
    again.OnSave();
    saved = soil(soilPath("harrowfield_silt_loam.sol"));
    EXPECT_EQ(saved.getRestrictingKind(), 2);
    EXPECT_FLOAT_EQ(saved.getRestrictingConductivity(), 0.09f);

    // Unchecked, the restricting layer is stored as four zeros.
    CSoildlg& third = open("harrowfield_silt_loam.sol");
    third.check(kUseRestricting)->click();
    EXPECT_FALSE(third.rockList()->isEnabled());
    third.OnSave();
    saved = soil(soilPath("harrowfield_silt_loam.sol"));
    EXPECT_EQ(saved.getRestrictingInUse(), 0);
    EXPECT_EQ(saved.getRestrictingConductivity(), 0.0f);
}

TEST_F(SoilEditorTest, HelpOpensTheEditorsTopic) {
    CSoildlg& d = open("five_layers.sol");
    d.button(kHelp)->click();
    ASSERT_EQ(services.helpTopics.size(), 1u);
    EXPECT_EQ(services.helpTopics[0], 0x2008F);
    look("five_layers");
}

TEST_F(SoilEditorTest, ASoilOutsideTheFolderGivesWayToTheFirstSoil) {
    const std::string outside = install + "/elsewhere.sol";
    // The copy has the content of a listed soil, so its place alone makes the editor turn it away.
    // The editor then loads a soil of its own, and held stays with the test.
    fs::copy_file(soilPath("harrowfield_silt_loam.sol"), outside);
    held = std::make_unique<soil>(outside);
    dialog = std::make_unique<CSoildlg>(held.get(), false);
    ASSERT_NE(dialog->currentSoil(), held.get());
    EXPECT_EQ(dialog->currentSoil()->getPath(), soilPath("brackenmoor_sandy_loam.sol"));
    EXPECT_EQ(currentListName(), "brackenmoor_sandy_loam");
}

// A project of two soil sections that use the same soil file.
class SoilEditorProjectTest : public SoilEditorTest {
protected:
    // The base set-up runs first because install is used right after it. The slope file is copied
    // in because the project names it. Breaks = 1 means one break between two sections, hence the
    // count of 2. Messages from loading are cleared at the end so that tests can count entries
    // from zero.
    void SetUp() override {
        SoilEditorTest::SetUp();
        fs::create_directories(install + "/data/slopes");
        fs::copy_file(fs::path(TROV_INSTALL_DIR) / "data/slopes/concave.slp", install + "/data/slopes/concave.slp");
        const std::string path = install + "/two.prj";
        testing_support::writeText(path,
                                   "Version = 2017.1\nName = two\nUnits = Metric\nLanduse = 1\nLength = 100\n"
                                   "Profile {\n   File = \"concave.slp\"\n}\nSoil {\n   Breaks = 1\n"
                                   "   Upper {\n      Distance = 50\n      File = \"harrowfield_silt_loam.sol\"\n   }\n"
                                   "   Lower {\n      Distance = 50\n      File = \"harrowfield_silt_loam.sol\"\n   }\n}\n");
        p = std::make_unique<project>(path);
        ASSERT_EQ(p->soilSectionCount(), 2);
        reporter.clear();
    }
    // Gives the editor the project and the section as well as the soil, which lets it ask about
    // other sections that use the same file. Assigning dialog destroys the previous editor, so a
    // reference from an earlier call must not be used afterwards.
    CSoildlg& openSection(int index) {
        ProfileBreak* section = p->soilBreakAt(index);
        dialog = std::make_unique<CSoildlg>(p.get(), section, section->getSoil(), false);
        dialog->show();
        return *dialog;
    }
    std::unique_ptr<project> p;
};

TEST_F(SoilEditorProjectTest, SaveUpdatesEverySectionThatUsesTheSoil) {
    CSoildlg& d = openSection(0);
    type(kAlbedo, "0.33");
    // The answer has to be queued before OnSave, which asks its question during the call. Yes
    // carries the new albedo to both sections, although the editor was opened on the first one
    // alone.
    reporter.answerYesNo(true);
    d.OnSave();
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, Kind::Question);
    EXPECT_EQ(reporter.entries()[0].caption, "This soil is used 2 times in this project");
    EXPECT_EQ(reporter.entries()[0].text, "Update all soil sections?");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(p->soilBreakAt(0)->getSoil()->getAlbedo(), 0.33f);
    EXPECT_FLOAT_EQ(p->soilBreakAt(1)->getSoil()->getAlbedo(), 0.33f);
}

TEST_F(SoilEditorProjectTest, NoToTheUpdateSavesAsAnotherFile) {
    CSoildlg& d = openSection(1);
    type(kAlbedo, "0.4");
    // No turns the Save into a Save As, so a path has to be waiting for the chooser. The editor
    // stays open on the new file, while the shared file and the first section keep 0.21.
    reporter.answerYesNo(false);
    saveAnswers = {soilPath("lower_only")};
    d.OnSave();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(d.wasSavedAs(), 1);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(soil(soilPath("lower_only.sol")).getAlbedo(), 0.4f);
    EXPECT_FLOAT_EQ(soil(soilPath("harrowfield_silt_loam.sol")).getAlbedo(), 0.21f);
    EXPECT_FLOAT_EQ(p->soilBreakAt(0)->getSoil()->getAlbedo(), 0.21f);

    // Save As over the file both sections use: replacing it is asked, then the update; No keeps the file.
    reporter.clear();
    saveAnswers = {soilPath("harrowfield_silt_loam.sol")};
    // The answers are used in the order given: Yes to replacing the file, then No to updating both
    // sections. The No decides, so a warning follows as the third entry and the editor stays on
    // lower_only.sol.
    reporter.answerYesNo(true);
    reporter.answerYesNo(false);
    d.OnSaveAs();
    ASSERT_EQ(reporter.entries().size(), 3u);
    EXPECT_EQ(reporter.entries()[0].text, "The input file already exists! Replace it?");
    EXPECT_EQ(reporter.entries()[1].caption, "This soil is used 2 time(s) in this project");
    EXPECT_TRUE(reporter.hasError("Warning", "The data was not saved!"));
    EXPECT_FLOAT_EQ(soil(soilPath("harrowfield_silt_loam.sol")).getAlbedo(), 0.21f);
    EXPECT_EQ(d.currentSoil()->getPath(), soilPath("lower_only.sol"));
}

TEST_F(SoilEditorTest, PrintPutsTheEditorOnOnePage) {
    print_testing::ScriptedPrintChooser printers;
    const QString pdf = QString::fromStdString((tmp.path() / "soil.pdf").string());
    CSoildlg& d = open("five_layers.sol");
    // A cancelled chooser must leave no file behind, so this case runs first, while the path is
    // still free. The size check after the second call tells a written page from an empty file.
    printers.answerCancel();
    d.OnPrint();
    EXPECT_FALSE(fs::exists(pdf.toStdString()));
    printers.answerOk(pdf);
    d.OnPrint();
    EXPECT_EQ(printers.dialogs(), 2);
    ASSERT_TRUE(fs::exists(pdf.toStdString()));
    EXPECT_GT(fs::file_size(pdf.toStdString()), 1000u);
}

}  // namespace
}  // namespace soil_editor_testing
