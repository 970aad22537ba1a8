#!/usr/bin/env bash
# Builds and runs the whole test suite: unit and GUI tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, the XML loader fuzzer, the end-to-end tests through a real kernel,
# the Debian package (built, checked, installed and purged again), the Windows programs
# (cross-built, tested under Wine, their installer installed and removed), and the benchmarks,
# Linux's and the same under Wine (which report, never fail). Needs no display: GUI tests start
# their own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=2

step() { printf '\n==== %s ====\n' "$*"; }

step "Dependencies"
scripts/install-deps.sh test

step "Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENCODERBOARD_BUILD_TESTS=ON \
    -DENCODERBOARD_BUILD_BENCHMARKS=ON -DENCODERBOARD_WARNINGS_AS_ERRORS=ON \
    -DENCODERBOARD_BUILD_VIRTUAL_BOARD=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

step "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENCODERBOARD_SANITIZE=ON \
    -DENCODERBOARD_BUILD_BENCHMARKS=OFF -DENCODERBOARD_WARNINGS_AS_ERRORS=ON \
    -DENCODERBOARD_BUILD_VIRTUAL_BOARD=ON >/dev/null
cmake --build build-asan -j "$jobs"
# Only the toolkit's own font caches are exempt from leak checks (see the file).
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j "$jobs")
unset LSAN_OPTIONS ASAN_OPTIONS UBSAN_OPTIONS

step "Fuzz the configuration file loader"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCODERBOARD_FUZZ=ON -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
    -DENCODERBOARD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target file_fuzzer
(cd build-fuzz && ctest --output-on-failure)

step "End-to-end tests through a real kernel"
if [ -x tests/e2e/run.sh ]; then
    tests/e2e/run.sh "$root/build"
else
    echo "skipped: the end-to-end runner is not part of this checkout"
fi

step "Package"
tests/package/check-package.sh

step "Windows: cross-built, tested under Wine, installer installed and removed"
tests/windows/run.sh

step "Benchmarks (reported, not asserted)"
tests/bench/run.sh

step "Summary"
(cd build && ctest -N | tail -1)
echo "All test steps passed."
