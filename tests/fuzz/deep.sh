#!/usr/bin/env bash
# Fuzzes the configuration file loader at depth, for longer than the test command's smoke test: the
# seeds, the large ones (files of the largest size, packed with what costs wx's parser the most)
# and whatever earlier deep runs found, for SECONDS seconds (default 3600), with every input held
# to the test's one-second timeout. Not a step of the test command: run it by hand, for example
# before a release. The large seeds stay out of the test command's run, which they would slow down.
# Prints libFuzzer's final figures (executions, coverage, corpus) and each finding's file;
# exits 1 if there is any finding.
# The one-second limit is wall time: on a busy machine a process that waits for the processor can
# overrun it with an input that takes milliseconds, so TIMEOUT=N sets another limit (the slowest
# input's time is among the figures either way).
# Usage: [TIMEOUT=N] tests/fuzz/deep.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-3600}
# A build of its own: the test command's fuzz build keeps its number of inputs.
build=${2:-build-fuzz-deep}

# The fuzz test as the test command runs it (tests/fuzz/CMakeLists.txt), longer and with more
# seeds. What it finds stays in the build, so that each deep run starts where the last one ended.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCODERBOARD_FUZZ=ON -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
    -DENCODERBOARD_WARNINGS_AS_ERRORS=ON -DENCODERBOARD_FUZZ_SECONDS="$seconds" \
    -DENCODERBOARD_FUZZ_RUNS=-1 \
    -DENCODERBOARD_FUZZ_TIMEOUT="${TIMEOUT:-1}" \
    -DENCODERBOARD_FUZZ_MORE_SEEDS="$PWD/tests/fuzz/large-seeds" >/dev/null
cmake --build "$build" -j 2 --target file_fuzzer

work=$PWD/$build/tests/fuzz/file_fuzzer_run
rm -f "$work/artifacts/"*
log=$work/fuzz.log
status=0
(cd "$build" && ctest -R '^file_fuzzer$' -V 2>&1) | sed -E 's/^[0-9]+: //' >"$log" || status=$?
grep -q '^100% tests passed' "$log" || status=1

echo "== last coverage line"
grep -E '^#[0-9]+' "$log" | tail -1 || true
echo "== final figures"
grep -E '^stat::' "$log" || true
echo "== corpus: $(find "$work/corpus" -type f | wc -l) inputs kept in $work/corpus"
findings=$(find "$work/artifacts" -type f | sort)
if [ -n "$findings" ] || [ $status -ne 0 ]; then
    echo "== findings (exit status $status); the log: $log"
    echo "${findings:-none saved}"
    grep -E 'ERROR|SUMMARY|file loader fuzzer' "$log" | head -20 || true
    exit 1
fi
echo "== no findings"
