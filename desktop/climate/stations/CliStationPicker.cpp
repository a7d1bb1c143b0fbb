/*
 * Launches the external map program and carries its answer to a station choice. run removes the
 * old result, waits for the program and calls readResult, which checks the first line and passes
 * the station lines to readStations. That either settles an installed station or adds each
 * station's weighted rows into rows_ and keeps the first station's file as temp1.par. In the
 * second case buildParFile joins the rows with lines of that template, and saveParFile writes the
 * file. stateFolder_ is the sign of success: run clears it, and it is filled only when a station
 * is settled.
 */
#include "desktop/climate/stations/CliStationPicker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/common/CAskInput.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ReplaceQuestion.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/core/PlainFileName.h"
#include "platform/qt/BatchRunner.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kResultFile = "TrovClimate.txt";
constexpr int kCliStationPickerPollMs = 100;
constexpr int kCopiedTemplateLines = 67;

// Without a configuration the 2015 data set is assumed; windowTitle and arguments both branch on
// this value, so the title and the station list agree.
std::string dataVersion() { return gConfiguration ? gConfiguration->climateDataVersion() : "2015"; }
std::optional<std::string> stationList() {
    return gConfiguration ? std::optional(gConfiguration->stationListFileName()) : std::nullopt;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// Splits at the first count - 1 commas and leaves later ones in the last field: "a,b,c,d" with a
// count of 3 gives a, b and "c,d". A line with too few commas gives fewer fields, which the
// callers test for.
std::vector<std::string> splitFields(const std::string& line, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < count) {
        const auto comma = line.find(',', start);
        if (comma == std::string::npos) break;
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The state code field ("%2s"): at most two characters of the first word.
std::string codeField(const std::string& field) {
    const std::string t = trimmed(field);
    return t.substr(0, std::min<std::size_t>(2, t.find_first_of(" \t")));
}

std::string cliStationPickerUpper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Where the label's words end in the line, blanks counting as any run of blanks.
std::optional<std::size_t> labelEnd(std::string_view line, std::string_view label) {
    std::size_t p = 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == ' ') {
            while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
            // A blank in the label also matches no blank at all, so rows with or without leading
            // blanks fit the same label.
            continue;
        }
        if (p >= line.size() || line[p] != label[i]) return std::nullopt;
        ++p;
    }
    return p;
}

// A result the picker did not finish (cut short, emptied) or could not have
// written is no choice: the user hears why instead of seeing nothing happen.
bool unusableResult(const std::string& why) {
    const std::string path = trov::joinPath(gDirectories.climateGeneratorDir(), kResultFile);
    trov::showErrorBox("Error", trov::strprintf("The map application left no usable result in %s:\n%s", path.c_str(),
                                                why.c_str()));
    return false;
}

}  // namespace

// The order is that of the rows in a parameter file and of rows_: readStations and buildParFile
// use one index for both. Each label is eight characters wide, the width writeStationBlock prints.
const std::array<const char*, CliStationPicker::kRows>& CliStationPicker::labels() {
    static const std::array<const char*, kRows> k = {" MEAN P ", " S DEV P", " SKEW  P", " P(W/W) ", " P(W/D) ",
                                                      " TMAX AV", " TMIN AV", " SD TMAX", " SD TMIN", " SOL.RAD",
                                                      " SD SOL ", " MX .5 P", " DEW PT "};
    return k;
}

CliStationPicker::CliStationPicker(bool alwaysBuild) : alwaysBuild_(alwaysBuild) {}

CliStationPicker::~CliStationPicker() { close(); }

std::string CliStationPicker::windowTitle() {
    return dataVersion() == "1995" ? "Trov Map stapick (1995 Stations)" : "Trov Map stapick (2015 Stations)";
}

std::vector<std::string> CliStationPicker::arguments(const std::string& stateText) const {
    std::vector<std::string> args = {"-wndtitle", windowTitle(), "-size", "500", "400"};
    if (!stateText.empty()) {
        CliStationCatalog catalogue(stationList());
        // Two characters pass as a code already, ID for example; other text is looked up, and goes
        // to the picker unchanged when the lookup finds nothing.
        const auto code = stateText.size() == 2 ? std::optional(stateText) : catalogue.countryFolder(stateText);
        args.insert(args.end(), {"-state", code.value_or(stateText)});
    }
    if (interpolation_) args.push_back("-EnInterpolation");
    if (dataVersion() != "1995") args.insert(args.end(), {"-stations", "cli_stat_2015.txt"});
    args.insert(args.end(), {"-outFile", trov::joinPath(gDirectories.climateGeneratorDir(), kResultFile)});
    return args;
}

