#pragma once
// The colour chooser of the editors: the standard colour dialog, or an answer
// installed in its place (tests).

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

// The colour chosen, nothing for Cancel.
using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

// Installs a chooser and returns the one it replaces; an empty one restores the standard dialog.
ColourChooser setColourChooser(ColourChooser chooser);

// Opens the chooser on the current colour.
std::optional<QColor> chooseColour(const QColor& current, QWidget* parent);
