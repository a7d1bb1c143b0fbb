/*
 * Keeps the one installed runner, null at first; replacing it returns the previous one for
 * restoring.
 */
#include "engine/projects/watershed/WatershedRunner.h"

namespace {

WatershedRunner* gRunner = nullptr;

}  // namespace

WatershedRunner* watershedRunner() { return gRunner; }

WatershedRunner* setWatershedRunner(WatershedRunner* runner) {
    WatershedRunner* previous = gRunner;
    gRunner = runner;
    return previous;
}
