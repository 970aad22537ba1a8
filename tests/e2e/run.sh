#!/usr/bin/env bash
# Runs the end-to-end tests (label e2e, and the GUI round, label e2e-gui) of an already built
# tree, or with --bench its transfer benchmark, against virtual boards through a real kernel:
#   - here, when this machine has /dev/uhid and we may open it;
#   - else in the lab's QEMU guest (../shared/lab beside the checkout), which has uhid; the lab
#     is set up first when its cache is missing;
#   - else not at all: it says why and exits 0.
# Usage: tests/e2e/run.sh [--bench] BUILD_DIR
set -uo pipefail

bench_only=no
[ "${1:-}" = --bench ] && { bench_only=yes; shift; }
[ $# -eq 1 ] || { echo "usage: $0 [--bench] BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" 2>/dev/null && pwd -P) || { echo "e2e: no build directory $1" >&2; exit 2; }
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
who=e2e
source "$repo/tests/support/lab.sh"

run_bench() {
    local bench
    bench=$(find "$build" -name e2e_transfer_bench -type f -perm -u+x | head -n 1)
    [ -n "$bench" ] || { echo "e2e: no transfer benchmark in $build: build it first" >&2; return 1; }
    echo "e2e: transfer through the kernel (reported, not asserted):"
    "$bench" --benchmark_counters_tabular=true || echo "e2e: (transfer benchmark failed)"
}

# The guest runs no udevd of its own: the tests of boards plugged in and out need udev's real
# notices, so the system's systemd-udevd is started for them (and stopped with the guest).
start_udev() {
    [ "${LAB_VM:-0}" = 1 ] || return 0
    [ -e /run/udev/control ] && return 0
    if [ ! -x /lib/systemd/systemd-udevd ]; then
        echo "e2e: no systemd-udevd here: the tests of plugging are skipped"
        return 0
    fi
    /lib/systemd/systemd-udevd --daemon >/dev/null 2>&1 || echo "e2e: systemd-udevd did not start"
    udevadm settle --timeout=30 >/dev/null 2>&1 || true
}

run_here() {
    [ "$bench_only" = no ] || { run_bench; return; }
    start_udev
    local failed=0 count
    count=$(ctest --test-dir "$build" -N -L '^e2e$' | awk '/Total Tests:/ { print $3 }')
    [ "${count:-0}" -gt 0 ] || { echo "e2e: no end-to-end tests in $build: build it first" >&2; return 1; }
    ctest --test-dir "$build" -L '^e2e$' --output-on-failure || failed=1

    # The GUI round: the real window under a virtual display, against a virtual board.
    count=$(ctest --test-dir "$build" -N -L '^e2e-gui$' | awk '/Total Tests:/ { print $3 }')
    if [ "${count:-0}" -gt 0 ]; then
        ctest --test-dir "$build" -L '^e2e-gui$' --output-on-failure || failed=1
    else
        echo "e2e: no GUI round (label e2e-gui) in this build"
    fi
    return $failed
}

if [ -r /dev/uhid ] && [ -w /dev/uhid ]; then
    if [ "${LAB_VM:-0}" = 1 ]; then
        echo "e2e: running in the lab guest ($(uname -r)), which has /dev/uhid"
    else
        echo "e2e: running on this machine: /dev/uhid is present and open to us"
    fi
    run_here
    exit $?
fi

why_not_here="this machine has no /dev/uhid"
[ -e /dev/uhid ] && why_not_here="/dev/uhid is here but this user may not open it (needs root)"

lab_find "$why_not_here"
echo "e2e: $why_not_here: running in the lab's QEMU guest (a kernel with uhid)"
args=("$build")
[ "$bench_only" = no ] || args=(--bench "$build")
LAB_CWD=$build LAB_RW=$build LAB_TIMEOUT=${LAB_TIMEOUT:-900} \
    lab_run "$repo/tests/e2e/run.sh" "${args[@]}"
