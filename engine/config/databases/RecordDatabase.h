#pragma once
// The skeleton every kind's database shares. A kind is a record class Rec
// (deriving from DatabaseRecord, with readBody/print for its parameter lines
// and copyParametersFrom(const Rec&) for its deep copy) and a database class
// deriving from RecordDatabase<Rec> with its type code.
//
// Construction: the base part, the kind's definitions (strict, lenient or the
// outlet-structure files), then, when asked, the records of the file. The load
// is the common frame of the record file; what differs per kind lives in Rec.

#include <memory>
#include <string>
#include <string_view>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/text/LineSource.h"

template <class Rec>
class RecordDatabase : public Database {
public:
    using Record = Rec;

    ~RecordDatabase() override { saveIfDirty(); }

    // A new record of the kind (see DatabaseKinds for how the kinds place and mark it).
    Rec* addRecord(std::string_view key, std::string_view name) {
        return static_cast<Rec*>(addNewRecord(std::make_unique<Rec>(key, name)));
    }

    int load(const std::string& path, int typeCode) final {
        announceLoad(path);
        std::optional<TextLineSource> in = TextLineSource::fromFile(path);
        return in ? readRecords(*in, typeCode) : 0;
    }

    // The desktop keeps no records of a rotation file's blocks; the runner reads them.
    int loadModern(LineSource& in, int typeCode) override {
        return forms().databases.readsRecordBlocks ? readRecordBlock(in, typeCode) : 0;
    }
    int loadLocal(const std::string& path, int typeCode) override { return load(path, typeCode); }

protected:
    RecordDatabase(std::string_view name, std::string_view path, int flag, bool loadRecords, int typeCode)
        : Database(name, path, flag, typeCode) {
        const DatabaseKind* kind = databaseKind(typeCode);
        const std::string file(path);
        if (kind && kind->definitions == DefinitionSource::Structures)
            loadStructureDefinitions(file);
        else if (!loadParameterDefinitions(file, kind && kind->definitions == DefinitionSource::Strict))
            return;  // the definitions failed: no records either
        if (loadRecords) RecordDatabase::load(file, typeCode);
    }

    std::unique_ptr<DatabaseRecord> createRecord(std::string_view key, std::string_view name) const override {
        return std::make_unique<Rec>(key, name);
    }

    void copyParameters(DatabaseRecord& to, const DatabaseRecord& from) const override {
        auto* target = dynamic_cast<Rec*>(&to);
        auto* source = dynamic_cast<const Rec*>(&from);
        if (target && source) target->copyParametersFrom(*source);
    }
};
