#pragma once
// What the hillslope view tells the profile drawing: its project, the frame
// the picture fills, display choices and what the user has selected.

#include <QRect>

class project;

// Limits of the soil-loss colouring (kg/m2); without a limit the run's own
// largest loss and largest deposition stand for them.
struct ProfileColourLimits {
    bool limitRed = false;
    float valueRed = 0;
    bool limitGreen = false;
    float valueGreen = 0;
};

struct ProfileViewState {
    project* proj = nullptr;  // not owned; without a project nothing is drawn
    QRect frame;              // the drawing frame in the view's client pixels
    QRect covered;            // what a window over the frame hides (the summary grid); may be empty
    bool metric = false;
    bool threeD = false;
    bool erosion = false;       // colour the slope by soil loss
    bool resultsShown = false;  // the last run's results belong to these inputs
    bool watershedHillslope = false;
    ProfileColourLimits limits;
    bool climateSelected = false;
    bool slopeSelected = false;
    bool soilSelected = false;
    bool managementSelected = false;
    int hoveredIndex = -1;  // the hovered soil or management section
};
