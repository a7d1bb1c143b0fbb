#pragma once
// The management editors' tests stand on the shared sample session. Their
// rotations hold rows of every kind the editor knows, some of which the
// shipped samples (made to run clean under the shipped 98.4) no longer hold:
// these rotations take the samples' places in the session's managements folder.

#include <filesystem>

#include "tests/desktop/common/SampleSessionTest.h"

namespace management_testing {

class SessionTest : public desktop_testing::SampleSessionTest {
protected:
    void SetUp() override {
        SampleSessionTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path rows = fs::path(TROV_FIXTURES_DIR) / "editor-rotations";
        for (const auto& entry : fs::directory_iterator(rows))
            fs::copy_file(entry.path(), fs::path(install_) / "data" / "managements" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
};

}  // namespace management_testing
