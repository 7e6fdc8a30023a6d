#!/usr/bin/env bash
# The command line: --help and --version print and end with 0 before any window opens, with
# no display at all (a terminal over ssh); an unknown option is refused in Polish with code 2,
# also without a display (where the toolkit would abort).
#   command_line.sh PROGRAM VERSION
set -uo pipefail
prog=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LANG=C.UTF-8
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
  for want in "--help" "--version" "gra do nauki czytania" "Użycie:" "Opcje:"; do
    [[ $out == *"$want"* ]] || fail "$opt does not mention '$want': $out"
  done
  for english in "Usage:" "Options:" "Displays"; do
    [[ $out != *"$english"* ]] || fail "$opt speaks English ('$english'): $out"
  done
done
for opt in --bogus --no-such-option -x; do
  err=$(timeout 30 "$prog" "$opt" 2>&1 >/dev/null); code=$?
  [ "$code" -eq 2 ] || fail "the unknown option $opt exits with $code"
  [[ $err == *"nieznana opcja"*"$opt"* ]] || fail "the unknown option $opt is not named in Polish: $err"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "the unknown option $opt prints more than one line: $err"
done

[ "$failures" -eq 0 ] && echo "ok: --help, --version, unknown options"
