#pragma once
// The up and down arrows beside a number edit (its buddy): each click moves
// the edit's number one step within the arrows' range. What is typed is
// checked apart, when the dialog takes its values, so the arrows' range can
// be narrower than the values accepted.

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownSpin : public QWidget {
    Q_OBJECT
public:
    UpDownSpin(QLineEdit* buddy, QWidget* parent = nullptr);

    void setRange(int low, int high);
    int low() const { return low_; }
    int high() const { return high_; }
    // Puts the position into the buddy.
    void setPosition(int position);
    void stepBy(int steps);

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int low_ = 0;
    int high_ = 100;
};
