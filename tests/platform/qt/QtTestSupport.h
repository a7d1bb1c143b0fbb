#pragma once
// Widget tests: one QApplication for the test program (offscreen unless told
// otherwise), keys typed into widgets, and a driver that answers modal dialogs
// as they come up.

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

namespace qt_testing {

inline QApplication& application() {
    static QApplication* app = []() -> QApplication* {
        // Another helper of the test program may have made it already.
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Qt's own notes (offscreen limits, runtime folder) would clutter the test output.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        static int argc = 1;
        static char name[] = "trov-widget-test";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return a;
    }();
    return *app;
}

// A key pressed and released on a widget, as Qt Test sends it (the test
// programs do not link Qt Test); text is what the key types, if anything.
inline void keyClick(QWidget* widget, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types the text into the widget one key at a time.
inline void keyClicks(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        keyClick(widget, key, QString(c));
    }
}

// Chooses the path in an open file dialog and accepts it. A dialog whose name
// field has the focus ignores selectFile (it would overwrite the user's typing),
// and whether it has the focus yet depends on timing: the focus goes first.
inline void chooseInFileDialog(QFileDialog* dialog, const QString& path) {
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
}

// A fixture base that makes the application before any widget member is built.
struct WithApplication {
    WithApplication() { application(); }
};

// Each handler gets the next modal widget that comes up (a dialog or a message
// box) and closes it; handlers run in the order they were queued.
class ModalDriver {
public:
    using Handler = std::function<void(QWidget*)>;

    ModalDriver() {
        application();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    void then(Handler h) { handlers_.push_back(std::move(h)); }
    // Modal windows of the class (a progress window that comes and goes by
    // itself, caught or not as the timing goes) are left to themselves.
    void leaveAlone(const char* className) { leftAlone_.push_back(className); }
    // Message boxes that pass the test are closed with OK whenever they come
    // up, without a handler: notes that a test does not look at.
    void dismiss(std::function<bool(const QMessageBox&)> which) { dismissed_.push_back(std::move(which)); }
    int handled() const { return handled_; }
    // Modal windows that came up with no handler left (each was closed).
    int unexpected() const { return unexpected_; }
    bool idle() const { return handlers_.empty(); }

    // Closing handlers for the common cases.
    static void accept(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
    }
    static void reject(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
    // A handler that presses one button of a message box.
    static Handler press(QMessageBox::StandardButton button) {
        return [button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                if (QAbstractButton* b = box->button(button)) b->click();
        };
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        // The window below it, in front again when it goes, is no new one.
        for (const char* name : leftAlone_)
            if (std::strcmp(modal->metaObject()->className(), name) == 0) return;
        last_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            for (const auto& which : dismissed_)
                if (which(*box)) return box->done(QMessageBox::Ok);
        if (handlers_.empty()) {
            // A window nobody expected would hang the test: close it and say so.
            ++unexpected_;
            reject(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->done(QMessageBox::Cancel);
            return;
        }
        Handler h = std::move(handlers_.front());
        handlers_.pop_front();
        ++handled_;
        h(modal);
    }

    QTimer timer_;
    std::deque<Handler> handlers_;
    std::vector<const char*> leftAlone_;
    std::vector<std::function<bool(const QMessageBox&)>> dismissed_;
    QPointer<QWidget> last_;
    int handled_ = 0;
    int unexpected_ = 0;
};

}  // namespace qt_testing