// Can be called while run is still waiting, since the desktop stays live then; running_ is left
// for run to clear once its wait returns.
void CliStationPicker::close() {
    if (runner_ && running_) runner_->terminate();
}

bool CliStationPicker::run(const std::string& stateText, bool interpolationAllowed, QWidget* parent) {
    parent_ = parent;
    interpolation_ = interpolationAllowed;
    stateFolder_.clear();
    const std::string data = gDirectories.climateGeneratorDir();
    const std::string install = gDirectories.getInstallClimateGeneratorDir();
    std::error_code ec;
    fs::create_directories(data, ec);
    // The result of an earlier run must go first: if the picker then writes none, the old file
    // would be read as the new answer.
    fs::remove(trov::joinPath(data, kResultFile), ec);
    runner_ = std::make_unique<trov::qt::BatchRunner>();
    const std::string program = trov::joinPath(install, trov::programFileName("stapick.exe"));
    running_ = trov::isExecutableFile(program) && runner_->startProgram(program, arguments(stateText), install);
    if (!running_) {
        trov::showErrorBox("Error!", trov::strprintf("Error in running Map application %s/%s.", install.c_str(),
                                                     trov::programFileName("stapick.exe").c_str()));
        return false;
    }
    // The desktop stays live while the picker is up; the wait sleeps between polls.
    runner_->wait({kCliStationPickerPollMs, -1, true, {}});
    running_ = false;
    // No file counts as no choice and gives no message; the checks of readResult only apply to a
    // file that is there.
    if (!fs::exists(trov::joinPath(data, kResultFile), ec)) return false;
    const bool usable = readResult();
    // readResult also returns true when the user gives no name for a new station; nothing was
    // built then, and the empty folder turns that into false.
    return usable && !stateFolder_.empty();
}

bool CliStationPicker::readStationBlock(const std::string& line, const std::string& label, Row& row,
                                        float weight) const {
    std::string wanted = label;
    // A line may spell the label SQEW; index 2 of " SKEW  P" is the K, so the wanted label becomes
    // " SQEW  P".
    if (label.find("SKEW") != std::string::npos && line.find("SQEW") != std::string::npos) wanted[2] = 'Q';
    std::optional<std::size_t> end = labelEnd(line, wanted);
    int read = 0;
    Row values{};
    if (end) {
        TextScanner scan(std::string_view(line).substr(*end));
        for (float& v : values) {
            const auto f = scan.readFloat();
            if (!f) break;
            v = *f;
            ++read;
        }
    }
    // A missing label leaves read at 0 and fails here just as a short row does. The row gets its
    // sums only after this test, so a bad line adds nothing.
    if (read < 12) {
        trov::showErrorBox("BadReading", trov::strprintf("Bad reading station data %s", label.c_str()));
        return false;
    }
    // Weighted sum over the stations: values of 50 and 40 with weights 0.6 and 0.4 make 30 + 16 =
    // 46.
    for (std::size_t m = 0; m < row.size(); ++m) row[m] += values[m] * weight;
    return true;
}

std::string CliStationPicker::writeStationBlock(const std::string& label, const Row& row) {
    std::string out = trov::strprintf("%8s", label.c_str());
    // The two solar rows are known by SOL in their labels and get one decimal; the others get two.
    // Either way a value takes at least six characters with its blank.
    const bool solar = label.find("SOL") != std::string::npos;
    for (float v : row) out += trov::strprintf(solar ? " %5.1f" : " %5.2f", static_cast<double>(v));
    return out + "\n";
}

