// The profile: the user's preferences as "key = value" lines with two nested
// blocks (graphics letters and watershed legends).

#include <algorithm>
#include <cstdint>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/ConfigurationText.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using namespace config_text;

namespace {

// The index is the layer number that readLegendBlock and setShadingClasses take, so the order must
// match legends_.
constexpr const char* kLegendKeys[Configuration::kLegendLayerCount] = {"watershed_soil_loss", "watershed_sediment",
                                                                      "watershed_runoff"};
constexpr double kKsatDefaults[] = {360.0, 0.36, 0.09, 0.000036, 0.00036, 0.00036, 0.000036,
                                    360.0, 3.6,  3.6,  0.36,     0.0036,  0.00036};

const char* yesNo(bool on) { return on ? "yes" : "no"; }

// A value runs to the closing quote when quoted, else to a blank, "=" or the line end.
std::string_view valueOf(std::string_view rest) {
    // Quotes let a value hold blanks and "=": "my plan.prj" in quotes is read whole, while
    // unquoted it would end at my.
    if (!rest.empty() && rest.front() == '"') return quotedText(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end]) && rest[end] != '=') ++end;
    return rest.substr(0, end);
}

// Comma-separated letters "Y,N,Y" after the line's blanks, at most `max`, stored
// from `next` on; returns how many the line gave.
int readLetters(std::string_view line, int max, std::span<char> letters, std::size_t& next) {
    line = skipBlanks(boundedLine(line));
    int count = 0;
    std::size_t pos = 0;
    while (count < max && next < letters.size() && pos < line.size()) {
        if (count > 0) {
            // A comma counts only with a character behind it, so "Y,N," gives two letters and the
            // closing comma ends the line.
            if (line[pos] != ',' || pos + 1 >= line.size()) break;
            ++pos;
        }
        // next runs on across calls, so each line of a block continues where the one before
        // stopped.
        letters[next++] = line[pos++];
        ++count;
    }
    return count;
}

std::string letterLine(std::span<const char> letters) {
    std::string line = "   ";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) line += ',';
        line += letters[i];
    }
    return line + "\n";
}

}  // namespace

// Fields not named here, such as maxChannels_, calYears_ and modelYear_, keep their present
// values.
void Configuration::setDefaults(std::string_view profilePath) {
    // A profile path beyond its capacity is refused; the previous path stays.
    assignBounded(profilePath_, profilePath, kProfilePathCapacity);
    limitRed_ = limitGreen_ = threeD_ = metric_ = aeolaView_ = false;
    valueRed_ = valueGreen_ = 0.0f;
    grid_ = true;
    trovDos_ = pluvexDos_ = false;
    erosion_ = startScreen_ = true;
    defaultProject_ = template_ = "default.prj";
    modelText_ = "98.4";
    graphics_.fill('Y');
    legends_.fill(LegendLayer{});
    optionAskKeepLength_ = optionKeepLength_ = optionWarnHillShape_ = true;
    zoomLevel_ = 1.0f;
    hillBorderThickness_ = 1;
    channelBorderThickness_ = 3;
    normalizedSlopeScale_ = false;
    soilVersion_ = "97.5";
    std::copy(std::begin(kKsatDefaults), std::end(kKsatDefaults), ksat_.begin());
}

// Takes the path as found on disk, checks its length, and only then stores it and reads the file,
// or sets defaults when it cannot be opened. Values read are laid over the present ones: a key the
// file lacks leaves its field alone.
void Configuration::loadProfile(const std::string& installDir, std::string_view fileName) {
    std::string path = programFolderFile(installDir, fileName);
    if (auto found = trov::findFileIgnoringCase(path)) path = found->string();
    if (path.size() > kProfilePathCapacity) return;  // refused: the profile stays as it is
    profilePath_ = path;
    trov::LineReader in(path);
    if (in.isOpen()) {
        readProfile(in);
        // Reading is no change by the user; with the flag down saveProfile returns at once instead
        // of writing the file back.
        profileChanged_ = false;
    } else {
        setDefaults(path);
    }
}

