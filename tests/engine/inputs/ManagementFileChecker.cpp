/*
 * Reads a generated management file back as plain lines and checks that it agrees with itself,
 * then supplies the projects, events and fixture that tests use to generate such files. The
 * checker finds the section banners first and reads the sections in file order, because the counts
 * taken from earlier sections bound the scenario numbers met in later ones. Disagreements are
 * collected as problem texts, so one pass can report several. The fixture starts a session and
 * picks a management version; its generate step writes a project's file, runs the checker over it
 * and turns problems into test failures.
 */
#include "engine/inputs/ManagementFileChecker.h"

#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/OperationsDB.h"
#include "support/TestSupport.h"

namespace management_test {

namespace {

using Lines = std::vector<std::string>;

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b". Empty lines inside the
// text are kept, so an index here matches the line's position in the file.
Lines splitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Only the start of the line counts: "   156 # cutting date" gives 156 and "0.0000  # row width"
// gives 0. A line that starts with other text gives no value, which callers turn into a problem or
// an out-of-range number.
std::optional<int> leadingInt(const std::string& line) {
    std::smatch m;
    static const std::regex number(R"(^\s*(-?\d+))");
    if (!std::regex_search(line, m, number)) return std::nullopt;
    return std::stoi(m[1]);
}

// Holds the lines of one text and the facts gathered so far. The section methods read counts that
// earlier ones left in facts_, so their order in run() matters.
class Checker {
public:
    explicit Checker(const std::string& text) : lines_(splitLines(text)) {}

    // Whatever was found by the time the banners have been looked up, even an unknown version or a
    // leftover placeholder, ends the run before any section is read. The section counts then keep
    // their initial values.
    ManagementFileFacts run() {
        if (lines_.empty()) {
            problem("empty file");
            return facts_;
        }
        facts_.version = lines_[0];
        if (facts_.version != "98.4" && facts_.version != "2017.1" && facts_.version != "2024.5")
            problem("unknown version line '" + facts_.version + "'");
        // Only an asterisk in the first column counts as a placeholder; one further along the line
        // is left alone.
        for (size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].starts_with("*")) problem("placeholder left on line " + std::to_string(i + 1));
        facts_.ofes = headerValue("# number of OFE's");

        const size_t plant = banner("# Plant Section       #");
        const size_t operation = banner("# Operation Section   #");
        const size_t initial = banner("# Initial Conditions Section  #");
        const size_t surface = banner("# Surface Effects Section  #");
        const size_t contour = banner("# Contouring Section  #");
        const size_t drainage = banner("# Drainage Section    #");
        const size_t yearly = banner("# Yearly Section      #");
        const size_t manage = banner("# Management Section  #");
        if (!problems().empty()) return facts_;
        // The section methods take the next banner as their end and subtract from it, so they can
        // only run once the banners are known to stand in strictly rising order.
        if (!(plant < operation && operation < initial && initial < surface && surface < contour &&
              contour < drainage && drainage < yearly && yearly < manage)) {
            problem("sections out of order");
            return facts_;
        }
        // Operations must be counted before the surface section, and plants, surfaces, contours
        // and drains before the yearly one. The Manage section comes last because it refers to the
        // initial and yearly counts.
        facts_.plants = recordSection("plant", plant, operation, "# Number of plant scenarios");
        facts_.operations = recordSection("operation", operation, initial, "# Number of operation scenarios");
        facts_.initial = recordSection("initial", initial, surface, "# Number of initial scenarios");
        facts_.surfaces = surfaceSection(surface, contour);
        facts_.contours = recordSection("contour", contour, drainage, "# Number of contour scenarios");
        facts_.drains = recordSection("drainage", drainage, yearly, "# Number of drainage scenarios");
        facts_.yearly = yearlySection(yearly, manage);
        manageSection(manage, lines_.size());
        return facts_;
    }

private:
    const std::vector<std::string>& problems() const { return facts_.problems; }
    void problem(const std::string& text) { facts_.problems.push_back(text); }
    void problemAt(size_t line, const std::string& text) { problem("line " + std::to_string(line + 1) + ": " + text); }

    // Looks only at the nine lines after the version line, so the similar OFE line deep in the
    // Manage section cannot be taken for the header's.
    int headerValue(const std::string& suffix) {
        for (size_t i = 1; i < lines_.size() && i < 10; ++i)
            if (lines_[i].find(suffix) != std::string::npos) return leadingInt(lines_[i]).value_or(-1);
        problem("no header line '" + suffix + "'");
        return -1;
    }

