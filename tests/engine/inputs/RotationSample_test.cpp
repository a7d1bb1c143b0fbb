// The rotations of the sample installation: every record they name is there,
// together they use every operation type and record kind, and they survive a
// write and a read.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "Rotation_test.h"
#include "engine/config/databases/Database.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace {

namespace fs = std::filesystem;
using RotationSampleTest = rotation_test::RotationSessionTest;

// The "-" stands for an event without a database, so two such events compare equal and the name
// can go into a message or a set without reading through a null pointer.
std::string rotationSampleDatabaseOf(const rotationEvent& e) { return e.getDatabase() ? e.getDatabase()->getName() : "-"; }

// Compares what two events hold, not which objects they are. The whole numbers go into one vector,
// so a mismatch prints date, season and type together. The floats have been through decimal text,
// which is why they are compared with a tolerance.
void expectSameEvent(const rotationEvent& a, const rotationEvent& b, const std::string& where) {
    EXPECT_EQ(std::vector<int>({a.getMonth(), a.getDay(), a.getYear(), a.getSeason(), a.getType(), a.getInt(0),
                                a.getInt(1)}),
              std::vector<int>({b.getMonth(), b.getDay(), b.getYear(), b.getSeason(), b.getType(), b.getInt(0),
                                b.getInt(1)}))
        << where;
    EXPECT_EQ(rotationSampleDatabaseOf(a), rotationSampleDatabaseOf(b)) << where;
    EXPECT_EQ(a.getRecordKey(), b.getRecordKey()) << where;
    EXPECT_FLOAT_EQ(a.getFloat(0), b.getFloat(0)) << where;
    EXPECT_FLOAT_EQ(a.getFloat(1), b.getFloat(1)) << where;
}

TEST_F(RotationSampleTest, EverySampleRotationFindsItsRecordsAndSurvivesAWriteAndARead) {
    useVersion("2017.1");
    // Operation numbers are gathered apart for the two land uses because they overlap: a small
    // number is one operation on cropland and another on rangeland. One common set would hide a
    // type that is missing on one side.
    std::set<int> croplandTypes, rangelandTypes;
    std::set<std::string> kinds;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(install + "/data/managements")) {
        if (entry.path().extension() != ".rot") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        // The reporter is made before the rotation, so that rec.empty() below speaks for the
        // reading of the file.
        trov::RecordingReporter rec;
        rotation r(entry.path().string());
        EXPECT_TRUE(r.isFileFound()) << name;
        EXPECT_TRUE(rec.empty()) << name;
        EXPECT_GT(r.countEvents(), 0) << name;

        // An ASSERT leaves the whole test, so after a missing initial record the samples that
        // follow are not looked at. The EXPECT checks let the loop go on.
        ASSERT_NE(r.getInitialConditions().findRecord(), nullptr) << name;
        kinds.insert(rotationSampleDatabaseOf(r.getInitialConditions()));
        // Drainage is optional, but a key that is given must lead to a record. It is no event with
        // a database to ask, so its kind is entered by name.
        if (r.getDrainageKey()) {
            EXPECT_TRUE(r.getDrainageRecord().has_value()) << name;
            kinds.insert("DrainDef");
        }
        for (const auto& e : r.events()) {
            (r.isCropland() ? croplandTypes : rangelandTypes).insert(e->getType());
            // A cropland NoOp names no record: its type is already counted above, and only the
            // look-up is skipped. The land use is part of the test because rangeland uses the same
            // numbers for operations that do name one.
            if (e->getType() == crop_event::NoOp && r.isCropland()) continue;
            EXPECT_NE(e->findRecord(), nullptr) << name << ": " << e->getMonth() << "/" << e->getDay() << "/"
                                                << e->getYear() << " " << rotationSampleDatabaseOf(*e) << "."
                                                << e->getRecordKey().value_or("-");
            kinds.insert(rotationSampleDatabaseOf(*e));
        }

        // The editor accepts every sample as it stands.
        std::vector<manEditOperation> rows(200);
        // Only the first count rows hold events. The span passed on is cut to them, so that the
        // unused rest of the 200 is not validated as events.
        const int count = r.toEventArray(rows);
        std::string message;
        // The check runs on a second reading of the file, which leaves r exactly as read for the
        // write and the comparison below.
        rotation check(entry.path().string());
        EXPECT_TRUE(check.validateEvents(std::span(rows).first(static_cast<size_t>(count)), message))
            << name << ": " << message;

        const std::string copy = (tmp / name).string();
        // The two numbers are the first and last list position, counted from 0. A last position
        // past the end stops at the last event, so 0 to 999 writes the whole rotation.
        ASSERT_TRUE(r.write(copy, 0, 999)) << name;
        rotation back(copy);
        EXPECT_EQ(back.getName(), r.getName()) << name;
        EXPECT_EQ(back.getColorValue(), r.getColorValue()) << name;
        EXPECT_EQ(back.getLandUse(), r.getLandUse()) << name;
        EXPECT_EQ(back.getDrainageKey(), r.getDrainageKey()) << name;
        expectSameEvent(back.getInitialConditions(), r.getInitialConditions(), name + " initial");
        // The counts must agree before the loop, which indexes both lists by the positions of r.
        ASSERT_EQ(back.countEvents(), r.countEvents()) << name;
        for (size_t i = 0; i < r.events().size(); ++i)
            expectSameEvent(*back.events()[i], *r.events()[i], name + " event " + std::to_string(i));
    }
    // Without a count, a folder with too few samples could go unnoticed, since the loop simply
    // runs less often.
    EXPECT_GE(files, 6);

    // Every kind up to the later ones ("+" in the editor), which the samples
    // leave out: they run clean under the shipped 98.4, which has no form for
    // most of them.
    std::set<int> allCropland;
    // Initial is left out because it belongs to the initial conditions and is not an operation of
    // the list.
    for (int t = 0; t < crop_event::kCount; ++t)
        if (t != crop_event::Initial && t < crop_event::CutPerennialLeave) allCropland.insert(t);
    EXPECT_EQ(croplandTypes, allCropland);
    EXPECT_EQ(rangelandTypes, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(kinds, (std::set<std::string>{"CropDef", "OpCropDef", "IniCropDef", "ResidueDef", "ContourDef", "IrrDef",
                                            "GrazeDef", "DailyIrrDef", "DrainDef", "RangeDef", "IniRangeDef"}));
}

