#!/usr/bin/env bash
# Builds and runs the whole test suite: unit and GUI tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, the XML loader fuzzer, the end-to-end tests through a real kernel,
# the Debian package (built, checked, installed and purged again), the Windows programs
# (cross-built, tested under Wine, their installer installed and removed). The benchmarks are
# built, not run: tests/bench/run.sh runs them. Needs no display: GUI tests start their own.
# Ends with each step's time and the total against the budget of a cold run on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=2
# Tests run two per build job: most of a GUI test's time is spent waiting for its display, for
# Wine or for a board, not computing.
test_jobs=$((2 * jobs))
budget_min=45

# Each step's wall time, printed as a table when the command ends, passed or failed.
step_names=() step_seconds=() step_name="" step_began=0
end_step() {
    [ -n "$step_name" ] || return 0
    step_names+=("$step_name")
    step_seconds+=($((SECONDS - step_began)))
    step_name=""
}
step() {
    end_step
    step_name=$*
    step_began=$SECONDS
    printf '\n==== %s ====\n' "$*"
}
step_table() {
    local status=$? i
    local failed=$step_name
    end_step
    printf '\n==== Step times ====\n'
    for i in "${!step_names[@]}"; do
        printf '%6d s  %s%s\n' "${step_seconds[$i]}" "${step_names[$i]}" \
            "$([ $status -ne 0 ] && [ "${step_names[$i]}" = "$failed" ] && echo '  (FAILED)')"
    done
    printf '%6d s  all (%d min %02d s of a budget of %d min on a cold 2-core machine%s)\n' \
        "$SECONDS" $((SECONDS / 60)) $((SECONDS % 60)) "$budget_min" \
        "$([ $SECONDS -gt $((budget_min * 60)) ] && echo ': OVER BUDGET')"
    if [ $status -eq 0 ]; then
        echo "All test steps passed."
    else
        echo "FAILED in the step \"$failed\" (exit status $status)."
    fi
}
trap step_table EXIT

# Everything every step needs, installed and checked first: a missing tool stops the run here,
# not at the step that needs it.
step "Dependencies"
scripts/install-deps.sh test windows

step "Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENCODERBOARD_BUILD_TESTS=ON \
    -DENCODERBOARD_BUILD_BENCHMARKS=ON -DENCODERBOARD_WARNINGS_AS_ERRORS=ON \
    -DENCODERBOARD_BUILD_VIRTUAL_BOARD=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$test_jobs")

step "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENCODERBOARD_SANITIZE=ON \
    -DENCODERBOARD_BUILD_BENCHMARKS=OFF -DENCODERBOARD_WARNINGS_AS_ERRORS=ON \
    -DENCODERBOARD_BUILD_VIRTUAL_BOARD=ON >/dev/null
cmake --build build-asan -j "$jobs"
# Only the toolkit's own font caches are exempt from leak checks (see the file).
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j "$test_jobs")
unset LSAN_OPTIONS ASAN_OPTIONS UBSAN_OPTIONS

step "Fuzz the configuration file loader"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCODERBOARD_FUZZ=ON -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
    -DENCODERBOARD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target file_fuzzer
(cd build-fuzz && ctest --output-on-failure)

step "End-to-end tests through a real kernel"
tests/e2e/run.sh "$root/build"

step "Package"
tests/package/check-package.sh

# The Windows part, a step for each of its parts, so that the table shows where time goes.
step "Windows: third-party libraries (built once, then cached)"
tests/windows/run.sh libraries
step "Windows: programs, tests, installer and zip cross-built"
tests/windows/run.sh build
step "Windows: unit and GUI tests under Wine"
tests/windows/run.sh tests
step "Windows: installer installed, started and removed under Wine"
tests/windows/run.sh installer
step "Windows: the board path under Wine in the lab's guest"
tests/windows/run.sh e2e

end_step
(cd build && ctest -N | tail -1)
