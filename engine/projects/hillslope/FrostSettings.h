#pragma once
// The model's optional winter-process settings, "frost.txt" in the runs folder:
//   redistribution top-layers bottom-layers
//   snow residue soil crop-limit pasture-limit forest-limit
// Without the file the model runs its full winter processing (the defaults).

#include <string>
#include <string_view>

struct FrostSettings {
    static constexpr int kMinLayers = 1;
    static constexpr int kMaxLayers = 10;

    int redistribution = 1;  // water redistributed during freeze/thaw cycles
    int topLayers = 10;      // freeze/thaw layers in the top soil layers
    int bottomLayers = 10;   // and in the bottom ones
    float snowFactor = 1.0f;  // thermal conductivity adjustment factors
    float residueFactor = 1.0f;
    float soilFactor = 1.0f;
    float cropLimit = 0.00001f;  // lower limits of frozen-soil conductivity
    float pastureLimit = 0.00001f;
    float forestLimit = 0.5f;

    // <runs>/frost.txt of the session.
    static std::string path();

    // The settings of the file; the defaults when it is missing (silently) or
    // malformed (after an error box). The older form with one lower limit gives
    // it to all three land uses, after an information box.
    static FrostSettings load(const std::string& path);
    // Writes both lines safely; a failure is reported and gives false.
    [[nodiscard]] bool save(const std::string& path) const;
    // Removes the file; a missing file counts as removed.
    [[nodiscard]] static bool remove(const std::string& path);

    // The start-up check: three integers, then at least four numbers.
    static bool isWellFormed(std::string_view text);

    std::string text() const;
    bool operator==(const FrostSettings&) const = default;
};
