/*
 * Builds the map toolbar and translates between what its boxes show and the values that the rest
 * of the program uses. A user's choice in a box is cut down to a scale factor or a two-letter code
 * and emitted as a signal. In the other direction setScaleText and selectState change the boxes
 * without emitting those signals, so the view can report its state without being asked to zoom
 * again. Buttons are plain actions, looked up by command id, and are connected by the owner.
 */
#include "stapick/CMapToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "platform/core/Format.h"
#include "stapick/DropDownBox.h"

namespace {

// The buttons' pictures, drawn: a glyph, or a small sample of a map layer.
QIcon glyphIcon(const QString& glyph, QColor colour) {
    QPixmap pixmap(20, 20);
    // A new pixmap has undefined contents, so it has to be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

QIcon layerIcon(QColor colour, int width) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(colour, width));
    // A slightly tilted four-sided shape stands for an outline, in the colour and width given for
    // the layer.
    p.drawPolygon(QPolygon({QPoint(3, 4), QPoint(15, 2), QPoint(17, 15), QPoint(6, 17)}));
    return QIcon(pixmap);
}

QIcon stationIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(128, 0, 255), 2));
    p.drawLine(4, 18, 10, 9);
    p.drawLine(10, 9, 16, 18);
    // The dot comes after the two legs and covers the point (10, 9) where they meet; without a pen
    // it gets no rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 128, 0));
    p.drawEllipse(QRect(5, 1, 10, 10));
    return QIcon(pixmap);
}

}  // namespace

// The first two characters of each row are the state code. selectState compares them and
// OnSelchangeState emits them, so a new row has to keep that form. The list is built once, on the
// first call.
const QStringList& CMapToolBar::stateRows() {
    static const QStringList rows = {
        "AL ( Alabama )", "AR ( Arkansas )", "AZ ( Arizona )", "CA ( California )", "CO ( Colorado )",
        "CT ( Connecticut )", "DC ( Washington DC )", "DE ( Delaware )", "FL ( Florida )", "GA ( Georgia )",
        "IA ( Iowa )", "ID ( Idaho )", "IL ( Illinois )", "IN ( Indiana )", "KS ( Kansas )", "KY ( Kentucky )",
        "LA ( Louisisana )", "MA ( Massachusetts )", "MD ( Maryland )", "ME ( Maine )", "MI ( Michigan )",
        "MN ( Minnesota )", "MO ( Missouri )", "MS ( Mississippi )", "MT ( Montana )", "NC ( North Carolina )",
        "ND ( North Dakota )", "NE ( Nebraska )", "NH ( New Hampshire )", "NJ ( New Jersey )", "NM ( New Mexico )",
        "NV ( Nevada )", "NY ( New York )", "OH ( Ohio )", "OK ( Oklahoma )", "OR ( Oregon )",
        "PA ( Pennsylvania )", "RI ( Rhode Island )", "SC ( South Carolina )", "SD ( South Dakota )",
        "TN ( Tennessee )", "TX ( Texas )", "UT ( Utah )", "VA ( Virginia )", "VT ( Vermont )",
        "WA ( Washington )", "WI ( Wisconsin )", "WV ( West Verginia )", "WY ( Wyoming )"};
    return rows;
}

