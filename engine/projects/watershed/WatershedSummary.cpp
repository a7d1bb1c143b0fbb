// The watershed summary "loss_pw%d.txt": the average annual values of every
// hillslope, channel and impoundment, and seven values at the outlet.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"

namespace {

std::string_view afterBlanks(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// The number right after the first occurrence of the marker.
std::optional<float> numberAfter(std::string_view line, std::string_view marker) {
    const size_t at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return scanFloat(line.substr(at + marker.size()));
}

class SummaryLines {
public:
    explicit SummaryLines(const std::string& path) : in_(path) {}
    bool isOpen() const { return in_.isOpen(); }
    bool next() { return in_.next(line_); }
    bool skip(int count) {
        for (int i = 0; i < count; ++i)
            if (!next()) return false;
        return true;
    }
    // Reads on to the first line that is not blank and that the test accepts
    // (after its leading blanks); false at the end of the file.
    bool find(const std::function<bool(std::string_view)>& accepts) {
        while (next())
            if (!afterBlanks(line_).empty() && accepts(afterBlanks(line_))) return true;
        return false;
    }
    bool findStart(std::string_view header) {
        return find([&](std::string_view text) { return text.starts_with(header); });
    }
    const std::string& line() const { return line_; }
    std::string_view text() const { return afterBlanks(line_); }

private:
    trov::LineReader in_;
    std::string line_;
};

}  // namespace

void ProjectNet::readWatershedSummary() { readWatershedSummary(lossFileName(true)); }

void ProjectNet::readWatershedSummary(const std::string& path) {
    using namespace outlet_result;
    SummaryLines in(path);
    if (!in.isOpen()) return;
    const auto averages = [](std::string_view text) {
        return text.find("YEAR AVERAGE ANNUAL VALUES FOR WATERSHED") != std::string_view::npos;
    };
    if (!in.find(averages)) return;

    // Below a line of units, one line per hillslope in list order.
    if (!in.findStart("Hillslopes") || !in.skip(1)) return;
    for (auto& h : hillslopes_) {
        if (!in.next()) return;
        h->readSummaryLine(in.line());
    }

    // Below four lines of headings, the channels and impoundments in the
    // order their inputs listed them, each found by its place in that order.
    if (!in.findStart("Channels") || !in.skip(4)) return;
    int channel = 0, impoundment = 0;
    for (int i = 0; i < channelCount() + impoundmentCount(); ++i) {
        if (!in.next()) return;
        if (startsWithIgnoringCase(in.text(), "Channel")) {
            if (WsChannel* c = channelBySequence(++channel)) c->readSummaryLine(in.line());
        } else if (startsWithIgnoringCase(in.text(), "Impound")) {
            if (WsImpoundment* m = impoundmentBySequence(++impoundment)) m->readSummaryLine(in.line());
        }
    }

    if (!in.skip(2)) return;
    if (auto depth = numberAfter(in.line(), "produced")) setOutletValue(kPrecipitation, *depth);

    // The outlet block: each value after its line's first '='.
    const auto take = [&](int code) {
        if (auto v = numberAfter(in.line(), "=")) setOutletValue(code, *v);
    };
    if (!in.findStart("Total contributing area to outlet")) return;
    take(kContributingArea);
    if (!in.next()) return;
    take(kPrecipitationVolume);
    if (!in.skip(2)) return;
    take(kDischargeVolume);
    if (!in.next()) return;
    if (in.line().find("hillslope soil loss") != std::string::npos) {
        if (!in.next()) return;
        if (in.line().find("channel soil loss") != std::string::npos && !in.next()) return;
    }
    take(kSedimentYield);
    if (!in.next()) return;
    take(kSedimentYieldPerArea);
    if (!in.next()) return;
    take(kSedimentDeliveryRatio);
}

float ProjectNet::summaryValue(int code, bool metric) const {
    using namespace outlet_result;
    const float v = outletValue(code);
    if (metric) return v;
    switch (code) {
        case kSedimentYieldPerArea: return convertUnits(v, 0, 2, 1);
        case kContributingArea: return haForDisplay(v, false);
        case kPrecipitationVolume:
        case kDischargeVolume: return m3ForDisplay(v, false);
        case kSedimentYield: return convertUnits(v, 0, 8, 1);
        case kPrecipitation: return convertUnits(v, 0, 3, 1);
        default: return v;
    }
}