// Handles one assignment per line and passes the reader on, because the graphics and legend blocks
// take their following lines from it. Braces and other lines without "=" fail splitAssignment and
// are skipped, so "shading = {{" needs no state: the layer keys inside it arrive as ordinary
// assignments.
void Configuration::readProfile(trov::LineReader& in) {
    std::string raw;
    while (in.next(raw)) {
        std::string_view line = boundedLine(raw);
        if (!line.empty() && line.front() == '#') continue;
        auto a = splitAssignment(line);
        // Over-long keys and values refuse the line; the conductivity list is read
        // from the line itself and only bounded by it.
        if (!a || a->key.size() > kFieldCapacity) continue;
        // Tested before valueOf, which would cut the list at its first blank. This key ignores
        // letter case, while applyProfileValue compares exactly.
        if (equalsIgnoringCase(a->key, "soilRestrictKsat")) {
            readKsatList(a->rest);
            continue;
        }
        std::string_view value = valueOf(a->rest);
        if (value.size() > kFieldCapacity) continue;
        applyProfileValue(a->key, value, in);
    }
}

bool Configuration::isDesktopOnlyKey(std::string_view key) {
    for (const char* k : {"trov_version", "pluvexDataVersion", "management_version", "calYears", "calTol"})
        if (key == k) return true;
    return false;
}

void Configuration::applyProfileValue(std::string_view key, std::string_view value, trov::LineReader& in) {
    if (!forms_.readsDesktopOnlyKeys && isDesktopOnlyKey(key)) return;
    // Each table pairs a key with the member it sets, and a match leaves the method. A new plain
    // setting needs a row here and a line in profileText, or it is lost on saving.
    static constexpr std::pair<const char*, bool Configuration::*> kFlags[] = {
        {"grid", &Configuration::grid_},
        {"trovdos", &Configuration::trovDos_},
        {"pluvexdos", &Configuration::pluvexDos_},
        {"aeolaview", &Configuration::aeolaView_},
        {"erosion", &Configuration::erosion_},
        {"startScreen", &Configuration::startScreen_},
        {"limitred", &Configuration::limitRed_},
        {"limitgreen", &Configuration::limitGreen_},
        {"3D", &Configuration::threeD_},
        {"watershed_option_ask_keep_length", &Configuration::optionAskKeepLength_},
        {"watershed_option_keep_length", &Configuration::optionKeepLength_},
        {"watershed_option_warn_hillshape_change", &Configuration::optionWarnHillShape_},
        {"layout_slope_use_normalized_scale", &Configuration::normalizedSlopeScale_}};
    static constexpr std::pair<const char*, int Configuration::*> kIntegers[] = {
        {"calYears", &Configuration::calYears_},
        {"calTol", &Configuration::calTol_},
        {"maxChannels", &Configuration::maxChannels_},
        {"hillborderthickness", &Configuration::hillBorderThickness_},
        {"channelborderthickness", &Configuration::channelBorderThickness_}};
    static constexpr std::pair<const char*, float Configuration::*> kReals[] = {
        {"valuered", &Configuration::valueRed_},
        {"valuegreen", &Configuration::valueGreen_},
        {"zoomlevel", &Configuration::zoomLevel_}};

    // Only an exact "yes" switches a flag on; "Yes", "1" and an empty value switch it off.
    for (const auto& [name, member] : kFlags)
        if (key == name) return void(this->*member = value == "yes");
    // An unreadable integer becomes 0 rather than keeping the old value.
    for (const auto& [name, member] : kIntegers)
        if (key == name) return void(this->*member = scanInt(value).value_or(0));
    for (const auto& [name, member] : kReals)
        if (key == name) {
            // An unreadable number leaves the value as it was.
            if (auto v = scanFloat(value)) this->*member = *v;
            return;
        }
    for (int layer = 0; layer < kLegendLayerCount; ++layer)
        if (key == kLegendKeys[layer]) return readLegendBlock(layer, in);

    if (key == "model") {
        assignBounded(modelText_, value, kModelTextCapacity);
    } else if (key == "soilVersion") {
        setSoilVersion(value);
    } else if (key == "trov_version") {
        int year = scanInt(value).value_or(2012);
        // 2022 is taken as 2024; other years pass unchanged, and unreadable text has become 2012
        // above.
        modelYear_ = year == 2022 ? 2024 : year;
    } else if (key == "pluvexDataVersion") {
        setClimateDataVersion(value);
    } else if (key == "management_version") {
        // Any text but the two named versions falls back to 984.
        managementVersionCode_ = value == "2017.1" ? 20171 : value == "2024.5" ? 20245 : 984;
    } else if (key == "project") {
        setDefaultProject(value);
    } else if (key == "template") {
        setTemplate(value);
    } else if (key == "units") {
        // Only "english" selects English units; any other value gives metric.
        metric_ = value != "english";
    } else if (key == "graphics") {
        readGraphicsBlock(in);
    }
    // "set" and "shading" carry nothing of their own; other keys are not ours.
}

