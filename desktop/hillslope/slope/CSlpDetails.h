#pragma once
// The slope editor's "Advanced" panel (dialog 136): segment shapes and their
// transition, the grid's view (segments or points), aspect, profile width in
// the editor's unit, author and comments.

#include <QWidget>

#include <optional>

#include "desktop/hillslope/slope/SlopeGridStore.h"
#include "desktop/hillslope/fields/ShownValues.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CSlpDetails : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 136;
    static constexpr int kPanelHeight = 140;
    enum View { Line = 0, Curve = 1 };

    // The values shown first; the view is Line for segments, Curve for points.
    CSlpDetails(const slope_edit::DetailsValues& values, View view, bool metric, QWidget* parent);

    // The values as entered; nothing after a message naming a field out of range.
    // A number still as the panel showed it keeps the value it showed.
    std::optional<slope_edit::DetailsValues> values();

    // Shows the view without telling the editor.
    void showView(View view);
    View view() const;
    // The width label's unit, and the width converted by the factor when it holds a number.
    void setUnits(bool metric, double widthFactor);

    QComboBox* bottomShapeList() const { return bottomShape_; }
    QComboBox* topShapeList() const { return topShape_; }
    QRadioButton* lineButton() const { return line_; }
    QRadioButton* curveButton() const { return curve_; }
    QLineEdit* transitionEdit() const { return transition_; }
    QLineEdit* aspectEdit() const { return aspect_; }
    QLineEdit* widthEdit() const { return width_; }
    QLineEdit* authorEdit() const { return author_; }
    QLineEdit* commentsEdit() const { return comments_; }

signals:
    // The user chose "Line" or "Curve".
    void viewChosen(CSlpDetails::View view);

private:
    enum ShownKind { ShownTransition, ShownAspect, ShownWidth };

    void enableShapes(bool on);

    QComboBox* bottomShape_;
    QComboBox* topShape_;
    QLineEdit* topValue_;
    QLineEdit* bottomValue_;
    QButtonGroup* viewGroup_;
    QRadioButton* line_;
    QRadioButton* curve_;
    QLineEdit* transition_;
    QLineEdit* aspect_;
    QLabel* widthLabel_;
    QLineEdit* width_;
    QLineEdit* author_;
    QLineEdit* comments_;
    bool metric_;
    ShownValues shown_;  // the numbers' texts as the panel showed them; the width in metres
};
