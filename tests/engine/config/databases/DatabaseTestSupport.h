#pragma once
// A throw-away installation for the database tests: install and work folders
// with gDirectories pointing at them and the user database folder created; a
// copy of the sample installation to start a session on; and the parameter
// lines of a default record of each kind for record files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/session/Directories.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "support/TestSupport.h"

namespace database_test {

namespace fs = std::filesystem;

class Sandbox {
public:
    Sandbox() {
        install_ = (tmp_ / "install").string();
        work_ = (tmp_ / "work").string();
        fs::create_directories(install_ + "/trovdesk");
        fs::create_directories(install_ + "/data");
        fs::create_directories(work_);
        gDirectories.set(install_, work_, work_);
        fs::create_directories(userDb());
    }
    const std::string& install() const { return install_; }
    const std::string& work() const { return work_; }
    std::string userDb() const { return gDirectories.getUserDbDir(); }
    fs::path root() const { return tmp_.path(); }

    // Writes a file below the sandbox and returns its path.
    std::string write(std::string_view relative, std::string_view text) const {
        fs::path p = tmp_ / relative;
        testing_support::writeText(p, text);
        return p.string();
    }

private:
    testing_support::TempDir tmp_;
    std::string install_, work_;
};

// A copy of the sample installation, made current as the shell does before the
// engine starts; start() opens a session on it, which ends with the test.
class SampleSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        install = (tmp / "install").string();
        testing_support::copySampleInstall(install);
        fs::current_path(install);
    }
    void TearDown() override {
        termInterface();
        fs::current_path(oldDir);
    }
    int start() { return initInterface(install + "/trovdesk/database.txt", install, install, install); }

    testing_support::TempDir tmp;
    std::string install;
    fs::path oldDir = fs::current_path();
};

// The file names in a folder, sorted.
inline std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace detail {

template <class Rec>
std::unique_ptr<DatabaseRecord> makeRecord() {
    return std::make_unique<Rec>("K", "N");
}

}  // namespace detail

// The lines a record file holds after a record's three comment lines: what the
// kind's own writer prints for a record made with its defaults. Record files of
// the tests are built with it, so they follow the kinds' layouts as they change.
inline std::string defaultBody(int typeCode) {
    using Maker = std::unique_ptr<DatabaseRecord> (*)();
    static constexpr std::array<Maker, kDatabaseKindCount> makers{
        &detail::makeRecord<CropRecord>,     &detail::makeRecord<OperationsRecord>, &detail::makeRecord<IniRecord>,
        &detail::makeRecord<RangeRecord>,    &detail::makeRecord<IrrRecord>,        &detail::makeRecord<ContourRecord>,
        &detail::makeRecord<DrainRecord>,    &detail::makeRecord<ResidueRecord>,    &detail::makeRecord<GrazeRecord>,
        &detail::makeRecord<IniRangeRecord>, &detail::makeRecord<ChannelRecord>,    &detail::makeRecord<ImpoundRecord>,
        &detail::makeRecord<DailyIrrRecord>};
    if (typeCode < 0 || typeCode >= kDatabaseKindCount) return {};
    std::ostringstream out;
    makers[static_cast<size_t>(typeCode)]()->print(out);
    const std::string text = out.str();
    // A record without comments prints three empty comment lines first.
    return text.starts_with("\n\n\n") ? text.substr(3) : text;
}

}  // namespace database_test
