#!/usr/bin/env bash
# Builds the third-party libraries of the Windows programs from Debian's source packages, once:
# expat (which wx's XML classes need), wxWidgets (MSW, static, base/core/xml only), hidapi's
# Windows backend (with our patch for Wine), GoogleTest (from /usr/src/googletest) and Google
# benchmark (which the benchmarks under Wine need). Each is
# cached under $ENCODERBOARD_WINDOWS_CACHE (default /var/tmp/encoderboard-windows), keyed by the
# toolchain's and its own versions and by the recipe below, so a second run builds nothing.
# Prints the cached install folders, one a line. Progress goes to stderr.
# Usage: scripts/windows-libs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${ENCODERBOARD_WINDOWS_CACHE:-/var/tmp/encoderboard-windows}
toolchain=$root/packaging/windows/toolchain-x86_64-w64-mingw32.cmake
host=x86_64-w64-mingw32
jobs=${ENCODERBOARD_JOBS:-2}
# Raise a recipe number when its build steps change, so that its cache is built again.
recipe_expat=1 recipe_wx=5 recipe_hidapi=1 recipe_gtest=1 recipe_benchmark=1

log() { printf 'windows-libs: %s\n' "$*" >&2; }
heavy() { nice -n 10 "$@"; }

version_of() { dpkg-query -W -f='${Version}' "$1"; }
tc_key="gcc$(version_of g++-mingw-w64-x86-64-posix)_crt$(version_of mingw-w64-x86-64-dev)"
tc_key=${tc_key//[^A-Za-z0-9.+_-]/_}
mkdir -p "$cache/$tc_key"
# One run at a time builds into the cache; another waits for it and then finds its libraries
# built.
exec 8>"$cache/.lock"
if ! flock -n 8; then
    log "another run is building the libraries in $cache: waiting for it"
    flock 8
fi
rm -rf "$cache"/src.*  # sources left by a build that did not finish

# --- Debian source packages, through a deb-src list given to apt for these calls only --------
apt_dir=$cache/apt
apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
)
apt_ready=
apt_prepare() {
    [ -n "$apt_ready" ] && return 0
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    # Debian's main archive; its point releases bring the security fixes in too.
    cat >"$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
EOF
    # Lists read within the last hour are taken as they are: the test command asks twice in a
    # row (its library step, then scripts/windows.sh).
    if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*_Sources*' -mmin -60 -print -quit)" ]; then
        log "reading Debian's source package lists"
        apt-get "${apt_opts[@]}" update -qq >&2 || return 1
    fi
    apt_ready=1
}

