/*
 * Holds one soil's values in memory, with text fields cut or refused at their limits and colours
 * clamped. Callers count layers from 1, while the vector counts from 0. Layers must exist before
 * they are filled, for example through setLayerCount, because the layer setters silently do
 * nothing for a number out of range. The setters for 10 and 11 values build on the smaller ones.
 */
#include "engine/inputs/Soil.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

soil::soil() = default;

soil::soil(const std::string& path) { readFile(path); }

// Shortens and reports rather than refusing. The box names path_, so the path should be set before
// the other texts.
void soil::copyBounded(std::string& field, std::string_view text, std::size_t limit, const char* what) const {
    if (text.size() <= limit) {
        field = std::string(text);
        return;
    }
    field = std::string(text.substr(0, limit));
    trov::showErrorBox(trov::strprintf("Error in soil file: %s", path_.c_str()),
                       trov::strprintf("The %s is longer than %zu characters; it was shortened to \"%s\".", what,
                                       limit, field.c_str()));
}

// Unlike the name and texture, an over-long path is not shortened, since a cut path would name a
// different file; the old one stays.
void soil::setPath(std::string_view path) {
    if (path.size() > kMaxPathLength) {
        trov::showErrorBox(trov::strprintf("Error in soil file: %.*s", static_cast<int>(path.size()), path.data()),
                           trov::strprintf("The file name is longer than %zu characters.", kMaxPathLength));
        return;
    }
    path_ = std::string(path);
}

void soil::setName(std::string_view name) { copyBounded(name_, name, kMaxNameLength, "soil name"); }

void soil::setTexture(std::string_view texture) { copyBounded(texture_, texture, kMaxTextureLength, "texture"); }

void soil::setVersion(int major, int minor) {
    versionMajor_ = major;
    versionMinor_ = minor;
}

// Components beyond a byte would overflow the packed colour value.
void soil::setColor(int red, int green, int blue) {
    red_ = std::clamp(red, 0, 255);
    green_ = std::clamp(green, 0, 255);
    blue_ = std::clamp(blue, 0, 255);
}

void soil::setRestrictingLayer(int inUse, int kind, float value, float conductivity) {
    restrictingInUse_ = inUse;
    restrictingKind_ = kind;
    restrictingValue_ = value;
    restrictingConductivity_ = conductivity;
}

// Replaces all layers with default ones, so earlier values are lost and pointers obtained from
// layer() become invalid. A negative count leaves none.
void soil::setLayerCount(int n) {
    layers_.assign(static_cast<std::size_t>(std::max(n, 0)), soilLayer{});
}

soilLayer* soil::layer(int n) {
    if (n < 1 || n > getLayerCount()) return nullptr;
    return &layers_[static_cast<std::size_t>(n - 1)];
}

// More lenient than layer(): a number below 1 reads the first layer, and one past the end, or an
// empty list, gives 0.
float soil::layerValue(int n, float (soilLayer::*get)() const) const {
    if (layers_.empty() || n > getLayerCount()) return 0;
    return (layers_[static_cast<std::size_t>(std::max(n, 1) - 1)].*get)();
}

void soil::setLayer6(int n, float depth, float sand, float clay, float organic, float cec, float rock) {
    soilLayer* l = layer(n);
    if (!l) return;
    l->setDepth(depth);
    l->setSand(sand);
    l->setClay(clay);
    l->setOrganic(organic);
    l->setCec(cec);
    l->setRock(rock);
}

void soil::setLayer10(int n, float depth, float sand, float clay, float organic, float cec, float rock,
                      float bulkDensity, float ksat, float fieldCapacity, float wiltingPoint) {
    // Looked up here as well as in setLayer6, because the pointer is used directly below.
    soilLayer* l = layer(n);
    if (!l) return;
    setLayer6(n, depth, sand, clay, organic, cec, rock);
    l->setBulkDensity(bulkDensity);
    l->setKsat(ksat);
    l->setFieldCapacity(fieldCapacity);
    l->setWiltingPoint(wiltingPoint);
}

void soil::setLayer11(int n, float depth, float sand, float clay, float organic, float cec, float rock,
                      float bulkDensity, float ksat, float fieldCapacity, float wiltingPoint, float anisotropy) {
    soilLayer* l = layer(n);
    if (!l) return;
    setLayer10(n, depth, sand, clay, organic, cec, rock, bulkDensity, ksat, fieldCapacity, wiltingPoint);
    l->setAnisotropy(anisotropy);
}