void Configuration::readGraphicsBlock(trov::LineReader& in) {
    graphics_.fill('Y');
    std::string raw;
    if (!in.next(raw)) return;
    std::size_t next = 0;
    int got = readLetters(raw, 12, graphics_, next);
    // profileText writes a line of 12 letters, nine lines of 10 and one line of 1, 103 in all. A
    // line with fewer than 10 ends the block, and the cap of 10 further lines keeps the loop from
    // running into the text behind it.
    for (int further = 0; got >= 10 && further < 10 && in.next(raw); ++further)
        got = readLetters(raw, 10, graphics_, next);
}

void Configuration::readLegendBlock(int layer, trov::LineReader& in) {
    std::string raw;
    if (!in.next(raw)) return;
    TextScanner header(boundedLine(raw));
    // The header "ff00,1,3" means colour 0xff00, userClasses on and three classes. Each field is
    // read only when the one before it and its comma were, so a present count proves all three.
    auto colour = header.readInteger(16);
    auto flag = colour && header.expect(',') ? header.readInteger() : std::nullopt;
    auto count = flag && header.expect(',') ? header.readInteger() : std::nullopt;
    // A header that cannot be read leaves the layer as it was.
    if (!count || *colour < 0 || *colour > static_cast<long long>(UINT32_MAX)) return;
    LegendLayer& l = legends_[static_cast<std::size_t>(layer)];
    // profileText prints the colour as unsigned hex, so a negative int comes back as a large
    // number: -1 is written ffffffff, read as 4294967295 and turned into -1 again here.
    l.colour = static_cast<int>(static_cast<std::uint32_t>(*colour));
    l.userClasses = *flag != 0;
    // Clamped as long long, before narrowing; a count of -2 becomes 0 and no class lines are read.
    l.classCount = static_cast<int>(std::clamp<long long>(*count, 0, kMaxLegendClasses));

    // A class line that cannot be read (wholly or in part) keeps that class's limits.
    auto lows = l.lows;
    auto highs = l.highs;
    // The position of a line picks the class; its leading number has to be readable but is not
    // used. An unreadable line still uses up its class, so later ones do not shift. The count is
    // tested before in.next, which leaves the line behind the last class to readProfile.
    for (std::size_t i = 0; i < static_cast<std::size_t>(l.classCount) && in.next(raw); ++i) {
        TextScanner line(boundedLine(raw));
        if (!line.readInteger() || !line.expect(',')) continue;
        auto low = line.readDouble();
        if (!low) continue;
        lows[i] = static_cast<float>(*low);
        if (!line.expect(',')) continue;
        if (auto high = line.readDouble()) highs[i] = static_cast<float>(*high);
    }
    // With no classes the old limits stay in the layer, since the copies are never handed over.
    if (l.classCount > 0) setShadingClasses(layer, lows, highs);
}

