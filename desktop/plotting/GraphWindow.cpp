/*
 * Wraps a fixed-size GraphPlot and forwards each show call to its matching window routine.
 */
#include "desktop/plotting/GraphWindow.h"

GraphWindow::GraphWindow() : chart_(std::make_unique<GraphPlot>(400, 300)) {}

int GraphWindow::show() { return chart_->plotWithY2Axis(0); }

int GraphWindow::showSharedRange(std::string_view yCaption) { return chart_->plotSharedRange(yCaption); }
