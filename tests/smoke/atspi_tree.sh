#!/usr/bin/env bash
# Prints an application's accessibility tree as a screen reader reads it over the real
# accessibility bus: one line per showing node, "depth<TAB>role<TAB>name<TAB>description",
# depth first. Needs gdbus (libglib2.0-bin) and a running bus (at-spi-bus-launcher).
#   atspi_tree.sh BUS_ADDRESS APP_TITLE_OR_NAME_SUBSTRING
set -uo pipefail

addr=$1
want=$2

call() {   # call BUS PATH METHOD ARGS...
  local bus=$1 path=$2 method=$3
  shift 3
  gdbus call -a "$addr" -d "$bus" -o "$path" -m "$method" "$@" 2>/dev/null
}

prop() {   # prop BUS PATH NAME: the string property of org.a11y.atspi.Accessible
  local out
  out=$(call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$3") || return
  out=${out#(<\'}
  out=${out#(<\"}
  out=${out%\'>,)}
  out=${out%\">,)}
  printf '%s' "$out"
}

showing() {   # whether STATE_SHOWING (bit 25 of the first word) is set
  local s
  s=$(call "$1" "$2" org.a11y.atspi.Accessible.GetState) || return 1
  s=${s#*uint32 }
  s=${s%%,*}
  (( (s >> 25) & 1 ))
}

children() {   # one "BUS PATH" a line
  call "$1" "$2" org.a11y.atspi.Accessible.GetChildren |
    grep -oE "\('[^']*', (objectpath )?'[^']*'\)" |
    sed -E "s/\('([^']*)', (objectpath )?'([^']*)'\)/\1 \3/"
}

walk() {   # walk BUS PATH DEPTH
  local bus=$1 path=$2 depth=$3 role name desc
  role=$(call "$bus" "$path" org.a11y.atspi.Accessible.GetRoleName)
  role=${role#(\'}
  role=${role%\',)}
  name=$(prop "$bus" "$path" Name)
  desc=$(prop "$bus" "$path" Description)
  printf '%d\t%s\t%s\t%s\n' "$depth" "$role" "$name" "$desc"
  local c
  while read -r cbus cpath; do
    [ -n "$cbus" ] || continue
    showing "$cbus" "$cpath" && walk "$cbus" "$cpath" $((depth + 1))
  done < <(children "$bus" "$path")
}

found=1
while read -r bus path; do
  [ -n "$bus" ] || continue
  if [[ $(prop "$bus" "$path" Name) == *"$want"* ]]; then
    walk "$bus" "$path" 0
    found=0
  fi
done < <(children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
exit $found
