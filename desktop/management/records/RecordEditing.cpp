/*
 * Reads, compares and stores a record's comment lines, and wraps the message boxes the editors
 * share. Both the comparison and the store start from commentLinesOf, which turns an unset line
 * into empty text, so unset and empty count as equal.
 */
#include "desktop/management/records/RecordEditing.h"

#include "engine/config/databases/DatabaseRecord.h"
#include "platform/core/Reporter.h"

namespace {
constexpr std::size_t kCommentLength = 127;
}

CommentLines commentLinesOf(const DatabaseRecord& record) {
    CommentLines lines;
    for (int k = 0; k < 3; ++k)
        if (const std::string* line = record.getCommentPtr(k)) lines[static_cast<std::size_t>(k)] = *line;
    return lines;
}

bool commentsDiffer(const DatabaseRecord& record, const CommentLines& texts) {
    return commentLinesOf(record) != texts;
}

bool storeComments(DatabaseRecord& record, const CommentLines& texts) {
    const CommentLines old = commentLinesOf(record);
    bool stored = false;
    for (int k = 0; k < 3; ++k) {
        // The cut comes before the comparison, so text that differs only beyond character 127 is
        // not stored and does not mark the record modified.
        const std::string text = texts[static_cast<std::size_t>(k)].substr(0, kCommentLength);
        if (text == old[static_cast<std::size_t>(k)]) continue;
        record.setComment(k, text);
        record.setModified();
        stored = true;
    }
    return stored;
}

// Only asks; acting on the answer is left to the caller.
bool askDiscardChanges() { return trov::askYesNo(kReadOnlyCaption, kDiscardQuestion); }

bool askUpdate(std::string_view recordName, std::string_view question) {
    return trov::askYesNo(recordName, question);
}

void refuseDuplicateName(std::string_view text) { trov::showErrorBox(kNotSavedCaption, text); }
