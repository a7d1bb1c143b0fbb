#include "engine/projects/watershed/WatershedReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <type_traits>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "Error in project file";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// A name given in the file, as a path in the folder: an absolute path stays as it is.
std::string inFolder(const std::string& folder, const std::string& name) {
    const std::string n = trov::normalizeSeparators(name);
    return !n.empty() && n.front() == '/' ? n : trov::joinPath(folder, n);
}

// The inline project's file name: only the last part of the token, so that a
// file never lands outside the working folder.
std::string safeFileName(std::string_view token, std::string_view fallback) {
    const std::string name = fs::path(trov::normalizeSeparators(token)).filename().string();
    if (name.empty() || name == "." || name == "..") return fallback.empty() ? "hillslope" : std::string(fallback);
    return name;
}

}  // namespace

// ---- lines and the cursor ----

bool WatershedReader::nextLine() {
    if (!in_ || !in_->next(line_)) return false;
    ++lineNumber_;
    pos_ = 0;
    if (line_.size() > kLineLimit) {
        line_.resize(kLineLimit);
        trov::showErrorBox(
            kCaption, trov::strprintf("Line %d of %s is longer than %d characters; the rest is not read.", lineNumber_,
                                      path_.c_str(), static_cast<int>(kLineLimit)));
    }
    return true;
}

void WatershedReader::report(std::string_view text) const { trov::showErrorBox(kCaption, text, lineNumber_); }

void WatershedReader::skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
}

bool WatershedReader::atEnd() const { return pos_ >= line_.size() || line_[pos_] == '\r'; }

char WatershedReader::peek() const { return pos_ < line_.size() ? line_[pos_] : '\0'; }

bool WatershedReader::expectChar(char c) {
    skipBlanks();
    if (peek() != c) return false;
    ++pos_;
    return true;
}

bool WatershedReader::lineIsComment() const {
    const size_t first = line_.find_first_not_of(" \t\r");
    return first == std::string::npos || line_[first] == '#';
}

bool WatershedReader::lineIsBlockEnd() const {
    const size_t first = line_.find_first_not_of(" \t");
    return first != std::string::npos && line_[first] == '}';
}

std::string_view WatershedReader::rest() const { return std::string_view(line_).substr(std::min(pos_, line_.size())); }

// ---- values ----

std::string WatershedReader::readKeyword() {
    skipBlanks();
    const size_t start = pos_;
    while (!atEnd() && !isBlank(peek()) && peek() != '=' && peek() != '{') ++pos_;
    return line_.substr(start, pos_ - start);
}

std::string WatershedReader::readToken() {
    skipBlanks();
    std::string token;
    if (peek() == '"') {
        ++pos_;
        while (!atEnd() && peek() != '"' && peek() != '{') token += line_[pos_++];
        if (peek() == '"') ++pos_;
        return token;
    }
    while (!atEnd() && !isBlank(peek()) && peek() != '{') token += line_[pos_++];
    return token;
}

std::optional<int> WatershedReader::readInt() {
    const std::optional<unsigned> value = readUnsigned();
    if (!value) return std::nullopt;
    return static_cast<int>(std::min<unsigned>(*value, std::numeric_limits<int>::max()));
}

std::optional<unsigned> WatershedReader::readUnsigned() {
    skipBlanks();
    const size_t start = pos_;
    unsigned long long value = 0;
    while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') {
        // More digits than the type holds keep its largest value.
        value = std::min<unsigned long long>(value * 10 + static_cast<unsigned>(line_[pos_] - '0'),
                                             std::numeric_limits<unsigned>::max());
        ++pos_;
    }
    if (pos_ == start) return std::nullopt;
    return static_cast<unsigned>(value);
}

void WatershedReader::skipToSeparator() {
    while (!atEnd() && !isBlank(peek()) && peek() != ',') ++pos_;
}

template <class T>
T WatershedReader::readNumber(const char* what) {
    skipBlanks();
    TextScanner scan(rest());
    std::optional<T> value;
    if constexpr (std::is_same_v<T, float>)
        value = scan.readFloat();
    else
        value = scan.readDouble();
    if (value)
        pos_ += rest().size() - scan.rest().size();
    else
        trov::showErrorBox(kCaption, trov::strprintf("Error reading %s on line %d", what, lineNumber_));
    return value.value_or(T{0});
}

