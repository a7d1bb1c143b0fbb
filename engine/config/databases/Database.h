#pragma once
// The base of every parameter database: its records in name order (one list
// with one shared cursor), lookups, insertion, renaming, deletion and copying;
// the record-file frame and the user record files; and the parameter
// definitions that describe its records.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/config/databases/DatabaseRecord.h"
#include "engine/config/databases/DatabaseSaveStatus.h"
#include "engine/config/databases/LinkedList.h"
#include "engine/config/databases/ParameterDefinitions.h"

class LineSource;

// Case-insensitive name order of the record lists (ASCII letters as lower case, then bytes).
int compareNamesIgnoringCase(std::string_view a, std::string_view b);

// The path of a database that lives in memory only: its records never come from its own path.
inline constexpr std::string_view kPlaceholderDatabasePath = "not_a_database";

class Database {
public:
    // What the writer does with an existing user record file of the name it picked.
    enum class ExistingFiles { Replace, Keep };

    virtual ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& getName() const { return name_; }
    const std::string& getFileName() const { return filePath_; }
    int getTypeCode() const { return typeCode_; }
    Database* getDatabase() { return this; }
    bool isCurrent() const { return current_; }
    bool isDirty() const { return dirty_; }
    void setDirty() { dirty_ = true; }
    // Always the number of records in the list.
    int getRecordCount() const { return count_; }

    bool isCropDB() const { return typeCode_ == 0; }
    bool isOperationsDB() const { return typeCode_ == 1; }
    bool isIniDB() const { return typeCode_ == 2; }
    bool isRangeDB() const { return typeCode_ == 3; }
    bool isIrrDB() const { return typeCode_ == 4; }
    bool isContourDB() const { return typeCode_ == 5; }
    bool isDrainDB() const { return typeCode_ == 6; }
    bool isResidueDB() const { return typeCode_ == 7; }
    bool isGrazeDB() const { return typeCode_ == 8; }
    bool isIniRangeDB() const { return typeCode_ == 9; }
    bool isChannelDB() const { return typeCode_ == 10; }
    bool isImpoundDB() const { return typeCode_ == 11; }
    bool isDailyIrrDB() const { return typeCode_ == 12; }

    // Iteration with the list's one cursor (see LinkedList on nesting).
    DatabaseRecord* firstRecord() { return records_.first(); }
    DatabaseRecord* nextRecord() { return records_.next(); }
    DatabaseRecord* firstItem() { return firstRecord(); }
    DatabaseRecord* nextItem() { return nextRecord(); }
    std::optional<std::string> firstRecordName();
    std::optional<std::string> nextRecordName();

    // Lookups walk the list with the cursor from the start and compare exactly;
    // the first match in list order wins.
    DatabaseRecord* findRecord(std::string_view name);
    DatabaseRecord* findRecordNamed(std::string_view name) { return findRecord(name); }
    DatabaseRecord* findRecordByKey(std::string_view key);
    std::optional<std::string> nameForKey(std::string_view key);
    std::optional<std::string> keyForName(std::string_view name);

    // Takes the record and links it in before the first record whose name is
    // greater ignoring case, or at the end; counts it. Marks nothing.
    DatabaseRecord* insertSorted(std::unique_ptr<DatabaseRecord> record);
    // False for a locked record; true otherwise, also when no record has the name.
    bool deleteRecord(std::string_view name);
    [[nodiscard]] bool renameRecord(std::string_view oldName, std::string_view newName);
    // Copies the named record of a database of the same kind under a new name.
    void copyRecordFrom(Database& source, std::string_view name, std::string_view newName);

    // Writes "\t%d total records\n" and every record's body.
    virtual void print(std::ostream& out) const;
    // The runner's forms: "%d records in database\n", then "*<key>*\n" per record
    // in list order. The desktop's prints nothing.
    virtual void printNames(std::ostream& out) const;
    // Reads a record file of the frame into this database; the number of records read.
    virtual int load(const std::string& path, int typeCode) = 0;
    // A record block carried by a rotation file (the kinds: RecordDatabase). This
    // base, which has no block reader, prints an error and reads nothing.
    virtual int loadModern(LineSource& in, int typeCode);
    // The kind's own load (RecordDatabase); this base prints an error and reads nothing.
    virtual int loadLocal(const std::string& path, int typeCode);
    // The runner's block reader: records from the stream's position up to a line
    // whose first character other than blanks and tabs is '}' (or the end),
    // each a key line, a name line, three comment lines and the kind's parameter
    // lines; blank and comment lines between them are passed over. Silent. The
    // stream is left after the closing line. The number of records read.
    int readRecordBlock(LineSource& in, int typeCode);

