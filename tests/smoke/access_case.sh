#!/usr/bin/env bash
# Runs inside dbus-run-session on the X display: starts the accessibility bus, the real
# program with its accessibility bridge on, and prints the game window's tree as a screen
# reader reads it (atspi_tree.sh). Stops what it started.
#   access_case.sh PROGRAM XWIN DIR TREE_SCRIPT OUT
set -uo pipefail
prog=$1
xwin=$2
dir=$3
tree=$4
out=$5

launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || { echo "at-spi-bus-launcher is missing (scripts/install-deps: at-spi2-core)" >&2; exit 1; }
command -v gdbus >/dev/null || { echo "gdbus is missing (scripts/install-deps: libglib2.0-bin)" >&2; exit 1; }

"$launcher" --launch-immediately &
bus_pid=$!
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  kill -TERM "$bus_pid" 2>/dev/null
  wait "$bus_pid" 2>/dev/null
}
trap cleanup EXIT

addr=""
for _ in $(seq 50); do
  addr=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress 2>/dev/null |
    sed -n "s/^('\(.*\)',)$/\1/p")
  [ -n "$addr" ] && break
  sleep 0.1
done
[ -n "$addr" ] || { echo "the accessibility bus did not come up" >&2; exit 1; }

(cd "$dir" && LANGUAGE=pl XDG_CONFIG_HOME="$dir/.config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_QPA_PLATFORM=xcb exec "$prog") >"$out.log" 2>&1 &
app_pid=$!
"$xwin" wait-title "Liczba obrazkow" 60 >/dev/null || { echo "the game window did not appear" >&2; exit 1; }
# The bridge registers the window's tree as it is shown; give it a moment to settle.
for _ in $(seq 50); do
  bash "$tree" "$addr" "Klockomania" >"$out" 2>/dev/null && grep -q "Następny obrazek" "$out" && exit 0
  sleep 0.2
done
echo "the game's tree never showed on the accessibility bus" >&2
exit 1
