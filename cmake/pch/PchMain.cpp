// Only the host of a precompiled header: it builds the header once for the test programs that reuse it.
int main() { return 0; }
