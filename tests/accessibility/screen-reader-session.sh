#!/usr/bin/env bash
# Runs a screen reader's checks of Morvane in a desktop session of their own: a
# virtual X display, a private D-Bus session bus from dbus-run-session (never
# the machine's), and HOME and the XDG folders in a temporary directory; the
# checks start the accessibility bus and the program on it. Exits 77, which
# ctest counts as skipped, when a package the session needs is not installed.
# Usage: screen-reader-session.sh PROGRAM CHECKS
set -euo pipefail
program=$1
checks=$2

skip() {
    echo "Skipped: $1 is not installed (scripts/bootstrap installs it)." >&2
    exit 77
}
command -v Xvfb >/dev/null || skip xvfb
command -v dbus-run-session >/dev/null || skip dbus
command -v xdotool >/dev/null || skip xdotool
command -v openbox >/dev/null || skip openbox
for daemon in at-spi-bus-launcher at-spi2-registryd; do
    [ -x "/usr/libexec/$daemon" ] || skip at-spi2-core
done
# The Debian python has the AT-SPI bindings; another one may come first on PATH.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip python3-pyatspi

session=$(mktemp -d "${TMPDIR:-/tmp}/morvane-screen-reader-XXXXXX")
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$session"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$session/display" ] && break
    sleep 0.05
done
[ -s "$session/display" ] || { cat "$session/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

mkdir -p "$session/home" "$session/runtime"
chmod 700 "$session/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY -u XAUTHORITY \
    DISPLAY=":$(tr -d '\n' <"$session/display")" \
    QT_QPA_PLATFORM=xcb \
    HOME="$session/home" \
    XDG_RUNTIME_DIR="$session/runtime" \
    XDG_CONFIG_HOME="$session/home/.config" \
    XDG_DATA_HOME="$session/home/.local/share" \
    XDG_CACHE_HOME="$session/home/.cache" \
    dbus-run-session -- "$python" "$checks" "$program"
