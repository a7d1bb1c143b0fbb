#pragma once
// The record kinds of the record parameter editor, by the kind text its
// callers pass: the database, the texts and the help topic of each.

#include <string_view>

class Database;

struct PlantParmKind {
    // The kinds; the two rangeland residue kinds share the residue database.
    enum class Id { Plant, Tillage, Initial, RangePlant, RangeInitial, Contour, Drainage, RangeBurn, RangeHerb, Channel };
    // The residue records' kinds of the rangeland residue kinds, as stored.
    static constexpr int kHerbicideResidue = 5;
    static constexpr int kBurningResidue = 6;

    Id id;
    std::string_view text;
    int residueKind;  // kHerbicideResidue, kBurningResidue; 0 for the kinds of their own database
    const char* label;
    const char* title;
    int helpTopic;
    const char* question;
    const char* overwriteQuestion;
    const char* overwriteCaption;

    bool is(Id other) const { return id == other; }
};

// The kind of a kind text (case matters); null for a text of no kind.
const PlantParmKind* plantParmKind(std::string_view text);
// The session's database of the kind; null without one.
Database* databaseOf(const PlantParmKind& kind);
