// The file frame: the reader of the program, the top-level lines, blocks and
// element lists, and the values of a line.

#include "engine/projects/watershed/WatershedReader.h"

#include <array>
#include <filesystem>

#include "engine/config/session/EngineVariant.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/NetworkFaults.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/RunnerWatershedReader.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// A line as a box may show it: at most 60 characters, anything unprintable as '?'.
std::string shownText(std::string_view line) {
    constexpr size_t kShown = 60;
    std::string out;
    for (const char c : line.substr(0, kShown)) out += c >= ' ' && c < 127 ? c : '?';
    return line.size() > kShown ? out + "..." : out;
}

// Only A to Z change, whatever the locale. Element keys pass through here, which is why the key
// handlers compare with lower-case names.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

}  // namespace

// The cursor keeps a callback bound to this object, which stays valid because the reader can be
// neither copied nor assigned. The callback uses path_, so readFile must set that before it takes
// the first line.
WatershedReader::WatershedReader(ProjectNet& net)
    : net_(net), in_(kLineLimit, [this](int lineNumber) {
          trov::showErrorBox(kCaption, trov::strprintf("Line %d of %s is longer than %d characters; the rest is not read.",
                                                       lineNumber, path_.c_str(), static_cast<int>(kLineLimit)));
          net_.markUnread(trov::strprintf("line %d is longer than %d characters", lineNumber,
                                          static_cast<int>(kLineLimit)));
      }) {}

std::unique_ptr<WatershedReader> WatershedReader::forThisProgram(ProjectNet& net) {
    if (runnerForms()) return std::make_unique<RunnerWatershedReader>(net);
    return std::make_unique<WatershedReader>(net);
}

// The work is done by a second reader on the same net, chosen by runnerForms(). This object's own
// cursor and path_ stay untouched.
void WatershedReader::read(const std::string& path) { forThisProgram(net_)->readFile(path); }

void WatershedReader::readFile(const std::string& path) {
    path_ = path;
    if (!in_.open(path)) {
        // No file is a new project; a file that is there and cannot be read is not one to write over.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) net_.markUnread("it could not be opened");
        return;
    }
    // Set before the first line, so a project whose reading stops early still counts as opened.
    // The loop below checks readErrors_ only between top-level lines: a climate line that counts
    // an error does not cut its own block short.
    net_.opened_ = true;
    while (net_.readErrors_ == 0 && in_.nextLine()) readTopLevelLine();
    // Runs after a stopped reading as well, whereas the network check below is left out unless the
    // net was read whole.
    net_.collectFreeNumbers();
    in_.close();
    if (net_.isReadWhole()) network_faults::reportAfterReading(net_);
}

// The line number goes to the box as an argument of its own, so texts such as "Missing '=' for
// Version statement on line" end without one.
void WatershedReader::report(std::string_view text) const { trov::showErrorBox(kCaption, text, in_.lineNumber()); }

// The element is dropped but reading goes on, since readErrors_ is not raised; the net is only
// marked as not read whole.
void WatershedReader::refuseElement(const std::string& name) const {
    report(trov::strprintf("Element %s is not kept: element numbers run from 1 to %d; on line", name.c_str(),
                           ProjectNet::kMaxElementNumber));
    net_.markUnread(trov::strprintf("element %s on line %d was not kept", name.c_str(), in_.lineNumber()));
}

std::string WatershedReader::inFolder(const std::string& folder, const std::string& name) {
    const std::string n = trov::normalizeSeparators(name);
    // Separators are normalized first, so one test for a leading '/' is enough. When no file
    // matches, the joined path is returned all the same, and callers can test it and show it.
    const std::string path = !n.empty() && n.front() == '/' ? n : trov::joinPath(folder, n);
    // A file named in another letter case than it has is still the file.
    return trov::findFileIgnoringCase(path).value_or(path).string();
}

// ---- the top-level lines ----

void WatershedReader::readTopLevelLine() {
    if (in_.lineIsComment(kCarriageReturn)) return;
    const std::string keyword(in_.readKeyword());
    // The order matters: readOwnSection sees only the keywords that the first two did not take, so
    // a derived reader can add blocks through it but not replace these.
    if (readHeaderStatement(keyword) || readBlockSection(keyword) || readOwnSection(keyword)) return;
    report("Unrecognized line");
    trov::showErrorBox("Buffer:", in_.line(), in_.lineNumber());
    // The count ends the loop in readFile; the mark below keeps the reason with the net.
    ++net_.readErrors_;
    net_.markUnread(trov::strprintf("line %d is not a statement of a watershed project (\"%s\"), and reading stopped there",
                                    in_.lineNumber(), shownText(in_.line()).c_str()));
}

// The statements of one line: version, name, units and the map's settings.
bool WatershedReader::readHeaderStatement(std::string_view keyword) {
    if (keyword == "Version") {
        if (!in_.accept('=')) {
            report("Missing '=' for Version statement on line");
        } else {
            // "Version = 98.6" gives major 98 and minor 6, two integers and not a fraction.
            // Without a '.' the minor keeps the value it had.
            net_.versionMajor_ = in_.readInt().value_or(0);
            if (in_.accept('.')) net_.versionMinor_ = in_.readInt().value_or(0);
        }
    } else if (keyword == "Name") {
        if (!in_.accept('='))
            report("Missing '=' for Name statement on line");
        else
            net_.setName(readToken());
    } else if (keyword == "Units") {
        // Any word but "Meters", in whatever letter case, gives 0; without '=' the units stay as
        // they were.
        if (in_.accept('=')) net_.units_ = equalsIgnoringCase(readToken(), "Meters") ? 1 : 0;
    } else if (keyword == "Size") {
        if (in_.accept('=') && in_.accept('(')) {
            net_.width_ = in_.readInt().value_or(0);
            if (in_.accept(',')) net_.height_ = in_.readInt().value_or(0);
        }
    } else if (keyword == "Orientation") {
        if (in_.accept('=')) net_.orientation_ = readFloat();
    } else if (keyword == "Scale") {
        if (!in_.accept('=')) {
            report("Error missing '=' for scale statement on line");
        } else {
            net_.scale_ = readFloat();
            if (net_.scale_ == -1.0f) report("Error reading scale on line");
        }
    } else if (keyword == "Color") {
        // An unreadable colour keeps the present one, unlike the sizes above, which fall back to
        // 0.
        if (in_.accept('=')) net_.colour_ = in_.readUnsigned().value_or(net_.colour_);
    } else {
        return false;
    }
    // True also for a malformed statement: the keyword was recognized, so the line must not end
    // the reading as an unrecognized one.
    return true;
}

