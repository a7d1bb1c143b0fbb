/*
 * Lays the results out as positioned texts, without touching a painter, and works out the scale
 * bar's length and labels. A Page object holds the cursor: put writes at the current row without
 * moving, down moves on, and keep, called before a row or block, can close the page, start the
 * next one and repeat the block's heading. Since y counts upwards from the page's top, moving down
 * makes it smaller. reportTexts walks the blocks in order and writes the last footer itself.
 */
#include "desktop/watershed/printing/WatershedReport.h"

#include <algorithm>
#include <cmath>

#include "desktop/common/Units.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Format.h"

namespace watershed_report {

namespace {

constexpr int kValueColumn = 3720;
constexpr int kGap = 120;
constexpr int kHillslopeRowGap = 5;
constexpr double kBarDevicePixels = 300;
constexpr double kFallbackDevicePixels = 50;

struct OutletLine {
    const char* metric;
    const char* english;
    outlet_result::Code code;
    int decimals;
};

constexpr OutletLine kOutletLines[] = {
    {"Watershed Area (ha)", "Watershed Area (Acres)", outlet_result::kContributingArea, 2},
    {"Discharge Vol (m^3/yr)", "Discharge Vol (ft^3/yr)", outlet_result::kDischargeVolume, 0},
    {"Sediment Yield (tonne/yr)", "Sediment Yield (T/yr)", outlet_result::kSedimentYield, 1},
    {"Sediment Yield (T/ha/yr)", "Sediment Yield (T/Acre/yr)", outlet_result::kSedimentYieldPerArea, 1},
    {"Sediment Delivery Ratio", "Sediment Delivery Ratio", outlet_result::kSedimentDeliveryRatio, 3},
    {"Precip vol in Contributing Area (m^3/yr)", "Precip vol in Contributing Area (ft^3/yr)",
     outlet_result::kPrecipitationVolume, 0},
    {"Precipitation (mm/yr)", "Precipitation (in/yr)", outlet_result::kPrecipitation, 1},
};

struct Head {
    const char* text;
    int offset;
};

// Lays the texts out down the pages. Every page ends with the footer, at its
// own place or a line below the page's last row when the rows reach it; a row
// that would leave no room for the footer starts the next page.
class Page {
public:
    // The page's lower edge is a negative y. A page height of 0 makes it 0, which keep and footer
    // read as no limit.
    Page(std::vector<Text>& out, const Metrics& metrics, QString document)
        : out_(out), lineHeight_(metrics.lineHeight), bottom_(-metrics.pageHeight), document_(std::move(document)) {}
    // Leaves the cursor where it is, so several columns can share a row.
    void put(int x, std::string text, bool bold) {
        out_.push_back({{QString::fromStdString(text), {x, y_}, false}, bold, page_});
    }
    void heads(std::initializer_list<Head> heads, bool bold) {
        for (const Head& h : heads) put(kTextLeft + h.offset, h.text, bold);
    }
    void down(int lines, int extra = 0) { y_ -= lines * lineHeight_ + extra; }
    // Room for the lines before the footer, else a new page, with the block's heading first.
    void keep(int lines, int extra = 0) {
        // Two lines beyond the request stay free for the footer. With a line height of 200 and a
        // page of 15000, one row still fits at y -14400, reaching -15000 exactly, but not at
        // -14600. A cursor still at the top of a continued page does not break again, so a block
        // taller than a page leaves no blank page behind.
        if (bottom_ >= 0 || y_ - (lines + 2) * lineHeight_ - extra >= bottom_ || y_ == kContinuedTop) return;
        // The footer has to go out before the page number rises, or it would land on the new page.
        footer();
        ++page_;
        y_ = kContinuedTop;
        // The headings set below call put, heads and down but not keep, so this cannot recurse.
        if (heading_) heading_();
    }
    // What a block repeats at the top of a page it goes on to; none between blocks.
    void setHeading(std::function<void()> heading) { heading_ = std::move(heading); }
    void footer() {
        profile_print::ProfilePrintLine line = profile_print::printFooterLine(document_);
        // Lower on the page is the smaller y, hence min to get below the last row, then max to
        // stay a line above the lower edge. With a line height of 200 and a page of 15000, a
        // cursor at -14400 puts the footer at -14600 or lower, but not below -14800.
        line.at.setY(std::min(line.at.y(), y_ - lineHeight_));
        if (bottom_ < 0) line.at.setY(std::max(line.at.y(), bottom_ + lineHeight_));
        out_.push_back({line, false, page_});
    }

private:
    // Continued pages carry no map, so their rows start at the top rather than at kTextTop.
    static constexpr int kContinuedTop = 0;

