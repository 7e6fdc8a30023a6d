#!/usr/bin/env bash
# Smoke test of the real program on a real X server (Xvfb, no window manager).
#   smoke.sh PROGRAM XWIN REPO
# Builds two throw-away picture folders from the repository's Zasoby/ and runs the
# cases in in_display.sh under xvfb-run. Exit 0 only if every case passed.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 PROGRAM XWIN REPO" >&2
  exit 2
fi
prog=$(realpath "$1")
xwin=$(realpath "$2")
repo=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for f in "$prog" "$xwin"; do
  [ -x "$f" ] || { echo "FAIL: not an executable: $f" >&2; exit 1; }
done
for tool in xvfb-run xauth timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/klocko-smoke.XXXXXX")
runner=""
# timeout leads its own process group (xvfb-run, Xvfb, the cases, the program), so the
# group id reaches everything the run started, orphans included.
group_alive() {
  local f s state pgrp
  for f in /proc/[0-9]*/stat; do
    { read -r s <"$f"; } 2>/dev/null || continue
    read -r state _ pgrp _ <<<"${s##*) }"
    [ "$pgrp" = "$1" ] && [ "$state" != Z ] && return 0
  done
  return 1
}
# Lets the group finish on its own for up to $1 s (Xvfb removes its lock file as it
# ends), then kills what is left.
settle_group() {
  local end=$((SECONDS + $1))
  while group_alive "$runner" && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
  kill -KILL -- "-$runner" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  runner=""
}
cleanup() {
  if [ -n "$runner" ]; then
    # Interrupted: the cases stop their program and xvfb-run then tidies up after itself.
    # Without the cases' pid yet, timeout passes the signal on to the whole group.
    local inner
    inner=$(cat "$work/inner.pid" 2>/dev/null) || inner=""
    kill -TERM "${inner:-$runner}" 2>/dev/null || true
    settle_group 15
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

src="$repo/Zasoby"
# Names with Polish letters on purpose: the folder is read by name, in UTF-8.
pictures=(pies kot żółw)
effects=(oklaski.wav zle.wav plusk_curbed.wav)
for p in "${pictures[@]}"; do
  [ -f "$src/$p.jpg" ] || { echo "FAIL: missing $src/$p.jpg" >&2; exit 1; }
done

# Case "three": three well-named pictures, each with its recording.
mkdir -p "$work/three/Zasoby"
for p in "${pictures[@]}"; do
  cp "$src/$p.jpg" "$src/$p.wav" "$work/three/Zasoby/"
done
for e in "${effects[@]}"; do
  cp "$src/$e" "$work/three/Zasoby/"
done

# Case "digit": the same, except one picture's name carries a digit, which the game refuses.
mkdir -p "$work/digit/Zasoby"
cp -r "$work/three/Zasoby/." "$work/digit/Zasoby/"
mv "$work/digit/Zasoby/pies.jpg" "$work/digit/Zasoby/pies2.jpg"
mv "$work/digit/Zasoby/pies.wav" "$work/digit/Zasoby/pies2.wav"

# Each case has its own watchdogs inside; this one only guards against a stuck X server.
# Without --foreground, timeout kills its whole process group, so nothing outlives it.
rc=0
timeout -k 10 160 xvfb-run -a -e "$work/xvfb.log" -s "-screen 0 1280x1024x24" \
  bash "$here/in_display.sh" "$prog" "$xwin" "$work" &
runner=$!
wait "$runner" || rc=$?
settle_group 10

if [ "$rc" -ne 0 ]; then
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "FAIL: the whole run hit the 160 s watchdog" >&2
  fi
  if [ -s "$work/xvfb.log" ]; then
    echo "--- Xvfb log" >&2
    cat "$work/xvfb.log" >&2
  fi
  echo "smoke: FAILED (exit $rc)" >&2
  exit 1
fi
echo "smoke: all cases passed"
