#pragma once
// The printed page of a watershed: the report of the last run's results in
// twips, the part of the map shown in the window with a scale bar, printed to
// paper or PDF through the print job of the plotting framework, or previewed.

#include <QRect>

class MapBackground;
class MapWindow;
class QPainter;
class QWidget;
class WatershedMapPainter;

class WatershedPrintout {
public:
    // `canvas` is the map widget, whose visible part is the part printed.
    WatershedPrintout(MapWindow& window, WatershedMapPainter& painter, MapBackground& background, QWidget& canvas);

    // Composes the one-page report on a printer page of `page` device pixels at `dpi`.
    void printPage(QPainter& painter, const QRect& page, int dpi);
    // The print job's outcome (GPrintJob's codes); not started without a watershed.
    int print(bool direct);
    void preview();

private:
    void drawPrintedMap(QPainter& painter, const QRect& page, int dpi);

    MapWindow& window_;
    WatershedMapPainter& painter_;
    MapBackground& background_;
    QWidget& canvas_;
};
