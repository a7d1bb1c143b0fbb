#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new build folder (a fresh clone, CI) is built in batches, the shortest clean build;
# one built before keeps its way (a developer's file-by-file build is not rebuilt whole).
if [ ! -f build/CMakeCache.txt ]; then
    export TROV_UNITY="${TROV_UNITY:-ON}"
fi
bash scripts/build.sh
# Widgets are tested offscreen; the tests of what a window manager decides
# (test_desktop_windows) start Xvfb with openbox for themselves.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The engine's readers replayed under the sanitizers (when clang is there).
bash scripts/fuzz.sh
