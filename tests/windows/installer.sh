#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own, as a user meets it:
#   - what Windows reads from the files: the installer asks for no administrator rights in its
#     manifest and names itself and its version; the two programs describe themselves apart;
#   - through the installer's pages with Enter on each, every default taken: for all users (as
#     Wine's user is an administrator) into Program Files, registered under HKLM, and the
#     program started by the Finish page;
#   - for the current user (/S /CURRENTUSER): into the user's LocalAppData\Programs, registered
#     under HKCU only, its Start-menu entries in the user's own menu; the installed program shows
#     its window, and while it runs installing again and uninstalling refuse with an exit code
#     and change nothing; the entry's quiet uninstall command then removes everything;
#   - an older version (this installer made again by CPack with a lower version) for all users
#     (/S /ALLUSERS) into a folder and a Start-menu folder of the user's choosing (/D=,
#     /STARTMENU=); this installer, given only /S, replaces it where it is: same folders, still
#     for all users (HKLM), nothing of the older version left anywhere else;
#   - after the last uninstall, nothing of the program in the prefix: no file, no shortcut, no
#     registry key or value (empty keys included); and nothing in $HOME's menus, as Wine's menu
#     builder stays off.
# Every "Apps & features" entry is checked value by value, with the types Windows expects.
# Usage: installer.sh BUILD_WINDOWS_DIR   (the build that CPack made the installer in)
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_WINDOWS_DIR}" && pwd)
support=$(cd "$(dirname "$0")/../support" && pwd)
installers=("$build"/encoder-board-tool-*-win64.exe)
[ ${#installers[@]} -eq 1 ] && [ -f "${installers[0]}" ] ||
    { echo "installer: expected one installer in $build, found: ${installers[*]}" >&2; exit 2; }
installer=${installers[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
older_version=0.9
work=$(mktemp -d "${TMPDIR:-/tmp}/installer-test.XXXXXX")
export WINEPREFIX=$work/prefix LC_ALL=C
# Wine would turn every shortcut the installer makes into a menu entry of the Linux desktop. The
# rest as tests/support/with-wine.sh sets it, for the programs started without it below.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
older_pid=
cleanup() {
    [ -z "$older_pid" ] || kill "$older_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

name="Encoder Board Configuration Tool"
demo_name="$name (Simulated Boards)"
title="Keyboard Configuration Utility"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\EncoderBoardTool'
fail() { echo "installer: FAIL: $*" >&2; exit 1; }
wine_run() { "$support/with-wine.sh" "$@"; }
# Runs a Windows command line through cmd exactly as written: an NSIS installer reads /D= (last,
# unquoted) and /STARTMENU="..." only from the line as typed, which Wine's quoting of separate
# arguments would change. Passes the exit code through.
run_line() {
    printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$WINEPREFIX/drive_c/command.bat"
    wine_run cmd /c 'C:\command.bat'
}
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
unix_path() {
    local path=${1#[Cc]:\\}
    printf '%s/drive_c/%s' "$WINEPREFIX" "${path//\\//}"
}
# A string of a file's version resource.
version_string() {
    wrestool -x --raw -t 16 "$1" | strings -n 1 -e l | sed -n "/^$2\$/{n;p;q}"
}

# The paths a shortcut holds (its target among them), one a line.
lnk_target() { { strings -a "$1"; strings -a -e l "$1"; } | grep '^[A-Za-z]:\\'; }

# Menu entries that Wine's menu builder would make for our shortcuts.
home_menus() {
    find "$HOME/.local/share/applications/wine" "$HOME/.config/menus" -print 2>/dev/null |
        grep -i -E 'encoder.?board|simulated boards' | sort || true
}
home_menus >"$work/home-menus-before"

# The older version, made by CPack from the same build and script while Wine makes its prefix.
(cd "$build" && cpack -G NSIS -R "$older_version" -B "$work/older" \
    -D CPACK_PACKAGE_FILE_NAME="encoder-board-tool-$older_version-win64") >"$work/older.log" 2>&1 &
older_pid=$!

echo "-- what Windows reads from the files"
manifest=$(wrestool -x --raw -t 24 "$installer")
grep -q 'level="asInvoker"' <<<"$manifest" ||
    fail "the installer's manifest asks for more than the user's rights: $(grep -o 'level="[^"]*"' <<<"$manifest")"
[ "$(version_string "$installer" FileDescription)" = "$name Setup" ] ||
    fail "the installer's FileDescription is '$(version_string "$installer" FileDescription)'"
[ "$(version_string "$installer" ProductVersion)" = "$version" ] ||
    fail "the installer's ProductVersion is '$(version_string "$installer" ProductVersion)'"
echo "installer: asInvoker, \"$(version_string "$installer" FileDescription)\" $version"

# The "Apps & features" entry under ROOT (HKLM or HKCU): "name<TAB>type<TAB>data" lines, none
# when there is no entry.
entry() {
    wine_run reg query "$1\\$key" 2>/dev/null |
        awk -F '    ' 'NF >= 4 && $1 == "" {print $2 "\t" $3 "\t" $4}' || true
}
# The entry under ROOT for an installation of VERSION in FOLDER (a Windows path) with its
# shortcuts in START_MENU: every value Windows reads, of the type it expects.
check_entry() {
    local root=$1 folder=$2 version=$3 start_menu=$4 values value expected got size files
    values=$(entry "$root")
    [ -n "$values" ] || fail "no entry under $root\\$key"
    while IFS='|' read -r value expected; do
        got=$(awk -F '\t' -v v="$value" '$1 == v {print $2 " " $3}' <<<"$values")
        [ "$got" = "$expected" ] || fail "$root entry: $value is '${got:-missing}', expected '$expected'"
    done <<EOF
DisplayName|REG_SZ $name
DisplayVersion|REG_SZ $version
Publisher|REG_SZ Encoder Board Tool developers
DisplayIcon|REG_SZ $folder\\encoder-board-tool.exe
InstallLocation|REG_SZ $folder
UninstallString|REG_SZ "$folder\\Uninstall.exe"
QuietUninstallString|REG_SZ "$folder\\Uninstall.exe" /S
URLInfoAbout|REG_SZ https://encoderboardtool.org
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
StartMenuFolder|REG_SZ $start_menu
EOF
    # Kilobytes, as Windows counts them: within a tenth of what the folder holds.
    size=$(awk -F '\t' '$1 == "EstimatedSize" && $2 == "REG_DWORD" {print $3}' <<<"$values")
    [ -n "$size" ] || fail "$root entry: no EstimatedSize of type REG_DWORD"
    size=$((size))
    files=$(du -sk --apparent-size "$(unix_path "$folder")" | cut -f1)
    [ $((size * 10)) -ge $((files * 9)) ] && [ $((size * 10)) -le $((files * 11)) ] ||
        fail "$root entry: EstimatedSize $size KB, the folder holds $files KB"
    echo "$root entry: $(wc -l <<<"$values") values, version $version, in $folder, EstimatedSize $size KB"
}

# What an installation holds: the programs, their notices, the uninstaller, and for each language
# of the catalogues the program's catalogue and the toolkit's.
installed_files=$({
    printf '%s\n' LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt Uninstall.exe encoder-board-cli.exe \
        encoder-board-tool-demo.exe encoder-board-tool.exe locale
    while read -r language; do
        [ -n "$language" ] || continue
        messages=locale/$language/LC_MESSAGES
        printf '%s\n' "locale/$language" "$messages" "$messages/encoder-board-tool.mo" \
            "$messages/wxstd-3.2.mo"
    done <"$support/../../po/LINGUAS"
} | sort | paste -sd '|')

# The installed files in FOLDER (a Windows path), and the shortcuts in START_MENU of the Start
# menu whose Programs folder is MENU: exactly the two window programs', each starting its program
# (the command line program has none: it runs from a terminal).
check_installed() {
    local folder=$1 menu=$2 start_menu=$3 dir files shortcuts
    dir=$(unix_path "$folder")
    files=$(find "$dir" -mindepth 1 -printf '%P\n' 2>/dev/null | sort | paste -sd '|')
    [ "$files" = "$installed_files" ] || fail "$folder holds: ${files:-nothing}"
    grep -q "MIT License" "$dir/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
    for library in wxWidgets Expat HIDAPI; do
        grep -q "$library" "$dir/THIRD-PARTY-NOTICES.txt" || fail "THIRD-PARTY-NOTICES.txt names no $library"
    done
    dir="$menu/${start_menu//\\//}"
    shortcuts=$(cd "$dir" 2>/dev/null && find . -type f | sed 's|^\./||' | sort | paste -sd '|') ||
        fail "no Start-menu folder $start_menu in $menu"
    [ "$shortcuts" = "$demo_name.lnk|$name.lnk" ] || fail "Start menu $start_menu holds: $shortcuts"
    lnk_target "$dir/$name.lnk" | grep -qixF "$folder\\encoder-board-tool.exe" ||
        fail "the shortcut $name.lnk does not start $folder\\encoder-board-tool.exe"
    lnk_target "$dir/$demo_name.lnk" | grep -qixF "$folder\\encoder-board-tool-demo.exe" ||
        fail "the shortcut $demo_name.lnk does not start $folder\\encoder-board-tool-demo.exe"
    echo "installed in $folder; Start menu: $start_menu\\{$name, $demo_name}"
}

# Runs the quiet uninstall command of the entry under ROOT, as "Apps & features" does, and waits
# until the uninstaller (which goes on from a copy of itself) has removed FOLDER.
uninstall() {
    local root=$1 folder=$2 command
    command=$(entry "$root" | awk -F '\t' '$1 == "QuietUninstallString" {print $3}')
    [ -n "$command" ] || fail "no QuietUninstallString under $root"
    run_line "$command"
    for _ in $(seq 600); do
        [ -e "$(unix_path "$folder")" ] || break
        sleep 0.1
    done
    [ ! -e "$(unix_path "$folder")" ] || fail "left behind: $(find "$(unix_path "$folder")")"
    [ -z "$(entry "$root")" ] || fail "still registered under $root"
}

# The prefix, made on first use; nothing installed yet.
[ -z "$(entry HKLM)$(entry HKCU)" ] || fail "an entry before installing"
wine_user=$(wine_run cmd /c 'echo %USERNAME%' | tr -d '\r')
user_menu="$WINEPREFIX/drive_c/users/$wine_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
common_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
program_files="C:\\Program Files\\$name"

echo "-- every default taken, on the installer's pages"
# Wine's desktop belongs to the display it was started on: Wine starts afresh on a virtual
# display, and the programs there run side by side (tests/support/with-wine.sh would give each
# its own Wine).
on_display() {
    wineserver -k 2>/dev/null || true
    wineserver --wait
    "$support/with-xvfb.sh" bash -c "$@"
    wineserver --wait
}
# Enter on every page takes its default: Next, for all users (Wine's user is an administrator),
# into Program Files, Install, and Finish with "Start" checked, which starts the program.
on_display '
    wine "$1" >/dev/null 2>&1 &
    setup=$(timeout 60 xdotool search --sync --name "$2" | head -n 1)
    [ -n "$setup" ] || { echo "installer: FAIL: the installer showed no window" >&2; exit 1; }
    for _ in $(seq 90); do
        xdotool key --window "$setup" Return 2>/dev/null || true
        sleep 1
        window=$(xdotool search --name "$3" | head -n 1)
        [ -z "$window" ] || break
    done
    [ -n "$window" ] || { echo "installer: FAIL: the Finish page started no program" >&2; exit 1; }
    echo "started from the Finish page: $(xdotool getwindowname "$window")"
    wineserver -k' sh "$installer" "$name $version Setup" "$title"
check_installed "$program_files" "$common_menu" "$name"
check_entry HKLM "$program_files" "$version" "$name"
[ -z "$(entry HKCU)" ] || fail "installed for all users, but registered under HKCU"
uninstall HKLM "$program_files"
[ ! -e "$common_menu/$name" ] || fail "Start-menu entries left behind: $(find "$common_menu/$name")"
echo "uninstalled for all users: nothing left"

echo "-- for the current user, without administrator rights"
user_folder="C:\\users\\$wine_user\\AppData\\Local\\Programs\\$name"
run_line "$(windows_path "$installer") /S /CURRENTUSER"
check_installed "$user_folder" "$user_menu" "$name"
check_entry HKCU "$user_folder" "$version" "$name"
[ -z "$(entry HKLM)" ] || fail "installed for the current user, but registered under HKLM"
[ ! -e "$(unix_path "$program_files")" ] || fail "installed for the current user, but into $program_files"
[ ! -e "$common_menu/$name" ] || fail "installed for the current user, but in all users' Start menu"
for program in encoder-board-tool encoder-board-tool-demo encoder-board-cli; do
    echo "$program.exe: \"$(version_string "$(unix_path "$user_folder")/$program.exe" FileDescription)\""
done
[ "$(version_string "$(unix_path "$user_folder")/encoder-board-tool.exe" FileDescription)" = "$name" ] &&
    [ "$(version_string "$(unix_path "$user_folder")/encoder-board-tool-demo.exe" FileDescription)" = "$demo_name" ] &&
    [ "$(version_string "$(unix_path "$user_folder")/encoder-board-cli.exe" FileDescription)" = "$name (Command Line)" ] ||
    fail "the programs' FileDescriptions are not '$name', '$demo_name' and '$name (Command Line)'"

echo "-- while the installed program runs"
program=$(unix_path "$user_folder")/encoder-board-tool.exe
sum=$(md5sum <"$program")
printf '@%s /S /CURRENTUSER\r\n@exit /b %%errorlevel%%\r\n' "$(windows_path "$installer")" \
    >"$WINEPREFIX/drive_c/install.bat"
printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$user_folder" "$user_folder" \
    >"$WINEPREFIX/drive_c/uninstall.bat"
on_display '
    wine "$1" >/dev/null 2>&1 &
    window=$(timeout 120 xdotool search --sync --name "$2" | head -n 1)
    [ -n "$window" ] || { echo "installer: FAIL: the installed program showed no window" >&2; exit 1; }
    echo "window: $(xdotool getwindowname "$window")"
    for command in install uninstall; do
        status=0
        wine cmd /c "C:\\$command.bat" >/dev/null 2>&1 </dev/null || status=$?
        [ "$status" -ne 0 ] ||
            { echo "installer: FAIL: $command went ahead while the program ran" >&2; exit 1; }
        echo "$command while it runs: refused, exit code $status"
    done
    wineserver -k' sh "$program" "$title"
[ "$(md5sum <"$program")" = "$sum" ] || fail "the running program was replaced"
check_installed "$user_folder" "$user_menu" "$name"
check_entry HKCU "$user_folder" "$version" "$name"

uninstall HKCU "$user_folder"
[ ! -e "$user_menu/$name" ] || fail "Start-menu entries left behind: $(find "$user_menu/$name")"
echo "uninstalled for the current user: nothing left"

echo "-- an older version for all users, in folders of the user's choosing, then this one over it"
wait "$older_pid" || { cat "$work/older.log" >&2; fail "CPack did not make the older installer"; }
older_pid=
older=$work/older/encoder-board-tool-$older_version-win64.exe
[ -f "$older" ] || { cat "$work/older.log" >&2; fail "no older installer in $work/older"; }
custom_folder='C:\Custom Place\Encoder Board'
custom_menu='Tools\Encoder Board'
run_line "$(windows_path "$older") /S /ALLUSERS /STARTMENU=\"$custom_menu\" /D=$custom_folder"
check_installed "$custom_folder" "$common_menu" "$custom_menu"
check_entry HKLM "$custom_folder" "$older_version" "$custom_menu"

run_line "$(windows_path "$installer") /S"
check_installed "$custom_folder" "$common_menu" "$custom_menu"
check_entry HKLM "$custom_folder" "$version" "$custom_menu"
[ -z "$(entry HKCU)" ] || fail "the upgrade registered for the current user too"
[ ! -e "$(unix_path "$program_files")" ] || fail "the upgrade went into $program_files"
[ "$(find "$WINEPREFIX/drive_c" -iname 'Uninstall.exe' | wc -l)" -eq 1 ] ||
    fail "uninstallers: $(find "$WINEPREFIX/drive_c" -iname 'Uninstall.exe')"
echo "upgraded from $older_version to $version in place"

uninstall HKLM "$custom_folder"
[ ! -e "$common_menu/Tools" ] || fail "Start-menu folders left behind: $(find "$common_menu/Tools")"

echo "-- nothing left"
wineserver -k
wineserver --wait
# Our names: the program's, the publisher's, the folders', the entry's key.
ours='encoder.?board|simulated boards'
left=$(find "$WINEPREFIX/drive_c" -print | grep -i -E "$ours" || true)
[ -z "$left" ] || fail "files left behind: $left"
left=$(grep -i -h -E "$ours" "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true)
[ -z "$left" ] || fail "registry keys or values left behind: $left"
home_menus | diff "$work/home-menus-before" - >/dev/null || fail "menu entries appeared in $HOME: $(home_menus)"
echo "no file, shortcut or registry key left; no menu entry in $HOME"
