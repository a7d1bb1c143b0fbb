#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised, with line tables for backtraces (full debug tables make it markedly longer);
# common headers precompiled (a clean build takes about a quarter less) and linked with
# lld where it is there.
# A new folder builds file by file: a changed source rebuilds alone, and one that leans
# on a helper or an include of another source fails here. TROV_UNITY=ON compiles each
# target's sources in batches (cmake/Unity.cmake), a clean build in about half the time,
# as scripts/test.sh does for a new folder; a folder keeps its way until asked otherwise.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DTROV_PCH=ON ${TROV_UNITY:+-DTROV_UNITY="$TROV_UNITY"} >/dev/null
cmake --build build -j"$(nproc)"