# The version that `apt-get source NAME` fetches now.
source_version() {
    apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

# Unpacks source package NAME=VERSION into a fresh folder and prints the tree's path.
fetch_source() {
    local name=$1 version=$2 into
    apt_prepare
    into=$(mktemp -d "$cache/src.XXXXXX")
    (cd "$into" && apt-get "${apt_opts[@]}" source -qq "$name=$version" >&2) ||
        { log "can't fetch the source of $name $version"; return 1; }
    find "$into" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs `build_NAME SOURCE PREFIX BUILD_DIR` unless PREFIX holds a finished build; prints PREFIX.
# The build's output goes to PREFIX.log; a failed build stops the script, naming the library
# and its log, and leaves no PREFIX that a later run could take as built.
cached() {
    local prefix=$1 builder=$2 source=${3:-} name
    name=$(basename "$prefix")
    if [ ! -e "$prefix/.complete" ]; then
        log "building $name (once, into the cache; its log: $prefix.log)"
        rm -rf "$prefix" "$prefix.build"
        mkdir -p "$prefix.build"
        local started=$SECONDS
        # Not as a condition: bash would ignore set -e in the builder then, and go on after a
        # failed step.
        local status=0
        set +e
        (
            set -e
            "$builder" "$source" "$prefix" "$prefix.build"
        ) >"$prefix.log" 2>&1
        status=$?
        set -e
        if [ $status -ne 0 ]; then
            rm -rf "$prefix"
            log "building $name FAILED; the end of its log, $prefix.log:"
            tail -n 25 "$prefix.log" >&2
            exit 1
        fi
        rm -rf "$prefix.build"
        [ -z "$source" ] || rm -rf "$(dirname "$source")"
        touch "$prefix/.complete"
        log "built $name in $((SECONDS - started)) s"
    fi
    echo "$prefix"
}

cmake_configure() {
    local source=$1 prefix=$2 build=$3
    shift 3
    heavy cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >&2
}

cmake_build_install() {
    heavy cmake --build "$1" -j "$jobs" >&2
    cmake --install "$1" >&2
}

cmake_library() {
    cmake_configure "$@"
    cmake_build_install "$3"
}

build_expat() {
    local source=$1 prefix=$2 build=$3
    # Debian's tree holds the library in expat/.
    cmake_configure "$source/expat" "$prefix" "$build" -DEXPAT_SHARED_LIBS=OFF \
        -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
        -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF
    # Debian's fixes test `XML_DTD == 1`, as its autotools build defines it; CMake's header
    # defines it empty.
    sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$build/expat_config.h"
    cmake_build_install "$build"
}

build_wx() {
    local source=$1 prefix=$2 build=$3
    # Only what the programs use: the base, core, html and xml libraries and printing (for the
    # key map sheet); every optional library, image format, control and dialog that they don't
    # use stays out (the About box is the window's help), and precompiled headers make the rest
    # quicker to build.
    (cd "$build" && heavy "$source/configure" --host=$host --build="$(gcc -dumpmachine)" \
        --prefix="$prefix" CC=$host-gcc-posix CXX=$host-g++-posix \
        CPPFLAGS="-I$expat/include -DXML_STATIC" LDFLAGS="-L$expat/lib" \
        --with-msw --disable-shared --enable-unicode --with-expat=sys \
        --without-zlib --without-libpng --without-libjpeg --without-libtiff --without-liblzma \
        --without-regex --without-opengl --disable-svg --disable-zipstream --disable-fs_zip \
        --disable-fs_archive --disable-arcstream --disable-tarstream --without-nanosvg \
        --disable-docview --disable-mdi --disable-mdidoc --disable-tipdlg --disable-secretstore \
        --disable-htmlhelp --disable-webview --disable-stc --disable-aui \
        --disable-propgrid --disable-ribbon --disable-richtext --disable-xrc --disable-mediactrl \
        --disable-sockets --disable-protocols --disable-url --disable-fs_inet --disable-ipc \
        --disable-sound --disable-joystick --disable-debugreport --disable-webrequest \
        --disable-help --disable-mshtmlhelp --disable-postscript \
        --disable-grid --disable-dataviewctrl --disable-treelist --disable-calendar \
        --disable-datepick --disable-timepick --disable-animatectrl --disable-bmpcombobox \
        --disable-collpane --disable-commandlinkbutton --disable-editablebox --disable-filectrl \
        --disable-fontpicker --disable-hyperlink --disable-odcombobox --disable-rearrangectrl \
        --disable-richtooltip --disable-searchctrl --disable-toolbook --disable-treebook \
        --disable-listbook --disable-choicebook --disable-wizarddlg --disable-splash \
        --disable-finddlg --disable-fontdlg --disable-numberdlg \
        --disable-textdlg --disable-busyinfo --disable-splitter --disable-taskbaricon \
        --disable-notifmsg --disable-infobar --disable-addremovectrl --disable-bannerwindow \
        --disable-dragimage --disable-richmsgdlg --disable-fswatcher --disable-dialupman \
        --disable-gif --disable-pcx --disable-tga --disable-iff --disable-pnm --disable-metafile \
        --disable-tipwindow --disable-prefseditor --disable-hotkey --disable-tests --enable-pch >&2)
    heavy make -C "$build" -j "$jobs" >&2
    make -C "$build" install >&2
}

build_hidapi() {
    local source=$1 prefix=$2 build=$3
    patch -d "$source" -p1 --quiet <"$root/packaging/windows/hidapi-wine-setupapi-fallback.patch" >&2
    cmake_library "$source" "$prefix" "$build" -DHIDAPI_BUILD_HIDTEST=OFF
}

build_gtest() {
    local _unused=$1 prefix=$2 build=$3
    cmake_library /usr/src/googletest "$prefix" "$build" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

build_benchmark() {
    local source=$1 prefix=$2 build=$3 upstream=${benchmark_version#*:}
    # Debian's tree reads its version from the command line, not from Git; the library alone,
    # as its own tests would fetch GoogleTest.
    cmake_library "$source" "$prefix" "$build" -DGIT_VERSION="${upstream%-*}" \
        -DBENCHMARK_ENABLE_TESTING=OFF \
        -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
        -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF -DBENCHMARK_ENABLE_LTO=OFF
}

# The versions Debian serves now; without the archive, the ones seen last time.
seen=$cache/$tc_key/source-versions
if apt_prepare; then
    printf 'expat_version=%q\nwx_version=%q\nhidapi_version=%q\nbenchmark_version=%q\n' \
        "$(source_version expat)" "$(source_version wxwidgets3.2)" "$(source_version hidapi)" \
        "$(source_version benchmark)" >"$seen"
else
    log "Debian's archive can't be reached: using the source versions seen last"
fi
# shellcheck source=/dev/null
. "$seen"
gtest_version=$(version_of googletest)
patch_key=$(sha256sum packaging/windows/hidapi-wine-setupapi-fallback.patch | cut -c1-12)

expat=$cache/$tc_key/expat-$expat_version-r$recipe_expat
wx=$cache/$tc_key/wx-$wx_version-r$recipe_wx
hidapi=$cache/$tc_key/hidapi-$hidapi_version-$patch_key-r$recipe_hidapi
gtest=$cache/$tc_key/gtest-$gtest_version-r$recipe_gtest
benchmark=$cache/$tc_key/benchmark-${benchmark_version:-}-r$recipe_benchmark

from_source() {
    local prefix=$1 builder=$2 name=$3 version=$4 source=
    [ -e "$prefix/.complete" ] || source=$(fetch_source "$name" "$version")
    cached "$prefix" "$builder" "$source"
}
# wx needs expat and takes most of the time, much of it in its configure script on one
# processor: the others are built meanwhile.
from_source "$expat" build_expat expat "$expat_version"
wx_out=$(mktemp)
trap 'kill "$wx_pid" 2>/dev/null || true; rm -f "$wx_out"' EXIT
from_source "$wx" build_wx wxwidgets3.2 "$wx_version" >"$wx_out" &
wx_pid=$!
from_source "$hidapi" build_hidapi hidapi "$hidapi_version"
cached "$gtest" build_gtest
# A cache last filled before the benchmark library was part of it, with no archive to ask now.
if [ -n "${benchmark_version:-}" ]; then
    from_source "$benchmark" build_benchmark benchmark "$benchmark_version"
else
    log "no version of Google benchmark seen yet: the Windows benchmarks are left out"
fi
# Its failure has named the library and its log.
wait "$wx_pid" || exit 1
cat "$wx_out"