    std::vector<Text>& out_;
    int lineHeight_;
    int bottom_;
    QString document_;
    int y_ = kTextTop;
    int page_ = 0;
    std::function<void()> heading_;
};

std::string number(int decimals, float value) { return trov::strprintf("%.*f", decimals, static_cast<double>(value)); }

}  // namespace

std::vector<Text> reportTexts(const ProjectNet& net, bool metric, const Metrics& metrics,
                              const std::string& timestamp) {
    std::vector<Text> texts;
    texts.push_back({{QStringLiteral("Simulation Report for TROV Watershed Project"), {0, 0}, false}, true});
    texts.push_back({{QString::fromStdString(timestamp), {profile_print::kPrintRightEdge, 0}, true}, true});
    Page page(texts, metrics, QString::fromStdString(net.path()));

    // The years the results come from: a short climate runs fewer than the options ask.
    const int years = net.yearsRun() > 0 ? net.yearsRun() : net.simulationYears();
    page.put(kTextLeft, trov::strprintf("Watershed Summary for %d Year Simulation", years), true);
    page.down(2);
    page.put(kTextLeft, "Description:", true);
    for (const std::string& comment : net.comments()) {
        page.keep(1);
        page.put(kTextLeft + metrics.descriptionIndent, comment, false);
        page.down(1);
    }
    page.down(2);
    // The climate line, the blank line after it and the outlet rows move to the next page
    // together.
    page.keep(2 + static_cast<int>(std::size(kOutletLines)));
    const climate* c = net.getClimate();
    page.put(kTextLeft, trov::strprintf("Climate: %s", c ? c->getStation().c_str() : ""), true);
    page.down(2);

    for (const OutletLine& line : kOutletLines) {
        const char* label = metric ? line.metric : line.english;
        page.put(kTextLeft, label, true);
        // A label longer than its column pushes its value along rather than under it.
        const int end = metrics.boldWidth ? kTextLeft + metrics.boldWidth(label) + kGap : 0;
        // A label 3000 wide ends at 720 + 3000 + 120 = 3840, so its value moves there; one 2500
        // wide ends at 3340 and the value stays at 3720.
        page.put(std::max(kValueColumn, end), number(line.decimals, net.summaryValue(line.code, metric)), false);
        page.down(1);
    }
    page.down(1);

    const auto hillslopeHeading = [&page, metric] {
        page.put(kTextLeft, "Hillslopes:", true);
        if (metric)
            page.heads({{"Area (ha)", 2000}, {"Runoff(m^3/yr)", 3500}, {"Soil Loss(kg/yr)", 5200},
                        {"Sediment Dep.(kg/yr)", 6500}, {"Sediment Yld.(kg/yr)", 8500}}, true);
        else
            page.heads({{"Area (A)", 2500}, {"Runoff(ft^3/yr)", 3500}, {"Soil Loss(ton/yr)", 5200},
                        {"Sediment Dep.(ton/yr)", 6500}, {"Sediment Yld.(ton/yr)", 8500}}, true);
        page.down(1);
    };
    // Asks for the heading plus one row, so a heading is not left alone at the foot of a page.
    page.keep(2);
    hillslopeHeading();
    // Set after the first heading is written: if it were set before keep, a page break there would
    // print the heading twice.
    page.setHeading(hillslopeHeading);
    for (const auto& h : net.hillslopes()) {
        page.keep(1, kHillslopeRowGap);
        page.put(kTextLeft + 200, trov::strprintf("H%d-%s", h->number(), h->fileLabel().c_str()), false);
        // Square metres to hectares: 100 by 50 gives 0.5, printed as 0.500.
        float area = h->height() * h->base() / 10000;
        if (!metric) area = units::toAcres(area);
        page.put(kTextLeft + 2500, number(3, area), false);
        int offset = 4000;
        // The codes follow the heading's column order; their values land at offsets 4000, 5500,
        // 7000 and 8500.
        for (int code : {WsHillslope::kRunoff, WsHillslope::kSoilLoss, WsHillslope::kDeposition,
                         WsHillslope::kSedimentYield}) {
            page.put(kTextLeft + offset, number(1, h->summaryValue(code, metric)), false);
            offset += 1500;
        }
        page.down(1, kHillslopeRowGap);
    }
    // The next block must not inherit this heading when its own keep turns the page.
    page.setHeading({});

    page.down(2);
    const auto channelHeading = [&page, metric] {
        page.put(kTextLeft, "Channels:", true);
        page.heads({{"Discharge Vol.", 2000}, {"Sediment Yld.", 3500}, {"Length", 5200}}, true);
        page.down(1);
        page.heads({{metric ? "(m^3/yr)" : "(ft^3/yr)", 2050}, {metric ? "(t/yr)" : "(ton/yr)", 3550},
                    {metric ? "(m)" : "(ft)", 5250}}, true);
        page.down(1);
    };
    // Room for two heading lines and a first row.
    page.keep(3);
    channelHeading();
    page.setHeading(channelHeading);
    for (const auto& ch : net.channels()) {
        page.keep(1);
        page.put(kTextLeft + 200, ch->name() + "-" + ch->definitionName(), false);
        page.put(kTextLeft + 2230, number(1, ch->summaryValue(WsChannel::kDischargeVolume, metric)), false);
        page.put(kTextLeft + 3730, number(1, ch->summaryValue(WsChannel::kSedimentYield, metric)), false);
        // The length is converted here, whereas summaryValue is told the unit system.
        page.put(kTextLeft + 5230, number(2, metric ? ch->length() : units::toFeet(ch->length())), false);
        page.down(1);
    }
    page.setHeading({});

    page.down(2);
    const auto impoundmentHeading = [&page, metric] {
        page.put(kTextLeft, "Impoundments:", true);
        page.heads({{"Discharge Vol.", 2000}, {"Sediment Yld.", 3500}}, true);
        page.down(1);
        page.heads({{metric ? "(m^3/yr)" : "(ft^3/yr)", 2050}, {metric ? "(t/yr)" : "(ton/yr)", 3550}}, true);
        page.down(1);
    };
    page.keep(3);
    impoundmentHeading();
    page.setHeading(impoundmentHeading);
    for (const auto& im : net.impoundments()) {
        page.keep(1);
        page.put(kTextLeft + 200, im->displayLabel() + "-" + im->definition(), false);
        page.put(kTextLeft + 2230, number(1, im->resultValue(WsImpoundment::kDischargeVolume, metric)), false);
        page.put(kTextLeft + 3730, number(1, im->resultValue(WsImpoundment::kSedimentYield, metric)), false);
        page.down(1);
    }
    // keep has closed the earlier pages; this closes the last one.
    page.footer();
    return texts;
}

int pageCount(const std::vector<Text>& texts) {
    // Page numbers start at 0, so an empty list still counts as one page.
    int last = 0;
    for (const Text& t : texts) last = std::max(last, t.page);
    return last + 1;
}

QString scaleLabel(int value, bool metric) {
    if (!metric) return QString::asprintf("%dft", value);
    if (value < 100) return QString::asprintf("%dm", value);
    // Kilometres start at 100 metres: 300 gives 0.3km and 1500 gives 1.5km.
    return QString::asprintf("%3.1fkm", value / 1000.0);
}

ScaleBar scaleBar(double devicePerMapPixel, float metresPerPixel, bool metric) {
    ScaleBar bar;
    // Written as negations so that a NaN is refused too; the bar then has length 0 and empty
    // labels.
    if (!(devicePerMapPixel > 0) || !(metresPerPixel > 0)) return bar;
    // Ground units (metres or feet) per map pixel.
    const double unitsPerPixel = static_cast<double>(metresPerPixel) * (metric ? 1.0 : 1.0 / units::kMetresPerFoot);
    const double inv = 1.0 / devicePerMapPixel;
    const auto truncated = [](double v) { return static_cast<int>(std::min(v, 2e9)); };
    int n = truncated(inv * kBarDevicePixels * unitsPerPixel);
    if (n > 5000 || n < 10) {
        // Far from the usual sizes: a section of about 50 device pixels, its true length written.
        n = std::max(1, truncated(inv * kFallbackDevicePixels * unitsPerPixel));
    } else {
        // Rounds to the nearest step. At 2 device pixels and 5 metres per map pixel, 0.5 * 300 * 5
        // = 750 takes step 100 and becomes 800.
        const int step = n < 100 ? 10 : n < 1000 ? 100 : 1000;
        n = (n + step / 2) / step * step;
    }
    bar.value = n;
    // Taken from the rounded n so that the bar matches its label: 800 metres at 5 per map pixel
    // are 160 map pixels, or 320 on a device with 2 pixels to each.
    bar.sectionLength = n / unitsPerPixel;
    bar.labels = {QStringLiteral("0"), scaleLabel(n, metric), scaleLabel(2 * n, metric)};
    return bar;
}

}  // namespace watershed_report