float WatershedReader::readFloat() {
    const float value = readNumber<float>("float");
    skipToSeparator();
    return value;
}

double WatershedReader::readDouble() {
    const double value = readNumber<double>("double");
    skipToSeparator();
    return value;
}

PolygonPoint WatershedReader::readPoint() {
    PolygonPoint p;
    expectChar('=');
    expectChar('(');
    p.x = readNumber<float>("float");
    expectChar(',');
    p.y = readNumber<float>("float");
    expectChar(')');
    return p;
}

float WatershedReader::valueFloat() {
    expectChar('=');
    return readFloat();
}

std::optional<int> WatershedReader::valueInt() {
    expectChar('=');
    return readInt();
}

std::string WatershedReader::valueToken() {
    expectChar('=');
    return readToken();
}

PivotDate WatershedReader::readDate() {
    PivotDate d;
    d.month = readInt().value_or(1);
    if (expectChar('/')) d.day = readInt().value_or(1);
    if (expectChar('/')) d.year = readInt().value_or(1);
    return d;
}

std::vector<float> WatershedReader::readFloatList() {
    std::vector<float> values;
    expectChar('=');
    bool tooMany = false;
    while (true) {
        skipBlanks();
        TextScanner scan(rest());
        const std::optional<float> value = scan.readFloat();
        if (!value) break;
        pos_ += rest().size() - scan.rest().size();
        if (values.size() < static_cast<size_t>(CenterPivot::kMaxSpans))
            values.push_back(*value);
        else
            tooMany = true;
        const size_t comma = line_.find(',', pos_);
        if (comma == std::string::npos) break;
        pos_ = comma + 1;
    }
    if (tooMany)
        report(trov::strprintf("A pivot keeps at most %d values per span list on line", CenterPivot::kMaxSpans));
    return values;
}

std::string WatershedReader::readNetworkField() {
    while (!atEnd() && (isBlank(peek()) || peek() == ',')) ++pos_;
    const size_t start = pos_;
    while (!atEnd() && !isBlank(peek()) && peek() != ',' && peek() != ')') ++pos_;
    return pos_ > start ? line_.substr(start, pos_ - start) : std::string("0");
}

std::optional<std::string> WatershedReader::readFileLine() {
    pos_ = 0;
    if (readKeyword() != "File" || !expectChar('=')) return std::nullopt;
    return readToken();
}

// ---- the file ----

void WatershedReader::read(const std::string& path) {
    path_ = path;
    in_.emplace(path);
    if (!in_->isOpen()) return;
    net_.opened_ = true;
    while (net_.readErrors_ == 0 && nextLine()) readTopLevelLine();
    net_.collectFreeNumbers();
    in_.reset();
    if (writeBack_) net_.save();
}

void WatershedReader::readTopLevelLine() {
    if (lineIsComment()) return;
    const std::string keyword = readKeyword();
    const auto block = [&](void (WatershedReader::*reader)()) {
        if (expectChar('{')) (this->*reader)();
    };
    if (keyword == "Version") {
        if (!expectChar('=')) return report("Missing '=' for Version statement on line");
        net_.versionMajor_ = readInt().value_or(0);
        if (expectChar('.')) net_.versionMinor_ = readInt().value_or(0);
    } else if (keyword == "Name") {
        if (!expectChar('=')) return report("Missing '=' for Name statement on line");
        net_.setName(readToken());
    } else if (keyword == "Comments") {
        block(&WatershedReader::readComments);
    } else if (keyword == "Units") {
        if (expectChar('=')) net_.units_ = equalsIgnoringCase(readToken(), "Meters") ? 1 : 0;
    } else if (keyword == "Size") {
        if (expectChar('=') && expectChar('(')) {
            net_.width_ = readInt().value_or(0);
            if (expectChar(',')) net_.height_ = readInt().value_or(0);
        }
    } else if (keyword == "Orientation") {
        if (expectChar('=')) net_.orientation_ = readFloat();
    } else if (keyword == "Scale") {
        if (!expectChar('=')) return report("Error missing '=' for scale statement on line");
        net_.scale_ = readFloat();
        if (net_.scale_ == -1.0f) report("Error reading scale on line");
    } else if (keyword == "Color") {
        if (expectChar('=')) net_.colour_ = readUnsigned().value_or(net_.colour_);
    } else if (keyword == "Image") {
        block(&WatershedReader::readImage);
    } else if (keyword == "Climate") {
        block(&WatershedReader::readClimate);
    } else if (keyword == "Channels") {
        block(&WatershedReader::readChannels);
    } else if (runnerForms() && keyword == "ChannelDB") {
        std::printf("Reading channelDB...\n");
        if (expectChar('{')) readDefinitionFiles("ChannelDef", "Missing ending } in channelDB section.");
        std::printf("Done Reading channelDB...\n");
    } else if (runnerForms() && keyword == "ImpoundmentDB") {
        if (expectChar('{')) readDefinitionFiles("ImpoundmentDef", "Missing ending } in impoundmentDB section.");
    } else if (keyword == "Impoundments") {
        block(&WatershedReader::readImpoundments);
    } else if (keyword == "Hillslopes") {
        block(&WatershedReader::readHillslopes);
    } else if (keyword == "Network") {
        block(&WatershedReader::readNetwork);
    } else if (keyword == "RunOptions") {
        block(&WatershedReader::readRunOptions);
    } else if (equalsIgnoringCase(keyword, "Irrigation")) {
        block(&WatershedReader::readIrrigation);
    } else {
        report("Unrecognized line");
        trov::showErrorBox("Buffer:", line_, lineNumber_);
        ++net_.readErrors_;
    }
}

