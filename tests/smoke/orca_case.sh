#!/usr/bin/env bash
# Runs inside dbus-run-session on the X display: the accessibility bus, the Orca screen
# reader with its debug log, and the real program; plays one puzzle with the keyboard as
# a blind child would and leaves Orca's log for orca_speech.sh to read. Stops what it
# started.
#   orca_case.sh PROGRAM XWIN DIR OUT
# DIR holds Zasoby with kot.jpg and lew.jpg (no letter in common), and their recordings.
set -uo pipefail
prog=$1
xwin=$2
dir=$3
out=$4

launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || { echo "at-spi-bus-launcher is missing (scripts/install-deps: at-spi2-core)" >&2; exit 1; }
for tool in orca speech-dispatcher xdotool gdbus; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps test)" >&2; exit 1; }
done

"$launcher" --launch-immediately &
bus_pid=$!
orca_pid=""
app_pid=""
speech_pid=""
# Where the run got to, for the report when it does not complete.
step() { echo "$(date +%H:%M:%S) $1" >>"$dir/progress"; }
# Orca sometimes lingers in its own shutdown: a process that has not ended 5 s after TERM
# is killed, so that stopping never outlasts the test.
stop() {
  [ -n "$1" ] || return 0
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && step "$2 did not end on TERM: killed"
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  step "stopping"
  stop "$app_pid" "the game"
  stop "$orca_pid" "Orca"
  stop "$speech_pid" "the speech server"
  stop "$bus_pid" "the accessibility bus"
  step "stopped"
}
trap cleanup EXIT

for _ in $(seq 50); do
  timeout 5 gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

# A speech server of this run's own (Orca waits for one; with no sound server it speaks
# to nobody), then Orca with a settings folder of its own (the defaults): its debug log
# holds every utterance as "SPEECH OUTPUT: '...'", with the time it was said.
step "accessibility bus"
export XDG_RUNTIME_DIR="$dir/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
speech-dispatcher -s -t 0 -c unix_socket >"$dir/speech.log" 2>&1 &
speech_pid=$!
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done
step "speech server"
prefs="$dir/orca-prefs"
mkdir -p "$prefs"
HOME="$dir" orca --replace -u "$prefs" --debug-file "$out" >"$dir/orca.stdout" 2>&1 &
orca_pid=$!
for _ in $(seq 100); do
  grep -q "SPEECH OUTPUT" "$out" 2>/dev/null && break
  sleep 0.1
done
grep -q "SPEECH OUTPUT" "$out" 2>/dev/null || { echo "Orca did not start speaking" >&2; exit 1; }
step "Orca speaks"

(cd "$dir" && LANGUAGE=pl XDG_CONFIG_HOME="$dir/.config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_QPA_PLATFORM=xcb exec "$prog") >"$dir/game.log" 2>&1 &
app_pid=$!
id=$("$xwin" wait-title "Liczba obrazkow" 60) || { echo "the game window did not appear" >&2; exit 1; }
step "game window $id"
# With no window manager, activation fails and focusing waits for a focus event that may
# never come: both are bounded.
timeout 10 xdotool windowactivate --sync "$id" 2>/dev/null ||
  timeout 10 xdotool windowfocus --sync "$id" || step "focus not confirmed"
sleep 3

# Steps of the run, at the clock Orca's log keeps (it holds its log open: a line written
# into it would be lost).
mark() { echo "$(date +%H:%M:%S.%6N) $1" >>"$out.marks"; }
press() { timeout 10 xdotool key --clearmodifiers "$@"; sleep 1.2; }

# The letters of either word, in a wrong order: a letter the word lacks moves nothing.
mark wrong
for k in t o k w e l; do press "$k"; done
sleep 1
mark clear
for _ in 1 2 3; do press BackSpace; done
# The focused tile (the one Backspace took back last) laid with Space and taken back: it
# keeps the focus, and its new place must still be said.
mark space
press space
press space
mark right
for k in k o t l e w; do press "$k"; done
sleep 2
mark next
press Return
sleep 4
mark end
step "played"
exit 0
