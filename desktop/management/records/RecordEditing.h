#pragma once
// What the record editors share: the three comment lines of a record and the
// questions they ask before a locked or changed record is left.

#include <array>
#include <string>
#include <string_view>

class DatabaseRecord;

using CommentLines = std::array<std::string, 3>;

inline constexpr const char* kDiscardQuestion =
    "Discard changes and continue?\n\n(Note:To save changes click No and use SaveAs to create a new record)";
inline constexpr const char* kReadOnlyCaption = "Record is READ-ONLY from TROV distribution, can't modify";
inline constexpr const char* kNotSavedCaption = "Did not save information";

// The record's lines, an unset one as empty text.
CommentLines commentLinesOf(const DatabaseRecord& record);
// True when a text differs from its line (an unset line counts as empty).
bool commentsDiffer(const DatabaseRecord& record, const CommentLines& texts);
// Stores each text (cut to 127 characters) that differs from its line and
// marks the record modified then; true when one was stored.
bool storeComments(DatabaseRecord& record, const CommentLines& texts);

// The locked-record question; true when the user discards the changes.
bool askDiscardChanges();
// The store question with the record name as caption; true for Yes.
bool askUpdate(std::string_view recordName, std::string_view question);
// The refusal of a Save As name the database already has.
void refuseDuplicateName(std::string_view text);
