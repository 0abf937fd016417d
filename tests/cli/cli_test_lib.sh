# Shared by the command-line tests. Source it with the program's path as $1: it sets `zorvik`,
# a temporary folder `dir` (removed on exit) with the drive-C folder in it, `fail`, and:
#   check NAME EXPECTED ACTUAL   records a failure when the two differ, showing both
#   use_printbed                 skips the test (exit 77) unless scripts/test's print bed runs;
#                                then `queue` is its second queue and these count its jobs:
#   arrived                      how many jobs its printer has received
#   wait_for COUNT               waits (at most 10 s) until COUNT jobs have arrived
set -u
zorvik=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ZORVIK_DRIVE_C="$dir/C"
fail=0

check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo " expected: $(printf '%q' "$2")"; echo " actual:   $(printf '%q' "$3")"; fail=1
  fi
}

use_printbed() {
  if [ -z "${CUPS_SERVER:-}" ] || [ -z "${PRINTBED_OUT2:-}" ]; then
    echo "no print test bed (run through scripts/test)"; exit 77
  fi
  queue=${PRINTBED_QUEUES#* }
}

arrived() { find "$PRINTBED_OUT2" -name 'job-*.bin' | wc -l; }

wait_for() {  # count
  for _ in $(seq 200); do [ "$(arrived)" -ge "$1" ] && return; sleep 0.05; done
}
