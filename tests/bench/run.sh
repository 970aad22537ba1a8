#!/usr/bin/env bash
# Runs the benchmarks of build/ and, where scripts/windows.sh built them, the same programs of
# build-windows/ under Wine, each Windows figure right after its Linux one (the window's on a
# virtual display), then the transfer through a real kernel (tests/e2e/run.sh --bench, in the
# lab's guest where this machine has no uhid). They report, never fail: a benchmark that fails
# is named and the run goes on. Not a step of the test command, which builds them all: run it
# after scripts/test.sh, or after a build of build/ (and scripts/windows.sh).
# Usage: tests/bench/run.sh
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 2

# By program name, the Linux one first.
benches=$(printf '%s\n' build/tests/*/*_bench build-windows/tests/*/*_bench.exe |
    sort -t/ -k4,4 -k1,1)
# Under Wine a window takes seconds to start and close, and all the window benchmarks together
# some ten minutes: there, the start-ups of the program's window and of an empty frame, and the
# save and load beside wx's bare parse.
declare -A under_wine=(
    [gui_bench.exe]='^BM_StartUp_(EmptyFrame|MainWindow)/'
    [file_bench.exe]='^BM_(Save|Load|BareWxXmlLoad)/'
)
for bench in $benches; do
    [ -x "$bench" ] || continue
    # Through the kernel, at the end.
    case "$bench" in */e2e_transfer_bench) continue ;; esac
    runner=() args=(--benchmark_min_time=0.05)
    case "$bench" in *.exe) runner=(tests/support/with-wine.sh) ;; esac
    case "$bench" in *gui*) runner=(tests/support/with-xvfb.sh "${runner[@]}") ;; esac
    filter=${under_wine[$(basename "$bench")]:-}
    [ -z "$filter" ] || args+=(--benchmark_filter="$filter")
    echo "-- $bench"
    "${runner[@]}" "$bench" "${args[@]}" || echo "(benchmark failed: $bench)"
done
tests/e2e/run.sh --bench build || echo "(benchmark failed: the transfer through the kernel)"
