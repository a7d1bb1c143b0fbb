// Replaced by the zip extension library.
extern "C" void* initZip() { return nullptr; }
