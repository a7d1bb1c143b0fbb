#!/usr/bin/env bash
# Builds the readers' fuzz targets (the engine's, the desktop's, the runner's, the
# station picker's, the soil tools') with clang into ./build-fuzz (or the folder
# TROV_FUZZ_BUILD names) and replays each over its seed corpus and its saved
# regressions (no timed fuzzing); any sanitizer report fails. Without clang and
# its libFuzzer it does nothing.
# To fuzz a target for real afterwards (absolute paths: a target works in a scratch folder):
#   build-fuzz/fuzz/<target> -max_total_time=600 -artifact_prefix=$PWD/ \
#       $PWD/build-fuzz/fuzz/corpus/<target> $PWD/fuzz/regressions/<target>
set -euo pipefail
cd "$(dirname "$0")/.."
# clang with its libFuzzer runtime (Debian: clang and libclang-rt-14-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
if ! command -v clang >/dev/null \
    || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
        | clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o "$probe/probe" 2>/dev/null; then
    echo "fuzz replay skipped: clang with libFuzzer is not installed"
    exit 0
fi
# Little optimisation and line tables only: the build stays short, reports keep their lines;
# common headers precompiled and sources compiled in batches, as in the main build.
build="${TROV_FUZZ_BUILD:-build-fuzz}"
cmake -S . -B "$build" -G Ninja -DTROV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" \
    -DCMAKE_C_FLAGS_FUZZ="-O1 -gline-tables-only" -DTROV_PCH=ON -DTROV_UNITY=ON >/dev/null
cmake --build "$build" -j"${TROV_FUZZ_JOBS:-$(nproc)}"

out="$(cd "$build" && pwd)/fuzz"
failed=0
while read -r target; do
    [ -n "$target" ] || continue
    dirs=("$out/corpus/$target")
    [ -d "fuzz/regressions/$target" ] && dirs+=("$PWD/fuzz/regressions/$target")
    log="$out/$target.replay.log"
    # Each input given as a file runs once; the targets change folder, so the paths are absolute.
    if ! find "${dirs[@]}" -type f -print0 | xargs -0 -r "$out/$target" >"$log" 2>&1 \
        || grep -qE "ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" "$log"; then
        echo "fuzz replay failed: $target (log: $log)"
        tail -n 40 "$log"
        failed=1
    fi
done <"$out/targets.txt"
exit "$failed"
