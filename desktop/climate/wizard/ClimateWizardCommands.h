#pragma once
// The Tools menu's ways into the climate wizard: a new climate location, the
// parameter file editor and the text to GDS conversion. Each runs its sheet
// modally; the parameter editor and the conversion first ask for their file.

class QWidget;

// Kind 1 in wizard mode; the result of the sheet.
int runAddClimateLocation(QWidget* parent);
// Kind 2 on a chosen parameter file; nothing opens when the choice is cancelled.
void runClimateParEditor(QWidget* parent);
// Kind 3 on a chosen text file, after a box telling what the conversion is for.
void runTextToGds(QWidget* parent);
