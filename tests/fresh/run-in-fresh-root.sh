#!/usr/bin/env bash
# Proves that the README's two commands work on a Debian 12 machine that has nothing installed:
# makes a fresh minimal Debian 12 root with debootstrap (from the package source this machine
# uses), puts a clean clone of this checkout in it (and the lab beside it, as on a developer's
# machine), then runs in it, as root with no display and no standard input:
#   scripts/run.sh --demo    installs, builds, starts the program (a screenshot, without display)
#   bash .ci/run             the test command, as CI runs it
# Each command's time and the test command's own step table are printed at the end; the logs
# are kept in the output folder. Not a step of the test command: it takes as long as the whole
# test run, and longer, since every package is installed anew.
# Needs root (debootstrap, chroot, mounts); installs debootstrap when it is missing.
# Usage: tests/fresh/run-in-fresh-root.sh [--keep] [--out DIR] [REVISION]
#   REVISION  what to clone (default HEAD; commit it first: the work tree is not looked at)
#   --keep    keep the fresh root afterwards (for a look inside); it is removed otherwise
#   --out     where the logs go (default build-fresh-root/ in the checkout)
set -euo pipefail
# All of it in braces: bash reads the whole script before it runs, so that editing the
# checkout during the hour this takes cannot change what runs.
{
repo=$(cd "$(dirname "$0")/../.." && pwd -P)
keep=no out=$repo/build-fresh-root revision=HEAD
while [ $# -gt 0 ]; do
    case "$1" in
        --keep) keep=yes ;;
        --out) out=${2:?--out needs a folder}; shift ;;
        -*) echo "usage: $0 [--keep] [--out DIR] [REVISION]" >&2; exit 2 ;;
        *) revision=$1 ;;
    esac
    shift
done
say() { printf 'fresh-root: %s\n' "$*"; }
[ "$(id -u)" -eq 0 ] || { echo "fresh-root: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
commit=$(git -C "$repo" rev-parse --verify "$revision^{commit}") ||
    { echo "fresh-root: no commit $revision" >&2; exit 2; }
lab=$repo/../shared/lab

if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi
# The mirror this machine installs from, so the fresh root gets the same packages.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Release: bookworm' 2>/dev/null |
    grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian/}

mkdir -p "$out"
out=$(cd "$out" && pwd -P)
root=$(mktemp -d /var/tmp/encoderboard-fresh-root.XXXXXX)
chmod 755 "$root"  # it becomes /, which every user must be able to enter
remove_root() {
    # Nothing may still be mounted under it: rm would go into the host's /dev or /proc.
    if grep -q " $root/" /proc/self/mounts; then
        say "something is still mounted under $root: left in place"
    elif [ "$keep" = yes ]; then
        say "the fresh root is kept in $root"
    else
        rm -rf "$root"
    fi
}
trap remove_root EXIT

started=$SECONDS
say "debootstrap of Debian 12 (minbase) from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    { tail -20 "$out/debootstrap.log"; exit 1; }
debootstrap_s=$((SECONDS - started))
# The same suites as this machine: the release, its updates and its security fixes.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"

# A clean clone, with the lab beside it where the scripts look for it (read-only, as for CI).
mkdir -p "$root/work"
git clone -q --no-hardlinks "$repo" "$root/work/main"
git -C "$root/work/main" checkout -q "$commit"
if [ -d "$lab" ]; then
    mkdir -p "$root/work/shared"
    cp -r "$lab" "$root/work/shared/lab"
    chmod -R a-w "$root/work/shared"
else
    say "no lab beside the checkout: the end-to-end steps will say they are skipped"
fi
say "clone of $(git -C "$repo" log -1 --format='%h %s' "$commit")"

# Runs COMMAND in the fresh root as CI would: root, a clean environment, no display, no
# standard input. A private mount and process namespace: the mounts and every process left
# behind (Wine's server, an X server) end with it.
in_root() {
    unshare --mount --pid --fork --propagation private /bin/sh -c '
        root=$1; shift
        mount --rbind /dev "$root/dev" && mount -t proc proc "$root/proc" &&
            mount --rbind /sys "$root/sys" || exit 125
        exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            /bin/bash -c "cd /work/main && $*"' sh "$root" "$@" </dev/null
}

status=0
timed() {
    local name=$1 log=$2 began=$SECONDS rc=0
    shift 2
    say "$name: $* (log: $log)"
    in_root "$@" >"$log" 2>&1 || rc=$?
    printf -v "${name}_s" '%d' $((SECONDS - began))
    printf -v "${name}_rc" '%d' "$rc"
    [ "$rc" -eq 0 ] || { status=1; say "$name failed with status $rc; its last lines:"; tail -30 "$log"; }
}
timed run "$out/run.log" scripts/run.sh --demo
[ -f "$root/work/main/build/screenshot.png" ] && cp "$root/work/main/build/screenshot.png" "$out/"
timed test "$out/test.log" bash .ci/run

mmss() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
{
    echo
    echo "fresh-root: commit $commit, Debian $(cat "$root/etc/debian_version")"
    printf '  %-30s %8s %s\n' "debootstrap (minbase)" "$(mmss "$debootstrap_s")" ""
    printf '  %-30s %8s exit %s\n' "scripts/run.sh --demo" "$(mmss "$run_s")" "$run_rc"
    printf '  %-30s %8s exit %s\n' "bash .ci/run" "$(mmss "$test_s")" "$test_rc"
    printf '  %-30s %8s\n' "all" "$(mmss $((SECONDS - started)))"
    echo
    echo "The test command's own step table:"
    sed -n '/^==== Step times/,$p' "$out/test.log"
} | tee "$out/summary.txt"
exit $status
}
