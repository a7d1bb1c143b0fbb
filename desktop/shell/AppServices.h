#pragma once
// Small services the whole desktop program shares.

#include <string>

class CHollinView;

// The oldest open hillslope window's view: the first document of the first
// template, its first view; null when there is none.
CHollinView* getHillslopeView();

// A hook for progress tags of the readers; nothing is shown or written.
void traceMessage(const std::string& tag, const std::string& text, int number);
