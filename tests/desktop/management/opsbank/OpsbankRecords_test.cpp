// The descriptor rule and the record reading behind the OPSBANK detail dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/management/opsbank/OpsbankDescriptors.h"
#include "desktop/management/opsbank/OpsbankOperationRecord.h"
#include "tests/desktop/management/OpsbankDialogFixture.h"

using opsbank::ConversionSet;
using opsbank::ParameterRow;
using opsbank_testing::operationXml;

namespace {

// Checks the text rules behind the detail grids without opening a dialog, from splitting a
// descriptor and converting one value up to parsing whole XML records and building their grid
// rows. Small helpers carry the data: parsed turns XML into a record with its loaded flag set, and
// texts and allTexts flatten rows into plain strings so that a whole grid compares in one
// statement. The flattened form is label, value, units, tag; it omits the heading flag, which is
// tested on its own.
std::vector<std::string> texts(const ParameterRow& r) { return {r.label, r.value, r.units, r.tag}; }

std::vector<std::vector<std::string>> allTexts(const std::vector<ParameterRow>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const ParameterRow& r : rows) out.push_back(texts(r));
    return out;
}

// The result of the parse has to be stored in loaded, because operationGridRows shows nothing but
// the two empty tag rows when it is false.
OpsbankOperationRecord parsed(const std::string& xml) {
    OpsbankOperationRecord record;
    record.loaded = opsbank::parseOperationRecord(xml, record);
    return record;
}

// The number of parts matters as well as their text. "Label|units|" gives two parts and so has no
// conversion, while "||HIDE" gives three with the first two empty.
TEST(OpsbankDescriptors, SplitKeepsEmptyInnerPartsAndDropsAnEmptyLastOne) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Cultivator position||NONE", {"Cultivator position", "", "NONE"}},
        {"Ridge interval|inches|METER2IN", {"Ridge interval", "inches", "METER2IN"}},
        {"Label|units|", {"Label", "units"}},
        {"||HIDE", {"", "", "HIDE"}},
        {"Only a label", {"Only a label"}},
        {"", {}},
        {"a|b|c|d", {"a", "b", "c", "d"}},
    };
    for (const auto& [descriptor, parts] : cases) EXPECT_EQ(opsbank::splitDescriptor(descriptor), parts) << descriptor;
}