    // The title line of a banner; the section's text begins two lines on.
    size_t banner(const std::string& title) {
        // The whole line must be equal, trailing blanks included. A missing title returns the line
        // count, an index no line has; the problem recorded with it makes run() stop before that
        // index is used.
        for (size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i] == title) return i;
        problem("no banner '" + title + "'");
        return lines_.size();
    }

    // The first line of the section after the banner that is not empty: its count.
    std::optional<size_t> countLine(size_t begin, size_t end, const std::string& suffix) {
        // Only empty lines are passed over. The first line with text must be the count line, so a
        // misplaced line is reported rather than skipped in search of a later match.
        for (size_t i = begin; i < end; ++i) {
            if (lines_[i].empty()) continue;
            if (lines_[i].find(suffix) == std::string::npos || !leadingInt(lines_[i])) {
                problemAt(i, "expected a count line '" + suffix + "'");
                return std::nullopt;
            }
            // An index returned here has a leading number, which is why callers dereference
            // leadingInt on it without a test.
            return i;
        }
        problem("no count line '" + suffix + "'");
        return std::nullopt;
    }

    // A record block begins with its key line and has its land-use line four lines on.
    int recordSection(const std::string& name, size_t bannerLine, size_t nextBanner, const std::string& suffix) {
        // Skips the banner's title and its closing rule, and stops before the next banner's
        // opening rule. With titles at indexes 10 and 30, the lines read are 12 to 28.
        const size_t begin = bannerLine + 2;
        const size_t end = nextBanner - 1;
        const auto at = countLine(begin, end, suffix);
        // The -1 goes into the facts as the section's count, so a later reference to one of its
        // scenarios falls out of range and is reported too.
        if (!at) return -1;
        const int count = *leadingInt(lines_[*at]);
        // Blocks are counted by this line, which stands once in each, and the total is compared
        // with the declared count.
        static const std::regex landuse(R"(^\s*\d+\s+#\s*landuse)");
        int blocks = 0;
        for (size_t i = *at + 1; i < end; ++i) {
            if (!std::regex_search(lines_[i], landuse)) continue;
            ++blocks;
            // The key line must come after the count line. With the count at index 20, a land-use
            // line at 24 would have the count itself as its key, so 25 is the earliest that fits.
            // Testing this first also keeps i - 4 from dropping below zero.
            if (i < *at + 5 || lines_[i - 4].empty()) problemAt(i, name + " block without its key line");
        }
        if (blocks != count)
            problem(name + " section counts " + std::to_string(count) + " blocks but holds " + std::to_string(blocks));
        return count;
    }

    // Walks the lines once, keeping the state of the current scenario: its declared number of
    // operations, the dates seen and where the declaration stood. A header closes the previous
    // scenario and resets that state.
    int surfaceSection(size_t bannerLine, size_t nextBanner) {
        const size_t end = nextBanner - 1;
        const auto at = countLine(bannerLine + 2, end, "# Number of Surface Effects Scenarios");
        if (!at) return -1;
        const int count = *leadingInt(lines_[*at]);
        static const std::regex header(R"(^#   Surface Effects Scenario (\d+) of (\d+)$)");
        static const std::regex op(R"(^\s*(-?\d+)\s+# op --- )");
        int seen = 0;
        int declared = -1;
        int dates = 0;
        size_t ntillLine = 0;
        // Compares the promised number with the dates found: ntill 3 followed by two mdate lines
        // is reported at the ntill line. The value -1 means no ntill line has been read, and
        // nothing is compared.
        auto closeScenario = [&] {
            if (declared >= 0 && declared != dates)
                problemAt(ntillLine, "ntill " + std::to_string(declared) + " but " + std::to_string(dates) +
                                         " operations follow");
        };
        for (size_t i = *at + 1; i < end; ++i) {
            std::smatch m;
            const std::string& line = lines_[i];
            if (std::regex_match(line, m, header)) {
                closeScenario();
                ++seen;
                declared = -1;
                dates = 0;
                // Headers must count up from 1 and repeat the section's total: with three
                // scenarios the second reads "2 of 3".
                if (std::stoi(m[1]) != seen || std::stoi(m[2]) != count) problemAt(i, "surface scenario misnumbered");
            } else if (line.find("# ntill - number of operations") != std::string::npos) {
                declared = leadingInt(line).value_or(-1);
                ntillLine = i;
            } else if (line.find("# mdate") != std::string::npos) {
                ++dates;
            } else if (std::regex_search(line, m, op)) {
                // Operation numbers start at 1 and refer to the blocks of the operation section,
                // whose count run() has already stored.
                const int number = std::stoi(m[1]);
                if (number < 1 || number > facts_.operations)
                    problemAt(i, "operation number " + std::to_string(number) + " names no operation block");
            }
        }
        // No header follows the last scenario, so it has to be closed here.
        closeScenario();
        if (seen != count)
            problem("surface section counts " + std::to_string(count) + " scenarios but holds " + std::to_string(seen));
        return count;
    }

