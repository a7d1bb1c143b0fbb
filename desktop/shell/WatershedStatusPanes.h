#pragma once
// The watershed map's X, Y and scale panes in the main frame's status bar.

#include "desktop/watershed/window/CWaterView.h"

class CMainFrame;

CWaterView::StatusPanes watershedStatusPanes(CMainFrame& frame);
