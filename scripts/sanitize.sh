#!/usr/bin/env bash
# Builds everything into ./build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there; any report fails.
# Not part of the test command: it takes about three times as long.
set -euo pipefail
cd "$(dirname "$0")/.."
# The sanitizers make GCC see uninitialised values in the standard library that are not there.
flags="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DTROV_BUILD_BENCH=OFF -DTROV_PCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Leaks are left out: the system's D-Bus and fontconfig keep allocations for the process's life.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 900
