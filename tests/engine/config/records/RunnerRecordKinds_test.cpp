// The record kinds' management-file entries in the runner's forms beside the
// desktop's: crop, initial conditions, operations with the built-in burning
// and shredding, residue operations, and contouring.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/RunnerEngineFixture.h"

using namespace runner_engine_test;

namespace {

// The forms and configuration one case is written in.
struct Forms {
    EngineVariant variant;
    const char* managementVersion;
    const char* modelText;
};

// Each case picks its forms in two places: the configuration holds the versions, and an
// EngineVariantScope holds the variant while a record is read or written. A case that sets just
// one of them is tested under whatever the other was left at.
class RunnerRecordKindTest : public RunnerEngineTest {
protected:
    void SetUp() override {
        RunnerEngineTest::SetUp();
        configure("98.4");
    }
    // The order matters: the management version goes to the configuration that gConfiguration
    // points to once configure has run for the model text.
    void use(const Forms& f) {
        configure(f.modelText);
        gConfiguration->setManagementVersion(f.managementVersion);
    }
    // What the writer puts out in those forms.
    template <class Write>
    std::string writtenIn(const Forms& f, Write&& write) {
        use(f);
        // The scope lives until the return, so the whole write callback runs under this variant
        // and the earlier one cannot leak into the text.
        EngineVariantScope forms(f.variant, work);
        std::ostringstream out;
        write(out);
        return out.str();
    }
};

constexpr Forms kDesktop984{EngineVariant::Desktop, "98.4", "98.4"};
// Differs from kDesktop984 in the management version alone, so a longer line in its cases comes
// from that version and not from the model text.
constexpr Forms kDesktop2017{EngineVariant::Desktop, "2017.1", "98.4"};
// The runner's configuration never changes its management version; 98.4 here shows it is not read.
constexpr Forms kRunner984{EngineVariant::Runner, "98.4", "98.4"};
// Differs from kRunner984 in the model text alone, which singles out what the runner takes from
// it.
constexpr Forms kRunner2012{EngineVariant::Runner, "98.4", "2012.1"};

// Gives the last lines of a text that ends in a newline, blank lines counted. The loop steps back
// over one newline more than asked, because the first one found closes the last line: for
// "a\nb\nc\n" and 2 it stops at 5, 3 and then 1, and returns "b\nc\n". Without an earlier newline
// for the last step the whole text is returned.
std::string tail(const std::string& text, size_t lines) {
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The key doubles as the record's second constructor argument. The body starts after the entry's
// name line, and the caller must already have the wanted variant in force, since reading can
// depend on it.
template <class Rec>
std::unique_ptr<Rec> readRecord(const char* key, const std::string& body) {
    auto r = std::make_unique<Rec>(key, key);
    TextLineSource in(body);
    r->readBody(in);
    return r;
}

}  // namespace

TEST_F(RunnerRecordKindTest, CropEntryAlwaysEndsWithFourValues) {
    CropRecord crop("CORN", "Corn");
    // Every slot holds its own index, so the printed numbers show which slots were written: 30 to
    // 32 in the short form, 30 to 33 in the long one.
    for (int i = 30; i <= 33; ++i) crop.setValue(i, static_cast<float>(i));
    struct Case {
        Forms forms;
        const char* lastLine;
    };
    const Case cases[] = {
        {kDesktop984, "30.00000 31.00000 32.00000\n\n"},
        {kDesktop2017, "30.00000 31.00000 32.00000 33.00000\n\n"},
        {kRunner984, "30.00000 31.00000 32.00000 33.00000\n\n"},
    };
    for (const Case& c : cases) {
        const std::string text = writtenIn(c.forms, [&](std::ostream& out) { crop.writeManagement(out, true); });
        EXPECT_EQ(tail(text, 2), c.lastLine) << c.forms.managementVersion;
    }
}

// A last line of two values reads back as -1 in the runner, which writes that
// record's short line whatever the version; a full record keeps four values.
TEST_F(RunnerRecordKindTest, InitialConditionsKeepTheFormOfTheirLastLine) {
    // Everything up to the last line is shared; a case appends its own last line, which is what
    // decides the form written back.
    const std::string head = "CORN\n1  #landuse\n1 0 200 30 0 0.55\n1 # mang annual\n381 0.02 0.55 0.01 0.762\n"
                             "1  # rtyp - temporary\n0 0 0.1 0.2 0.1\n";
    struct Case {
        Forms forms;
        const char* lastLine;
        // Left empty where the last line has more than two values; in a runner case a non-empty
        // text turns on the check of the two absent values.
        std::string lastRead;
        const char* written;
    };
    const Case cases[] = {
        {kDesktop984, "0.1 0.2", "0.1 0.2", "0.10000 0.20000\n\n\n"},
        {kDesktop2017, "0.1 0.2", "0.1 0.2", "0.10000 0.20000 0.00000 0.00000\n\n\n"},
        {kRunner984, "0.1 0.2", "0.1 0.2", "0.10000 0.20000\n\n\n"},
        {kRunner984, "0.1 0.2 0.3 0.4", "", "0.10000 0.20000 0.30000 0.40000\n\n\n"},
        {kRunner984, "0.1 0.2 0.3", "", "0.10000 0.20000 0.30000 0.00000\n\n\n"},
    };
    for (const Case& c : cases) {
        use(c.forms);
        EngineVariantScope forms(c.forms.variant, work);
        // Reading happens inside the variant scope as well, because the runner marks absent values
        // while it reads and the later write depends on those marks.
        const auto ini = readRecord<IniRecord>("INI", head + c.lastLine + "\n");
        std::ostringstream out;
        ini->writeManagement(out, true);
        EXPECT_EQ(tail(out.str(), 3), c.written) << c.lastLine;
        if (c.forms.variant == EngineVariant::Runner && !c.lastRead.empty()) {
            // The absent values are held as the fraction -1, and this getter gives them as
            // percentages, hence -100.
            EXPECT_EQ(ini->getParameterText(21, false), "-100");
            EXPECT_EQ(ini->getParameterText(22, false), "-100");
        }
    }
}

TEST_F(RunnerRecordKindTest, OperationEntriesOfTheRunner) {
    OperationsDB* ops = gDatabaseManager->getOperationsDB();
    OperationsRecord* tillage = ops->addRecord("CHISEL", "Chisel");
    // Slots 5 to 13 hold 0.5 to 1.3. The short desktop line stops at slot 11, which is 1.1000,
    // while the longer lines go on to 1.3000.
    for (int i = 5; i <= 13; ++i) tillage->setValue(i, static_cast<float>(i) / 10);
    const OperationsRecord* burnPercent = ops->getBurnOp(50, 25);
    const OperationsRecord* shred = ops->getShredOp(40);
    // The runner's keys name the fractions times 100: a burning of 0.5 and 0.25 is 50_25_BURN.
    EXPECT_EQ(burnPercent->getKey(), "50_25_BURN");
    EXPECT_EQ(shred->getKey(), "40_SHRED");
    // A share of a part of a percent whose key is taken keeps its own record, under the finer key.
    const OperationsRecord* burnHalf = ops->getBurnOp(50.5f, 25);
    // Both shares take the finer form, even the whole one: 50.5 becomes 5050 and 25 becomes 2500.
    EXPECT_EQ(burnHalf->getKey(), "5050_2500_BURN");
    EXPECT_EQ(ops->getShredOp(40.25f)->getKey(), "4025_SHRED");
    // Comparing pointers shows that asking again for the same shares gives back the first record
    // instead of adding another, even after the finer one was made.
    EXPECT_EQ(ops->getBurnOp(50, 25), burnPercent);
    std::ostringstream half;
    burnHalf->writeBurning(half);
    // Shares are given as percentages and written as fractions, so 50.5 comes out as 0.505. The
    // four lines compared are two values and two blank lines.
    EXPECT_EQ(tail(half.str(), 4), "0.505 \n0.25  \n\n\n");
    struct Case {
        Forms forms;
        const char* tillageEnd;
        const char* burnPercent;
        const char* shred;
    };
    const Case cases[] = {
        {kDesktop984, "0.5000 0.6000 0.7000 0.8000 0.9000 1.0000 1.1000\n\n", "0.5 \n0.25  \n\n\n", "0.4  # amount\n\n\n"},
        {kDesktop2017, "0.5000 0.6000 0.7000 0.8000 0.9000 1.0000 1.1000 1.2000 1.3000\n\n", "0.5 \n0.25  \n\n\n", "0.4  # amount\n\n\n"},
        // The runner gives the model fractions too.
        {kRunner984, "0.5000 0.6000 0.7000 0.8000 0.9000 1.0000 1.1000 1.2000 1.3000\n\n\n", "0.5 \n0.25  \n\n\n", "0.4  # amount\n\n\n"},
    };
    // The records were fetched before the loop and are written after every reconfiguration, so
    // this relies on configure leaving the operations database in place.
    for (const Case& c : cases) {
        use(c.forms);
        EngineVariantScope forms(c.forms.variant, work);
        std::ostringstream till, burnP, shredding;
        tillage->writeManagement(till, true);
        burnPercent->writeBurning(burnP);
        shred->writeShredding(shredding);
        const std::string t = till.str();
        // Starts at slot 5's value and compares to the very end, which also catches the runner's
        // additional blank line. If the value were absent, substr would throw and the test would
        // fail.
        EXPECT_EQ(t.substr(t.rfind("0.5000")), c.tillageEnd) << c.forms.managementVersion;
        EXPECT_EQ(tail(burnP.str(), 4), c.burnPercent);
        EXPECT_EQ(tail(shredding.str(), 3), c.shred);
    }
}

TEST_F(RunnerRecordKindTest, ResidueOperationsOfTheRunner) {
    OperationsRecord implement("DISK", "Disk");
    ResidueRecord residue("REMOVE", "Remove residue");
    residue.setComment(0, "one");
    const std::string head = "DISK_RES\none\n\n\n1  #landuse\n0.0000 0.0000 0\n";
    // The implement has no values set, so its nine tillage numbers are written as zeros.
    const std::string zeros = "0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000\n";
    struct Case {
        EngineVariant variant;
        int type;
        std::string text;
    };
    const Case cases[] = {
        {EngineVariant::Desktop, 25,
         head + "19  # residue removal (tand and flat) - disturb \n" + zeros +
             "0.6000 #  amount flat\n0.3000 #  amount standing\n\n\n"},
        {EngineVariant::Runner, 25,
         head + "19  # residue removal by fraction - disturb \n" + zeros +
             "0.3000 #  stand amount\n0.6000 #  flat amount\n\n\n"},
        {EngineVariant::Desktop, 7, head + "13  # residue removal (flat) - disturb \n" + zeros + "0.3000 #  amount\n\n\n"},
        {EngineVariant::Runner, 7, head + "13  # residue removal - disturb \n" + zeros + "0.3000 #  amount\n"},
        {EngineVariant::Runner, 6, head + "12   # residue addition - disturb\n" + zeros + "4  # plant index\n0.3 # amount\n\n\n"},
    };
    for (const Case& c : cases) {
        // Only the variant changes here; the versions stay as SetUp configured them.
        EngineVariantScope forms(c.variant, work);
        std::ostringstream out;
        // The amounts are 0.3 standing and 0.6 flat, and 4 is the plant index. For type 25 the
        // desktop writes the flat amount first and the runner the standing one; types 7 and 6
        // write just the 0.3.
        implement.writeResidueOperation(residue, c.type, 1, 0.3f, 0.6f, 4, out);
        EXPECT_EQ(out.str(), c.text) << c.type;
    }
}

// The runner's contouring follows the profile's model text and has no Contouring2012 option.
TEST_F(RunnerRecordKindTest, ContourEntryFollowsTheModelText) {
    ContourRecord contour("CONT", "Contour");
    // The parameter is entered as a percentage and written as a fraction, so "1" appears as
    // 0.01000.
    contour.setParameterText(0, "1", false);
    struct Case {
        Forms forms;
        const char* valueLine;
    };
    const Case cases[] = {
        {kDesktop984, "0.01000 0.00000 0.00000 0.00000\n\n"},
        {kDesktop2017, "0.01000 0.00000 0.00000 0.00000  120 300 1\n\n"},
        {kRunner984, "0.01000 0.00000 0.00000 0.00000\n\n"},
        {kRunner2012, "0.01000 0.00000 0.00000 0.00000  120 300\n\n"},
    };
    for (const Case& c : cases) {
        const std::string text =
            writtenIn(c.forms, [&](std::ostream& out) { contour.writeManagement(out, 120, 300, true, 1); });
        // The row values 120 and 300 and the final 1 are passed in all cases, so their absence
        // from a line is the writer's choice. The desktop adds all three at 2017.1, the runner
        // adds the first two at model text 2012.1.
        EXPECT_EQ(text, "CONT\n\n\n\n1  #landuse\n" + std::string(c.valueLine)) << c.forms.modelText;
    }
}
