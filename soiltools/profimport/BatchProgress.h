#pragma once
// What a batch conversion tells its progress window: how many components it
// converts, each one done, and its end. The window may let the user cancel;
// the batch then stops between two components, so every soil file it wrote is whole.

namespace soiltools {

class BatchProgress {
public:
    virtual ~BatchProgress() = default;
    virtual void start(int total) = 0;
    // After each component, with the count done; false once the user cancelled.
    virtual bool advance(int done) = 0;
    virtual void finish() = 0;
};

}  // namespace soiltools