    // Both bounds are allowed values. A high bound below the low one, as when a section holds no
    // scenarios, rejects every value.
    void checkRange(size_t line, const std::string& what, int value, int low, int high) {
        if (value < low || value > high)
            problemAt(line, what + " " + std::to_string(value) + " outside " + std::to_string(low) + " to " +
                                std::to_string(high));
    }

    // A count line followed by that many lines that carry the marker.
    void checkListed(size_t line, const std::string& marker, size_t end) {
        const int declared = leadingInt(lines_[line]).value_or(-1);
        int listed = 0;
        // The listed lines must follow the count directly; the first line without the marker ends
        // the list. A count of 2 with one cutting date below it gives "2 declared, 1" in the
        // report.
        for (size_t i = line + 1; i < end && lines_[i].find(marker) != std::string::npos; ++i) ++listed;
        if (listed != declared)
            problemAt(line, std::to_string(declared) + " declared, " + std::to_string(listed) + " '" + marker + "' lines");
    }

    // Works in two passes: the first finds and numbers the headers, the second checks the lines
    // between one header and the next.
    int yearlySection(size_t bannerLine, size_t nextBanner) {
        const size_t end = nextBanner - 1;
        const auto at = countLine(bannerLine + 2, end, "# looper; number of Yearly Scenarios");
        if (!at) return -1;
        const int count = *leadingInt(lines_[*at]);
        // The runner's headers add the scenario's management kind.
        static const std::regex header(R"(^# Yearly scenario (\d+) of (\d+)( \(type=\d+\))?$)");
        std::vector<size_t> starts;
        for (size_t i = *at + 1; i < end; ++i) {
            std::smatch m;
            if (!std::regex_match(lines_[i], m, header)) continue;
            starts.push_back(i);
            const int running = static_cast<int>(starts.size());
            if (std::stoi(m[1]) != running || std::stoi(m[2]) != count) problemAt(i, "yearly scenario misnumbered");
            // The header is followed by a "#" line and then the year line, which ends in a blank:
            // "Year 1 ". The bound is tested first so that no line past the section is read.
            if (i + 2 >= end || lines_[i + 2] != "Year " + std::to_string(running) + " ")
                problemAt(i, "no 'Year' line after the header");
        }
        if (static_cast<int>(starts.size()) != count)
            problem("looper counts " + std::to_string(count) + " yearly scenarios but " + std::to_string(starts.size()) +
                    " are written");
        // The section's end serves as one more start, which gives the last scenario its limit.
        // Starts 40 and 70 with end 95 give the spans 40 to 69 and 70 to 94; with no headers the
        // loop does nothing.
        starts.push_back(end);
        for (size_t s = 0; s + 1 < starts.size(); ++s) yearlyScenario(starts[s], starts[s + 1]);
        return count;
    }

    void yearlyScenario(size_t begin, size_t end) {
        int landuses = 0;
        bool plant = false;
        for (size_t i = begin; i < end; ++i) {
            const std::string& line = lines_[i];
            // The fallback lies below every range used here, so a reference line without a number
            // is reported as outside its range.
            const int value = leadingInt(line).value_or(-9999);
            if (line.find("# landuse <cropland>") != std::string::npos ||
                line.find("# landuse <rangeland>") != std::string::npos) {
                ++landuses;
            } else if (line.find("# plant growth scenario") != std::string::npos) {
                plant = true;
                // A plant scenario is required, so the range begins at 1.
                checkRange(i, "plant growth scenario", value, 1, facts_.plants);
            } else if (line.ends_with("# surface effect scenario")) {
                // Surface, contour and drainage references may be 0, which is what a scenario
                // without one carries; hence the lower bound of 0 for all three.
                checkRange(i, "surface effect scenario", value, 0, facts_.surfaces);
            } else if (line.ends_with("# contour scenario")) {
                checkRange(i, "contour scenario", value, 0, facts_.contours);
            } else if (line.ends_with("# drainage scenario")) {
                checkRange(i, "drainage scenario", value, 0, facts_.drains);
            } else if (line.find("# number of cuttings") != std::string::npos) {
                checkListed(i, "# cutting date", end);
            } else if (line.find("# number of grazing days") != std::string::npos) {
                checkListed(i, "# remove live biomass date", end);
            }
        }
        if (landuses != 1) problemAt(begin, "yearly scenario with " + std::to_string(landuses) + " land-use lines");
        if (!plant) problemAt(begin, "yearly scenario without a plant growth scenario");
    }

