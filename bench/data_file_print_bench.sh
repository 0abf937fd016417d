#!/usr/bin/env bash
# Data-file print benchmark: one data file of RECORDS records printed by `zorvik print` (one raw
# job per record, its work file written, 5 ms pause after each) against bench/bare_cups_loop
# sending the same labels with the same 5 ms pause, to one queue of a private print server
# (MaxJobs 500), in one run. Checks that every label arrived once, in order, and prints the time
# until the last one arrived for each and their ratio.
#
#   bench/data_file_print_bench.sh [RECORDS]      (default 2000; run as root, after a build)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
records=${1:-2000}
zorvik="$ZORVIK_BUILD/app/zorvik"
bare="$ZORVIK_BUILD/bench/bare_cups_loop"

work=$(mktemp -d /tmp/zorvik-bench-XXXXXX)
export ZORVIK_DRIVE_C="${ZORVIK_DRIVE_C:-$work/C}"
trap 'rm -rf "$work"' EXIT

# The data file: three fields, a title line that stays in the work file, five lines sent.
folder="$work/jobs"
labels="$work/labels"
mkdir -p "$folder" "$labels"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/bench.lsf"
{
  printf 'A\r\n0001\r\nOC 4500816\r\nF1,F2,F3\r\n'
  for i in $(seq 1 "$records"); do
    [ "$i" -gt 1 ] && printf ','
    printf 'SKU%06d,CAMISA TALLA %d,%d.99' "$i" "$((i % 7 + 30))" "$((i % 500))"
  done
  printf '\r\n00ETIQUETA\r\n00^XA\r\nF1^FO50,50^BCN,80^FD\r\nF2^FO50,150^A0N,30,30^FD\r\n'
  printf 'F3^FO50,200^A0N,30,30^FD$\r\n00^XZ\r\n'
} >"$folder/DATOS.001"
for i in $(seq 1 "$records"); do
  printf '^XA\r\n^FO50,50^BCN,80^FDSKU%06d\r\n^FO50,150^A0N,30,30^FDCAMISA TALLA %d\r\n' \
    "$i" "$((i % 7 + 30))" >"$labels/$(printf 'L%06d.bin' "$i")"
  printf '^FO50,200^A0N,30,30^FD$%d.99\r\n^XZ\r\n' "$((i % 500))" \
    >>"$labels/$(printf 'L%06d.bin' "$i")"
done
expected="$work/expected.bin"
for file in "$labels"/L*.bin; do cat "$file"; printf '\f'; done >"$expected"

now() { date +%s.%N; }
wait_for_jobs() {  # count -> prints the time when the last job arrived
  local deadline=$(( $(date +%s) + 600 ))
  while [ "$(find "$PRINTBED_OUT" -name 'job-*.bin' | wc -l)" -lt "$1" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "timed out waiting for $1 jobs" >&2; exit 1; }
    sleep 0.05
  done
  now
}
check_arrivals() {  # what -> fails unless every label arrived once, in order
  local count
  count=$(find "$PRINTBED_OUT" -name 'job-*.bin' | wc -l)
  [ "$count" -eq "$records" ] || { echo "$1: $count jobs arrived for $records labels" >&2; exit 1; }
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
  t1=$(wait_for_jobs "$records")
  check_arrivals "$name"
  printbed_stop
  calc "$t1 - $t0"
}

zorvik_total=$(measure zorvik "$zorvik" print --printer bench --yes "$folder")
bare_total=$(measure bare_cups_loop "$bare" --pause-ms 5 bench "$labels"/L*.bin)

echo "labels: $records (one data file), every one arrived once, in order"
echo "until the last label arrived: zorvik ${zorvik_total}s  bare libcups loop ${bare_total}s"
echo "zorvik / bare = $(calc "$zorvik_total / $bare_total")"
