#pragma once
// Shared pieces of the rotation tests: a session on a copy of the sample
// installation, and rotation files written from a few lines of text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "support/TestSupport.h"

namespace rotation_test {

// The rotation file of a cropland (or the given land use) rotation with these operation lines.
inline std::string rotationText(std::string_view operations, int landUse = 1) {
    std::string text = "Name = Test\nLandUse = " + std::to_string(landUse) + "\n";
    text += landUse == 1 ? "InitialConditions = IniCropDef.CORNRES {0.76, 0}\n"
                         : "InitialConditions = IniRangeDef.SGGOOD\n";
    text += "Operations {\n";
    text += operations;
    text += "}\n";
    return text;
}

// A session on the sample installation, with its configuration, and a folder for rotation files.
class RotationSessionTest : public database_test::SampleSessionTest {
protected:
    void SetUp() override {
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        ASSERT_TRUE(initConfiguration());
    }

    void useVersion(std::string_view version) { gConfiguration->setManagementVersion(version); }

    std::string writeFile(std::string_view name, std::string_view text) {
        const std::string path = (tmp / name).string();
        testing_support::writeText(path, text);
        return path;
    }
    std::unique_ptr<rotation> readRotation(std::string_view text, std::string_view name = "test.rot") {
        return std::make_unique<rotation>(writeFile(name, text));
    }
    std::string samplePath(std::string_view name) const { return install + "/data/managements/" + std::string(name); }
};

}  // namespace rotation_test
