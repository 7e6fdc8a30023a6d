#!/usr/bin/env bash
# What the Orca screen reader says while a blind child plays one puzzle with the keyboard,
# read back from Orca's own log: each tile laid is said with its place on the band, a wrong
# word is said to be wrong, a right one is praised, and nothing is said while the next
# word plays.
#   orca_speech.sh PROGRAM XWIN REPO
set -euo pipefail
# A closed standard input (a parallel ctest, CI) hands fd 0 to the first file a server
# opens, and the screen reader's stack then never comes up: give it an empty one.
exec </dev/null

prog=$(realpath "$1")
xwin=$(realpath "$2")
repo=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in xvfb-run xauth dbus-run-session orca speech-dispatcher pulseaudio xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps test)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/klocko-orca.XXXXXX")
trap '[ -n "${KEEP_ORCA_RUN:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/Zasoby"
# Two words with no letter in common: the keys typed below lay either, whichever comes.
for p in kot lew; do cp "$repo/Zasoby/$p.jpg" "$repo/Zasoby/$p.wav" "$work/Zasoby/"; done
for e in oklaski.wav zle.wav plusk_curbed.wav; do cp "$repo/Zasoby/$e" "$work/Zasoby/"; done
log="$work/orca.log"

# A private sound server (a null sink) for the speech server, which will not start without
# one, and for the game.
timeout 170 bash "$here/../audio/with-pulseaudio.sh" xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- bash "$here/orca_case.sh" "$prog" "$xwin" "$work" "$log" ||
  { echo "FAIL: the run did not complete; its steps:"
    cat "$work/progress" "$log.marks" 2>/dev/null
    echo "--- Orca's output, the game's log, the end of Orca's debug log"
    cat "$work/orca.stdout" "$work/game.log" 2>/dev/null
    tail -n 30 "$log" 2>/dev/null
    exit 1; }

# What Orca said between two steps of the run, one utterance a line (Orca's log and the
# steps carry the time of day, so they sort as text).
at() { sed -n "s/^\([0-9:.]*\) $1\$/\1/p" "$log.marks"; }
said() {
  local from to
  from=$(at "$1")
  to=$(at "$2")
  awk -v from="$from" -v to="$to" '
    /SPEECH OUTPUT: / && $1 >= from && $1 < to {
      sub(/.*SPEECH OUTPUT: ./, ""); sub(/\047 ?[{].*$/, ""); print }' "$log"
}

failures=0
expect() {   # expect FROM TO REGEX WHAT
  if said "$1" "$2" | grep -qE "$3"; then
    echo "ok: $4"
  else
    echo "FAIL: $4: Orca said between '$1' and '$2':"
    said "$1" "$2" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

echo "--- Orca's speech, as logged, and the steps of the run"
{ sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: \(.*\)/\1 said \2/p" "$log" | sed -E "s/\{.*$//"
  sed "s/ / step: /" "$log.marks"; } | sort | sed 's/^/    /'
echo "---"
expect wrong clear "litera [tw], na taśmie, miejsce 1" "a typed tile is said with its place on the band"
expect wrong clear "na taśmie, miejsce 3, wyraz ułożony źle" "a full band read wrong is said to be wrong"
expect clear space "poza taśmą" "Backspace says the tile went back"
expect space right "litera [tw], na taśmie, miejsce 1" "Space on the focused tile says its place on the band"
expect right next "Dobrze! Ułożony wyraz: (kot|lew)" "the right word is praised"

# Nothing but Orca's echo of the Return key between the arrow and the end of the new word
# (played 0.75 s after the puzzle begins; both recordings are shorter than 1.5 s).
spoken=$(said next end | grep -viE "^(return|enter) *$" || true)
if [ -z "$spoken" ]; then
  echo "ok: nothing is said as the next word plays"
else
  echo "FAIL: Orca spoke as the next word was to play:"
  echo "$spoken" | sed 's/^/    /'
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
