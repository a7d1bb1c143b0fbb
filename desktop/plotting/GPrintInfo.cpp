/*
 * Gives each print info a dialog of its own, so the page accessors can use dialog_ unchecked.
 */
#include "desktop/plotting/GPrintInfo.h"

GPrintInfo::GPrintInfo() : dialog_(std::make_unique<GPrintDialog>()) {}

GPrintInfo::~GPrintInfo() = default;