// The header's two stamps, the time of saving and the build date, are the
// only lines a write may change.
std::string withoutStamps(const std::string& text) {
    // The pattern stops before the line break, and $1 puts the label back: "saved on: Monday"
    // becomes "saved on: <stamp>", and the number of lines stays the same.
    return std::regex_replace(text, std::regex("(saved on|TROVDESK verion): [^\n]*"), "$1: <stamp>");
}

TEST_F(RotationSampleTest, EverySampleIsWrittenAgainAsItWasUnderEveryConfiguredVersion) {
    // Counted over all three versions, so six samples give 3 * 6 = 18 at the end.
    int files = 0;
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        useVersion(version);
        for (const auto& entry : fs::directory_iterator(install + "/data/managements")) {
            if (entry.path().extension() != ".rot") continue;
            ++files;
            const std::string name = entry.path().filename().string();
            const std::string original = testing_support::readText(entry.path().string());
            // The texts are compared byte for byte and the patterns run up to the line feed. A
            // carriage return would be swallowed on the masked lines and remain on the others.
            ASSERT_EQ(original.find('\r'), std::string::npos) << name << " has the line ends this test compares";
            rotation r(entry.path().string());
            const std::string copy = (tmp / name).string();
            // Both positions are included, so the last one is the limit less one.
            ASSERT_TRUE(r.write(copy, 0, rotation::kMaxSavedEvents - 1)) << name;
            // Written in the configured version, whatever the file held.
            EXPECT_EQ(withoutStamps(testing_support::readText(copy)),
                      std::regex_replace(withoutStamps(original), std::regex("\nVersion = [^\n]*"),
                                         std::string("\nVersion = ") + version))
                << name << " under " << version;
        }
    }
    EXPECT_GE(files, 3 * 6);
}

TEST_F(RotationSampleTest, ARotationIsWrittenInTheConfiguredVersionWhateverItsFileSays) {
    // No version line, one with spaces at its end, and one in small letters without spaces: the
    // three must make no difference.
    for (const char* line : {"", "Version = 2017.1  \n", "version=98.4\n"}) {
        auto r = readRotation(line + rotation_test::rotationText("4 1 1 1 Tillage OpCropDef.CHISEL_ST {0.1, 1}\n"));
        // The version changes after the file is read, and changes again on the same object below.
        // The rotation therefore has to ask the configuration at each call and may not keep the
        // version it was read under.
        useVersion("2024.5");
        EXPECT_EQ(r->getVersionText(), "2024.5") << line;
        EXPECT_FALSE(r->writesVersion984()) << line;
        useVersion("98.4");
        EXPECT_EQ(r->getVersionText(), "98.4") << line;
        EXPECT_TRUE(r->writesVersion984()) << line;
    }
}

}  // namespace
