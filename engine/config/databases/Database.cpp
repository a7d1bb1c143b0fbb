/*
 * Keeps records in a linked list that sets their order, with owned_ holding the objects and
 * byName_ mapping names to list nodes. link and unlink change these together with count_, so
 * records should enter and leave through them. byName_ is used while inNameOrder_ holds; once an
 * append or a rename may break the order, it is dropped and sorted inserts walk the list instead.
 * Searches by name or key compare exactly, whereas ordering ignores ASCII case. Deleting and
 * renaming also clean up the record's file in the user directory.
 */
#include "engine/config/databases/Database.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Format.h"

namespace {

int asciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

}  // namespace

int compareNamesIgnoringCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    // Names in one file share long stretches: equal bytes are passed eight at a time.
    for (; i + sizeof(std::uint64_t) <= n; i += sizeof(std::uint64_t)) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        // Only equality is tested, so the byte order of the machine does not matter. A block that
        // differs, perhaps just in letter case, is left to the byte loop, which starts at this i
        // and can run to the end.
        if (x != y) break;
    }
    for (; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // Folding to lower case decides where '_' (95) goes: before 'A', which counts as 97.
        const int x = asciiLower(static_cast<unsigned char>(a[i]));
        const int y = asciiLower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // Equal over the common length, so the shorter name goes first: "Corn" against "corn silage"
    // gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

Database::Database(std::string_view name, std::string_view filePath, int, int typeCode)
    : name_(name), filePath_(filePath), typeCode_(typeCode) {}

// The list holds bare pointers, so it is emptied before owned_ destroys the records.
Database::~Database() { records_.clear(); }

std::optional<std::string> Database::firstRecordName() {
    DatabaseRecord* r = firstRecord();
    return r ? std::optional<std::string>(r->getName()) : std::nullopt;
}

std::optional<std::string> Database::nextRecordName() {
    DatabaseRecord* r = nextRecord();
    return r ? std::optional<std::string>(r->getName()) : std::nullopt;
}

DatabaseRecord* Database::findRecord(std::string_view name) {
    // first and next move the list's own cursor, so a search must not run inside another walk that
    // relies on it.
    for (DatabaseRecord* r = records_.first(); r; r = records_.next())
        if (r->getName() == name) return r;
    return nullptr;
}

DatabaseRecord* Database::findRecordByKey(std::string_view key) {
    for (DatabaseRecord* r = records_.first(); r; r = records_.next())
        if (r->getKey() == key) return r;
    return nullptr;
}

std::optional<std::string> Database::nameForKey(std::string_view key) {
    DatabaseRecord* r = findRecordByKey(key);
    return r ? std::optional<std::string>(r->getName()) : std::nullopt;
}

std::optional<std::string> Database::keyForName(std::string_view name) {
    DatabaseRecord* r = findRecord(name);
    return r ? std::optional<std::string>(r->getKey()) : std::nullopt;
}

void Database::dropNameIndex() {
    inNameOrder_ = false;
    byName_.clear();
}

DatabaseRecord* Database::link(std::unique_ptr<DatabaseRecord> record, bool sorted) {
    DatabaseRecord* raw = record.get();
    owned_.push_back(std::move(record));
    ++count_;
    if (!sorted) {
        const ListNode<DatabaseRecord>* tail = records_.tailNode();
        // Appending "Corn" behind "Wheat" breaks the name order, so the index is dropped first; an
        // equal name keeps it.
        if (tail && compareNamesIgnoringCase(tail->item()->getName(), raw->getName()) > 0) dropNameIndex();
        records_.append(raw);
        if (inNameOrder_) byName_.emplace_hint(byName_.end(), raw->getName(), records_.tailNode());
        return raw;
    }
    ListNode<DatabaseRecord>* tail = records_.tailNode();
    if (inNameOrder_ && (!tail || compareNamesIgnoringCase(tail->item()->getName(), raw->getName()) <= 0)) {
        // Files are mostly in name order already: the record goes at the end at once.
        records_.append(raw);
        byName_.emplace_hint(byName_.end(), raw->getName(), records_.tailNode());
        return raw;
    }
    if (inNameOrder_) {
        // Before the first greater name: behind the last name that is not greater.
        auto greater = byName_.upper_bound(raw->getName());
        ListNode<DatabaseRecord>* node = nullptr;
        if (greater == byName_.begin()) {
            records_.prepend(raw);
            node = records_.headNode();
        } else {
            ListNode<DatabaseRecord>* before = std::prev(greater)->second;
            records_.insertAfter(before, raw);
            node = before->next();
        }
        byName_.emplace_hint(greater, raw->getName(), node);
        return raw;
    }
    ListNode<DatabaseRecord>* before = nullptr;
    for (ListNode<DatabaseRecord>* n = records_.headNode(); n; before = n, n = n->next()) {
        // Without name order the record goes before the first greater name met: "B" into A, M, C
        // gives A, B, M, C.
        if (compareNamesIgnoringCase(n->item()->getName(), raw->getName()) > 0) {
            records_.insertAfter(before, raw);
            return raw;
        }
    }
    records_.append(raw);
    return raw;
}

std::unique_ptr<DatabaseRecord> Database::unlink(DatabaseRecord* record) {
    if (inNameOrder_) {
        // The index entry goes while its node still exists. Names may repeat, so the record's
        // address picks the entry.
        auto [from, to] = byName_.equal_range(record->getName());
        for (auto it = from; it != to; ++it)
            if (it->second->item() == record) {
                byName_.erase(it);
                break;
            }
    }
    records_.remove(record);
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == record; });
    // A record this database does not own leaves count_ as it was and yields null.
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<DatabaseRecord> out = std::move(*it);
    owned_.erase(it);
    --count_;
    return out;
}

