#pragma once
// The kinds of data the maintenance window shows, in the order of its tree:
// data files of a folder (with their sub-folders), records of a parameter
// database (some kinds take only the records of one residue or grazing kind),
// and groups that only hold other kinds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;

struct DataUtilKind {
    enum class Content { Files, Records, Group };

    std::string_view text;       // the tree item's text, the kind's name
    int level = 0;               // 0 top-level, 1 below the group before it
    Content content = Content::Group;
    std::string_view mask;       // file kinds: "*.prj"
    std::string_view listTitle;  // the list's column title
    int recordFilter = 0;        // residue or grazing kind the records must have; 0 all
    bool skipWatersheds = false; // the projects folder's "Watersheds" holds watershed projects only

    bool isFiles() const { return content == Content::Files; }
    bool isRecords() const { return content == Content::Records; }
    // ".prj" of "*.prj".
    std::string extension() const;
    // The root folder of a file kind, without a trailing separator.
    std::string rootFolder() const;
    // The session's database of a record kind; null when the session has none.
    Database* database() const;
};

const std::vector<DataUtilKind>& dataUtilKinds();
// The kind of a tree item text (exact); null for other texts.
const DataUtilKind* findDataUtilKind(std::string_view text);

// The names of the kind's records in database order; the kind's filter applies.
std::vector<std::string> dataUtilRecordNames(const DataUtilKind& kind, Database& db);

// A file or record as the list shows it.
struct DataUtilEntry {
    std::string name;
    bool readOnly = false;  // a read-only file or a locked record
    std::string dateTime;   // files only; empty when unknown
    std::string fileName;   // files only: the name on disk, its extension in the case it has there

    // The list's text: read-only entries end in "*".
    std::string shownName() const { return readOnly ? name + "*" : name; }
};

// The records of the kind, locked ones marked read-only.
std::vector<DataUtilEntry> dataUtilRecordEntries(const DataUtilKind& kind, Database& db);

// A list text without its read-only mark.
std::string withoutReadOnlyMark(std::string_view shown);