TEST(OpsbankDescriptors, ConversionsOfEachDialog) {
    struct Case {
        const char* raw;
        const char* conversion;
        ConversionSet set;
        const char* shown;
    };
    // The same conversion name can work in one dialog and be unknown in the other, so each case
    // states its set.
    const ConversionSet op = ConversionSet::Operation, crop = ConversionSet::Crop;
    // Converted lengths and temperatures have two decimals: 0.5 / 0.0254 shows as 19.69, 50.8 /
    // 25.4 as 2.00, and 1000 * 1.8 + 32 as 1832.00. A value that is not converted keeps its raw
    // text, so "50.8" gains no decimals. For YESNO only 1 is "Yes" and other numbers are "No";
    // CROPTYPE keeps the number in parentheses.
    const Case cases[] = {
        {"0.762", "METER2IN", op, "30.00"},
        {"0.5", "METER2IN", crop, "19.69"},
        {"50.8", "MM2IN", op, "2.00"},
        {"50.8", "MM2IN", crop, "50.8"},  // the crop dialog does not know it
        {"1000", "C2F", crop, "1832.00"},
        {"1000", "C2F", op, "1000"},
        {"1", "METER2FT", crop, "3.28"},
        {"1", "METER2FT", op, "1"},
        {" 0.25m", "METER2IN", op, "9.84"},  // read as "%f" reads it
        {"1", "YESNO", op, "Yes"},
        {"0", "YESNO", crop, "No"},
        {"2", "YESNO", op, "No"},
        {"6", "CROPTYPE", crop, "Perennial Crop(6)"},
        {"3", "CROPTYPE", crop, "Perennial Crop(3)"},
        {"1", "CROPTYPE", crop, "Annual Crop(1)"},
        {"0", "CROPTYPE", crop, "Annual Crop(0)"},
        {"12", "CROPTYPE", crop, "Uninitialized or residue(12)"},
        {"-1", "CROPTYPE", crop, "Uninitialized or residue(-1)"},
        {"6", "CROPTYPE", op, "6"},
        // Texts that are not numbers stay as they are.
        {"wide", "METER2IN", op, "wide"},
        {"", "MM2IN", op, ""},
        {"yes", "YESNO", op, "yes"},
        {"perennial", "CROPTYPE", crop, "perennial"},
        // Unknown conversions, and names in another case, leave the raw text.
        {"2", "RESTYPE", crop, "2"},
        {"0.5", "NONE", op, "0.5"},
        {"0.5", "meter2in", op, "0.5"},
        {"0.5", "LB2KG", crop, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opsbank::convertValue(c.raw, c.conversion, c.set), c.shown) << c.raw << " " << c.conversion;
}

TEST(OpsbankDescriptors, DisplayRuleForListedShortHiddenAndUnlistedParameters) {
    const opsbank::DescriptorTable table = {
        {"tillage.rint", "Ridge interval|inches|METER2IN"},
        {"tillage.short", "Short|units|"},
        {"tillage.empty", ""},
        {"tillage.name", "Name (Internal)||HIDE"},
    };
    // The key finds the descriptor, while the name is what ends up in the tag column. The result
    // may hold no row, so it is dereferenced only where one is expected.
    const auto row = [&](const char* key, const char* name, const char* raw) {
        return opsbank::displayRow(table, key, name, raw, ConversionSet::Operation);
    };
    EXPECT_EQ(texts(*row("tillage.rint", "rint", "0.762")),
              (std::vector<std::string>{"Ridge interval", "30.00", "inches", "rint"}));
    // With two parts the label survives, but the value stays raw and the units become a marker,
    // even though the descriptor names units.
    EXPECT_EQ(texts(*row("tillage.short", "short", "0.762")),
              (std::vector<std::string>{"Short", "0.762", "?----?", "short"}));
    EXPECT_EQ(texts(*row("tillage.empty", "empty", "x")), (std::vector<std::string>{"???", "x", "?----?", "empty"}));
    // HIDE yields no row at all, not an empty row.
    EXPECT_FALSE(row("tillage.name", "name", "disk"));
    // An unlisted parameter is still shown, so new tags in a record do not vanish from the grid.
    EXPECT_EQ(texts(*row("tillage.unlisted", "unlisted", "7")), (std::vector<std::string>{"", "7", "", "unlisted"}));
}

TEST(OpsbankDescriptors, TablesHoldTheTextsAsWritten) {
    const auto ops = opsbank::operationDescriptorTable();
    // Adding or removing a descriptor changes this count and must be matched here.
    EXPECT_EQ(ops.size(), 38u);
    // The comparison is exact, doubled spaces and spelling included, so a change to a table text
    // needs the same change here. Operation keys start with the process type, as in "tillage.rho";
    // crop keys are bare names.
    EXPECT_EQ(ops.at("tillage.rho"), "Ridge  height after  tillage|inches|METER2IN");
    EXPECT_EQ(ops.at("plant.canopyCoverAdjust"), "Canopy cover ajusted|yes/no|YESNO");
    EXPECT_EQ(ops.at("add-residue.amount"), "Amount of residue added|(lbs/ac)|NONE");
    EXPECT_EQ(ops.at("tillage.trovkey"), "Key (Internal)||HIDE");
    EXPECT_EQ(ops.at("irrigation.type"), "Type of irrigaiton fixed or depletion||NONE");
    const auto crops = opsbank::cropDescriptorTable();
    EXPECT_EQ(crops.size(), 49u);
    EXPECT_EQ(crops.at("cuthgt"), "Height  of  post-harvest  standing  residue/cutting  height|inches|METER2IN");
    EXPECT_EQ(crops.at("gddmax"), "Growing  degree days for  growing  season|degrees F|C2F");
    EXPECT_EQ(crops.at("tooltip"), "||HIDE");
    // The conversion named here is one that convertValue does not know for crops, so such a value
    // is shown raw.
    EXPECT_EQ(crops.at("mfocod"), "Residue type|fragile,non-fragile|RESTYPE");
}

TEST(OpsbankOperationRows, TillageRowsFollowTheParameterNamesAfterTheTagRows) {
    // The parameters are given out of order on purpose, and the expected rows come back sorted by
    // tag. The name element has no row, because its descriptor hides it. The values 12.5 and 3.1
    // are not in this text; they come from the tags that operationXml adds by default.
    const auto record = parsed(operationXml(
        "Disk", "<process><tillage><rmfo1>0.5</rmfo1><rint>0.762</rint><name>disk</name>"
                "<zeta>4</zeta><Alpha>9</Alpha></tillage></process>"));
    ASSERT_TRUE(record.loaded);
    EXPECT_EQ(allTexts(opsbank::operationGridRows(record, opsbank::operationDescriptorTable())),
              (std::vector<std::vector<std::string>>{
                  {"Operation STIR", "12.5", "index", "ostir"},
                  {"Operation Fuel Use", "3.1", "l/ha", "oenergyarea"},
                  {"Process 1: tillage", "", "", ""},
                  {"", "9", "", "Alpha"},  // capitals sort first
                  {"Ridge interval", "30.00", "inches", "rint"},
                  {"Residue buried on rill areas, fragile crops", "0.5", "fraction", "rmfo1"},
                  {"", "4", "", "zeta"},
              }));
}

TEST(OpsbankOperationRows, ProcessesPlantIrrigationAndHeadings) {
    // Covers three process types, a repeated type, a process with two children and one with none.
    // The last still gets a numbered heading, with nothing after the colon.
    const auto record = parsed(operationXml(
        "Mixed", "<process><tillage><rint>0.762</rint></tillage></process>"
                 "<process><plant name=\"Corn\"><canopyCoverAdjust>1</canopyCoverAdjust></plant></process>"
                 "<process><irrigation><maxdepth>50.8</maxdepth></irrigation></process>"
                 "<process><tillage><rint>0.1</rint></tillage><kill-crop/></process>"
                 "<process/>"));
    const auto rows = opsbank::operationGridRows(record, opsbank::operationDescriptorTable());
    std::vector<std::string> headings;
    for (const auto& r : rows)
        if (r.heading) headings.push_back(r.label);
    EXPECT_EQ(headings, (std::vector<std::string>{"Process 1: tillage", "Process 2: plant", "Process 3: irrigation",
                                                  "Process 4: tillage", "Process 5: "}));
    // Two tag rows, five process headings and four parameters make 11 rows.
    ASSERT_EQ(rows.size(), 2u + 5u + 4u);  // the kill-crop after a process's first child is not read
    // Rows 0 and 1 are the tags, row 2 the first heading and row 3 its rint; row 4 is the plant
    // heading, which puts the plant parameter at 5. In the same way maxdepth falls on 7 and the
    // second rint on 9, where 0.1 / 0.0254 gives 3.94.
    EXPECT_EQ(texts(rows[5]), (std::vector<std::string>{"Canopy cover ajusted", "Yes", "yes/no", "canopyCoverAdjust"}));
    EXPECT_EQ(texts(rows[7]), (std::vector<std::string>{"Depletion, maximum depth", "2.00", "inches", "maxdepth"}));
    EXPECT_EQ(rows[9].value, "3.94");

    for (const char* flag : {"0", "2"}) {
        const auto other = parsed(operationXml(
            "P", std::string("<process><plant><canopyCoverAdjust>") + flag + "</canopyCoverAdjust></plant></process>"));
        // Index 3 is the first parameter, after two tag rows and one process heading.
        EXPECT_EQ(opsbank::operationGridRows(other, opsbank::operationDescriptorTable())[3].value, "No") << flag;
    }
}

TEST(OpsbankOperationRows, RecordValuesTagsAndFailedLoads) {
    // Repeats a name both inside a process and among the tags, to show that a later value does not
    // overwrite the first. The ampersand must come out decoded in the name and the path.
    auto record = parsed(operationXml("A &amp; B",
                                      "<process><tillage><fact>0.2</fact><fact>0.9</fact></tillage></process>",
                                      "<aeolatags><ostir>3</ostir><ostir>4</ostir><extra>x</extra></aeolatags>"));
    EXPECT_EQ(record.values.at("name"), "A & B");
    EXPECT_EQ(record.values.at("path"), "Operations\\Test\\A & B");
    EXPECT_EQ(record.values.at("ostir"), "3");  // the first value of a name stays
    // Children of the tags element land in the same map as the record's own fields, including
    // names that no descriptor lists.
    EXPECT_EQ(record.values.at("extra"), "x");
    EXPECT_EQ(record.processes.at(0).parameters.at("fact"), "0.2");

    // Without tags the first two rows are still there, empty.
    const auto untagged = parsed(operationXml("Bare", "<process><tillage/></process>", ""));
    const auto rows = opsbank::operationGridRows(untagged, opsbank::operationDescriptorTable());
    // Two tag rows and the process heading; a tillage element without children adds no parameter
    // rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(texts(rows[0]), (std::vector<std::string>{"Operation STIR", "", "index", "ostir"}));
    EXPECT_EQ(texts(rows[1]), (std::vector<std::string>{"Operation Fuel Use", "", "l/ha", "oenergyarea"}));
    EXPECT_EQ(untagged.values.at("comments"), "Test record.");

    // A text that does not parse loads nothing; the grid shows the two rows empty.
    OpsbankOperationRecord broken;
    // The closing tags do not match, so the parse fails. The name read before the error must not
    // be left in the record.
    broken.loaded = opsbank::parseOperationRecord("<trovoperation><name>x</trovoperation>", broken);
    EXPECT_FALSE(broken.loaded);
    EXPECT_TRUE(broken.values.empty());
    EXPECT_TRUE(broken.processes.empty());
    record.loaded = false;  // the rows do not look at what a failed load may hold
    // This record still holds its parsed values and a process, yet only the two tag rows come out,
    // because loaded decides.
    EXPECT_EQ(opsbank::operationGridRows(record, opsbank::operationDescriptorTable()).size(), 2u);
    EXPECT_EQ(opsbank::operationGridRows(broken, opsbank::operationDescriptorTable())[0].value, "");
}

TEST(OpsbankCropRows, ConvertedHiddenAndUnlistedParameters) {
    // The tgtyield inside the tags comes second and is ignored, so 4.5 stays. The hyldunits exists
    // only there and is taken up like a direct field.
    const auto parameters = opsbank::parseCropRecord(
        "<trovcrop><name>Alfalfa</name><path>Crops\\Alfalfa</path><comments>Hay.</comments>"
        "<tooltip>tip</tooltip><idc>6</idc><gddmax>1000</gddmax><hmax>1</hmax><rdmax>0.5</rdmax>"
        "<cbaflag>1</cbaflag><zfoo>42</zfoo><tgtyield>4.5</tgtyield>"
        "<aeolatags><tgtyield>9</tgtyield><hyldunits>t/ac</hyldunits></aeolatags></trovcrop>");
    EXPECT_EQ(parameters.at("name"), "Alfalfa");
    EXPECT_EQ(parameters.at("tgtyield"), "4.5");
    // Rows are sorted by tag. The name, path, comments and tooltip were parsed but have no row,
    // whereas zfoo has no descriptor and appears with an empty label and units.
    EXPECT_EQ(allTexts(opsbank::cropGridRows(parameters, opsbank::cropDescriptorTable())),
              (std::vector<std::vector<std::string>>{
                  {"Target yield calibration", "Yes", "yes/no", "cbaflag"},
                  {"Growing  degree days for  growing  season", "1832.00", "degrees F", "gddmax"},
                  {"Maximum canopy height", "3.28", "ft", "hmax"},
                  {"Harvest yield units", "t/ac", "", "hyldunits"},
                  {"Crop type (description)", "Perennial Crop(6)", "", "idc"},
                  {"Maximum root depth", "19.69", "inches", "rdmax"},
                  {"Default Target Yield", "4.5", "", "tgtyield"},
                  {"", "42", "", "zfoo"},
              }));
    // Empty text and text that does not parse both give an empty map, so a caller cannot tell the
    // two apart from the result.
    EXPECT_TRUE(opsbank::parseCropRecord("").empty());
    EXPECT_TRUE(opsbank::parseCropRecord("<trovcrop><name>x</trovcrop>").empty());
}

}  // namespace
