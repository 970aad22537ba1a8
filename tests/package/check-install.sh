#!/usr/bin/env bash
# Installs a Debian package of the program with apt, as a user would, and checks that its files
# are where the menu, udev and man look for them and that the installed programs open their
# window; then purges it and checks that nothing of it is left and that the machine has the
# packages it had before. Needs root or sudo without a password, and skips otherwise.
# Usage: check-install.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "skipped: installing the package needs root, or sudo without a password"
        rm -rf "$work"
        exit 0
    fi
    as_root=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
name=$(dpkg-deb -f "$deb" Package)

state() { dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || echo not-installed; }
if [ "$(state)" != not-installed ]; then
    echo "$name is already on this machine ($(state)): this test would replace it and then purge"
    echo "it, so it stops here. Remove it with 'apt purge $name' and run the test again."
    rm -rf "$work"
    exit 1
fi

# Every package the machine knows, with its state and version.
packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n' | sort; }
# The names of the installed ones.
installed_names() { packages | awk '$1 == "ii" {print $2}' | sed 's/:.*//' | sort -u; }
packages >"$work/packages-before"
installed_names >"$work/names-before"
# Which of the package's paths (its folders, mostly shared ones) the machine has already.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort |
    while read -r path; do
        if [ -e "$path" ]; then echo "$path"; fi
    done >"$work/existed-before"

# Whatever happens below, the package and any package that its installation added go again.
added=()
purge() {
    "${as_root[@]}" apt-get purge -y -q "$name" "${added[@]}" >"$work/purge.log" 2>&1 || {
        cat "$work/purge.log"
        return 1
    }
}
cleanup() {
    [ "$(state)" = not-installed ] || purge || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "-- apt-get install $deb"
"${as_root[@]}" apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: the package did not install"
    exit 1
}
[ "$(state)" = installed ] || { echo "FAIL: $name is $(state) after installing"; exit 1; }
mapfile -t added < <(installed_names | comm -13 "$work/names-before" - | grep -vx "$name" || true)
[ ${#added[@]} -eq 0 ] || echo "the installation also added: ${added[*]}"
dpkg -L "$name" | grep -vx '/\.' | sort >"$work/paths"

echo "-- where the menu, udev and man look"
for program in encoder-board-tool encoder-board-tool-demo encoder-board-cli; do
    [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program"
    [ "$(man -w "$program" 2>/dev/null)" = "/usr/share/man/man1/$program.1.gz" ] ||
        fail "man does not find the page of $program"
done
desktop=$(grep -m 1 '^/usr/share/applications/[^/]*\.desktop$' "$work/paths" || true)
[ -n "$desktop" ] || fail "no desktop entry in /usr/share/applications"
app_id=$(basename "${desktop:-none}" .desktop)
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" 2>/dev/null | head -n 1)
command -v "$command" >/dev/null || fail "the menu's command '$command' is not on the PATH"
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null | head -n 1)
for size in 16x16 32x32 48x48 256x256; do
    [ -f "/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named $icon"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
[ -f "/usr/share/metainfo/$app_id.metainfo.xml" ] || fail "no AppStream metadata for $app_id"
[ -f /lib/udev/rules.d/70-encoder-board.rules ] || fail "the udev rule is not in /lib/udev/rules.d"

echo "-- the installed programs"
class=$(sed -n 's/^StartupWMClass=//p' "$desktop" 2>/dev/null | head -n 1)
"$root/tests/support/with-xvfb.sh" --screen 1280x800x24 \
    "$here/window-class.sh" "$(command -v "$command")" "$class" || fail "the menu's program"
"$root/tests/app/exit-button.sh" /usr/bin/encoder-board-tool-demo || fail "the demo program"
# A write leaves a backup in the user's data folder: user data, which purging must leave.
XDG_DATA_HOME=$work/data encoder-board-cli --demo read --serial SIM-0001 "$work/sim.xml" &&
    XDG_DATA_HOME=$work/data encoder-board-cli --demo write --all "$work/sim.xml" >/dev/null ||
    fail "the command line program"
backups=$(find "$work/data/encoder-board-tool/backups" -name '*.xml' 2>/dev/null | sort)
[ -n "$backups" ] || fail "a write with the command line program left no backup"

echo "-- apt-get purge $name"
purge || fail "the package did not purge"
[ "$(state)" = not-installed ] || fail "$name is $(state) after purging"
while read -r path; do
    if grep -qxF "$path" "$work/existed-before"; then
        [ -e "$path" ] || fail "$path existed before the installation and is gone"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is left after purging"
    fi
done <"$work/paths"
packages | diff "$work/packages-before" - || fail "the installed packages differ from before"
[ "$(find "$work/data/encoder-board-tool/backups" -name '*.xml' 2>/dev/null | sort)" = "$backups" ] ||
    fail "purging touched the backups in the user's data folder"

[ "$failures" -eq 0 ] || exit 1
echo "installed, found, started and purged without a trace"
