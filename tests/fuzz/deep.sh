#!/usr/bin/env bash
# Fuzzes the configuration file loader at depth, for longer than the test command's minute: the
# seeds, the large ones (files of the largest size, packed with what costs wx's parser the most)
# and whatever earlier deep runs found, for SECONDS seconds (default 3600), with every input held
# to the test's one-second timeout. Not a step of the test command: run it by hand, for example
# before a release. The large seeds stay out of the test's own minute, which they would fill.
# Prints libFuzzer's final figures (executions, coverage, corpus) and each finding's file;
# exits 1 if there is any finding.
# The one-second limit is wall time: on a busy machine a process that waits for the processor can
# overrun it with an input that takes milliseconds, so TIMEOUT=N sets another limit (the slowest
# input's time is among the figures either way).
# Usage: [TIMEOUT=N] tests/fuzz/deep.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${1:-3600}
build=${2:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCODERBOARD_FUZZ=ON -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
    -DENCODERBOARD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j 2 --target file_fuzzer

# Kept between runs, so that each deep run starts where the last one ended.
work=$root/$build/tests/fuzz/deep_run
mkdir -p "$work/corpus" "$work/artifacts"
rm -f "$work/artifacts/"*
log=$work/fuzz.log

# As the test command runs it (tests/fuzz/CMakeLists.txt says why the quarantine is smaller).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
(cd "$work" && "$root/$build/tests/fuzz/file_fuzzer" \
    -max_total_time="$seconds" -timeout="${TIMEOUT:-1}" -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -dict="$root/tests/fuzz/xml.dict" -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$root/tests/fuzz/corpus" "$root/tests/fuzz/large-seeds") >"$log" 2>&1 || status=$?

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
