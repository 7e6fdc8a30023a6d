#!/usr/bin/env bash
# Runs under xvfb-run (DISPLAY is set): the cases of the smoke test.
#   in_display.sh PROGRAM XWIN WORKDIR
# WORKDIR holds three/Zasoby and digit/Zasoby, prepared by smoke.sh.
set -uo pipefail

prog=$1
xwin=$2
work=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

pid=""
failures=0
# For smoke.sh, to stop the cases through their own clean-up when it is interrupted.
echo $$ >"$work/inner.pid"

# A finished child stays a zombie until waited for, so kill -0 cannot tell; read its state.
running() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  [ "${s%% *}" != Z ]
}

stop_program() {
  [ -n "$pid" ] || return 0
  if running "$pid"; then
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
    running "$pid" && kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  pid=""
}
trap stop_program EXIT

# start DIR LOG: the program, started in DIR as a user would, on this X display; in Polish,
# whatever the machine's language or the one its user chose in the game.
start() {
  (cd "$1" && LANGUAGE=pl XDG_CONFIG_HOME="$1/.config" QT_QPA_PLATFORM=xcb exec "$prog") >"$2" 2>&1 &
  pid=$!
}

# wait_title SUBSTRING SECONDS [UNWANTED]: the window's id on stdout; fails if the program
# ends first or, when given, a window titled with UNWANTED shows up instead.
wait_title() {
  local end=$((SECONDS + $2)) id
  while [ "$SECONDS" -lt "$end" ]; do
    if id=$("$xwin" wait-title "$1" 1 2>/dev/null); then
      echo "$id"
      return 0
    fi
    if [ $# -ge 3 ] && "$xwin" wait-title "$3" 0 >/dev/null 2>&1; then
      echo "a window titled '$3' appeared instead of '$1'" >&2
      return 1
    fi
    running "$pid" || { echo "the program ended before a window titled '$1' appeared" >&2; return 1; }
  done
  echo "no window titled '$1' within $2 s" >&2
  return 1
}

# wait_exit SECONDS: the program's exit code in $code; fails if it is still running.
wait_exit() {
  local end=$((SECONDS + $1))
  while running "$pid" && [ "$SECONDS" -lt "$end" ]; do sleep 0.2; done
  if running "$pid"; then
    echo "the program was still running $1 s after its window was closed" >&2
    return 1
  fi
  wait "$pid"
  code=$?
  pid=""
  return 0
}

fail() {
  echo "FAIL [$case_name]: $*" >&2
  echo "--- mapped windows" >&2
  "$xwin" list >&2
  echo "--- program output" >&2
  cat "$log" >&2
  stop_program
  failures=$((failures + 1))
}

# Case "three": the game window comes up counting the pictures, and its close button
# ends the program cleanly.
run_three() {
  case_name=three
  log="$work/three.log"
  start "$work/three" "$log"
  local id title type
  id=$(wait_title "Liczba obrazkow" 60) || { fail "the game window did not appear"; return; }
  title=$("$xwin" title "$id")
  [ "$title" = "Liczba obrazkow : 3" ] || { fail "game window title is '$title'"; return; }
  type=$("$xwin" type "$id")
  [[ $type == *_NET_WM_WINDOW_TYPE_NORMAL* ]] || { fail "game window has type '$type'"; return; }
  "$xwin" close-id "$id" >/dev/null || { fail "could not send WM_DELETE_WINDOW"; return; }
  wait_exit 30 || { fail "closing the game window did not end the program"; return; }
  [ "$code" -eq 0 ] || { fail "the program exited with $code"; return; }
  echo "ok [three]: '$title' shown, closed, exit 0"
}

# Case "digit": a picture named with a digit is refused with a warning box before the
# game window ever shows; dismissing the box ends the program cleanly.
run_digit() {
  case_name=digit
  log="$work/digit.log"
  start "$work/digit" "$log"
  local id title type listing
  id=$(wait_title "Klockomania" 60 "Liczba obrazkow") || { fail "the warning box did not appear"; return; }
  title=$("$xwin" title "$id")
  [ "$title" = "Klockomania" ] || { fail "warning box title is '$title'"; return; }
  type=$("$xwin" type "$id")
  [[ $type == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || { fail "'Klockomania' window has type '$type', not a dialog"; return; }
  listing=$("$xwin" list)
  [[ $listing != *"Liczba obrazkow"* ]] || { fail "the game window is up behind the warning box"; return; }
  "$xwin" close-id "$id" >/dev/null || { fail "could not send WM_DELETE_WINDOW"; return; }
  wait_exit 30 || { fail "dismissing the warning box did not end the program"; return; }
  [ "$code" -eq 0 ] || { fail "the program exited with $code"; return; }
  echo "ok [digit]: warning box shown, closed, exit 0, no game window while it was up"
}

# Case "access": the game window as a screen reader reads it over the real accessibility
# bus: Polish names for what each control does, tiles read as letters, no hidden tiles,
# the picture never named by its word.
run_access() {
  case_name=access
  log="$work/access.log"
  : >"$log"
  local tree="$work/access.tree"
  dbus-run-session -- bash "$here/access_case.sh" "$prog" "$xwin" "$work/three" \
    "$here/atspi_tree.sh" "$tree" >>"$log" 2>&1 || { cat "$tree.log" >>"$log" 2>/dev/null; fail "no accessibility tree"; return; }
  local line
  for line in "push button	Następny obrazek" "push button	Powiedz słowo" "push button	Wymieszaj litery" \
              "push button	Przesuń litery w lewo" "graphic	Obrazek" "menu item	Ustawienia"; do
    grep -qF "$line" "$tree" || { cat "$tree" >>"$log"; fail "no '$line' in the tree"; return; }
  done
  grep -qE "^3	push button	litera ., poza taśmą	$" "$tree" || { cat "$tree" >>"$log"; fail "no tile read as a letter"; return; }
  if grep -qE "	Label[0-9]|	\.\.\.	|	label	 . " "$tree"; then
    cat "$tree" >>"$log"; fail "a hidden tile, a '...' button or a bare caption is exposed"; return
  fi
  if grep -E "	graphic	" "$tree" | grep -qE "pies|kot|żółw"; then
    cat "$tree" >>"$log"; fail "the picture's name gives the word away"; return
  fi
  echo "ok [access]: $(wc -l <"$tree") showing nodes on the accessibility bus"
  sed 's/^/    /' "$tree"
}

run_three
run_digit
run_access
[ "$failures" -eq 0 ]
