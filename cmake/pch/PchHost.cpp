// Only the host of a precompiled header: it builds the header once for the targets that reuse it.
