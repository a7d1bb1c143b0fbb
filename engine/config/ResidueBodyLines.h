#pragma once
// The parameter lines of a record body, read the way their formats were
// written to be read (sscanf-style fields in order), for the residue, grazing
// and initial-condition records. A damaged body (the file ends inside it, or a
// number is missing where the layout has one) is reported once per record with
// the line it was found on; the reading goes on line by line, so the records
// after it still load.

#include <optional>
#include <string>
#include <string_view>

#include "engine/config/TextScanner.h"

class LineSource;

class BodyLines {
public:
    BodyLines(LineSource& in, std::string_view recordName) : in_(in), record_(recordName) {}

    // The next line as it stands; nothing (reported) when the file has ended.
    std::optional<std::string> line();

    // Scans the fields of a text in order, as "%d" into an int, "%f" into a
    // float and "%s" (one word) into a text, stopping at the first that does
    // not read, the way sscanf does. Returns how many were read.
    template <class... Field>
    static int scan(std::string_view text, Field&... fields) {
        TextScanner scanner(text);
        int count = 0;
        (void)((scanField(scanner, fields) && ++count) && ...);
        return count;
    }

    // Reports the line last read as damaged when fewer than `required` fields were read.
    void check(int count, int required) {
        if (count < required) reportLine("does not hold the values its layout needs");
    }
    // Reports a problem of the line last read: "Record "<name>": line <n> <problem>".
    void reportLine(std::string_view problem);

    // The next line scanned into the fields; the count read (0 at the end of the file).
    template <class... Field>
    int read(int required, Field&... fields) {
        const std::optional<std::string> text = line();
        if (!text) return 0;
        const int count = scan(*text, fields...);
        check(count, required);
        return count;
    }

    // True once the file has ended inside the record.
    bool ended() const { return ended_; }

private:
    static bool scanField(TextScanner& scanner, int& value);
    static bool scanField(TextScanner& scanner, float& value);
    static bool scanField(TextScanner& scanner, std::string& word);
    void report(const std::string& text);

    LineSource& in_;
    std::string record_;
    bool ended_ = false;
    bool reported_ = false;
};

// The caption of the reports about damaged record bodies.
inline constexpr std::string_view kDamagedRecordCaption = "Error in database file";