// The blocks "<keyword> {"; only the pivots' keyword is read in any letter case.
bool WatershedReader::readBlockSection(std::string_view keyword) {
    struct Section {
        std::string_view keyword;
        void (WatershedReader::*read)();
        bool anyCase = false;
    };
    // The array's length is written out, so it has to grow with each row added.
    static constexpr std::array<Section, 9> kSections{{
        {"Comments", &WatershedReader::readComments},
        {"Image", &WatershedReader::readImage},
        {"Climate", &WatershedReader::readClimate},
        {"Channels", &WatershedReader::readChannels},
        {"Impoundments", &WatershedReader::readImpoundments},
        {"Hillslopes", &WatershedReader::readHillslopes},
        {"Network", &WatershedReader::readNetwork},
        {"RunOptions", &WatershedReader::readRunOptions},
        {"Irrigation", &WatershedReader::readIrrigation, true},
    }};
    for (const Section& s : kSections) {
        if (s.anyCase ? !equalsIgnoringCase(keyword, s.keyword) : keyword != s.keyword) continue;
        if (in_.accept('{')) (this->*s.read)();
        return true;
    }
    return false;
}

// The entries stop either at the closing brace or at the end of the file, and blockClosed() tells
// which. A return inside onLine skips just that line. With a null missingText nothing is shown or
// marked, and the caller has to act on the false.
bool WatershedReader::readBlockLines(const char* missingText, const std::function<void()>& onLine) {
    while (in_.nextEntry(kCarriageReturn)) onLine();
    if (in_.blockClosed()) return true;
    if (missingText) fileEndsInBlock(missingText);
    return false;
}

void WatershedReader::fileEndsInBlock(const char* missingText) const {
    trov::showErrorBox(kCaption, missingText);
    net_.markUnread(std::string("the file ends inside a block: ") + missingText);
}

bool WatershedReader::readElements(const char* missingText,
                                   const std::function<void(const std::string& name, const std::string& key)>& onKey,
                                   const std::function<void(const std::string& name)>& onEnd) {
    // Two loops are nested: the outer takes element headers, the inner the keys up to that
    // element's brace. "A {", "Head = (1, 2)", "}" calls onKey("A", "head") with the cursor just
    // after the key, then onEnd("A"). An element the file breaks off gets no onEnd and so is never
    // inserted.
    return readBlockLines(missingText, [&] {
        const std::string name = readToken();
        if (name == "Number" || !in_.accept('{')) return;
        while (in_.nextEntry(kCarriageReturn)) onKey(name, lower(in_.readKeyword()));
        if (in_.blockClosed()) onEnd(name);
    });
}

void WatershedReader::readComments() {
    std::vector<std::string> lines;
    // Lines beyond kMaxComments are still consumed, or the rest of the comments would be taken for
    // top-level lines.
    while (in_.nextInBlock())
        if (lines.size() < ProjectNet::kMaxComments) lines.push_back(in_.line() + "\n");
    net_.comments_ = std::move(lines);
    if (!in_.blockClosed()) fileEndsInBlock("Missing ending } in comment section.");
}

// ---- values ----

template <class T>
T WatershedReader::required(std::optional<T> value, const char* what) const {
    if (!value) trov::showErrorBox(kCaption, trov::strprintf("Error reading %s on line %d", what, in_.lineNumber()));
    return value.value_or(T{0});
}

float WatershedReader::readFloat() {
    const float value = required(in_.readFloat(), "float");
    // Skips whatever is stuck to the number, such as a unit, and stops at '\r' so that Windows
    // line ends do no harm.
    in_.readUntil(" \t,\r");
    return value;
}

double WatershedReader::readDouble() {
    const double value = required(in_.readDouble(), "double");
    in_.readUntil(" \t,\r");
    return value;
}

// Takes the numbers straight from the cursor: this class's readFloat would run on past the ')'
// looking for a blank or comma. The results of accept are ignored, so the punctuation is optional.
PolygonPoint WatershedReader::readPoint() {
    PolygonPoint p;
    in_.accept('=');
    in_.accept('(');
    p.x = required(in_.readFloat(), "float");
    in_.accept(',');
    p.y = required(in_.readFloat(), "float");
    in_.accept(')');
    return p;
}

float WatershedReader::valueFloat() {
    in_.accept('=');
    return readFloat();
}

// Unlike valueFloat, a missing number brings no message; the caller chooses the fallback.
std::optional<int> WatershedReader::valueInt() {
    in_.accept('=');
    return in_.readInt();
}

std::string WatershedReader::valueToken() {
    in_.accept('=');
    return readToken();
}

std::optional<std::string> WatershedReader::readFileLine() {
    // No value means the line is not a File statement, while an empty string means a File
    // statement without a name. The climate block relies on the latter for "no climate yet".
    if (!in_.atStatement("File")) return std::nullopt;
    return readToken();
}
