#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only sink is a null sink,
# so a test can record exactly what was played (parec on @DEFAULT_MONITOR@).
# With KLOCKO_PULSE_SINE_HZ set, the default source is a sine tone of that frequency
# (source name klocko_mic): a microphone that always hears the same known sound.
# The server lives in a temporary folder and is killed when this script ends, however
# it ends. If the server cannot start, this fails: the test must not pass on silence.
#
#   with-pulseaudio.sh TEST-BINARY [ARGS...]
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
for tool in pulseaudio pactl parec; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-pulseaudio: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/klocko-pulse.XXXXXX")
pa_pid=""
cleanup() {
  if [ -n "$pa_pid" ]; then
    kill "$pa_pid" 2>/dev/null || true
    wait "$pa_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Everything the server and its clients would look up goes into the temporary folder,
# so a desktop session's server, cookie or client.conf cannot interfere.
export HOME="$dir/home"
export XDG_RUNTIME_DIR="$dir/run"
export XDG_CONFIG_HOME="$dir/home/.config"
export PULSE_RUNTIME_PATH="$dir/run/pulse"
export PULSE_STATE_PATH="$dir/state"
export PULSE_SERVER="unix:$dir/native"
unset PULSE_SINK PULSE_SOURCE PULSE_CLIENTCONFIG DBUS_SESSION_BUS_ADDRESS
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$PULSE_STATE_PATH"

# -n: no default.pa, only the modules named here. As root (CI runs as root) pulseaudio
# warns but runs in user mode. It never exits on idle; a test may end it with `pactl exit`.
pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=klocko_test rate=44100 channels=2" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
  --log-target=stderr >"$dir/pulse.log" 2>&1 &
pa_pid=$!

ready=""
for _ in $(seq 300); do
  if pactl info >/dev/null 2>&1; then
    ready=1
    break
  fi
  if ! kill -0 "$pa_pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "with-pulseaudio: the PulseAudio server did not start; its log:" >&2
  cat "$dir/pulse.log" >&2
  exit 1
fi
pactl set-default-sink klocko_test
if [ -n "${KLOCKO_PULSE_SINE_HZ:-}" ]; then
  pactl load-module module-sine-source source_name=klocko_mic rate=44100 \
    frequency="$KLOCKO_PULSE_SINE_HZ" >/dev/null
  pactl set-default-source klocko_mic
fi

rc=0
"$@" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "with-pulseaudio: the test failed ($rc); the server's log:" >&2
  grep -v '^W: ' "$dir/pulse.log" >&2 || true
fi
exit "$rc"
