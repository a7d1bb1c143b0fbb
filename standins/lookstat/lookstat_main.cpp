// lookstat: a stand-in of the program that finds US climate stations with a
// precipitation pattern like that of a station built from daily data. It reads
// the name of that station's parameter file on standard input, compares its
// monthly mean precipitation and wet-day probabilities with every station of
// "allstations.par" beside the program, and prints the ten nearest after a
// "KEEPERS:" line, best first, each with its name in the first 42 characters.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "standins/common/StandinSupport.h"

namespace {

constexpr const char* kUsage =
    "usage: lookstat < answers\n"
    "\n"
    "A STAND-IN for the program that finds similar US stations, not the program itself.\n"
    "Answers, one a line: the station parameter file built from daily data, then three empty answers.\n"
    "Compares it with the stations of \"allstations.par\" beside the program and prints\n"
    "the best ten after a \"KEEPERS:\" line.\n"
    "The environment variable LOOKSTAT_STANDIN_FAIL makes it fail:\n"
    "  nokeepers  the report without its \"KEEPERS:\" list\n"
    "  error      an ERROR line only\n"
    "  hang       no end (for Cancel)\n"
    "  crash      an abort before anything is printed\n";

constexpr std::size_t kKeepers = 10;
// Width of the name column including its leading blank, so a row prints the blank and 41
// characters of name.
constexpr std::size_t kNameColumns = 42;

using standin::Monthly;
using standin::trimmed;

struct Station {
    std::string name;
    double elevation = 0;
    Monthly meanP{}, pww{}, pwd{}, tmax{}, tmin{};
    double score = 0;
};

// One station: name, location and elevation lines, then the monthly rows up to " SD TMIN".
std::optional<Station> readStation(std::istream& in) {
    std::string line;
    // Blank lines before a station are skipped. At the end of the input the loop leaves the stream
    // failed, which the next check turns into "no more stations".
    while (std::getline(in, line) && trimmed(line).empty()) {}
    if (!in || line.size() < 2) return std::nullopt;
    Station s;
    // The first character of the line is not part of the name, and at most the 40 after it are
    // used. The size check above makes the subtraction valid.
    s.name = trimmed(line.substr(1, std::min<std::size_t>(40, line.size() - 1)));
    if (!std::getline(in, line) || line.find("LATT=") == std::string::npos) return std::nullopt;
    if (!std::getline(in, line) || std::sscanf(line.c_str(), " ELEVATION =%lf", &s.elevation) != 1) return std::nullopt;
    Monthly ignored{};
    // The targets stand in file order, so a row that is not needed must still be read into
    // `ignored` to keep the following ones in step. The pointers refer to `s` and serve only until
    // it is returned.
    Monthly* rows[] = {&s.meanP, &ignored, &ignored, &s.pww, &s.pwd, &s.tmax, &s.tmin, &ignored, &ignored};
    for (Monthly* r : rows)
        if (!std::getline(in, line) || !standin::readMonthlyRow(line, *r)) return std::nullopt;
    return s;
}

// Reading ends at the first record that does not parse, and the stations before it are kept. A
// file that cannot be opened gives an empty list, which main reports as an error.
std::vector<Station> readAll(const std::filesystem::path& path) {
    std::vector<Station> all;
    std::ifstream in(path);
    while (auto s = readStation(in)) all.push_back(*s);
    return all;
}

// Sum of squared differences over twelve months and three quantities, unweighted and without a
// root. Differences of 0.1 in mean precipitation and 0.2 in P(W|W) in a single month give 0.01 +
// 0.04 = 0.05; equal stations give 0.
double distance(const Station& a, const Station& b) {
    double sum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double p = a.meanP[m] - b.meanP[m];
        const double ww = a.pww[m] - b.pww[m];
        const double wd = a.pwd[m] - b.pwd[m];
        sum += p * p + ww * ww + wd * wd;
    }
    return sum;
}

double average(const Monthly& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / 12;
}

// The link in /proc names the running executable itself, so the catalogue is found whatever the
// working directory is. When it cannot be resolved, the folder comes from the path the program was
// called with.
std::filesystem::path programFolder(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments are dealt with before standard input is touched, so asking for the usage never
    // waits for answers.
    if (const auto usage = standin::usageOnArguments(argc, argv, kUsage)) return *usage;
    const std::string input = standin::firstAnswer(std::cin);

    const std::string mode = standin::failureMode("LOOKSTAT_STANDIN_FAIL");
    standin::crashOrHangOnRequest(mode);
    if (mode == "error") {
        std::cout << "ERROR: no search on request (LOOKSTAT_STANDIN_FAIL)" << std::endl;
        return 1;
    }

    std::ifstream local(input);
    const auto target = readStation(local);
    if (!target) {
        std::cout << "ERROR: cannot read station parameters from " << input << std::endl;
        return 1;
    }
    const auto catalogue = programFolder(argv[0]) / "allstations.par";
    std::vector<Station> all = readAll(catalogue);
    if (all.empty()) {
        std::cout << "ERROR: no stations in " << catalogue.string() << std::endl;
        return 1;
    }
    for (Station& s : all) s.score = distance(*target, s);
    // A stable sort leaves stations of equal score in catalogue order, which keeps the list the
    // same from run to run.
    std::ranges::stable_sort(all, {}, &Station::score);

    std::cout << "LOOKSTAT (stand-in): US stations like " << target->name << "\n";
    std::cout << "Compared " << all.size() << " stations on monthly mean precipitation, P(W|W) and P(W|D)\n\n";
    // This failure ends with exit code 0 after a normal looking start, so a caller can notice it
    // only by the absent list.
    if (mode == "nokeepers") return 0;
    std::cout << " KEEPERS:\n";
    std::printf("%-*s%10s%8s%8s%7s%7s%9s\n", static_cast<int>(kNameColumns), " STATION", "Elevation", "P(W|W)",
                "P(W|D)", "TMAX", "TMIN", "SCORE");
    // printf and std::cout are mixed here; their output keeps its order because the streams stay
    // synchronised with stdio by default.
    std::fflush(stdout);
    // A catalogue of fewer than ten stations is printed whole.
    for (std::size_t i = 0; i < std::min(kKeepers, all.size()); ++i) {
        const Station& s = all[i];
        // The same number serves as width and precision: shorter names are padded and longer ones
        // cut, so the figures stay in their columns.
        std::printf(" %-*.*s%10.0f%8.2f%8.2f%7.1f%7.1f%9.4f\n", static_cast<int>(kNameColumns - 1),
                    static_cast<int>(kNameColumns - 1), s.name.c_str(), s.elevation, average(s.pww), average(s.pwd),
                    average(s.tmax), average(s.tmin), s.score);
    }
    return 0;
}
