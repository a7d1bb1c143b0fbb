/*
 * Reads record body lines and scans their words and numbers, with ended_ and reported_ as the
 * state kept between lines. Once the input has ended, line returns nothing without touching the
 * source again. The end of the input and bad lines both go through report, so the first problem
 * found is the one shown.
 */
#include "engine/config/ResidueBodyLines.h"

#include "engine/config/LineSource.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

std::optional<std::string> BodyLines::line() {
    if (ended_) return std::nullopt;
    std::string text;
    if (in_.nextLine(text)) return text;
    ended_ = true;
    report(trov::strprintf("Record \"%s\": the file ends after line %d, before the record's parameter lines are complete",
                           record_.c_str(), in_.lineNumber()));
    return std::nullopt;
}

bool BodyLines::scanField(TextScanner& scanner, int& value) {
    const std::optional<int> v = scanner.readInt();
    if (v) value = *v;
    return v.has_value();
}

bool BodyLines::scanField(TextScanner& scanner, float& value) {
    const std::optional<float> v = scanner.readFloat();
    if (v) value = *v;
    return v.has_value();
}

bool BodyLines::scanField(TextScanner& scanner, std::string& word) {
    scanner.skipBlanks();
    const std::string_view rest = scanner.rest();
    if (rest.empty()) return false;
    word.assign(rest.substr(0, rest.find_first_of(" \t\r\n\v\f")));
    // The characters come from rest, so each expect matches and moves the scanner by one; the next
    // field then starts at the blank behind the word.
    for (char c : word) scanner.expect(c);  // step over the word
    return true;
}

void BodyLines::reportLine(std::string_view problem) {
    report(trov::strprintf("Record \"%s\": line %d %.*s", record_.c_str(), in_.lineNumber(),
                           static_cast<int>(problem.size()), problem.data()));
}

void BodyLines::report(const std::string& text) {
    if (reported_) return;
    reported_ = true;
    trov::showErrorBox(kDamagedRecordCaption, text, 0);
}
