#pragma once
// The record kinds of the record parameter editor, by the kind text its
// callers pass: the database, the texts and the help topic of each.

#include <string_view>

class Database;

struct PlantParmKind {
    std::string_view text;
    int typeCode;
    int residueKind;  // 5 herbicide, 6 burning; 0 for the kinds of their own database
    const char* label;
    const char* title;
    int helpTopic;
    const char* question;
    const char* overwriteQuestion;
    const char* overwriteCaption;
};

// The kind of a kind text (case matters); null for a text of no kind.
const PlantParmKind* plantParmKind(std::string_view text);
// The session's database of the kind; null without one.
Database* databaseOf(const PlantParmKind& kind);