bool WatershedReader::readBlockLines(const char* missingText, const std::function<void()>& onLine) {
    while (nextLine()) {
        if (lineIsComment()) continue;
        if (lineIsBlockEnd()) return true;
        pos_ = 0;
        onLine();
    }
    if (missingText) trov::showErrorBox(kCaption, missingText);
    return false;
}

// Channels, impoundments and hillslopes: "Number = n" lines (the lists count
// themselves) and elements "<name> {" ... "}" of one key per line.
bool WatershedReader::readElements(const char* missingText,
                                   const std::function<void(const std::string& name, const std::string& key)>& onKey,
                                   const std::function<void(const std::string& name)>& onEnd) {
    return readBlockLines(missingText, [&] {
        const std::string name = readToken();
        if (name == "Number") return;
        if (!expectChar('{')) return;
        while (nextLine()) {
            if (lineIsComment()) continue;
            if (lineIsBlockEnd()) return onEnd(name);
            pos_ = 0;
            onKey(name, lower(readKeyword()));
        }
    });
}

void WatershedReader::skipBlock() {
    int depth = 1;
    while (depth > 0 && nextLine()) {
        if (line_.find('{') != std::string::npos) ++depth;
        if (line_.find('}') != std::string::npos) --depth;
    }
}

void WatershedReader::readComments() {
    std::vector<std::string> lines;
    while (nextLine()) {
        if (lineIsBlockEnd()) {
            net_.comments_ = std::move(lines);
            return;
        }
        if (lines.size() < ProjectNet::kMaxComments) lines.push_back(line_ + "\n");
    }
    net_.comments_ = std::move(lines);
    trov::showErrorBox(kCaption, "Missing ending } in comment section.");
}

void WatershedReader::readClimate() {
    const std::string folder = dataFolder(gDirectories.climateGeneratorDir());
    readBlockLines("Missing ending } in climate section.", [&] {
        std::optional<std::string> path = blockFilePath(folder);
        // An empty name stands for no climate yet.
        if (!path || path->empty()) return;
        net_.setClimateFile(*path);
        if (fileExists(*path)) return;
        if (findMissingFile(folder, "*.cli", *path)) return net_.setClimateFile(*path);
        ++net_.readErrors_;
        trov::showErrorBox("Missing Climate file:", *path);
    });
}

void WatershedReader::readImage() {
    const std::string folder =
        runnerForms() ? runnerRootDir() + "/bitmap/backgrounds" : gDirectories.getBackgroundsDir();
    readBlockLines("Missing ending } in image section.", [&] {
        std::optional<std::string> path = blockFilePath(folder);
        if (!path) return;
        if (!fileExists(*path) && !findMissingFile(folder, "*.jpg", *path)) {
            ++net_.readErrors_;
            return;
        }
        net_.setImageFile(*path);
    });
}

