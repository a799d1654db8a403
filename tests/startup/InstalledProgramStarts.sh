#!/bin/sh
# Installs the build into a fresh prefix, starts the installed program on Qt's
# offscreen platform with a fresh data root and desktop folders, and checks
# that its first start installs the first-run Library and the trial folders
# and writes nothing to the error log. The program then waits at its first
# window, so the check ends it once start-up is done.
#
# Usage: InstalledProgramStarts.sh <cmake> <build folder>
set -u
cmake="$1"
build="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/quovix-install.XXXXXX") || exit 1
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install"
}
for file in bin/quovix share/quovix/help/index.html share/applications/quovix-launcher.desktop \
    share/icons/hicolor/48x48/apps/quovix.png share/icons/hicolor/scalable/apps/quovix.svg \
    "share/quovix/first-run/Library/Environments/Environment 100-000-000.qtxt"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefix/share/applications/quovix-launcher.desktop" || fail "the desktop entry"
    echo "the desktop entry passes desktop-file-validate"
fi

root="$work/root"
for folder in root config data cache runtime home; do mkdir "$work/$folder"; done
chmod 700 "$work/runtime"
env -u QUOVIX_FIRST_RUN_DIR QT_QPA_PLATFORM=offscreen QUOVIX_ROOT="$root" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
    HOME="$work/home" "$prefix/bin/quovix" >"$work/program.log" 2>&1 &
pid=$!

# The trial folders of the example Environments come last in the first copy's
# checks; wait for them (a minute at most), then let start-up finish.
tries=0
until [ -d "$root/Factory/Trials/Playground" ]; do
    kill -0 "$pid" 2>/dev/null || {
        cat "$work/program.log"
        fail "the program ended during start-up"
    }
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "no trial folders after a minute"
    sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || {
    cat "$work/program.log"
    fail "the program ended after start-up"
}
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

methods=$(ls "$root/Library/Methods" | wc -l)
[ "$methods" -gt 0 ] || fail "no first-run Methods in the Library"
[ -f "$root/Library/Environments/Environment 100-000-000.qtxt" ] || fail "no first-run Environment"
[ -d "$root/Factory/Trials/VrtlEnv" ] || fail "no trial folder of the Virtual Environment"
log="$root/Error Log/Error Log.qtxt"
if [ -s "$log" ]; then
    cat "$log"
    fail "the first start wrote to the error log"
fi
echo "the installed program installed the first-run Library ($methods Methods) and the trial folders; the error log is empty"
