#pragma once
// For the readers that live in windows and dialogs: the one application of the
// process, on Qt's offscreen platform, made on first use.

namespace fuzz {

void application();

}  // namespace fuzz
