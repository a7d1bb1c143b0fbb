#pragma once
// The soil editor's colour swatch: a filled rectangle in the soil's colour; a
// click opens the colour chooser and the chosen colour becomes the soil's.
// The colour is kept as the soil keeps it, red, green and blue in that order,
// so that what the chooser shows is what the file stores. The chooser is the
// editors' one (desktop/common/ColourChooser.h).

#include <QColor>
#include <QFrame>

class SoilColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit SoilColourSwatch(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    // Opens the chooser on the current colour; true when a colour was chosen.
    bool choose();

    QSize sizeHint() const override { return {60, 24}; }

signals:
    void colourChosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor colour_{Qt::white};
};
