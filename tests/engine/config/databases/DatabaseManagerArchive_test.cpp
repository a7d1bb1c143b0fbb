/*
 * Builds zip archives by hand and imports them through DatabaseManager, to check where entries
 * land, which are refused and when the user is asked. StoredZip collects entries and writes them
 * as a complete zip file, while ArchiveTest prepares a sandbox installation with the zip library
 * and an empty catalogue. Where messages matter, a RecordingReporter is set up before the import,
 * so that it catches them and supplies the answers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "DatabaseTestSupport.h"
#include "engine/config/databases/DatabaseManager.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;
using database_test::Sandbox;
using testing_support::readText;

namespace {

// A small archive writer (entries stored uncompressed) so that tests can hold
// any entry name, also ones a well-behaved archiver would never write.
class StoredZip {
public:
    // Entries keep the order of the calls and names are neither checked nor changed, so a test
    // decides which entry comes first in the archive.
    void add(const std::string& name, const std::string& data) { entries_.emplace_back(name, data); }
    void write(const fs::path& path) const {
        std::string out, central;
        for (const auto& [name, data] : entries_) {
            // Taken before the entry's own bytes are added, as the central directory has to point
            // at the start of the local header. If the first entry is "a" holding "xyz", its
            // offset is 0 and the next one is 30 + 1 + 3 = 34.
            const uint32_t offset = static_cast<uint32_t>(out.size());
            const uint32_t crc = crc32(data);
            out += header(0x04034b50, {20, 0, 0, 0, 0x21}, crc, data.size(), name.size(), 0);
            out += name + data;
            // The central header has one more version field in front, hence six leading values
            // instead of five. The line after it adds the comment length, disk number, attributes
            // and the offset of the local header.
            central += header(0x02014b50, {20, 20, 0, 0, 0, 0x21}, crc, data.size(), name.size(), 0);
            central += u16(0) + u16(0) + u16(0) + u32(0) + u32(offset) + name;
        }
        const uint32_t centralOffset = static_cast<uint32_t>(out.size());
        out += central;
        // The entry count goes in twice, for this disk and for the whole archive; as a 16-bit
        // field it holds at most 65535.
        out += u32(0x06054b50) + u16(0) + u16(0) + u16(static_cast<uint16_t>(entries_.size())) +
               u16(static_cast<uint16_t>(entries_.size())) + u32(static_cast<uint32_t>(central.size())) +
               u32(centralOffset) + u16(0);
        std::ofstream(path, std::ios::binary) << out;
    }

private:
    static std::string u16(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }
    // Low half first, and u16 puts the low byte first, so 0x04034b50 becomes the bytes 50 4b 03 04
    // whatever the byte order of the machine.
    static std::string u32(uint32_t v) { return u16(static_cast<uint16_t>(v & 0xffff)) + u16(static_cast<uint16_t>(v >> 16)); }
    // Signature, the leading 16-bit fields (versions, flags, method, time, date), then crc, sizes and lengths.
    static std::string header(uint32_t sig, std::vector<uint16_t> lead, uint32_t crc, size_t size, size_t nameLen,
                              uint16_t extra) {
        std::string h = u32(sig);
        for (uint16_t v : lead) h += u16(v);
        // The size is written twice because a stored entry is as long compressed as it is plain.
        h += u32(crc) + u32(static_cast<uint32_t>(size)) + u32(static_cast<uint32_t>(size));
        h += u16(static_cast<uint16_t>(nameLen)) + u16(extra);
        return h;
    }
    static uint32_t crc32(const std::string& data) {
        uint32_t crc = 0xffffffffu;
        // The unsigned type keeps bytes of 0x80 and above from being sign-extended into the upper
        // bits of crc.
        for (unsigned char c : data) {
            crc ^= c;
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied for a set bit alone, without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }
    std::vector<std::pair<std::string, std::string>> entries_;
};

class ArchiveTest : public ::testing::Test {
protected:
    ArchiveTest() {
        // The zip extension library, where the program folder of the installation holds it.
        fs::create_symlink(fs::path(TROV_PROGRAM_DIR) / "maptrovzlib.so", box.install() + "/trovdesk/maptrovzlib.so");
        box.write("install/trovdesk/database.txt", "# empty\n");
    }
    Sandbox box;
};

}  // namespace

TEST_F(ArchiveTest, ProjectFilesGoToTheDataFolderAndBackgroundsToTheInstallFolder) {
    StoredZip zip;
    zip.add("projects/first.prj", "first project");
    zip.add("soils/s.sol", "soil");
    zip.add("bitmap/backgrounds/map.jpg", "image");
    zip.add("projects/Second.PRJ", "second project");
    const std::string archive = (box.root() / "project.zip").string();
    zip.write(archive);
    DatabaseManager m(box.install() + "/trovdesk/database.txt");
    std::string project;
    trov::RecordingReporter rec;
    EXPECT_TRUE(m.importProjectArchive(archive, project));
    EXPECT_TRUE(rec.empty());
    const std::string dataFolder = gDirectories.getDataFolder();
    // Of the two project files the later one is returned, and its upper-case extension counts as
    // well.
    EXPECT_EQ(project, dataFolder + "/projects/Second.PRJ");
    EXPECT_EQ(readText(dataFolder + "/projects/first.prj"), "first project");
    EXPECT_EQ(readText(dataFolder + "/soils/s.sol"), "soil");
    EXPECT_EQ(readText(box.install() + "/bitmap/backgrounds/map.jpg"), "image");
    EXPECT_FALSE(fs::exists(dataFolder + "/bitmap"));
}

TEST_F(ArchiveTest, AnArchiveThatCannotBeOpenedFails) {
    DatabaseManager m(box.install() + "/trovdesk/database.txt");
    // A start value that shows whether a failed import leaves the caller's string as it was.
    std::string project = "unchanged";
    EXPECT_FALSE(m.importProjectArchive((box.root() / "none.zip").string(), project));
    box.write("broken.zip", "not an archive");
    EXPECT_FALSE(m.importProjectArchive((box.root() / "broken.zip").string(), project));
    EXPECT_EQ(project, "unchanged");
}

// Entries that would land outside their folder are refused and reported before
// anything is written: neither the good entries before one nor those after it.
TEST_F(ArchiveTest, EntriesClimbingOutAreRefused) {
    // Each name leaves its folder in another way: at once, after one step down and two up, by an
    // absolute path, by a drive letter, and by backslashes. The last climbs from
    // bitmap/backgrounds into the install folder itself, which is why that folder is checked too.
    for (const std::string evil : {"../escaped.txt", "projects/../../escaped.txt", "/tmp/escaped-abs.txt",
                                   "C:\\escaped.txt", "bitmap\\backgrounds\\..\\..\\escaped.txt"}) {
        StoredZip zip;
        zip.add("projects/p.prj", "project");
        zip.add(evil, "evil");
        zip.add("soils/after.sol", "after");
        const std::string archive = (box.root() / "evil.zip").string();
        zip.write(archive);
        DatabaseManager m(box.install() + "/trovdesk/database.txt");
        std::string project;
        trov::RecordingReporter rec;
        EXPECT_FALSE(m.importProjectArchive(archive, project)) << evil;
        EXPECT_TRUE(rec.hasError("Unsafe entry in project archive", evil)) << evil;
        EXPECT_FALSE(fs::exists(box.work() + "/escaped.txt")) << evil;
        EXPECT_FALSE(fs::exists(box.root() / "escaped.txt")) << evil;
        EXPECT_FALSE(fs::exists(box.install() + "/escaped.txt")) << evil;
        EXPECT_FALSE(fs::exists("/tmp/escaped-abs.txt")) << evil;
        EXPECT_FALSE(fs::exists(gDirectories.getDataFolder() + "/projects/p.prj")) << evil;
        EXPECT_FALSE(fs::exists(gDirectories.getDataFolder() + "/soils/after.sol")) << evil;
        EXPECT_TRUE(project.empty()) << evil;
    }
}

// A file there is replaced only when it differs and the user agrees (No keeps it
// and the import goes on); entries named from the data root ("data/...", as
// earlier exports named them) come back below the data root, not in "data/data".
TEST_F(ArchiveTest, FilesThereAreReplacedOnlyWhenTheUserAgrees) {
    DatabaseManager m(box.install() + "/trovdesk/database.txt");
    const fs::path dataFolder = gDirectories.getDataFolder();
    testing_support::writeText(dataFolder / "soils" / "same.sol", "same");
    testing_support::writeText(dataFolder / "soils" / "mine.sol", "mine");
    testing_support::writeText(dataFolder / "soils" / "yours.sol", "yours");
    StoredZip zip;
    zip.add("data/projects/p.prj", "project");
    zip.add("soils/same.sol", "same");
    zip.add("soils/mine.sol", "theirs");
    zip.add("soils/yours.sol", "theirs");
    const std::string archive = (box.root() / "project.zip").string();
    zip.write(archive);
    trov::RecordingReporter rec;
    // Answers are used up in the order of the questions, which follows the archive: mine.sol comes
    // before yours.sol. same.sol has equal bytes and p.prj is new, so neither takes an answer.
    rec.answerYesNo(false);  // keep mine.sol
    rec.answerYesNo(true);   // replace yours.sol
    std::string project;
    EXPECT_TRUE(m.importProjectArchive(archive, project));
    EXPECT_EQ(project, (dataFolder / "projects" / "p.prj").string());
    EXPECT_EQ(readText(dataFolder / "projects" / "p.prj"), "project");
    EXPECT_FALSE(fs::exists(dataFolder / "data"));
    EXPECT_EQ(readText(dataFolder / "soils" / "same.sol"), "same");
    EXPECT_EQ(readText(dataFolder / "soils" / "mine.sol"), "mine");
    EXPECT_EQ(readText(dataFolder / "soils" / "yours.sol"), "theirs");
    std::vector<std::string> asked;
    for (const auto& e : rec.entries()) asked.push_back(e.caption);
    EXPECT_EQ(asked, (std::vector<std::string>{(dataFolder / "soils" / "mine.sol").string(),
                                               (dataFolder / "soils" / "yours.sol").string()}));
}