void WatershedReader::readChannels() {
    ChannelValues v;
    readElements(
        "Missing ending } in channel section.",
        [&](const std::string&, const std::string& key) {
            if (key == "head")
                v.head = readPoint();
            else if (key == "tail")
                v.tail = readPoint();
            else if (key == "direction")
                v.direction = valueFloat();
            else if (key == "length")
                v.length = valueFloat();
            else if (key == "width")
                v.width = valueFloat();
            else if (key == "definition")
                v.definition = valueToken();
            else if (key == "soil")
                v.soil = valueToken();
            else if (key == "management")
                v.management = valueToken();
            else if (key == "profile")
                readChannelProfile(v);
            else if (key == "outlet")
                v.outlet = equalsIgnoringCase(valueToken(), "True");
        },
        [&](const std::string& name) {
            if (!net_.insertChannel(name, v.head.x, v.head.y, v.tail.x, v.tail.y, v.direction, v.definition, v.soil,
                                    v.management, v.profile, v.outlet, v.length, v.width))
                refuseElement(name);
            // The runner's channels carry every value over to the next but these two.
            if (runnerForms()) {
                v.soil.clear();
                v.management.clear();
            }
        });
}

// The profile inline or as a slope file; either way it becomes "temporary.slp"
// in the slopes folder, from which the channel reads it.
void WatershedReader::readChannelProfile(ChannelValues& v) {
    expectChar('=');
    if (runnerForms()) return readRunnerChannelProfile(v);
    const std::string slopes = gDirectories.getSlopesDir();
    const std::string temporary = trov::joinPath(slopes, "temporary.slp");
    std::error_code ec;
    v.profile = "temporary.slp";
    if (!expectChar('{')) {
        const std::string source = inFolder(slopes, readToken());
        trov::makeWritable(temporary);
        fs::remove(temporary, ec);
        if (fileExists(source)) fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
        trov::makeWritable(temporary);
        return;
    }
    std::string text = "97.5\n1\n";
    const int openedOn = lineNumber_;
    while (nextLine() && !lineIsBlockEnd()) text += line_ + "\n";
    trov::makeWritable(temporary);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        fs::remove(temporary, ec);
        trov::showErrorBox("unable to createfile", temporary, openedOn);
    }
}

void WatershedReader::readImpoundments() {
    ImpoundmentValues v;
    readElements(
        "Missing ending } in impoundment section.",
        [&](const std::string&, const std::string& key) {
            if (key == "head")
                v.head = readPoint();
            else if (key == "tail")
                v.tail = readPoint();
            else if (key == "height")
                v.height = valueFloat();
            else if (key == "base")
                v.base = valueFloat();
            else if (key == "direction")
                v.direction = valueFloat();
            else if (key == "definition")
                v.definition = valueToken();
        },
        [&](const std::string& name) {
            if (!net_.insertImpoundment(name, v.head.x, v.head.y, v.tail.x, v.tail.y, v.height, v.base, v.direction,
                                        v.definition))
                refuseElement(name);
        });
}

void WatershedReader::readHillslopes() {
    if (runnerForms()) return readHillslopeElements();
    const std::string watersheds = gDirectories.getWatershedsDir();
    std::error_code ec;
    fs::create_directories(watersheds, ec);
    if (ec) {
        trov::showErrorBox("Can't create watershed working directory", watersheds);
        return skipBlock();
    }
    fs::create_directories(net_.workingFolder(), ec);
    if (ec) {
        trov::showErrorBox(trov::strprintf("Can't create watershed working directory, error: %d", ec.value()),
                           net_.workingFolder());
        return skipBlock();
    }
    readHillslopeElements();
}

void WatershedReader::readHillslopeElements() {
    HillslopeValues v;
    readElements(
        "Missing ending } in hillslope section.",
        [&](const std::string& element, const std::string& key) {
            if (key == "file")
                v.file = readHillslopeFile(element);
            else if (key == "head")
                v.head = readPoint();
            else if (key == "direction")
                v.direction = valueFloat();
            else if (key == "angle")
                v.angle = valueFloat();
            else if (key == "base")
                v.base = valueFloat();
            else if (key == "height")
                v.height = valueFloat();
            else if (key == "onwatershed")
                v.onWatershed = valueInt().value_or(v.onWatershed);
            else if (key == "polygon")
                v.polygon = readPolygon();
        },
        [&](const std::string& name) {
            if (!net_.insertHillslope(name, v.file, v.head.x, v.head.y, v.direction, v.angle, v.base, v.height,
                                      v.onWatershed, v.polygon))
                refuseElement(name);
            v.polygon.clear();
        });
}

