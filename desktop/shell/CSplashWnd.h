#pragma once
// The splash window: a borderless picture over the main frame for two seconds,
// gone earlier at the first key or mouse button. At most one exists.

#include <QWidget>

class QEvent;
class QPainter;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static void enable(bool enabled);
    // Shows the splash over the parent unless disabled or one is shown already.
    static void showSplash(QWidget* parent);
    // True (and the splash is hidden) for a key or mouse-button press while a splash is shown;
    // a key's shortcut is held back too, so the key only hides the splash.
    static bool preTranslate(QEvent* event);
    static void hideIfShown();
    static CSplashWnd* current();

    // Ends the splash window.
    void hide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    ~CSplashWnd() override;
    static void drawPicture(QPainter& painter);

    int timerId_ = 0;
};
