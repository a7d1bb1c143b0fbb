#pragma once
// What a watershed run came to.

enum class WatershedRunResult {
    Completed = 0,
    // A hillslope's own run failed (or Channels Only was refused): the watershed did not run.
    HillslopeFailed = 1,
    // The watershed model did not complete, or the run could not start.
    NotCompleted = 2,
    // The user stopped the watershed model, so its log holds no answer. Only the
    // desktop, which runs the model under its Cancel, tells this one apart.
    Stopped = 3,
};