// Works in one of two ways. Either the first station line alone settles an installed station, or
// each line's parameter file is extracted, read and added into rows_, which readResult has zeroed
// beforehand.
bool CliStationPicker::readStations(trov::LineReader& lines, int count) {
    const std::string data = gDirectories.climateGeneratorDir();
    CliStationCatalog catalogue(stationList());
    std::unique_ptr<CProgressDlg> progress;
    std::string line;
    bool first = true;
    int listed = 0;
    while (lines.next(line)) {
        if (trimmed(line).empty()) continue;
        ++listed;
        // The fields are state code, station number, a value that is only checked to be a number,
        // weight, and the name up to an apostrophe; commas in the name survive.
        const auto f = splitFields(line, 5);
        const auto number = f.size() == 5 ? scanInt(f[1]) : std::nullopt;
        const auto weightRead = f.size() == 5 ? scanFloat(f[3]) : std::nullopt;
        const std::string stationCode = f.empty() ? std::string() : codeField(f[0]);
        std::string text = f.size() == 5 ? f[4].substr(0, f[4].find('\'')) : std::string();
        if (!number || !weightRead || stationCode.empty() || text.empty() || !scanFloat(f[2]))
            return unusableResult(trov::strprintf("Station line %d does not give a station.", listed));
        // Without interpolation, or with a single station, the first station is the answer as it
        // stands and its file is not read; alwaysBuild_ forces the building even then.
        if ((!interpolation_ || count == 1) && !alwaysBuild_) {
            const auto state = catalogue.nameForCode(stationCode);
            if (!state)
                return unusableResult(trov::strprintf("Station line %d names no known state (%s).", listed,
                                                      stationCode.c_str()));
            stateFolder_ = *state;
            stationName_ = text;
            return true;
        }
        // A lone station counts in full, whatever weight its line gives.
        const float weight = count == 1 ? 1.0f : *weightRead;
        if (first) {
            progress = std::make_unique<CProgressDlg>(CProgressDlg::Caller, "Generating Climate Data File...");
            progress->Create(nullptr);
        }
        // Two letters and six digits with leading zeros: ID and 42 give ID000042.par.
        const std::string parName = trov::strprintf("%.2s%06d.par", stationCode.c_str(), *number);
        const std::string archive = CliStationCatalog::parameterArchive();
        if (!catalogue.copyParToTemp(".", archive, parName)) {
            trov::showErrorBox("Error", trov::strprintf("Could not get the station parameters %s from %s.",
                                                        parName.c_str(), archive.c_str()));
            return false;
        }
        std::error_code ec;
        // temp.par is overwritten by the next station, so the first one's file is kept aside as
        // the template for buildParFile.
        if (first && !fs::copy_file(trov::joinPath(data, "temp.par"), trov::joinPath(data, "temp1.par"),
                                    fs::copy_options::overwrite_existing, ec)) {
            trov::showErrorBox("Error", "Could not copy temp.par to temp1.par: " + ec.message());
            return false;
        }
        first = false;
        trov::LineReader par(trov::joinPath(data, "temp.par"));
        if (!par.isOpen()) {
            trov::showErrorBox("Error", "can't open temp.par!");
            return false;
        }
        std::string row;
        for (int i = 0; i < 3; ++i) par.next(row);
        for (int r = 0; r < kRows; ++r) {
            if (!par.next(row) || !readStationBlock(row, labels()[static_cast<std::size_t>(r)],
                                                    rows_[static_cast<std::size_t>(r)], weight))
                return false;
        }
    }
    // Weights of a result cut short would not add up.
    if (listed < count)
        return unusableResult(trov::strprintf("It names %d stations but lists %d.", count, listed));
    return true;
}

bool CliStationPicker::readResult() {
    const std::string data = gDirectories.climateGeneratorDir();
    trov::LineReader in(trov::joinPath(data, kResultFile));
    if (!in.isOpen()) {
        trov::showErrorBox("Error", "Error in opening file TrovClimate.txt");
        return false;
    }
    std::string line;
    if (!in.next(line)) return unusableResult("The file is empty.");
    const auto head = splitFields(line, 4);
    const auto lat = head.size() == 4 ? scanFloat(head[0]) : std::nullopt;
    const auto lon = head.size() == 4 ? scanFloat(head[1]) : std::nullopt;
    const auto count = head.size() == 4 ? scanInt(head[3]) : std::nullopt;
    const std::string code = head.size() == 4 ? codeField(head[2]) : std::string();
    if (!lat || !lon || !count || code.empty())
        return unusableResult("Its first line does not give the point, the state and the number of stations.");
    if (*count < 1) return unusableResult("It lists no station.");
    latitude_ = *lat;
    longitude_ = *lon;
    // readStations adds to the rows, so sums of an earlier result must not remain.
    rows_ = {};
    bool ok = readStations(in, *count);
    // An empty folder here means that readStations gathered rows instead of picking an installed
    // station. A name set through setStationName before the run spares the question.
    if (ok && stateFolder_.empty()) {
        if (stationName_.empty()) {
            CAskInput ask("Specify a name for the selected location.", std::nullopt, parent_);
            if (ask.exec() == QDialog::Accepted) stationName_ = ask.text();
        }
        // No name given: the user chose to make nothing.
        if (!stationName_.empty()) ok = buildParFile(code);
    }
    std::error_code ec;
    fs::remove(trov::joinPath(data, "temp.par"), ec);
    fs::remove(trov::joinPath(data, "temp1.par"), ec);
    return ok;
}