    // Reads by position: description lines, OFE count, one initial condition per OFE, repeats and
    // years, then the schedule. A missing line in the fixed part ends the reading, since what
    // follows could no longer be placed.
    void manageSection(size_t bannerLine, size_t end) {
        size_t i = bannerLine + 2;
        while (i < end && lines_[i].empty()) ++i;
        const Lines head{"Manage", "description 1", "description 2", "description 3"};
        for (const std::string& expected : head) {
            if (i >= end || lines_[i] != expected) {
                problemAt(i, "expected '" + expected + "'");
                return;
            }
            ++i;
        }
        // A file that ends right after its descriptions is recorded as a fact and not as a
        // problem; generate() decides whether that fails the test.
        if (i >= end) {
            facts_.manageTruncated = true;
            return;
        }
        // An optional without a value differs from any int, so a line lacking its number is
        // reported as well.
        if (lines_[i].find("# number of OFE's") == std::string::npos || leadingInt(lines_[i]) != facts_.ofes)
            problemAt(i, "OFE count of the Manage section differs from the header's");
        ++i;
        // The index moves along with the OFE, so after the loop it stands on the repeats line.
        for (int k = 0; k < facts_.ofes; ++k, ++i) {
            if (i >= end || lines_[i].find("# initial condition index") == std::string::npos) {
                problemAt(i, "missing initial condition index");
                return;
            }
            checkRange(i, "initial condition index", leadingInt(lines_[i]).value_or(-1), 1, facts_.initial);
        }
        if (i + 1 >= end || lines_[i].find("# rotation repeats") == std::string::npos ||
            lines_[i + 1].find("# years in rotation") == std::string::npos) {
            problemAt(i, "missing rotation repeats and years");
            return;
        }
        facts_.repeats = leadingInt(lines_[i]).value_or(0);
        facts_.rotationYears = leadingInt(lines_[i + 1]).value_or(0);
        i += 2;

        static const std::regex rotationHeader(R"(^# Rotation (\d+): year (-?\d+) to (-?\d+)$)");
        static const std::regex block(R"(^   (-?\d+)\t#  <plants/yr (\d+)> - OFE: (\d+)>$)");
        static const std::regex index(R"(^      (-?\d+)\t# year index$)");
        int repeat = 0;
        // Counts blocks over the whole schedule, not per rotation; the position within a rotation
        // is derived from it.
        long long blocks = 0;
        const int years = facts_.rotationYears;
        for (; i < end; ++i) {
            std::smatch m;
            const std::string& line = lines_[i];
            if (std::regex_match(line, m, rotationHeader)) {
                ++repeat;
                // With 3 years in the rotation, the second header must read "year 4 to 6": (2 - 1)
                // * 3 + 1 and 2 * 3.
                if (std::stoi(m[1]) != repeat || std::stoi(m[2]) != (repeat - 1) * years + 1 ||
                    std::stoi(m[3]) != repeat * years)
                    problemAt(i, "rotation header misnumbered");
            } else if (std::regex_match(line, m, block)) {
                // Takes off the blocks of finished rotations. With 2 years, 2 OFEs and 7 blocks
                // seen, the second rotation is at position 7 - 4 = 3, so the block must name year
                // 3 / 2 + 1 = 2 and OFE 3 % 2 + 1 = 2. OFEs therefore vary fastest.
                const long long position = blocks - static_cast<long long>(repeat - 1) * years * facts_.ofes;
                // Keeps the division and remainder below defined when the header gave no positive
                // OFE count.
                const int ofes = std::max(facts_.ofes, 1);
                if (std::stoi(m[2]) != position / ofes + 1 || std::stoi(m[3]) != position % ofes + 1)
                    problemAt(i, "schedule block out of order");
                ++blocks;
                const int listed = std::stoi(m[1]);
                // Consumes the index lines that belong to the block, so one met by the outer loop
                // is a stray. When a line does not fit, i stays put and the outer loop examines
                // that line itself.
                for (int n = 0; n < listed; ++n) {
                    std::smatch x;
                    if (i + 1 >= end || !std::regex_match(lines_[i + 1], x, index)) {
                        problemAt(i, "fewer year indexes than the block lists");
                        break;
                    }
                    ++i;
                    const int value = std::stoi(x[1]);
                    // Kept in schedule order: by rotation, then year, then OFE. Values out of
                    // range are kept too.
                    facts_.yearIndexes.push_back(value);
                    checkRange(i, "year index", value, 1, facts_.yearly);
                }
            } else if (std::regex_match(line, index)) {
                problemAt(i, "year index outside a schedule block");
            }
        }
        if (repeat != facts_.repeats) problem("rotation repeats do not match the rotation headers");
        // The cast comes first so that the whole product is computed in long long.
        if (blocks != static_cast<long long>(facts_.repeats) * years * facts_.ofes)
            problem("schedule holds " + std::to_string(blocks) + " blocks, expected repeats x years x OFEs");
    }

