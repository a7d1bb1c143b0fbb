// Writing a soil: the soil file, its body for the project's dump, and the
// channel soil lines of the watershed soil input.

#include <sstream>

#include "engine/inputs/InputText.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

// Builds the part that write() and dump() share. The name is a parameter because write() may store
// the soil under another name than the object's own.
std::string soil::bodyText(std::string_view name) const {
    // A string_view need not end in a null, which %s relies on, hence the copy.
    const std::string quotedName(name);
    std::ostringstream out;
    // 7778 has no effective conductivity on its element line; the other versions write it as the
    // last value.
    if (versionMajor_ == kSoilLayout11)
        out << trov::strprintf("'%s'\t\t'%s'\t%d \t%.4f \t%.4f \t%.4f \t%.4f \t%.4f\n", quotedName.c_str(),
                               texture_.c_str(), getLayerCount(), albedo_, initialSaturation_,
                               interrillErodibility_, rillErodibility_, criticalShear_);
    else
        out << trov::strprintf("'%s'\t\t'%s'\t%d \t%.4f \t%.4f \t%.4f \t%.4f \t%.4f \t%.4f\n", quotedName.c_str(),
                               texture_.c_str(), getLayerCount(), albedo_, initialSaturation_,
                               interrillErodibility_, rillErodibility_, criticalShear_, effectiveConductivity_);
    for (const soilLayer& layer : layers_) layer.write(out, versionMajor_);
    // The reader asks the same question. A line written here for a version without one would be
    // read as the colour.
    if (soilHasRestrictingLine(versionMajor_, versionMinor_))
        out << trov::strprintf("%d %d %f %g\n", restrictingInUse_, restrictingKind_, restrictingValue_,
                               restrictingConductivity_);
    out << trov::strprintf("%d  %d  %d\n", red_, green_, blue_);
    return out.str();
}

// Builds the whole text in memory before the file is touched. The object's path and name stay as
// they are, but its version may change.
bool soil::write(const std::string& path, std::string_view name) {
    const std::string target = trov::normalizeSeparators(path);
    if (!input_text::checkWritePath(target, kMaxPathLength)) return false;
    std::string boundedName;
    copyBounded(boundedName, name, kMaxNameLength, "soil name");

    std::string text;
    // Layout codes already carry a restricting layer line, so their version is never raised;
    // raising it would also change the layer layout.
    if (isSoilLayoutCode(versionMajor_)) {
        text = trov::strprintf("%d\n", versionMajor_);
    } else {
        // Must come before any text is built, since the version line, the description test and
        // bodyText() all use the version. A 95.7 soil with a restricting layer becomes 2006.2 and
        // so gains that line; without one it stays 95.7. The new version remains even if writing
        // then fails.
        if (hasRestrictingLayer() && versionMajor_ != 2006) setVersion(2006, 2);
        text = trov::strprintf("%d.%d\n", versionMajor_, versionMinor_);
    }
    // These lines start with '#', so the reader skips them and they do not pile up from one save
    // to the next.
    text += trov::strprintf("#\n# Created by Ridgel, %s\n# Author: Your Name Here\n#\n", formatTimestamp().c_str());
    // The description line goes wherever the reader looks for one, and keeps what was read.
    if (soilHasDescriptionLine(versionMajor_, versionMinor_))
        text += (description_ ? *description_ : std::string("Any comments:")) + "\n";
    // The element count is always 1; the line flag follows it, where readFile() scans it.
    text += trov::strprintf("1 %d\n", lineFlag_);
    text += bodyText(boundedName);
    return trov::writeFileSafely(target, text);
}

bool soil::save() { return write(path_, name_); }

void soil::dump(std::ostream& out) const { out << bodyText(name_); }

// The zeros are below the 1e-8 limit, so the other form falls back to the soil's own values.
void soil::writeChannelOfe(std::ostream& out, int versionCode) const { writeChannelOfe(out, versionCode, 0, 0); }

void soil::writeChannelOfe(std::ostream& out, int versionCode, float rillErodibility, float criticalShear) const {
    const bool own = forms().soils.channelsKeepOwnErodibility;
    // A given 0.002 replaces the soil's value on the desktop, while 0 keeps it; with
    // channelsKeepOwnErodibility set, both keep it. The critical shear below is chosen separately
    // in the same way.
    const float rill = rillErodibility < 1e-8f || own ? rillErodibility_ : rillErodibility;
    const float shear = criticalShear < 1e-8f || own ? criticalShear_ : criticalShear;
    // versionCode, the caller's choice, shapes this line and the restricting line, while the
    // layers below follow the soil's own version.
    if (soilChannelOfeLineHasFiveValues(versionCode))
        out << trov::strprintf("'%s' '%s' %d %f %f %f %f %f\n", name_.c_str(), texture_.c_str(), getLayerCount(),
                               albedo_, initialSaturation_, interrillErodibility_, rill, shear);
    else
        out << trov::strprintf("'%s' '%s' %d %f %f %f %f %f %f\n", name_.c_str(), texture_.c_str(),
                               getLayerCount(), albedo_, initialSaturation_, interrillErodibility_, rill, shear,
                               effectiveConductivity_);
    for (const soilLayer& layer : layers_) layer.writeChannel(out, versionMajor_);
    // Unlike the line in a soil file, this one leaves out the restricting layer's kind.
    if (versionCode == 2006 || versionCode == kSoilLayout11)
        out << trov::strprintf("%d %f %g\n", restrictingInUse_, restrictingValue_, restrictingConductivity_);
}
