#pragma once
// The hillslope window's menu commands that need nothing of its project:
// opening and starting projects, project sets and watersheds, the winter
// processes, the seepage switch, the breakpoint climate check and the web pages.

class QWidget;

namespace hillslope_commands {

void openProject(QWidget* parent);
void newProject();
// One project set window at a time: an open one stays as it is.
void openProjectSet(QWidget* parent, bool metric);
void newProjectSet(QWidget* parent, bool metric);
void openWatershed(QWidget* parent);
void newWatershed();
void showWinterProcesses();
// Asks, then turns the alternate hourly seepage code on or off.
void switchAlternateSeepage();
bool alternateSeepageOn();
void checkBreakpointClimate(QWidget* parent);
void openHomePage();
void openOnlineInterfaces();

}  // namespace hillslope_commands
