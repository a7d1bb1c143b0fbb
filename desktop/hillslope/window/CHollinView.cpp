/*
 * Sets up the hillslope form, opens its project into the document and keeps profile, grids and run
 * state in step when inputs or dimensions change. The constructor makes the controls without a
 * project; onInitialUpdate then opens one and fills the form, or hides the child widgets and sets
 * openFailed_, after which getProject gives null. The document owns the project, so methods fetch
 * it anew through getProject and check for null. Input edits go through inputsEdited, and
 * profileState gathers what the drawing needs from the form, the run controller and the edit
 * controller.
 */
#include "desktop/hillslope/window/CHollinView.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>
#include <fstream>

#include "desktop/common/AppServices.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/HillslopeStartPath.h"
#include "desktop/hillslope/window/ProjectOpenReport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DeferredIcon.h"

namespace {

template <class Widget>
Widget* cHollinViewNamed(Widget* widget, int control) {
    // Returns the widget in its own type, so a control can be created, named and stored in one
    // expression.
    widget->setObjectName(res::controlName(control));
    return widget;
}

QPushButton* cHollinViewButton(QWidget* parent, const char* text, int control, bool enabled = true) {
    auto* b = cHollinViewNamed(new QPushButton(QString::fromLatin1(text), parent), control);
    b->setEnabled(enabled);
    // Inside a dialog, Qt would otherwise let Enter press whichever of these buttons has the
    // focus.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

CHollinView::CHollinView(QWidget* parent) : trov::qt::View(parent) {
    setObjectName(res::dialogName(101));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // These are copies taken once. Without a configuration the members keep their defaults, which
    // means English units and every switch off.
    if (const Configuration* config = gConfiguration) {
        metric_ = config->isMetric();
        threeD_ = config->is3D();
        erosion_ = config->getErosion();
        grid_ = config->getGrid();
        showModelWindow_ = config->getTrovDos();
        showGeneratorWindow_ = config->getPluvexDos();
        inputSelections_ = config->getAeolaView();
        limits_ = {config->getLimitRed(), config->getValueRed(), config->getLimitGreen(), config->getValueGreen()};
    }
    // The style finds its picture in the icon theme: looked up when first drawn.
    editIcon_ = trov::qt::deferredIcon([view = QPointer<QWidget>(this)] {
        // The guarded pointer turns null when the view is destroyed, so an icon drawn after that
        // uses the application's style instead of a dangling view.
        return (view ? view->style() : QApplication::style())->standardIcon(QStyle::SP_FileDialogDetailedView);
    });
    // Made before the controls, whose Enter it watches.
    editing_ = new ProfileEditController(*this);
    // Is handed editIcon_, so the icon has to be set before this line.
    inputs_ = new HillslopeInputPanel(*this, editIcon_);
    // connectControls uses the pointers set here; in the reverse order Qt would connect null
    // senders, which only logs warnings and leaves the buttons dead.
    createControls();
    connectControls();
    makeCommands();
}

// The window is gone for good: its project goes with it (a watershed may still hold it).
CHollinView::~CHollinView() {
    // releaseProject does nothing when the document holds no project, so a failed opening needs no
    // case of its own.
    if (CHollinDoc* doc = GetDocument()) doc->releaseProject();
}

void CHollinView::createControls() {
    drawingFrame_ = cHollinViewNamed(new QFrame(this), DrawingFrame);
    drawingFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The picture is the view's own painting; the frame only borders it.
    drawingFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The four output buttons start disabled, while Run Options and Run can be used at once.
    soilLossGraphButton_ = cHollinViewButton(this, "Soil Loss Graph", SoilLossGraphButton, false);
    graphicalOutputButton_ = cHollinViewButton(this, "Graphical Output", GraphicalOutputButton, false);
    returnPeriodsButton_ = cHollinViewButton(this, "Return Periods", ReturnPeriodsButton, false);
    textOutputButton_ = cHollinViewButton(this, "Text Output", TextOutputButton, false);
    runOptionsButton_ = cHollinViewButton(this, "Run Options", RunOptionsButton);
    runButton_ = cHollinViewButton(this, "Run", RunButton);
    exaggerationEdit_ = cHollinViewNamed(new QSpinBox(this), ExaggerationEdit);
    // Holds the value at 1 until resetExaggeration sets the real range from the profile.
    exaggerationEdit_->setRange(1, 1);
    exaggerationEdit_->setSuffix(QStringLiteral(" x"));
    exaggerationEdit_->setToolTip(QStringLiteral("Vertical exaggeration"));
    // Kept in step with the profile, but not part of the form a user sees.
    exaggerationEdit_->hide();

    // The cast has to be made here: SectionGridsWindow is a private base, and the conversion would
    // not be accessible inside make_unique.
    grids_ = std::make_unique<HillslopeSectionGrids>(static_cast<SectionGridsWindow&>(*this));
}

void CHollinView::connectControls() {
    connect(runButton_, &QPushButton::clicked, this, [this] { doRun(); });
    connect(textOutputButton_, &QPushButton::clicked, this, [this] { OnTextOutput(); });
    connect(runOptionsButton_, &QPushButton::clicked, this, [this] { OnRunOptions(); });
    connect(graphicalOutputButton_, &QPushButton::clicked, this, [this] { OnGraphicalOutput(); });
    connect(soilLossGraphButton_, &QPushButton::clicked, this, [this] { OnSoilLossGraph(); });
    connect(returnPeriodsButton_, &QPushButton::clicked, this, [this] { onCommand(cmd::ReturnPeriods); });
    // Keeps exaggeration_ equal to the spin box. setHillslopeLength relies on this signal, while
    // resetExaggeration blocks it and sets the member itself.
    connect(exaggerationEdit_, &QSpinBox::valueChanged, this, [this](int value) { exaggeration_ = value; });
}

QGroupBox* CHollinView::regionInfo() { return inputs_->regionInfo(); }

HillslopeSegmentGrid& CHollinView::soilGrid() { return grids_->soilGrid(); }
HillslopeSegmentGrid& CHollinView::managementGrid() { return grids_->managementGrid(); }
HillslopeSummaryGrid& CHollinView::summaryGrid() const { return grids_->summaryGrid(); }

// The height only grows: from 150, a request for 120 changes nothing and one for 200 gives 200.
void CHollinView::lowerPanelAtLeast(int height) { lowerPanelHeight_ = std::max(lowerPanelHeight_, height); }

CHollinDoc* CHollinView::GetDocument() const { return dynamic_cast<CHollinDoc*>(document()); }

project* CHollinView::getProject() const {
    if (openFailed_) return nullptr;
    const CHollinDoc* doc = GetDocument();
    return doc ? doc->getProject() : nullptr;
}

// ---- opening ----

void CHollinView::onInitialUpdate() {
    if (!openProject()) {
        openFailed_ = true;
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
        invalidate();
        return;
    }
    // With a project the view's picture covers all of it: nothing needs painting beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Cannot be null here: openProject returns true only after a valid project went into the
    // document, and openFailed_ is still false.
    project& hillslope = *getProject();
    // The form's units go into the project before the grids, the side panel and the layout are set
    // up.
    if (metric_)
        hillslope.setMetric();
    else
        hillslope.setEnglish();
    setupSummaryGrid();
    setupManagementGrid();
    setupSoilGrid();
    resetExaggeration();
    inputs_->fillRegionInfo();
    layoutForm();
    graphicalOutputButton_->setText(QStringLiteral("Graphical Output"));
    // Titled before the window first shows, not by its first paint, which would paint the frame twice.
    takeProjectTitle(ProfileDrawing::titleOf(hillslope));
    invalidate();
}

std::optional<std::string> CHollinView::findProjectFile() {
    const CHollinDoc* doc = GetDocument();
    const std::string defaultProject = gConfiguration ? gConfiguration->getDefaultProject() : std::string();
    HillslopeStartPath start = hillslopeStartPath(doc ? doc->pathName() : std::string(), gDirectories.getProjectsDir(),
                                                  start_.startProject, defaultProject);
    // Opening the file is the test, so a file that exists but cannot be read leads to the chooser
    // as well.
    if (std::ifstream(start.path).good()) return start.path;
    // The splash would be in the way of the question. The callback is optional, and calling an
    // empty std::function would throw.
    if (start.fromStartSettings && start_.hideSplash) start_.hideSplash();
    // The chooser gives the whole path of the replacement, subfolders and all.
    std::string path = start.path;
    if (!chooseMissingFile(gDirectories.getProjectsDir(), "*.prj", path)) return std::nullopt;
    return path;
}

bool CHollinView::openProject() {
    CHollinDoc* doc = GetDocument();
    if (!doc) return false;
    const std::optional<std::string> path = findProjectFile();
    // A cancelled chooser ends here without an error box, since the user already knows.
    if (!path) return false;
    std::string failure;
    std::unique_ptr<project> hillslope = readProjectGathered(*path, failure);
    // Asked before the move below, which leaves the local pointer null. The reader must return an
    // object even on failure, as it is used here unchecked.
    const bool valid = hillslope->isValid();
    doc->setProject(std::move(hillslope));
    if (!valid) {
        trov::showErrorBox("Could not open TROV project", failure);
        // Nothing of a project that did not read is shown or kept.
        doc->releaseProject();
        return false;
    }
    // The window is the file's, the start project's too (File > Open or File > New of that file
    // brings it forward rather than opening a second window on it); an opened file that was
    // replaced takes the replacement's path.
    if (fileOfDocumentPath(doc->pathName()) != *path) doc->setPathName(*path);
    return true;
}

void CHollinView::resetExaggeration() {
    const project* hillslope = getProject();
    const slope* profile = hillslope ? hillslope->profile() : nullptr;
    const int most = profile ? exaggerationFor(profile->getLength(), profile->getDrop()) : 1;
    // Changing the range can already clamp the value and signal it. With signals blocked,
    // exaggeration_ changes once, in the last line, to the largest factor allowed, or to 1 without
    // a profile.
    const QSignalBlocker quiet(exaggerationEdit_);
    exaggerationEdit_->setRange(1, most);
    exaggerationEdit_->setValue(most);
    exaggeration_ = most;
}

// ---- state ----

void CHollinView::markModified() {
    // The view keeps its own mark beside the document's; the document's flag is the one that
    // brings up the save question on closing.
    modified_ = true;
    if (CHollinDoc* doc = GetDocument()) doc->setModifiedFlag(true);
}

void CHollinView::inputsEdited() {
    markModified();
    // The run controller owns the run state, so it has to hear of input edits. A change that
    // leaves the inputs alone, such as a kept calibration, calls markModified only.
    run_.inputsEdited();
    invalidate();
}

ProfileViewState CHollinView::profileState() const {
    ProfileViewState state;
    state.proj = getProject();
    state.frame = drawingFrame_->geometry();
    // The grids do not exist until createControls has run. isVisibleTo ignores whether the window
    // itself is on screen, so the covered area is also right before the first show.
    if (grids_ && summaryGrid().isVisibleTo(this)) state.covered = summaryGrid().geometry();
    state.metric = metric_;
    state.threeD = threeD_;
    state.erosion = erosion_;
    state.resultsShown = run_.resultsShown();
    state.watershedHillslope = watershedHillslope_;
    state.limits = limits_;
    editing_->selectionInto(state);
    return state;
}

// ---- public entries ----

void CHollinView::doRun() { OnRun(); }

// The project set window is built on its own.

void CHollinView::setHillslopeLength(float length) {
    project* hillslope = getProject();
    slope* profile = hillslope ? hillslope->profile() : nullptr;
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // lengths; the division below needs a positive length.
    if (!profile || !(profile->getLength() > 0) || !(length > 0)) return;
    // Must be taken before scaleLength replaces the old length. Going from 100 to 150 gives 1.5,
    // and both break lists get the same factor, so the sections stay matched to the profile.
    const float factor = length / profile->getLength();
    profile->scaleLength(factor, length);
    hillslope->scaleBreaks(hillslope->managementBreaks(), factor);
    hillslope->scaleBreaks(hillslope->soilBreaks(), factor);
    hillslope->takeLengthFromProfile();
    const int most = exaggerationFor(profile->getLength(), profile->getDrop());
    // Only a lower limit is applied: with 10 set and 6 now allowed, range and value drop to 6, and
    // the spin box's signal carries that to exaggeration_. A higher limit leaves both as they are.
    if (most < exaggeration_) {
        // Never goes below the minimum, because Qt would otherwise pull the minimum down along
        // with the maximum.
        exaggerationEdit_->setMaximum(std::max(most, exaggerationEdit_->minimum()));
        exaggerationEdit_->setValue(most);
    }
    refreshSegmentLengths();
    invalidate();
}

// Unlike a new length, a new width moves no breaks and asks for no repaint; without a project or
// profile it has no effect.
void CHollinView::setHillslopeWidth(float width) {
    if (project* hillslope = getProject())
        if (slope* profile = hillslope->profile()) profile->setWidth(width);
}

void CHollinView::updateClimateLabels() { fillClimateCombo(); }
