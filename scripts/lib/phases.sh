# The test command's phases and their times (sourced by scripts/test).
#
#   phase NAME COMMAND [ARGUMENTS...]
#
# runs COMMAND in this shell and keeps its wall time and processor time (user and system, of
# every process it started) for print_phases; a failing phase is marked and ends the script with
# its exit status.

phases=()

# Sets cpu_seconds to the processor time, in whole seconds, of every finished child of this
# shell. `times` must run in this shell itself: in a subshell, such as a command substitution, it
# would count only the subshell's own children. Some locales write the seconds with a comma.
read_cpu_seconds() {
  local tmp
  tmp=$(mktemp)
  times >"$tmp"
  cpu_seconds=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { gsub(",", ".", $i); split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%d\n", t }' "$tmp")
  rm -f "$tmp"
}

phase() {
  local name=$1; shift
  local started=$SECONDS cpu_started status=0
  read_cpu_seconds
  cpu_started=$cpu_seconds
  "$@" || status=$?
  read_cpu_seconds
  phases+=("$(printf '%-28s %5d s wall %6d s CPU' "$name" $((SECONDS - started)) $((cpu_seconds - cpu_started)))")
  ((status == 0)) || { phases[-1]+=" (failed, exit $status)"; exit "$status"; }
}

print_phases() { printf '== phase times\n'; printf '  %s\n' "${phases[@]}"; }
