#!/usr/bin/env bash
# The end-to-end tests of the board path built for Windows (build-windows/tests/e2e), run under
# Wine in the lab's QEMU guest against virtual boards through Wine's HID stack:
#   Windows test -> hidapi (Windows backend) -> Wine's HID stack -> /dev/hidrawN -> uhid -> board
# The boards of tests/e2e/boards-under-wine.txt are plugged in before Wine starts (Wine sees no
# board plugged in later); a test unplugs its board by leaving a request file beside the board's
# status file. Skips, saying why, where the lab is not available (as tests/e2e/run.sh does).
# Usage: tests/windows/e2e.sh [BUILD_WINDOWS_DIR]
# Environment: ENCODERBOARD_VIRTUAL_BOARD, the Linux virtual board program to use (default: the
# one in build/, built there or in build-virtual-board/ when missing).
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build=$(cd "${1:-$repo/build-windows}" 2>/dev/null && pwd -P) ||
    { echo "wine-e2e: no build directory ${1:-build-windows}" >&2; exit 2; }
who=wine-e2e
tests=$build/tests/e2e/e2e_board_tests.exe
table=$repo/tests/e2e/boards-under-wine.txt
# The Wine prefix and what the guest writes (the tests' temporary files) live here.
work=$build/e2e-wine

# In the guest: plug the boards in, answer unplug requests, run the tests under Wine.
run_in_guest() {
    local board_program=$1 boards pids=() fields serial
    boards=$(mktemp -d /tmp/boards.XXXXXX)
    while read -ra fields; do
        [ ${#fields[@]} -gt 0 ] && [[ ${fields[0]} != \#* ]] || continue
        serial=${fields[0]}
        printf '%s\n' "${fields[*]:1}" >"$boards/board-$serial.options"
        "$board_program" --serial "$serial" --status-file "$boards/board-$serial.status" \
            "${fields[@]:1}" >"$boards/board-$serial.log" 2>&1 &
        pids+=($!)
        echo $! >"$boards/board-$serial.pid"
        # One at a time, so that the boards get their nodes in the table's order.
        for _ in $(seq 300); do
            grep -qx 'state plugged' "$boards/board-$serial.status" 2>/dev/null && break
            sleep 0.1
        done
    done <"$table"
    echo "$who: ${#pids[@]} virtual boards plugged in"

    (
        while sleep 0.1; do
            for request in "$boards"/*.unplug; do
                [ -e "$request" ] || continue
                kill -USR1 "$(cat "${request%.unplug}.pid")"
                rm -f "$request"
            done
        done
    ) &
    local answering=$!

    local started=$SECONDS status=0
    # The host made and proved the prefix just before the guest booted.
    WINEPREFIX=$work/wineprefix E2E_BOARDS_DIR=$boards ENCODERBOARD_WINE_PREFIX_PROVED=1 \
        "$repo/tests/support/with-wine.sh" "$tests" || status=$?
    echo "$who: the tests under Wine took $((SECONDS - started)) s (Wine's start included)"
    kill "$answering" "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
    return $status
}

if [ "${LAB_VM:-0}" = 1 ]; then
    run_in_guest "$2"
    exit $?
fi

[ -f "$tests" ] || { echo "$who: no $tests: build it first (scripts/windows.sh)" >&2; exit 2; }
source "$repo/tests/support/lab.sh"
lab_find "this machine has no /dev/uhid for the virtual boards"

board_program=${ENCODERBOARD_VIRTUAL_BOARD:-}
if [ -z "$board_program" ]; then
    linux_build=$repo/build
    [ -f "$linux_build/CMakeCache.txt" ] || {
        linux_build=$repo/build-virtual-board
        nice -n 10 cmake -S "$repo" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
            -DENCODERBOARD_BUILD_VIRTUAL_BOARD=ON >/dev/null || exit 1
    }
    nice -n 10 cmake --build "$linux_build" -j "${ENCODERBOARD_JOBS:-2}" \
        --target encoder-virtual-board >/dev/null || exit 1
    board_program=$linux_build/tools/virtual-board/encoder-virtual-board
fi

# The prefix is made here, where it takes seconds, not in the emulated guest. winebus reads
# hidraw devices only with its SDL backend off, and sees an unplug only without udevd (the
# guest runs none).
prefix=$work/wineprefix
if [ ! -e "$prefix/.hid-settings" ]; then
    rm -rf "$prefix"
    mkdir -p "$work"
    winebus_setting() {
        WINEPREFIX=$prefix "$repo/tests/support/with-wine.sh" reg add \
            'HKLM\System\CurrentControlSet\Services\winebus' /v "$1" /t REG_DWORD /d "$2" /f >/dev/null
    }
    winebus_setting 'Enable SDL' 0 && winebus_setting DisableUdevd 1 || exit 1
    WINEPREFIX=$prefix wineserver --wait
    touch "$prefix/.hid-settings"
fi

echo "$who: running the Windows end-to-end tests under Wine in the lab's QEMU guest"
LAB_CWD=$build LAB_RW=$work LAB_TIMEOUT=${LAB_TIMEOUT:-900} \
    lab_run "$repo/tests/windows/e2e.sh" "$build" "$board_program"