void Configuration::readKsatList(std::string_view list) {
    if (list.empty() || list.front() != '{') return;
    list.remove_prefix(1);
    list = list.substr(0, list.find('}'));
    std::size_t stored = 0;
    while (stored < ksat_.size()) {
        std::size_t comma = list.find(',');
        // stored moves only on a readable number, so "{1,x,3}" puts 1 and 3 into the first two
        // places; places the list does not reach keep their values.
        if (auto v = scanDouble(list.substr(0, comma))) ksat_[stored++] = *v;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

// Writes the keys and blocks in the shape applyProfileValue and its block readers expect; a
// changed key or layout has to change on both sides. The lines starting with "#" are skipped on
// reading.
std::string Configuration::profileText() const {
    std::string t = "#\n" + trov::strprintf("#  Modified:  %s\n", formatTimestamp().c_str()) + "#\n";
    t += trov::strprintf("model = %s\n", modelText_.c_str());
    t += trov::strprintf("project  =  \"%s\"\n", defaultProject_.c_str());
    t += trov::strprintf("template = \"%s\"\n", template_.c_str());
    t += "set = none\n";
    t += trov::strprintf("maxChannels = %d\n", maxChannels_);
    t += trov::strprintf("soilVersion = %s\n", soilVersion_.c_str());
    t += metric_ ? "units = metric\n" : "units = english\n";
    const std::pair<const char*, bool> shown[] = {{"grid", grid_},           {"trovdos", trovDos_},
                                                  {"pluvexdos", pluvexDos_}, {"aeolaview", aeolaView_},
                                                  {"erosion", erosion_},     {"startScreen", startScreen_}};
    for (const auto& [key, on] : shown) t += trov::strprintf("%s = %s\n", key, yesNo(on));
    t += trov::strprintf("limitred = %s\n", yesNo(limitRed_));
    if (limitRed_) t += trov::strprintf("valuered = %f\n", static_cast<double>(valueRed_));
    t += trov::strprintf("limitgreen = %s\n", yesNo(limitGreen_));
    if (limitGreen_) t += trov::strprintf("valuegreen = %f\n", static_cast<double>(valueGreen_));
    t += trov::strprintf("3D = %s\n", yesNo(threeD_));

    const std::span<const char> letters(graphics_);
    t += "graphics = {\n" + letterLine(letters.subspan(0, 12));
    // Starts at 12, 22 and so on to 92, nine lines that end with letter 101 counted from 0; the
    // one left is 102.
    for (std::size_t first = 12; first < 102; first += 10) t += letterLine(letters.subspan(first, 10));
    t += letterLine(letters.subspan(102, 1)) + "}\n";

    t += "shading = {{\n";
    for (std::size_t layer = 0; layer < legends_.size(); ++layer) {
        const LegendLayer& l = legends_[layer];
        t += trov::strprintf("   %s = {\n", kLegendKeys[layer]);
        t += trov::strprintf("       %x,%d,%d\n", static_cast<unsigned>(l.colour), l.userClasses ? 1 : 0, l.classCount);
        for (std::size_t i = 0; i < static_cast<std::size_t>(l.classCount); ++i)
            t += trov::strprintf("       %d,%10.4f,%10.4f\n", static_cast<int>(i + 1), static_cast<double>(l.lows[i]),
                                 static_cast<double>(l.highs[i]));
        t += "    }\n";
    }
    t += "}}\n";

    t += trov::strprintf("watershed_option_ask_keep_length = %s\n", yesNo(optionAskKeepLength_));
    t += trov::strprintf("watershed_option_keep_length = %s\n", yesNo(optionKeepLength_));
    t += trov::strprintf("watershed_option_warn_hillshape_change = %s\n", yesNo(optionWarnHillShape_));
    t += trov::strprintf("zoomlevel = %0.4f\n", static_cast<double>(zoomLevel_));
    t += trov::strprintf("hillborderthickness = %d\n", hillBorderThickness_);
    t += trov::strprintf("channelborderthickness = %d\n", channelBorderThickness_);
    t += trov::strprintf("layout_slope_use_normalized_scale = %s\n", yesNo(normalizedSlopeScale_));
    t += "soilRestrictKsat = {";
    // %g keeps six significant digits and gives small values an exponent: 0.000036 is written
    // 3.6e-05, a form scanDouble has to accept.
    for (std::size_t i = 0; i < ksat_.size(); ++i) t += trov::strprintf(i == 0 ? "%g" : ",%g", ksat_[i]);
    t += "}\n";
    t += trov::strprintf("trov_version = %d\n", modelYear_);
    t += trov::strprintf("management_version = %s\n", getManagementVersion().c_str());
    t += trov::strprintf("calYears = %d\n", calYears_);
    t += trov::strprintf("calTol = %d\n", calTol_);
    t += trov::strprintf("pluvexDataVersion = %s\n", climateDataVersion().c_str());
    return t;
}

// True also means there was nothing to save or the form does not save profiles; false comes only
// after an error box.
bool Configuration::saveProfile() {
    if (!profileChanged_ || !forms_.savesProfile) return true;
    // A profile made read-only is not replaced.
    if (profilePath_.empty() || trov::isReadOnlyFile(profilePath_)) {
        trov::showErrorBox("Could not open file for writing",
                           profilePath_.empty() ? profilePath_ : profilePath_ + "\nThe file is read-only.");
        return false;
    }
    // The safe writer keeps the old file whole when anything fails; the box names the step and the reason.
    trov::SafeFileWriter out(profilePath_);
    // commit() is called even when opening failed, so one failure path below covers opening,
    // writing and committing.
    if (out.isOpen()) out.write(profileText());
    if (out.commit()) return true;
    trov::showErrorBox(trov::safeWriteStepCaption(out.failedStep()), profilePath_ + "\n" + out.failure());
    return false;
}
