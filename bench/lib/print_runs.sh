# Shared by the end-to-end print benchmarks (source it after tests/printbed/printbed.sh): times a
# command against a private print server of its own until its last label arrived (measure), and
# checks that every label arrived once, in order. Before measuring, the caller sets `work` (a
# scratch folder, start_bench_work), `expected` (every label's bytes, each followed by a form
# feed, in order) and `label_count` (their number).

# The programs compared, and a scratch folder removed at the end that also holds drive C.
start_bench_work() {
  zorvik="$ZORVIK_BUILD/app/zorvik"
  bare="$ZORVIK_BUILD/bench/bare_cups_loop"
  work=$(mktemp -d /tmp/zorvik-bench-XXXXXX)
  export ZORVIK_DRIVE_C="${ZORVIK_DRIVE_C:-$work/C}"
  trap 'rm -rf "$work"' EXIT
}

now() { date +%s.%N; }
wait_for_jobs() {  # count -> prints the time when the last job arrived
  local deadline=$(( $(date +%s) + ${WAIT_SECONDS:-600} ))
  while [ "$(find "$PRINTBED_OUT" -name 'job-*.bin' | wc -l)" -lt "$1" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "timed out waiting for $1 jobs" >&2; exit 1; }
    sleep 0.05
  done
  now
}
check_arrivals() {  # what -> fails unless every label arrived once, in order
  local count
  count=$(find "$PRINTBED_OUT" -name 'job-*.bin' | wc -l)
  [ "$count" -eq "$label_count" ] \
    || { echo "$1: $count jobs arrived for $label_count labels" >&2; exit 1; }
  cat "$PRINTBED_OUT"/job-*.bin | cmp -s - "$expected" \
    || { echo "$1: the labels that arrived differ from the expected ones" >&2; exit 1; }
}
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }

# Prints the seconds from the start of the command until the last label arrived, on a server of
# its own: one that has kept the jobs of an earlier run is slower to take new ones.
measure() {  # name command...
  local name=$1 t0 t1
  shift
  trap printbed_stop EXIT  # this runs in a subshell of its own
  PRINTBED_CUPSD_CONF="MaxJobs 500" printbed_start bench
  t0=$(now)
  "$@" >/dev/null 2>"$work/$name.err" || { cat "$work/$name.err" >&2; exit 1; }
  t1=$(wait_for_jobs "$label_count")
  check_arrivals "$name"
  printbed_stop
  calc "$t1 - $t0"
}

# Measures run_zorvik and run_bare (functions that the caller defines) ROUNDS times (default 3),
# in turns, so that neither always goes first on a machine that warms up or gets busier; prints
# each round and the median of the ratios. The printing through a shared machine's print server
# varies by a third from one run to the next, more than zorvik's own cost per job.
compare_rounds() {
  local rounds=${ROUNDS:-3} round z b ratio ratios=()
  for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
      z=$(measure zorvik run_zorvik) || exit 1
      b=$(measure bare_cups_loop run_bare) || exit 1
    else
      b=$(measure bare_cups_loop run_bare) || exit 1
      z=$(measure zorvik run_zorvik) || exit 1
    fi
    ratio=$(calc "$z / $b")
    ratios+=("$ratio")
    echo "round $round: until the last label arrived: zorvik ${z}s  bare libcups loop ${b}s  ratio $ratio"
  done
  echo "zorvik / bare = $(printf '%s\n' "${ratios[@]}" | sort -n \
    | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }') (median of $rounds rounds)"
}
