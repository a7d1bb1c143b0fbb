/*
 * Replays a queue of scripted steps against the running window, one timer tick at a time. A step
 * stays at the front of the queue until the window is in the state it needs: a visible map with no
 * station dialog for a double-click, an open station dialog for the other verbs. A script
 * therefore needs no delays between its lines.
 */
#include "stapick/ScriptedInput.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "stapick/CPluvexDlg.h"
#include "stapick/CStapickView.h"

void ScriptedInput::startFromEnvironment(CStapickView* view) {
    const char* file = std::getenv("STAPICK_SCRIPT");
    if (!file || !*file) return;
    std::ifstream in(file);
    std::deque<std::string> steps;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) steps.push_back(line);
    // No pointer is kept: the view becomes the QObject parent and deletes the object with itself.
    if (!steps.empty()) new ScriptedInput(view, std::move(steps));
}

ScriptedInput::ScriptedInput(CStapickView* view, std::deque<std::string> steps)
    : QObject(view), view_(view), steps_(std::move(steps)) {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ScriptedInput::step);
    timer_.start();
}

void ScriptedInput::step() {
    if (steps_.empty()) {
        timer_.stop();
        return;
    }
    std::istringstream words(steps_.front());
    std::string verb;
    words >> verb;
    auto* dialog = qobject_cast<CPluvexDlg*>(QApplication::activeModalWidget());
    if (verb == "dblclick") {
        // Returning before the pop keeps the step, so it is tried again 50 ms later.
        if (dialog || !view_->isVisible()) return;
        float lon = 0, lat = 0;
        words >> lon >> lat;
        view_->reveal(lon, lat);
        // Taken after reveal, so that the point fits the view as reveal leaves it.
        const QPointF at = view_->clientPointOf(lon, lat);
        const QPointF global = view_->viewport()->mapToGlobal(at);
        // Posted: the dialog it opens runs its own loop, in which the next steps run.
        QCoreApplication::postEvent(view_->viewport(), new QMouseEvent(QEvent::MouseButtonDblClick, at, global,
                                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    } else {
        if (!dialog) return;
        if (verb == "select") {
            int row = 0;
            // A missing number leaves 0, the first row.
            words >> row;
            dialog->stationListBox()->setCurrentRow(row);
        } else if (verb == "choice") {
            int c = 0;
            words >> c;
            (c == 1 ? dialog->interpolateButton() : dialog->nearestButton())->click();
        } else if (verb == "ok") {
            dialog->okButton()->click();
        } else if (verb == "cancel") {
            dialog->reject();
        }
    }
    // An unknown verb met while the dialog is open is dropped here too.
    steps_.pop_front();
}
