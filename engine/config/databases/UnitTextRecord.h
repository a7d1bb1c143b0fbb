#pragma once
// The editor side shared by the rangeland plant, rangeland initial-condition,
// contouring and drainage records: each parameter has one unit rule
// (ParameterUnits.h), and the editor's texts follow from it. The float
// kinds also share their table of parameters.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/databases/DatabaseRecord.h"
#include "engine/config/databases/ParameterUnits.h"

class UnitTextRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    int editorParameterCount() const override { return parameterCount(); }
    std::string getParameterText(int index, bool english) const override {
        return getParameterText(index, english, std::nullopt, english);
    }
    // Without a text the parameter as shown in English or metric units; with a
    // text, that text converted from the unit system textEnglish to english (the
    // text itself when the systems are the same). An index the kind lacks gives
    // the kind's outOfRangeText.
    std::string getParameterText(int index, bool english, std::optional<std::string_view> text, bool textEnglish) const;
    // Stores a typed text, converted from English units when english is set. A
    // text without a number or an index the kind lacks changes nothing.
    void setParameterText(int index, std::string_view text, bool english) override;

protected:
    virtual int parameterCount() const = 0;
    virtual ParameterUnit unitOf(int index) const = 0;
    virtual double parameterValue(int index) const = 0;
    virtual void storeParameter(int index, double value) = 0;
    virtual std::string_view outOfRangeText() const { return {}; }

    bool hasParameter(int index) const { return index >= 0 && index < parameterCount(); }
};

// A kind whose parameters are N single-precision floats, by index.
template <int N>
class FloatParameterRecord : public UnitTextRecord {
public:
    static constexpr int kParameterCount = N;

    using UnitTextRecord::UnitTextRecord;

    // Another index reads 0 and is not stored.
    float getParameter(int index) const { return hasParameter(index) ? values_[static_cast<size_t>(index)] : 0.0f; }
    void setParameter(int index, float value) {
        if (hasParameter(index)) values_[static_cast<size_t>(index)] = value;
    }

protected:
    int parameterCount() const override { return N; }
    double parameterValue(int index) const override { return getParameter(index); }
    void storeParameter(int index, double value) override { setParameter(index, static_cast<float>(value)); }

    std::array<float, N> values_{};
};
