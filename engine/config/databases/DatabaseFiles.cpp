// Record files: the common frame every kind's load reads, the user record
// files (one record each, in the user database folder), saving, merging
// further files, and the legacy "_user" files beside shipped databases.


#include <ctime>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

std::optional<std::string> Database::skipComments(LineSource& in) {
    std::string line;
    while (in.nextLine(line))
        if (!isBlankOrComment(line)) return line;
    return std::nullopt;
}

// Choices for damaged files: the reading stops at the end of the file, so the
// count is the number of records actually read (a record needs its header and
// name lines; missing comment or parameter lines leave them empty). Keys are cut
// to 31 characters. Lines are read whole.
int Database::readRecords(LineSource& in, int typeCode, const std::string& userFileStem) {
    const DatabaseKind* kind = databaseKind(typeCode_);
    std::string line;
    if (!in.nextLine(line)) return 0;
    bool oldLayout = false;
    if (kind && kind->version != VersionRule::Ignored) {
        const std::optional<float> version = scanFloat(line);
        if (kind->version == VersionRule::RequireAtLeast99 && (!version || *version < 99)) {
            current_ = false;
            return 0;
        }
        // A version line that is not a number reads as the current layout.
        oldLayout = kind->version == VersionRule::OldLayoutBelow99 && version && *version < 99;
    }
    const std::optional<std::string> countLine = skipComments(in);
    const int declared = countLine ? scanInt(*countLine).value_or(0) : 0;

    // One box for the damaged records of the file, when the reading is done.
    DamagedRecordTally damaged(in.sourceName());
    int read = 0;
    int locked = 0;
    for (int i = 0; i < declared; ++i) {
        const std::optional<std::string> header = skipComments(in);
        if (!header) break;
        const size_t start = header->find_first_not_of(" \t");
        const size_t keyEnd = header->find_first_of(" \t\r", start);
        const std::string key = header->substr(start, keyEnd == std::string::npos ? std::string::npos : keyEnd - start);
        // A key that ends the line takes the locked value of the record before it.
        if (keyEnd != std::string::npos && (*header)[keyEnd] != '\r')
            locked = scanInt(std::string_view(*header).substr(keyEnd)).value_or(0);

        std::string name;
        if (!in.nextLine(name)) break;
        // The runner's operation kind shows every record's name line as it is read.
        if (isOperationsDB()) engineTrace(name + "\n\n");
        // In the old layout the name line is comment line 0 as well, and a
        // leading backtick is not part of the name.
        const bool backtick = oldLayout && !name.empty() && name.front() == '`';
        std::unique_ptr<DatabaseRecord> record =
            createRecord(key, backtick ? std::string_view(name).substr(1) : std::string_view(name));
        record->setLocked(locked);
        record->setTypeCode(typeCode);
        int c = 0;
        if (oldLayout) record->setComment(c++, name);
        for (; c < 3 && in.nextLine(line); ++c) record->setComment(c, line);
        record->readBody(in);
        // A user record file holds one record; only the first may claim the file.
        if (!userFileStem.empty() && read == 0) record->setUserFileName(userFileStem);
        insertSorted(std::move(record));
        ++read;
    }
    return read;
}

int Database::loadMore(const std::string& path) {
    announceLoad(path);
    std::optional<TextLineSource> in = TextLineSource::fromFile(trov::normalizeSeparators(path));
    if (!in) return 0;
    return readRecords(*in, typeCode_);
}

int Database::loadUserRecordFile(LineSource& in, const std::string& fileStem) {
    return readRecords(in, typeCode_, fileStem);
}