    Lines lines_;
    ManagementFileFacts facts_;
};

}  // namespace

ManagementFileFacts checkManagementText(const std::string& text) { return Checker(text).run(); }

ManagementFileFacts checkManagementFile(const std::string& path) {
    return checkManagementText(testing_support::readText(path));
}

// The name is copied into the rotation before it is moved into the section, so these steps cannot
// be swapped. The rotation has its own allocation, and the returned reference stays good when more
// sections are added.
rotation& TestProject::addSection(std::string name, int landUse) {
    auto r = std::make_unique<rotation>();
    r->setLandUse(landUse);
    r->setName(name);
    sections_.push_back(Section{std::move(name), std::move(r)});
    return *sections_.back().rot;
}

std::string TestProject::managementSectionName(int section) const {
    return sections_.at(static_cast<size_t>(section)).name;
}

rotation& TestProject::managementSectionRotation(int section) { return *sections_.at(static_cast<size_t>(section)).rot; }

// Gives each section one OFE when no table exists, so three sections yield 0, 1, 2; a table
// already filled is left as it is. The result is at least 1, even for a project without sections.
int TestProject::buildOfeTable() {
    if (ofes_.empty())
        for (int s = 0; s < managementSectionCount(); ++s) ofes_.push_back(s);
    return std::max(static_cast<int>(ofes_.size()), 1);
}

rotation& TestProject::ofeRotation(int ofe) {
    // Until a table exists, whatever OFE is asked for gets the first section's rotation.
    return managementSectionRotation(ofes_.empty() ? 0 : ofes_.at(static_cast<size_t>(ofe)));
}

rotationEvent& addEvent(rotation& r, int type, int month, int day, int year, std::string_view reference) {
    rotationEvent& e = r.appendEvent(month, day, year, 1);
    e.setType(type);
    if (!reference.empty()) e.setReference(reference);
    return e;
}

// Set the management version before calling this, since the version decides whether the event also
// gets an operation reference.
rotationEvent& addBuiltIn(rotation& r, int type, int month, int day, int year, float first, float second) {
    rotationEvent& e = addEvent(r, type, month, day, year);
    e.setFloat(0, first);
    e.setFloat(1, second);
    // Under version 98.4 the event carries its type and the two amounts alone.
    if (gConfiguration->getManagementVersionCode() == 984) return e;
    OperationsDB* ops = gDatabaseManager->getOperationsDB();
    const OperationsRecord* op = nullptr;
    switch (type) {
        case crop_event::HerbicideApp: op = ops->getHerbicideOp(); break;
        case crop_event::Silage: op = ops->getSilageOp(); break;
        case crop_event::Burning: op = ops->getBurnOp(first, second); break;
        // Any type not named above is treated as shredding, which uses only the first amount.
        default: op = ops->getShredOp(first); break;
    }
    e.setReference("OpCropDef." + op->getKey());
    return e;
}

void setInitial(rotation& r, std::string_view reference) { r.getInitialConditions().setReference(reference); }

std::vector<std::string> linesOf(const std::string& text) { return splitLines(text); }

