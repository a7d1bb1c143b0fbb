#pragma once
// The local copy of the OPSBANK records: operations, crops ("vegetations") and
// residues, each an XML text in the SQLite file "opsbank-trov-sqlite.db" of the
// base folder. Name lists are read once and served from memory; record texts are
// fetched by name on every request.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What an operation record says about the crop and residue of a management row.
struct OpsbankOperationSummary {
    bool hasPlant = false;
    bool hasResidue = false;
    std::string cropName;
    float yield = -999.0f;
    std::string yieldUnit;
    std::string residueName;
    float residueAmount = -999.0f;
    bool killsCrop = false;
    float stir = 0.0f;
};

class OpsbankLibrary {
public:
    static constexpr std::string_view kDatabaseFileName = "opsbank-trov-sqlite.db";

    explicit OpsbankLibrary(std::string baseFolder);

    // A copy of the list; when it is not loaded yet and `load` is set, it is loaded first.
    std::vector<std::string> getOperationNames(bool load);
    std::vector<std::string> getCropNames(bool load);
    std::vector<std::string> getResidueNames(bool load);

    // Replace the list with every name of its table, ordered by name, and give
    // the count; 0 (the list as it was) when the database does not open.
    int loadOperationNames();
    int loadCropNames();
    int loadResidueNames();

    // The record's XML text; false, with the text empty, when there is no such
    // record or it holds no text.
    bool readOperation(std::string_view name, std::string& text) const;
    bool readCrop(std::string_view name, std::string& text) const;
    bool readResidue(std::string_view name, std::string& text) const;
    // Runs a query of one parameter, bound to the name, on a fresh connection.
    bool queryRecordData(std::string_view query, std::string_view name, std::string& text) const;

    // Summary parses; false when the text is not well-formed XML, with the
    // outputs at their start values.
    static bool parseOperation(std::string_view text, OpsbankOperationSummary& summary);
    static bool parseCrop(std::string_view text, float& targetYield, std::string& yieldUnit);
    // A residue record is not interpreted: the value is 0.
    static bool parseResidue(std::string_view text, float& value);

    const std::string& baseFolder() const { return baseFolder_; }
    // The database file in the base folder (a match in another letter case will do).
    std::string databasePath() const;

private:
    enum Table : std::size_t { Operations, Vegetations, Residues, TableCount };
    struct NameList {
        std::vector<std::string> names;
        int loaded = 0;  // names loaded; 0 asks the database again
    };

    std::vector<std::string> getNames(Table table, bool load);
    int loadNames(Table table);
    bool readRecord(Table table, std::string_view name, std::string& text) const;

    std::string baseFolder_;
    std::array<NameList, TableCount> lists_;
};
