#pragma once
// "International Climate Map": a country's map picture with its stations. The
// pointer shows its latitude and longitude and the station near it; a click on
// a station asks "Use this station for PLUVEX?" and Yes ends the dialog with
// the station chosen. The caller then reads the country and the station name.

#include <QDialog>

#include <memory>
#include <string>

#include "desktop/climate/intlmap/IntlMapHover.h"
#include "desktop/common/CDib.h"

class IntlMapFrame;
class QLabel;

class CCliIntlMap : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 397;
    enum Control { MapFrame = 1131, StationText = 1574, LatitudeText = 1226, LongitudeText = 1227 };

    // The map file with its folder ("<maps>/china_map.jpg"); its extents and
    // stations files lie beside it.
    CCliIntlMap(const std::string& mapFile, QWidget* parent);
    ~CCliIntlMap() override;

    // The map's own country, as its file name spells it ("china").
    const std::string& getCountry() const { return country_; }
    const std::string& getStationName() const { return chosen_; }
    bool extentsFailed() const { return extentsFailed_; }
    const IntlMapHover& hover() const { return *hover_; }

    IntlMapFrame* mapFrame() const { return frame_; }
    QLabel* latitudeText() const { return latitude_; }
    QLabel* longitudeText() const { return longitude_; }
    QLabel* stationText() const { return station_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnMouseMove(QPointF point);
    void OnMouseLeave();
    void OnLButtonDown(QPointF point);
    void fitFrame();
    void showTexts();

    std::string mapFile_;
    std::string country_;
    std::string chosen_;
    bool extentsFailed_ = true;
    // While the question is open its box has the pointer: the frame's leave is not the user's.
    bool asking_ = false;
    CDib picture_;
    std::unique_ptr<IntlMapHover> hover_;
    QWidget* mapArea_ = nullptr;
    IntlMapFrame* frame_ = nullptr;
    QLabel* latitude_ = nullptr;
    QLabel* longitude_ = nullptr;
    QLabel* station_ = nullptr;
};
