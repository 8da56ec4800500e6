# Sourced by the scripts: runs one step and prints its wall and CPU time, so a slow
# step is seen at once. Usage: timed <name> <command...>
timed() {
  local name=$1; shift
  local TIMEFORMAT="== $name took %R s (CPU %U s user, %S s system)"
  time "$@"
}
