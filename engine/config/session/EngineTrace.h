#pragma once
// The runner's trace lines: progress and diagnostics that runhost shows on its
// console, its only channel. The desktop's forms have no such lines, so in
// them a trace says nothing. The text holds its own line ends.

#include <string_view>

#include "platform/core/Reporter.h"

void engineTrace(std::string_view text, trov::ConsoleStream stream = trov::ConsoleStream::Out);
