#pragma once
// What the input selections need of the window they sit in: the project, the
// form's state, and the window's refills and marks that follow a choice.

class QWidget;
class project;

class HillslopeInputWindow {
public:
    virtual ~HillslopeInputWindow() = default;

    // The panel's parent, and the dialogs'.
    virtual QWidget& formWidget() = 0;
    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    virtual bool metric() const = 0;
    virtual bool inputSelectionsShown() const = 0;
    // Whether the climate generator's console shows while it runs.
    virtual bool generatorWindowShown() const = 0;

    // A choice changed the project's inputs: the shown results are the last run's.
    virtual void inputsEdited() = 0;
    // The project changed (the document asks before it closes).
    virtual void markModified() = 0;
    virtual void resetExaggeration() = 0;
    virtual void refreshSegmentLengths() = 0;
    virtual void setSummaryTitles() = 0;
    // The picture is drawn again at the next paint.
    virtual void invalidate() = 0;
    // The slope editor, opened by the slope's details button.
    virtual void OnSlopeDetails() = 0;
};
