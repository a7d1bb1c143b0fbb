#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised, with line tables for backtraces (full debug tables make it markedly longer);
# common headers precompiled (a clean build takes about a quarter less), each target's
# sources compiled in batches (cmake/Unity.cmake) and linked with lld where it is there.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DTROV_PCH=ON -DTROV_UNITY=ON >/dev/null
cmake --build build -j"$(nproc)"
