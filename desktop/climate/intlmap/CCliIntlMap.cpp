/*
 * Runs the map dialog: it loads the picture, extents and stations, and follows the pointer over
 * the frame. The frame's signals go to the mouse handlers, which pass the position to hover_ and
 * then copy its texts into the labels. The picture is scaled to the room the dialog has, so
 * positions are handed over together with the frame's current size. A click on a station leads to
 * a question, and Yes accepts the dialog.
 */
#include "desktop/climate/intlmap/CCliIntlMap.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/climate/intlmap/IntlMapData.h"
#include "desktop/climate/intlmap/IntlMapFrame.h"
#include "desktop/common/ResourceIds.h"
#include "platform/core/Reporter.h"

namespace {

constexpr int kLargestStart = 900;
QString cCliIntlMapQ(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CCliIntlMap::CCliIntlMap(const std::string& mapFile, QWidget* parent)
    : QDialog(parent), mapFile_(mapFile), country_(intl_map::countryOf(mapFile)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(cCliIntlMapQ("International Climate Stations: " + country_));
    setSizeGripEnabled(true);

    const std::string extentsFile = intl_map::extentsFileName(mapFile);
    const auto extents = intl_map::readExtents(extentsFile);
    // Without extents the dialog still opens: the stations are not read and hover_ gets default
    // extents. hover_ is therefore set in either case, and the handlers use it without a check.
    extentsFailed_ = !extents;
    std::vector<IntlMapStation> stations;
    if (extentsFailed_)
        trov::showErrorBox(extentsFile, "Error loading extents file");
    else
        stations = intl_map::readStations(intl_map::stationsFileName(mapFile));
    hover_ = std::make_unique<IntlMapHover>(extents.value_or(IntlMapExtents{}), std::move(stations));
    loadJpegIntoDib(mapFile, picture_);

    mapArea_ = new QWidget(this);
    mapArea_->setMinimumSize(240, 180);
    mapArea_->installEventFilter(this);
    frame_ = new IntlMapFrame(picture_, mapArea_);
    frame_->setObjectName(res::controlName(MapFrame));
    station_ = new QLabel(QStringLiteral("Station:"), this);
    station_->setObjectName(res::controlName(StationText));
    latitude_ = new QLabel(this);
    latitude_->setObjectName(res::controlName(LatitudeText));
    latitude_->setToolTip(QStringLiteral("Latitude"));
    longitude_ = new QLabel(this);
    longitude_->setObjectName(res::controlName(LongitudeText));
    longitude_->setToolTip(QStringLiteral("Longitude"));
    // Room for the longest coordinate is kept from the start, so the row does not shift as the
    // numbers change under the pointer.
    for (QLabel* l : {latitude_, longitude_}) l->setMinimumWidth(l->fontMetrics().horizontalAdvance("-000.0000 "));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(station_, 1);
    row->addWidget(latitude_);
    row->addWidget(longitude_);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mapArea_, 1);
    layout->addLayout(row);

    connect(frame_, &IntlMapFrame::pointerMoved, this, &CCliIntlMap::OnMouseMove);
    connect(frame_, &IntlMapFrame::pointerLeft, this, &CCliIntlMap::OnMouseLeave);
    connect(frame_, &IntlMapFrame::clicked, this, &CCliIntlMap::OnLButtonDown);

    const QSize picture = picture_.getSize();
    // The dialog opens with the picture fitted into a 900 by 900 square, plus room for the margins
    // and the row below. Without a picture there is nothing to fit, and the default size stays.
    if (picture.width() > 0 && picture.height() > 0)
        resize(IntlMapHover::fittedSize(QSize(kLargestStart, kLargestStart), picture) + QSize(20, 60));
}

CCliIntlMap::~CCliIntlMap() = default;

bool CCliIntlMap::eventFilter(QObject* watched, QEvent* event) {
    // The frame is in no layout, so it has to be placed again at each resize of its parent. The
    // event is only watched: it still goes on to the area itself.
    if (watched == mapArea_ && event->type() == QEvent::Resize) fitFrame();
    return QDialog::eventFilter(watched, event);
}

// Puts the frame at the top left corner in the picture's proportions; without a picture it takes
// the whole area.
void CCliIntlMap::fitFrame() {
    const QSize area = mapArea_->size();
    const QSize picture = picture_.getSize();
    frame_->setGeometry(QRect(QPoint(0, 0), picture.isEmpty() ? area : IntlMapHover::fittedSize(area, picture)));
}

void CCliIntlMap::showTexts() {
    latitude_->setText(cCliIntlMapQ(hover_->latitudeText()));
    longitude_->setText(cCliIntlMapQ(hover_->longitudeText()));
    station_->setText(cCliIntlMapQ(hover_->stationText()));
    frame_->setCursor(hover_->hoveredIndex() >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CCliIntlMap::OnMouseMove(QPointF point) {
    hover_->pointerMoved(point, frame_->size());
    showTexts();
}

void CCliIntlMap::OnMouseLeave() {
    // The question box would otherwise clear the station text while the user is still being asked
    // about that station.
    if (asking_) return;
    hover_->pointerLeft();
    showTexts();
}

void CCliIntlMap::OnLButtonDown(QPointF point) {
    // The click's own place: a press that no move came before still finds its station and shows it.
    OnMouseMove(point);
    const IntlMapStation* station = hover_->hoveredStation();
    if (!station) return;
    // The name is stored before the answer and stays after a No, so it counts as a choice only
    // when the dialog was accepted.
    chosen_ = station->name;
    // askYesNo() returns only after the answer, and pointer events can arrive meanwhile; the flag
    // must cover just that time.
    asking_ = true;
    const bool yes = trov::askYesNo(chosen_, "Use this station for PLUVEX?");
    asking_ = false;
    if (yes) accept();
}

void CCliIntlMap::mousePressEvent(QMouseEvent* event) {
    // Outside the map nothing is under the pointer.
    OnMouseLeave();
    QDialog::mousePressEvent(event);
}
