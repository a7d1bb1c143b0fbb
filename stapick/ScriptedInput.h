#pragma once
// Input read from a file named by STAPICK_SCRIPT, so that a caller's tests can
// drive the real window from outside: one step a line, run in order once the
// window is up, each as the user's own mouse or key input.
//   dblclick <longitude> <latitude>   double-click the map at the position
//   select <row>                      select a row of the station dialog's list
//   choice <0|1>                      nearest station or interpolation
//   ok | cancel                       a button of the station dialog

#include <QObject>
#include <QTimer>

#include <deque>
#include <string>

class CStapickView;

class ScriptedInput : public QObject {
public:
    // Nothing happens when the variable is not set or the file cannot be read.
    static void startFromEnvironment(CStapickView* view);

private:
    ScriptedInput(CStapickView* view, std::deque<std::string> steps);
    void step();

    CStapickView* view_;
    std::deque<std::string> steps_;
    QTimer timer_;
};
