#!/usr/bin/env bash
# The game as a family installs it: `cmake --install` into a temporary prefix, the installed
# files checked, then the installed program started under Xvfb from an empty working folder,
# as the desktop menu starts it in the home folder. Its window must deal a puzzle from the
# installed pictures.
#   install.sh BUILD XWIN VERSION APP_ID
set -euo pipefail

if [ "${1:-}" = --in-display ]; then
  # Second half, under xvfb-run: in-display PROGRAM XWIN WORK DATA WMCLASS
  prog=$2 xwin=$3 work=$4 data=$5 wmclass=$6
  pid=""
  # A finished child stays a zombie until waited for, so kill -0 cannot tell; read its
  # state. While a process with threads ends, its status can be unreadable for a moment
  # although kill -0 still succeeds: that counts as ended too.
  running() {
    local s
    [ -n "$pid" ] || return 1
    s=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
    s=${s##*) }
    [ "${s%% *}" != Z ]
  }
  stop() {
    if running; then
      kill -TERM "$pid" 2>/dev/null
      for _ in $(seq 50); do running || break; sleep 0.1; done
      running && kill -KILL "$pid" 2>/dev/null
    fi
    [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
  }
  trap stop EXIT
  fail() {
    echo "FAIL: $*" >&2
    echo "--- mapped windows" >&2
    "$xwin" list >&2 || true
    echo "--- program output" >&2
    cat "$work/program.log" >&2
    exit 1
  }

  mkdir -p "$work/home" "$work/temp"
  # An empty working folder, a fresh home; the sound copy made where the test can see it.
  (cd "$work/home" && exec env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME HOME="$work/home" \
     TEMP="$work/temp" LANGUAGE=pl QT_QPA_PLATFORM=xcb "$prog") >"$work/program.log" 2>&1 &
  pid=$!

  id=""
  for _ in $(seq 60); do
    id=$("$xwin" wait-title "Liczba obrazkow" 1 2>/dev/null) && break
    running || fail "the program ended before its game window appeared"
  done
  [ -n "$id" ] || fail "the game window did not appear within 60 s"
  title=$("$xwin" title "$id")
  [ "$title" = "Liczba obrazkow : 115" ] || fail "the game window counts '$title', not the 115 installed pictures"
  class=$("$xwin" class "$id" | cut -f2)
  [ "$class" = "$wmclass" ] || fail "WM_CLASS class '$class' is not the menu entry's StartupWMClass '$wmclass'"

  # The first puzzle's word is said aloud: its recording is copied to the sound copy at the
  # delay timer's tick. That copy names the dealt picture's word among the installed ones.
  copy="$work/temp/kopia_ansii.wav"
  for _ in $(seq 300); do [ -f "$copy" ] && break; running || break; sleep 0.1; done
  [ -f "$copy" ] || fail "no word was said within 30 s: no puzzle dealt"
  word=""
  for wav in "$data"/Zasoby/*.wav; do
    name=$(basename "$wav" .wav)
    case $name in oklaski | okrzyk_tryumfu | zle | plusk_curbed) continue ;; esac
    if cmp -s "$wav" "$copy"; then word=$name; break; fi
  done
  [ -n "$word" ] || fail "the sound copy is none of the installed word recordings"
  [ -f "$data/Zasoby/$word.jpg" ] || fail "the word '$word' has no installed picture"

  "$xwin" close-id "$id" >/dev/null || fail "could not close the game window"
  for _ in $(seq 300); do running || break; sleep 0.1; done
  running && fail "closing the game window did not end the program"
  code=0
  wait "$pid" || code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "the program exited with $code"
  echo "ok: the installed game, started in an empty folder, dealt '$word' from $data"
  exit 0
fi

if [ $# -ne 4 ]; then
  echo "usage: $0 BUILD XWIN VERSION APP_ID" >&2
  exit 2
fi
build=$(realpath "$1")
xwin=$(realpath "$2")
version=$3
app=$4
for tool in xvfb-run xauth timeout cmp zcat; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps test)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/klocko-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# The layout: only the program in bin, its data in share/klockomania, the desktop's files
# where the desktop looks.
share=$prefix/share
data=$share/klockomania
[ "$(ls -A "$prefix/bin")" = klockomania ] || fail "bin holds more than the program: $(ls -A "$prefix/bin")"
[ -x "$prefix/bin/klockomania" ] || fail "the program is not installed"
pictures=("$data"/Zasoby/*.jpg)
[ "${#pictures[@]}" -eq 115 ] || fail "${#pictures[@]} pictures installed, not 115"
for f in Zasoby/oklaski.wav Zasoby/okrzyk_tryumfu.wav Zasoby/zle.wav Zasoby/plusk_curbed.wav \
         Zasoby/gloski/sz.wav pomoc.html; do
  [ -f "$data/$f" ] || fail "missing $data/$f"
done
for f in applications/$app.desktop metainfo/$app.metainfo.xml man/man6/klockomania.6.gz \
         icons/hicolor/scalable/apps/$app.svg doc/klockomania/copyright doc/klockomania/LICENSE; do
  [ -f "$share/$f" ] || fail "missing $share/$f"
done
for n in 16 22 32 48 64 128 256; do
  icon=$share/icons/hicolor/${n}x$n/apps/$app.png
  [ -f "$icon" ] || fail "missing $icon"
  file "$icon" | grep -q "PNG image data, $n x $n," || fail "$icon is not a $n px PNG: $(file -b "$icon")"
done
entry=$share/applications/$app.desktop
grep -qx "Exec=klockomania %f" "$entry" || fail "the menu entry does not start klockomania with a file"
# A shared set opens in the game from the file manager: its type is known by its name.
grep -qx "MimeType=application/x-klockomania-zestaw;" "$entry" || fail "the menu entry does not open shared sets"
[ -f "$share/mime/packages/$app.xml" ] || fail "the shared set's file type is not installed"
update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "the file type does not build"; }
grep -q "application/x-klockomania-zestaw:\*\.klockozestaw" "$share/mime/globs2" ||
  fail "*.klockozestaw is not a shared set: $(grep klocko "$share/mime/globs2")"
grep -qx "Icon=$app" "$entry" || fail "the menu entry does not name the icon $app"

# One version everywhere: the program, the metadata, the help page, the manual, the changelog.
got=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/klockomania" --version 2>/dev/null) ||
  fail "klockomania --version failed"
[ "$got" = "Klockomania $version" ] || fail "--version prints '$got'"
grep -q "<release version=\"$version\"" "$share/metainfo/$app.metainfo.xml" || fail "the metadata's release is not $version"
grep -q "<title>Klockomania $version " "$data/pomoc.html" || fail "the help page's title is not for $version"
zcat "$share/man/man6/klockomania.6.gz" | grep -q "^\.TH KLOCKOMANIA 6 .*\"klockomania $version\"" ||
  fail "the manual page is not for $version"
zcat "$share/doc/klockomania/changelog.gz" | head -n1 | grep -q "^klockomania ($version) " ||
  fail "the changelog's latest entry is not $version"
echo "ok: install layout and version $version"

wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
# Without --foreground, timeout kills its whole process group: nothing outlives it.
timeout -k 10 150 xvfb-run -a -e "$work/xvfb.log" -s "-screen 0 1280x1024x24" \
  bash "${BASH_SOURCE[0]}" --in-display "$prefix/bin/klockomania" "$xwin" "$work" "$data" "$wmclass" ||
  { cat "$work/xvfb.log" >&2 2>/dev/null; fail "the installed game did not deal a puzzle"; }