// Counts lines, not occurrences: a line that holds the part twice adds one.
int countLinesWith(const std::string& text, std::string_view part) {
    int n = 0;
    for (const std::string& line : splitLines(text))
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

// Includes the first line that starts with the opening text and excludes the line that ends the
// section. Cutting from one banner title to the next thus keeps the rule line above the second
// title. Without a match the result is empty, and each line returned ends in a newline even if the
// text's last one did not.
std::string sectionOf(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    bool inside = false;
    for (const std::string& line : splitLines(text)) {
        if (!inside && line.starts_with(from)) {
            inside = true;
        } else if (inside && !to.empty() && line.starts_with(to)) {
            break;
        }
        if (inside) out += line + "\n";
    }
    return out;
}

void ManagementTest::SetUp() {
    SampleSessionTest::SetUp();
    // The configuration must be up before useVersion() touches it. A fatal failure here ends the
    // setup, and the test body is not run.
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    useVersion("98.4");
    runs = (tmp / "runs").string();
    std::filesystem::create_directories(runs);
}

// Changes the session's global configuration, so it holds for everything generated afterwards
// until the next call; one test can go through several versions this way.
void ManagementTest::useVersion(const char* version) { gConfiguration->setManagementVersion(version); }

// With allowProblems set, problems stay in the returned facts for the test to inspect instead of
// failing it.
ManagementTest::Generated ManagementTest::generate(TestProject& project, bool allowProblems) {
    Generated g;
    ManagementFile file(project);
    g.written = file.writeManagementFile(runs);
    g.scenarios = file.scenarios();
    const std::string path = runs + "/p" + std::to_string(project.runNumber) + ".man";
    // With no file on disk, text and facts stay at their defaults, and the caller can judge by the
    // written flag.
    if (!std::filesystem::exists(path)) return g;
    g.text = testing_support::readText(path);
    g.facts = checkManagementText(g.text);
    if (!allowProblems) {
        for (const std::string& p : g.facts.problems) ADD_FAILURE() << "management file: " << p;
        EXPECT_FALSE(g.facts.manageTruncated) << "the Manage section stops after its description lines";
    }
    EXPECT_FALSE(std::filesystem::exists(runs + "/p" + std::to_string(project.runNumber) + "_1.man"));
    return g;
}

// Builds the complete expected text for a run without events, with slots for the parts that vary.
// The slots are joined as they are: the text after the contour count must bring its own line
// break, while the yearly title's ending must not, because a newline follows it here.
std::string noEventManagementFile(const NoEventFile& f) {
    // The numbers agree with one another: 2 simulated years are 2 repeats of a 1-year rotation, so
    // with one OFE there are two schedule blocks, both pointing to yearly scenario 1.
    return f.header +
           "1 # number of OFE's\n"
           "2 # (total) years in simulation\n\n"
           "#######################\n# Plant Section       #\n#######################\n\n"
           "1  # Number of plant scenarios\n\n\n" +
           f.crop +
           "#######################\n# Operation Section   #\n#######################\n\n"
           "0  # Number of operation scenarios\n\n\n"
           "\n\n###############################\n# Initial Conditions Section  #\n###############################\n\n"
           "1  # Number of initial scenarios\n\n\n" +
           f.initial +
           "\n\n############################\n# Surface Effects Section  #\n############################\n\n"
           "0  # Number of Surface Effects Scenarios\n\n"
           "\n\n#######################\n# Contouring Section  #\n#######################\n\n"
           "0  # Number of contour scenarios" +
           f.afterContourCount +
           "#######################\n# Drainage Section    #\n#######################\n\n"
           "0  # Number of drainage scenarios\n\n\n"
           "#######################\n# Yearly Section      #\n#######################\n\n"
           "1  # looper; number of Yearly Scenarios\n"
           "#\n# Yearly scenario 1 of 1" +
           f.yearlyTitleEnd +
           "\n#\nYear 1 \n\n\n\n"
           "1  # landuse <cropland>\n"
           "1  # plant growth scenario\n"
           "0  # surface effect scenario\n"
           "0  # contour scenario\n"
           "0  # drainage scenario\n"
           "3 # management <fallow>\n"
           "   365  # fallow end --- 12 / 31 / 1\n"
           "   1  # fallow start --- 1 /1 / 1\n"
           "   0.0000  # row width\n"
           "   6   # residue man - <none>\n"
           "\n\n#######################\n# Management Section  #\n#######################\n\n"
           "Manage\ndescription 1\ndescription 2\ndescription 3\n"
           "1   # number of OFE's\n"
           "    1   # initial condition index\n"
           "2  # rotation repeats\n"
           "1  # years in rotation\n"
           "\n#\n# Rotation 1: year 1 to 1\n#\n"
           "\n   1\t#  <plants/yr 1> - OFE: 1>\n      1\t# year index\n"
           "\n#\n# Rotation 2: year 2 to 2\n#\n"
           "\n   1\t#  <plants/yr 1> - OFE: 1>\n      1\t# year index\n";
}

}  // namespace management_test