// Puts the new file together from three sources: the position is the picker's point, the labelled
// rows are the weighted sums, and the rest, such as the elevation and the TP values, is the first
// station's and not weighted.
bool CliStationPicker::buildParFile(const std::string& code) {
    const std::string name = cliStationPickerUpper(trimmed(stationName_));
    const bool endsWithCode = name.size() > 2 && name.ends_with(code);
    const std::string fileName = trov::strprintf("%s %s.par", name.c_str(), code.c_str());
    // The name becomes a file name: it must stay in the state's folder.
    if (!trov::isPlainFileName(fileName)) {
        trov::showErrorBox("Error", trov::strprintf("The name %s can not be used for a station file.", name.c_str()));
        return false;
    }
    const std::string data = gDirectories.climateGeneratorDir();
    trov::LineReader templ(trov::joinPath(data, "temp1.par"));
    if (!templ.isOpen()) {
        trov::showErrorBox("Error", "can't open temp1.par!");
        return false;
    }
    // The heading gets the code added unless the name already ends with it: BOISE and ID give
    // BOISE ID.
    std::string out = trov::strprintf(" %-39s 999999 0\n", (endsWithCode ? name : name + " " + code).c_str());
    std::string line;
    int type = 0;
    float elevation = 0, tp5 = 0, tp6 = 0;
    if (!templ.next(line) || !templ.next(line)) {
        trov::showErrorBox("Error", "reading error in temp1.par!");
        return false;
    }
    if (const auto at = line.find("TYPE="); at != std::string::npos) type = scanInt(line.substr(at + 5)).value_or(0);
    out += trov::strprintf(" LATT=%7.2lf LONG=%7.2lf YEARS= 99. TYPE= %1d \n", static_cast<double>(latitude_),
                           static_cast<double>(longitude_), type);
    if (!templ.next(line)) {
        trov::showErrorBox("Error", "reading error in temp1.par!");
        return false;
    }
    // The outcome of the scan is not tested: a value left unread keeps its 0.
    scanFormat(line, " ELEVATION =%f TP5 =%f TP6=%f ", {&elevation, &tp5, &tp6});
    out += trov::strprintf(" ELEVATION =  %-4.0f TP5 =%5.2f TP6=%5.2f \n", static_cast<double>(elevation),
                           static_cast<double>(tp5), static_cast<double>(tp6));
    for (int r = 0; r < kRows; ++r)
        out += writeStationBlock(labels()[static_cast<std::size_t>(r)], rows_[static_cast<std::size_t>(r)]);
    for (int r = 0; r < kRows; ++r) templ.next(line);
    for (int i = 0; i < kCopiedTemplateLines; ++i) {
        if (!templ.next(line)) {
            trov::showErrorBox("Error", "reading error in temp1.par!");
            return false;
        }
        out += line + "\n";
    }
    if (!saveParFile(code, out)) return false;
    stationName_ = name;
    return true;
}

bool CliStationPicker::saveParFile(const std::string& code, const std::string& text) {
    CliStationCatalog catalogue(stationList());
    // An unknown code becomes an empty name and goes through the same check as a name that is not
    // a plain folder name.
    const std::string state = catalogue.nameForCode(code).value_or(std::string());
    const std::string name = cliStationPickerUpper(trimmed(stationName_));
    const std::string fileName = trov::strprintf("%s %s.par", name.c_str(), code.c_str());
    if (!trov::isPlainFileName(state)) {
        trov::showErrorBox("Error", trov::strprintf("The state code %s names no state folder.", code.c_str()));
        return false;
    }
    const std::string folder = trov::joinPath(gDirectories.climateGeneratorDir(), state);
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
        trov::showErrorBox("Error", trov::strprintf("Could not create state directory PAR file: %s", folder.c_str()));
        return false;
    }
    std::string target = trov::joinPath(folder, fileName);
    // The name may be that of a station the state already has, shipped or the
    // user's own: such a file is replaced only when the user says so.
    if (const auto existing = trov::findFileIgnoringCase(target)) {
        if (!mayReplaceFile(existing->string(), existing->string())) return false;
        // Writing goes to the spelling found on disk, so no second file differing only in letter
        // case arises.
        target = existing->string();
    }
    std::string why;
    if (!trov::writeFileSafely(target, text, &why)) {
        trov::showErrorBox("Error", trov::strprintf("Could not save generated PAR file: %s\n%s", target.c_str(),
                                                    why.c_str()));
        return false;
    }
    // Set only after the write has succeeded, since run takes a filled folder as success.
    stateFolder_ = state;
    parFileName_ = fs::path(target).filename().string();
    return true;
}