// The File line of a hillslope: with a brace the project follows inline and is
// unpacked into the working folder; without one it names a file of an older
// layout, and the watershed file is written back with the project inline.
std::string WatershedReader::readHillslopeFile(const std::string& element) {
    expectChar('=');
    const std::string token = readToken();
    std::string file = safeFileName(token, element);
    if (runnerForms()) {
        // The runner's projects lie in its working directory under the name as written.
        if (!expectChar('{'))
            writeBack_ = true;
        else if (!unpackProject(runnerRootDir() + "/" + file, token))
            std::printf("Could not create file: %s\n", (runnerRootDir() + "/" + file).c_str());
        return file;
    }
    if (!expectChar('{')) {
        writeBack_ = true;
        return fs::path(trov::normalizeSeparators(path_)).stem().string() + "/" + file;
    }
    // The working folder's projects carry no extension; a ".prj" would send
    // the element to the projects folder.
    if (isPrjName(file)) file.resize(file.size() - 4);
    unpackProject(trov::joinPath(net_.workingFolder(), file), token);
    return fs::path(net_.workingFolder()).filename().string() + "/" + file;
}

bool WatershedReader::unpackProject(const std::string& target, const std::string& token) {
    std::string text = "#\n# TROV project written: (watershed temp hillslope) \n#\nVersion = 98.6\n";
    text += "Name = " + fs::path(trov::normalizeSeparators(token)).stem().string() + "\n";
    text += "Comments {\n\n}\nUnits = Metric\n";
    int depth = 1;
    while (nextLine()) {
        if (line_.find('{') != std::string::npos) ++depth;
        if (line_.find('}') != std::string::npos) --depth;
        if (depth == 0) break;
        text += line_ + "\n";
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

std::vector<PolygonPoint> WatershedReader::readPolygon() {
    std::vector<PolygonPoint> points;
    expectChar('=');
    const int count = readInt().value_or(0);
    const bool braced = expectChar('{');
    if (count < 1) {
        trov::showErrorBox("Error in loading polygon", "No polygon points");
        if (braced)
            while (nextLine() && !lineIsBlockEnd()) {
            }
        return points;
    }
    bool closed = false;
    while (static_cast<int>(points.size()) < count && nextLine()) {
        TextScanner scan(line_);
        size_t onLine = 0;
        while (static_cast<int>(points.size()) < count) {
            scan.skipBlanks();
            if (!scan.expect('(')) break;
            const std::optional<float> x = scan.readFloat();
            scan.skipBlanks();
            if (!x || !scan.expect(',')) break;
            const std::optional<float> y = scan.readFloat();
            scan.skipBlanks();
            if (!y || !scan.expect(')')) break;
            points.push_back({*x, *y});
            ++onLine;
        }
        if (onLine == 0) {
            // The closing brace, or a damaged line, before the last point.
            closed = true;
            report("Fewer polygon points than their number on line");
            break;
        }
    }
    if (!closed) nextLine();
    return points;
}

void WatershedReader::readNetwork() {
    const bool closed = readBlockLines("Missing ending } in network section.", [&] {
        const std::string element = readToken();
        if (element == "Number" || !expectChar('(')) return;
        std::array<std::string, 9> f;
        for (std::string& field : f) field = readNetworkField();
        net_.setNetworkLine(element, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
    });
    if (closed) net_.linkNetwork();
}

void WatershedReader::readRunOptions() {
    WatershedRunOptions& o = net_.options_;
    for (bool* flag : {&o.crop, &o.event, &o.finalSummary, &o.graph, &o.plot, &o.soil, &o.initialConditions,
                       &o.waterBalance, &o.winter, &o.yield, &o.impoundment})
        *flag = false;
    o.chanErodFlag = 0;
    struct Flag {
        std::string_view key;
        bool WatershedRunOptions::*flag;
    };
    static constexpr std::array<Flag, 13> kFlags{{
        {"SummaryFile", &WatershedRunOptions::finalSummary},
        {"InitialConditionsScenarioFile", &WatershedRunOptions::initialConditions},
        {"WaterBalanceFile", &WatershedRunOptions::waterBalance},
        {"CropFile", &WatershedRunOptions::crop},
        {"SoilFile", &WatershedRunOptions::soil},
        {"PlotFile", &WatershedRunOptions::plot},
        {"GraphFile", &WatershedRunOptions::graph},
        {"EventFile", &WatershedRunOptions::event},
        {"FinalSummaryFile", &WatershedRunOptions::finalSummary},
        {"WinterFile", &WatershedRunOptions::winter},
        {"YieldFile", &WatershedRunOptions::yield},
        {"ImpoundmentFile", &WatershedRunOptions::impoundment},
        {"SoilLossOutputFile", nullptr},
    }};
    readBlockLines("Missing ending } in run options section.", [&] {
        const std::string key = readKeyword();
        for (const Flag& f : kFlags) {
            if (f.key != key) continue;
            if (f.flag) o.*(f.flag) = true;
            return;
        }
        expectChar('=');
        if (key == "SoilLossOutputType")
            o.soilLossOutputType = readInt().value_or(o.soilLossOutputType);
        else if (key == "SimulationYears")
            o.simulationYears = readInt().value_or(o.simulationYears);
        else if (key == "CalcMethod")
            o.calcMethod = readInt().value_or(o.calcMethod);
        else if (key == "LenWidthRatio")
            o.lenWidthRatio = readFloat();
        else if (key == "ChanOutputType")
            o.chanOutputType = readInt().value_or(o.chanOutputType);
        else if (key == "ChanBaseCoef")
            o.chanBaseCoef = readDouble();
        else if (key == "ChanTimeStep")
            o.chanTimeStep = readInt().value_or(o.chanTimeStep);
        else if (key == "ChanErodFlag")
            o.chanErodFlag = readInt().value_or(o.chanErodFlag);
        else
            report("Unrecognized run option on line");
    });
}

void WatershedReader::readIrrigation() {
    CenterPivot* pivot = net_.addPivot();
    if (!pivot)
        report(trov::strprintf("A watershed keeps at most %d center pivots; the pivot is not kept on line",
                               static_cast<int>(ProjectNet::kMaxPivots)));
    CenterPivot unkept(0);
    CenterPivot& target = pivot ? *pivot : unkept;
    // The end of the file ends the block without a word.
    readBlockLines(nullptr, [&] { readPivotLine(target); });
}

void WatershedReader::readPivotLine(CenterPivot& pivot) {
    skipBlanks();
    static constexpr std::array<std::string_view, 14> kKeys{"Radius",
                                                            "Pivot",
                                                            "Capacity",
                                                            "On",
                                                            "Sprinkler",
                                                            "Time",
                                                            "Spans",
                                                            "SpanLengths",
                                                            "NozzleSpacings",
                                                            "PipeDiameters",
                                                            "NozzleElevations",
                                                            "Pressures",
                                                            "ComputePressure",
                                                            "CenterPressure"};
    size_t k = 0;
    while (k < kKeys.size() && !startsWithIgnoringCase(rest(), kKeys[k])) ++k;
    if (k == kKeys.size()) return;
    pos_ += kKeys[k].size();
    switch (k) {
        case 0: pivot.setRadius(valueFloat()); break;
        case 1:
            pivot.setX(valueFloat());
            if (expectChar(',')) pivot.setY(readFloat());
            break;
        case 2: pivot.setCapacity(valueFloat()); break;
        case 3:
            expectChar('=');
            pivot.setStartDate(readDate());
            if (expectChar('-')) pivot.setEndDate(readDate());
            break;
        case 4: pivot.setSprinkler(valueToken()); break;
        case 5: pivot.setRevolutionTime(valueFloat()); break;
        case 6: {
            const int spans = valueInt().value_or(pivot.spanCount());
            if (spans > CenterPivot::kMaxSpans)
                report(trov::strprintf("A pivot has at most %d spans on line", CenterPivot::kMaxSpans));
            pivot.setSpanCount(spans);
            break;
        }
        case 7: pivot.setSpanLengths(readFloatList()); break;
        case 8: pivot.setNozzleSpacings(readFloatList()); break;
        case 9: pivot.setPipeDiameters(readFloatList()); break;
        case 10: pivot.setNozzleElevations(readFloatList()); break;
        case 11: pivot.setPressures(readFloatList()); break;
        case 12: pivot.setComputePressure(valueInt().value_or(0) == 1); break;
        case 13: pivot.setCenterPressure(valueFloat()); break;
        default: break;
    }
}

void WatershedReader::refuseElement(const std::string& name) const {
    report(trov::strprintf("Element %s is not kept: element numbers run from 1 to %d; on line", name.c_str(),
                           ProjectNet::kMaxElementNumber));
}

// ---- the runner's forms ----

std::string WatershedReader::dataFolder(const std::string& engineFolder) {
    return runnerForms() ? runnerRootDir() : engineFolder;
}

std::optional<std::string> WatershedReader::readFileStatement(const std::string& folder) {
    skipBlanks();
    std::printf("In readFile ...\n");
    if (!rest().starts_with("File")) {
        std::printf("returning...\n");
        return std::nullopt;
    }
    pos_ += 4;
    if (!expectChar('=')) {
        std::printf("returning...\n");
        return std::nullopt;
    }
    std::printf("Found File stmt\n");
    const std::string name = readToken();
    std::printf("Filetemp: >%s<\nafter split\n", name.c_str());
    std::string path;
    const bool hasPath = (!name.empty() && (name.front() == '.' || name.front() == '/' || name.front() == '\\')) ||
                         (name.size() > 1 && name[1] == ':');
    if (hasPath) {
        std::printf("already has path\n");
        path = name;
    } else {
        std::printf("found path after split\n");
        path = folder + "/";
        if (path.size() + name.size() < 255) path += name;
        std::printf("final: >%s< >%s<\n", path.c_str(), name.c_str());
    }
    std::printf("returning...\n");
    return path;
}

std::optional<std::string> WatershedReader::blockFilePath(const std::string& folder) {
    if (runnerForms()) return readFileStatement(folder);
    const std::optional<std::string> token = readFileLine();
    if (!token) return std::nullopt;
    return token->empty() ? std::string() : inFolder(folder, *token);
}

bool WatershedReader::findMissingFile(const std::string& folder, std::string_view pattern, std::string& path) {
    if (!runnerForms()) return chooseMissingFile(folder, pattern, path) && fileExists(path);
    // No one to ask: noted, and the same path tried once more.
    std::printf("Could not file: %s - %.*s - %s\n", folder.c_str(), static_cast<int>(pattern.size()), pattern.data(),
                path.c_str());
    net_.mustExist(path);
    return fileExists(path);
}

void WatershedReader::readDefinitionFiles(const char* database, const char* missingText) {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase(database) : nullptr;
    const std::string folder = dataFolder(gDirectories.climateGeneratorDir());
    while (nextLine()) {
        const size_t first = line_.find_first_not_of(" \t");
        if (first == std::string::npos || line_[first] == '#' || line_[first] == '\r') continue;
        if (line_[first] == '}') return;
        pos_ = 0;
        const std::optional<std::string> path = readFileStatement(folder);
        if (db && path) db->loadMore(*path);
    }
    trov::showErrorBox(kCaption, missingText, 0);
}

void WatershedReader::readRunnerChannelProfile(ChannelValues& v) {
    const std::string& work = runnerRootDir();
    std::error_code ec;
    if (!expectChar('{')) {
        // A named profile: copied from the working directory to "temporary.slp" there.
        const std::string temporary = work + "/temporary.slp";
        const std::string source = inFolder(work, readToken());
        trov::makeWritable(temporary);
        fs::remove(temporary, ec);
        if (fileExists(source)) fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
        trov::makeWritable(temporary);
        v.profile = temporary;
        return;
    }
    // Inline: "chan.slp" in the runs folder, read by the channel when its block closes.
    const std::string file = work + "/runs/chan.slp";
    v.profile = file;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) trov::showErrorBox("Can not create file: ", file, 0);
    out << "97.5\n1\n";
    bool closed = false;
    while (nextLine()) {
        if (lineIsBlockEnd()) {
            closed = true;
            break;
        }
        out << line_ << "\n";
    }
    out.close();
    if (!out || !closed) {
        fs::remove(file, ec);
        trov::showErrorBox("unable to create file", file, lineNumber_);
    }
}