CMapToolBar::CMapToolBar(QWidget* parent) : QToolBar(QStringLiteral("Map"), parent) {
    setObjectName(QStringLiteral("mapToolBar"));
    // Small buttons: the whole bar fits the frame's least width of 500 pixels.
    setIconSize(QSize(16, 16));
    setMovable(false);
    setStyleSheet(QStringLiteral("QToolButton { padding: 1px; }"));
    // Creates a button and files its action under the command id. action() looks it up with at(),
    // which throws for an id that was not added here.
    const auto add = [this](Command id, const QIcon& icon, const QString& tip, const QString& prompt,
                            bool checkable = false) {
        QAction* a = addAction(icon, tip);
        a->setToolTip(tip);
        a->setStatusTip(prompt);
        a->setCheckable(checkable);
        actions_[id] = a;
    };
    add(kZoomIn, glyphIcon(QStringLiteral("+"), Qt::darkGreen), "Zoom In", "Zoom In");
    add(kZoomOut, glyphIcon(QStringLiteral("\u2212"), Qt::darkGreen), "Zoom Out", "Zoom Out");
    QFont bold = font();
    bold.setBold(true);
    scaleBox_ = new DropDownBox(this);
    scaleBox_->setObjectName(QStringLiteral("control105"));
    scaleBox_->setEditable(true);
    // Typed text must not become a row of its own, because OnSelchangeScale expects rows made of a
    // number and a percent sign.
    scaleBox_->setInsertPolicy(QComboBox::NoInsert);
    scaleBox_->addItems({"100%", "200%", "400%", "600%", "800%", "1000%"});
    scaleBox_->setMinimumWidth(80);
    scaleBox_->setToolTip(QStringLiteral("Select a scale"));
    scaleBox_->setStatusTip(QStringLiteral("Select a scale for Zooming"));
    stateBox_ = new DropDownBox(this);
    stateBox_->setObjectName(QStringLiteral("control106"));
    stateBox_->addItems(stateRows());
    // No state is shown until the user picks one or selectState finds one.
    stateBox_->setCurrentIndex(-1);
    stateBox_->setMinimumWidth(150);
    stateBox_->setToolTip(QStringLiteral("Select a state"));
    stateBox_->setStatusTip(QStringLiteral("Select a state for zooming"));
    // addWidget places a box at the current end of the bar, so this loop has to stay between the
    // zoom buttons and the undo button to keep the order.
    for (QComboBox* box : {scaleBox_, stateBox_}) {
        box->setFont(bold);
        box->setMaxVisibleItems(8);
        addWidget(box);
    }
    addSeparator();
    add(kUndo, glyphIcon(QStringLiteral("\u21b6"), Qt::black), "Undo", "Undo");
    add(kRedo, glyphIcon(QStringLiteral("\u21b7"), Qt::black), "Redo", "Redo");
    addSeparator();
    add(kStateLines, layerIcon(Qt::red, 2), "Show State Line", "Show State Line", true);
    add(kCountyLines, layerIcon(Qt::blue, 1), "Show County Lines", "Show County Lines", true);
    add(kStations, stationIcon(), "Show Climate Station", "Show Climate Station", true);
    addSeparator();
    add(kRefresh, glyphIcon(QStringLiteral("\u27f3"), Qt::black), "Refresh Window", "Refresh Window");
    add(kExit, glyphIcon(QStringLiteral("\u2715"), Qt::darkRed), "Exit",
        "Quit the application; prompts to save documents");
    add(kHelp, glyphIcon(QStringLiteral("?"), Qt::darkBlue), "Help", "Help");
    // activated is sent for a user's choice only, not for setCurrentIndex or setEditText, which
    // keeps setScaleText and selectState from causing a zoom.
    connect(scaleBox_, &QComboBox::activated, this, &CMapToolBar::OnSelchangeScale);
    // Typed text that chose no row leaves the box showing the scale in use.
    connect(scaleBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] { setScaleText(shownScale_); });
    connect(stateBox_, &QComboBox::activated, this, &CMapToolBar::OnSelchangeState);
}

void CMapToolBar::setScaleText(float scale) {
    // Remembered so that the editingFinished handler can put this text back after the user has
    // typed something else.
    shownScale_ = scale;
    scaleBox_->setEditText(QString::fromStdString(trov::strprintf("%.1f%c", static_cast<double>(scale * 100), '%')));
}

void CMapToolBar::selectState(const QString& code) {
    for (int i = 0; i < stateBox_->count(); ++i) {
        // The whole code has to match, not a part of it: "tx" finds "TX ( Texas )", while "T"
        // finds nothing and leaves the box as it is.
        if (stateBox_->itemText(i).left(2).compare(code, Qt::CaseInsensitive) == 0) {
            stateBox_->setCurrentIndex(i);
            return;
        }
    }
}

void CMapToolBar::OnSelchangeScale(int row) {
    if (row < 0) return;
    const QString text = scaleBox_->itemText(row);
    // Drops the percent sign and divides: "400%" becomes "400" and is emitted as 4.0.
    emit scaleChosen(text.left(text.size() - 1).toFloat() / 100.0f);
}

void CMapToolBar::OnSelchangeState(int row) {
    if (row < 0) return;
    // The row "TX ( Texas )" is emitted as "TX".
    emit stateChosen(stateBox_->itemText(row).left(2));
}
