# Sourced by the scripts that run tests in the lab's QEMU guest (../shared/lab beside the
# checkout), which has a kernel with uhid. Needs $repo (the checkout) and $who (the name that
# starts every line the script prints).

# Says why the tests do not run and ends the script successfully.
lab_skip() {
    echo "$who: SKIPPED: $*"
    exit 0
}

# Sets $lab to the lab's folder, setting the lab up first when its cache is missing, or skips
# with WHY_NOT_HERE and what is missing besides.
# Usage: lab_find WHY_NOT_HERE
lab_find() {
    local why_not_here=$1 cache=${LAB_CACHE:-/var/tmp/hid-lab}
    lab=$(cd "$repo/../shared/lab" 2>/dev/null && pwd -P) || lab=$repo/../shared/lab
    [ -x "$lab/vm-run.sh" ] || lab_skip "$why_not_here, and there is no lab at $lab"
    if ! ls "$cache"/kernel/lib/modules/*/kernel/drivers/hid/uhid.ko* >/dev/null 2>&1 ||
        ! command -v qemu-system-x86_64 >/dev/null; then
        [ "$(id -u)" -eq 0 ] || lab_skip "$why_not_here, and setting up the lab ($lab/setup.sh) needs root"
        echo "$who: setting up the lab (first run on this machine)"
        "$lab/setup.sh" || lab_skip "$why_not_here, and the lab set-up failed"
    fi
}

# Runs COMMAND... in the guest with the lab's LAB_* settings from the environment and returns
# its status; a guest that could not boot skips, a timeout is said.
lab_run() {
    "$lab/vm-run.sh" "$@"
    local rc=$?
    [ $rc -eq 125 ] && lab_skip "the lab's guest could not boot (see above)"
    [ $rc -eq 124 ] && echo "$who: the guest run timed out" >&2
    return $rc
}
