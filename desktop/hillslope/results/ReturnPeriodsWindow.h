#pragma once
// The return period analysis of a hillslope run, opened from its window: a
// box instead when the last run gives none.

class QWidget;
class project;

void showReturnPeriods(const project& p, bool english, QWidget* owner);
