#!/usr/bin/env bash
# The command line: --help and --version print and end with 0 before any window opens, with
# no display at all (a terminal over ssh); an unknown option is refused with a non-zero code.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
prog=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for opt in --version -v; do
  out=$(timeout 30 "$prog" "$opt" 2>/dev/null); code=$?
  [ "$code" -eq 0 ] || fail "$opt exits with $code"
  [ "$out" = "Klockomania $version" ] || fail "$opt prints '$out'"
done
for opt in --help -h; do
  out=$(timeout 30 "$prog" "$opt" 2>/dev/null); code=$?
  [ "$code" -eq 0 ] || fail "$opt exits with $code"
  for want in "--help" "--version" "gra do nauki czytania"; do
    [[ $out == *"$want"* ]] || fail "$opt does not mention '$want': $out"
  done
done
err=$(QT_QPA_PLATFORM=offscreen timeout 30 "$prog" --no-such-option 2>&1 >/dev/null); code=$?
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "an unknown option exits with $code"
[[ $err == *no-such-option* ]] || fail "an unknown option is not named: $err"

[ "$failures" -eq 0 ] && echo "ok: --help, --version, unknown option"