DatabaseRecord* Database::insertSorted(std::unique_ptr<DatabaseRecord> record) {
    if (!record) return nullptr;
    return link(std::move(record), true);
}

DatabaseRecord* Database::addNewRecord(std::unique_ptr<DatabaseRecord> record) {
    // A type code without a kind entry gives a record linked in name order and not marked modified
    // here.
    const DatabaseKind* kind = databaseKind(typeCode_);
    record->setTypeCode(typeCode_);
    record->setLocked(0);
    if (kind && kind->newRecordModified) record->setModified();
    DatabaseRecord* raw = link(std::move(record), !(kind && kind->appendsNewRecords));
    dirty_ = true;
    return raw;
}

bool Database::claimedByOther(const DatabaseRecord& record, const std::string& stem) const {
    for (auto* n = records_.headNode(); n; n = n->next())
        if (n->item() != &record && n->item()->userFileName() == stem) return true;
    return false;
}

namespace {

void removeUserFile(const std::string& stem) {
    if (stem.empty()) return;
    std::error_code ec;
    // The error code keeps remove from throwing; a missing file or a failed removal is ignored.
    std::filesystem::remove(gDirectories.getUserDbDir() + "/" + stem + ".db", ec);
}

}  // namespace

bool Database::deleteRecord(std::string_view name) {
    DatabaseRecord* record = findRecord(name);
    // An absent name counts as deleted; false means the record is locked.
    if (!record) return true;
    if (record->isLocked()) return false;
    // The record's own file: the one it came from or was written to; without one,
    // the file of its name unless another record holds that file.
    std::string stem = record->userFileName();
    // If this record has no file yet and another one's userFileName is already "corn", a fileName
    // of "corn" is not used: stem stays empty and removeUserFile does nothing.
    if (stem.empty() && !claimedByOther(*record, record->fileName())) stem = record->fileName();
    std::unique_ptr<DatabaseRecord> doomed = unlink(record);
    removeUserFile(stem);
    return true;
}

bool Database::renameRecord(std::string_view oldName, std::string_view newName) {
    // The comparison is exact, so "Corn" to "CORN" is allowed, while renaming to the same name
    // returns false.
    if (findRecord(newName)) return false;
    DatabaseRecord* record = findRecord(oldName);
    if (!record || record->isLocked()) return false;
    // Taken before setName, because fileName goes by the record's name.
    std::string oldStem = record->userFileName();
    if (oldStem.empty() && !claimedByOther(*record, record->fileName())) oldStem = record->fileName();
    record->setName(std::string(newName));
    record->setModified();
    dirty_ = true;
    dropNameIndex();  // the record keeps its place
    // A failed write has been reported; the record stays modified and the database dirty.
    static_cast<void>(save());
    // The old file goes only once the record is safely in its new one.
    if (!record->isModified() && oldStem != record->userFileName()) removeUserFile(oldStem);
    return true;
}

void Database::copyRecordFrom(Database& source, std::string_view name, std::string_view newName) {
    if (source.typeCode_ != typeCode_) return;
    DatabaseRecord* from = source.findRecordNamed(name);
    if (!from) return;
    // The copy keeps the source's key and takes only a new name.
    DatabaseRecord* to = addNewRecord(createRecord(from->getKey(), newName));
    for (int line = 0; line < 3; ++line)
        if (const std::string* c = from->getCommentPtr(line)) to->setComment(line, *c);
    copyParameters(*to, *from);
}

void Database::print(std::ostream& out) const {
    out << trov::strprintf("\t%d total records\n", count_);
    for (auto* n = records_.headNode(); n; n = n->next()) n->item()->print(out);
}