namespace {

bool isNumberedVariant(const std::string& stem, const std::string& base) {
    if (stem.size() <= base.size() + 1 || stem.compare(0, base.size(), base) != 0 || stem[base.size()] != ' ')
        return false;
    return stem.find_first_not_of("0123456789", base.size() + 1) == std::string::npos;
}

std::string userFilePath(const std::string& folder, const std::string& stem) { return folder + "/" + stem + ".db"; }

bool userFileExists(const std::string& folder, const std::string& stem) {
    std::error_code ec;
    return fs::exists(userFilePath(folder, stem), ec);
}

// The name line of a user record file: the line after the first record's header.
std::optional<std::string> recordNameIn(const std::string& path) {
    std::optional<TextLineSource> in = TextLineSource::fromFile(path);
    std::string line;
    if (!in || !in->nextLine(line) || !Database::skipComments(*in) || !Database::skipComments(*in) ||
        !in->nextLine(line))
        return std::nullopt;
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

// The box names the failed step; its text the file and the writer's reason.
void report(const RecordFileFailure& failure) {
    trov::showErrorBox(trov::safeWriteStepCaption(failure.step), failure.path + "\n" + failure.reason, 0);
}

}  // namespace

// The first record of a file name keeps the plain name; records whose names map
// to a file name that another record already holds get "<name> (<code>) 2" and so on.
std::string Database::chooseUserFile(const DatabaseRecord& record, const std::unordered_set<std::string>& claimed,
                                     const std::string& folder) const {
    const std::string base = record.fileName();
    const std::string& own = record.userFileName();
    if (!own.empty() && (own == base || isNumberedVariant(own, base))) return own;
    if (!claimed.contains(base)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = trov::strprintf("%s %d", base.c_str(), n);
        if (!claimed.contains(candidate) && !userFileExists(folder, candidate)) return candidate;
    }
}

// A migration keeps the user record files already there. One that holds a record
// of the same name is its newer copy: the record is placed. Any other holds a
// different record whose name maps to the same file name, so this record goes
// under the next free name rather than being dropped.
std::optional<std::string> Database::chooseMigrationFile(const DatabaseRecord& record,
                                                         const std::unordered_set<std::string>& claimed,
                                                         const std::string& folder) const {
    const std::string base = record.fileName();
    for (int n = 1;; ++n) {
        std::string candidate = n == 1 ? base : trov::strprintf("%s %d", base.c_str(), n);
        if (claimed.contains(candidate)) continue;
        if (!userFileExists(folder, candidate)) return candidate;
        if (recordNameIn(userFilePath(folder, candidate)) == record.getName()) return std::nullopt;
    }
}

std::optional<RecordFileFailure> Database::writeUserRecord(const DatabaseRecord& record, const std::string& folder,
                                                           const std::string& stem) {
    const std::string path = userFilePath(folder, stem);
    trov::SafeFileWriter out(path);
    if (out.isOpen()) {
        out.write(trov::strprintf("2004.1    %d\n", typeCode_));
        out.write("1\n");
        out.write(trov::strprintf("%s  0\n", record.getKey().c_str()));
        out.write(record.getName());
        out.write("\n");
        record.print(out.stream());
    }
    if (out.commit()) return std::nullopt;
    RecordFileFailure failure{path, out.failedStep(), out.failure()};
    report(failure);
    return failure;
}

DatabaseSaveStatus Database::writeModifiedRecords(int typeCode, const std::optional<std::string>& folder,
                                                  ExistingFiles existing) {
    DatabaseSaveStatus status;
    const std::string dir = trov::normalizeSeparators(folder ? *folder : gDirectories.getUserDbDir());
    std::unordered_set<std::string> claimed;
    for (auto* n = records_.headNode(); n; n = n->next())
        if (!n->item()->userFileName().empty()) claimed.insert(n->item()->userFileName());
    struct Written {
        DatabaseRecord* record;
        std::string stem;
    };
    std::vector<Written> written;
    // The record files reach the disk together, at the batch's end: one wait for
    // the disk for the whole save rather than one per record.
    trov::SafeWriteBatch batch;
    for (DatabaseRecord* r = records_.first(); r; r = records_.next()) {
        if (r->getTypeCode() != typeCode || r->isLocked() || !r->isModified()) continue;
        std::optional<std::string> chosen =
            existing == ExistingFiles::Keep ? chooseMigrationFile(*r, claimed, dir) : chooseUserFile(*r, claimed, dir);
        if (!chosen) continue;
        const std::string& stem = *chosen;
        if (auto failure = writeUserRecord(*r, dir, stem)) {
            status.add(std::move(*failure));
            continue;
        }
        claimed.insert(stem);
        written.push_back({r, stem});
    }
    if (!batch.finish() && !batch.failure().empty())
        trov::showErrorBox(trov::safeWriteStepCaption(batch.failedStep()), dir + "\n" + batch.failure(), 0);
    // A record is clean once its file is in place and on the disk. A failed sync
    // of the disk left every old file; after a failed sync of the folder the new
    // files are in place, but may not stay there: their records are written again.
    const bool renamed = batch.failedStep() != trov::SafeWriteStep::Sync;
    for (const Written& w : written) {
        const std::string path = userFilePath(dir, w.stem);
        std::string own = batch.failureOf(path);
        if (own.empty() && renamed) w.record->setUserFileName(w.stem);
        if (own.empty() && batch.failure().empty()) {
            w.record->clearModified();
            continue;
        }
        RecordFileFailure failure = own.empty() ? RecordFileFailure{path, batch.failedStep(), batch.failure()}
                                                : RecordFileFailure{path, RecordFileStep::Replace, std::move(own)};
        if (failure.step == RecordFileStep::Replace) report(failure);
        status.add(std::move(failure));
    }
    return status;
}

DatabaseSaveStatus Database::save(const std::optional<std::string>& folder) {
    if (!dirty_) return {};
    DatabaseSaveStatus status = writeModifiedRecords(typeCode_, folder);
    if (status) dirty_ = false;
    return status;
}

DatabaseSaveStatus Database::saveAll(const std::optional<std::string>& folder, ExistingFiles existing) {
    dirty_ = true;
    for (auto* n = records_.headNode(); n; n = n->next())
        if (!n->item()->isLocked() && n->item()->getTypeCode() == typeCode_) n->item()->setModified();
    DatabaseSaveStatus status = writeModifiedRecords(typeCode_, folder, existing);
    // A save that keeps existing files is a migration, tried once: what failed is
    // tried again from its source at the next start, never by a later save of this
    // database, which would replace the newer files the migration kept.
    if (status || existing == ExistingFiles::Keep) dirty_ = false;
    return status;
}

// The runner's databases live in memory only: nothing is written back.
void Database::saveIfDirty() {
    // A failure has been reported; a destructor has no one else to tell.
    if (dirty_ && forms().databases.savesChanges) static_cast<void>(save());
}

std::optional<std::string> Database::findUserFile() const {
    const fs::path db = trov::normalizeSeparators(filePath_);
    fs::path user = db.parent_path() / (db.stem().string() + "_user" + db.extension().string());
    std::optional<fs::path> found = trov::findFileIgnoringCase(user);
    std::error_code ec;
    if (!found || !fs::is_regular_file(*found, ec)) return std::nullopt;
    return found->string();
}

bool Database::retireUserFile(const std::string& path) {
    const std::string program = gDirectories.getProgramDir() + "/" + trov::programFileName("trovdesk.exe");
    const std::optional<std::time_t> built = trov::fileModificationTime(program);
    if (!built) return false;
    std::tm utc{};
    if (!::gmtime_r(&*built, &utc) || utc.tm_year + 1900 < 2004) return false;
    const fs::path from = trov::normalizeSeparators(path);
    const fs::path to = from.parent_path() / (from.stem().string() + "_user.olddb");
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}
