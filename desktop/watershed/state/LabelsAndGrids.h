#pragma once
// What the watershed map labels and which grid it draws: the four label
// options (one at a time, names at the start) with the label kind the map
// objects read, and the three grid spacings with the grid switch.

namespace map_view {

// What the map objects write beside themselves.
enum LabelKind { NoLabel = 0, IdLabel = 1, NameLabel = 2, AreaLabel = 6, LegendDataLabel = 7 };

// The four options are exclusive: each is on exactly while the kind is its own.
struct LabelOptions {
    int labelKind = NameLabel;

    bool showNames() const { return labelKind == NameLabel; }
    bool showIds() const { return labelKind == IdLabel; }
    bool showAreas() const { return labelKind == AreaLabel; }
    bool showLegendData() const { return labelKind == LegendDataLabel; }
    // Each switches its own kind on, or off to no labels.
    void toggleNames() { toggle(NameLabel); }
    void toggleIds() { toggle(IdLabel); }
    void toggleAreas() { toggle(AreaLabel); }
    void toggleLegendData() { toggle(LegendDataLabel); }
    // A result layer comes on: its values are the labels.
    void showResults() { labelKind = LegendDataLabel; }

private:
    void toggle(LabelKind kind) { labelKind = labelKind == kind ? NoLabel : kind; }
};

struct GridOptions {
    enum Spacing { OneMetre = 0, TenMetres = 1, TwentyFiveMetres = 2 };
    bool shown = false;
    bool chosen[3] = {false, false, false};

    // Toggles the spacing (the others off); the grid shows while it is on.
    // Returns the spacing in metres for the document.
    float toggle(Spacing spacing);
    void remove();
    bool anyChosen() const { return chosen[0] || chosen[1] || chosen[2]; }
    static float metres(Spacing spacing);
};

}  // namespace map_view