    // Record files and user records. A folder of nothing means the user database folder.
    int loadMore(const std::string& path);
    // Reads records of an already opened record file (the user-folder merge);
    // each record remembers the user record file it came from.
    int loadUserRecordFile(LineSource& in, const std::string& fileStem);
    // Each record file that cannot be written is reported (its box names the
    // failed step and the reason) and stays modified; the others are written.
    // The files reach the disk together at the end; when that fails, one box
    // says so and every record of the save stays modified.
    DatabaseSaveStatus writeModifiedRecords(int typeCode, const std::optional<std::string>& folder = std::nullopt,
                                            ExistingFiles existing = ExistingFiles::Replace);
    // Writes the modified records of a dirty database; it becomes clean only
    // when every one was written.
    [[nodiscard]] DatabaseSaveStatus save(const std::optional<std::string>& folder = std::nullopt);
    // Writes every unlocked record; clean only when every one was written, or
    // always when existing files are kept (a migration, which never saves again).
    DatabaseSaveStatus saveAll(const std::optional<std::string>& folder = std::nullopt,
                               ExistingFiles existing = ExistingFiles::Replace);
    // The legacy "_user" file beside the database file, when it exists.
    std::optional<std::string> findUserFile() const;
    // Renames a legacy "_user" file to "<name>_user.olddb" when the program file
    // dates from 2004 or later; true when it was renamed.
    static bool retireUserFile(const std::string& path);
    // Reads lines until one that is neither blank nor a comment, and returns it.
    static std::optional<std::string> skipComments(LineSource& in);

    // Parameter definitions.
    // In the runner's forms the placeholder path has no definitions: nothing is read.
    bool loadParameterDefinitions(const std::string& databasePath, bool checkVersion);
    // The eleven outlet-structure files of the data folder (the runner's: <root>/data).
    void loadStructureDefinitions(const std::string& databasePath);
    // True after the crop definition file had another version: the box was shown
    // and the database has neither definitions nor records.
    bool definitionsFailed() const { return definitionsFailed_; }
    const std::vector<ParameterDefinition>& definitions() const { return definitions_.definitions; }
    const std::vector<ParameterSection>& sections() const { return definitions_.sections; }
    const std::vector<ParameterDefinition>& structureGroup(int group) const;
    std::string parameterName(int index) const;
    // Group -1 names a main definition, 0 to 10 one of a structure group.
    std::string unitName(int index, bool english, int group = -1) const;
    bool isValidValue(int index, std::string_view text) const;
    std::string validRangeText(int index) const;

protected:
    // The base part; the flag has no effect.
    Database(std::string_view name, std::string_view filePath, int flag, int typeCode);

    // Kind hooks: a new record of the kind, and the copy of its parameters.
    virtual std::unique_ptr<DatabaseRecord> createRecord(std::string_view key, std::string_view name) const = 0;
    virtual void copyParameters(DatabaseRecord& to, const DatabaseRecord& from) const = 0;

    // The common part of every kind's addRecord: type code, unlocked, linked in
    // by name (or appended for the kinds that append), counted, marked as the
    // kind marks new records; the database becomes dirty.
    DatabaseRecord* addNewRecord(std::unique_ptr<DatabaseRecord> record);
    // The record-file frame around the kind's bodies.
    int readRecords(LineSource& in, int typeCode, const std::string& userFileStem = {});
    // Before a record file is opened: the runner's initial-condition kind names it on standard output.
    void announceLoad(const std::string& path) const;
    // Every kind's destructor: a dirty database saves to the user database folder.
    void saveIfDirty();

private:
    const ParameterDefinition* definitionAt(int index, int group = -1) const;
    DatabaseRecord* link(std::unique_ptr<DatabaseRecord> record, bool sorted);
    std::unique_ptr<DatabaseRecord> unlink(DatabaseRecord* record);
    // The file stem a record's next write goes to, distinct from every other record's.
    std::string chooseUserFile(const DatabaseRecord& record, const std::unordered_set<std::string>& claimed,
                               const std::string& folder) const;
    // The same for a migration; nothing when a user file already holds the record.
    std::optional<std::string> chooseMigrationFile(const DatabaseRecord& record,
                                                   const std::unordered_set<std::string>& claimed,
                                                   const std::string& folder) const;
    bool claimedByOther(const DatabaseRecord& record, const std::string& stem) const;
    // Writes one user record file safely; reports the failed step and returns it when it cannot.
    std::optional<RecordFileFailure> writeUserRecord(const DatabaseRecord& record, const std::string& folder,
                                                     const std::string& stem);

    std::string name_;
    std::string filePath_;
    int typeCode_;
    int count_ = 0;
    LinkedList<DatabaseRecord> records_;
    std::vector<std::unique_ptr<DatabaseRecord>> owned_;
    bool dirty_ = false;
    bool current_ = true;
    struct NameLess {
        bool operator()(std::string_view a, std::string_view b) const { return compareNamesIgnoringCase(a, b) < 0; }
    };
    // While the list is in name order, every record's node by name in list order,
    // so a new record finds its place without a walk (start-up inserts thousands).
    // Appending out of order and renaming end it; the list walk takes over.
    void dropNameIndex();
    bool inNameOrder_ = true;
    std::multimap<std::string_view, ListNode<DatabaseRecord>*, NameLess> byName_;
    bool definitionsFailed_ = false;
    ParameterDefinitionSet definitions_;
    std::array<std::vector<ParameterDefinition>, kStructureGroupCount> structureGroups_;
};
