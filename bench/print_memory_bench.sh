#!/usr/bin/env bash
# Memory benchmark of a long print run: the peak memory (maximum resident set) of `zorvik print`
# printing one data file of 10,000 records and one of 100,000 (one raw job per record), and the
# ratio of the two peaks: a run holds only what its unconfirmed jobs need, so the ratio stays
# within 1.1. With WITH_WAIT=1 the same again with --wait following every job to the printer
# (much slower: the queue is read after every job). The 5 ms pause after each job is taken out
# (bench/no_pause.cpp) to keep the runs short; 100,000 labels still take the print server most of
# an hour on a shared 2-core machine.
#
#   [WITH_WAIT=1] bench/print_memory_bench.sh [SMALL] [LARGE]   (default 10000 100000; as root)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
source "$ZORVIK_ROOT/bench/lib/print_runs.sh"
source "$ZORVIK_ROOT/bench/lib/data_file.sh"
small=${1:-10000}
large=${2:-100000}
start_bench_work
no_pause="$ZORVIK_BUILD/bench/libzorvik_bench_no_pause.so"
trap 'printbed_stop; rm -rf "$work"' EXIT
PRINTBED_CUPSD_CONF="MaxJobs 500" printbed_start bench

# Prints the peak memory in KB of printing a data file of RECORDS records, with the options given.
peak_kb() {  # records options...
  local records=$1 folder="$work/jobs-$1"
  shift
  [ -d "$folder" ] || write_data_file_folder "$folder" "$records"
  rm -rf "$ZORVIK_DRIVE_C"
  LD_PRELOAD="$no_pause" /usr/bin/time -f '%M' -o "$work/peak" \
    "$zorvik" print --printer bench --yes --quiet "$@" "$folder" >/dev/null 2>"$work/err" \
    || { cat "$work/err" >&2; exit 1; }
  cat "$work/peak"
}

variants=("")
[ "${WITH_WAIT:-0}" = 1 ] && variants+=("--wait 600")
for options in "${variants[@]}"; do
  s=$(peak_kb "$small" $options)
  l=$(peak_kb "$large" $options)
  echo "zorvik print ${options:-(no --wait)}: peak $s KB for $small records, $l KB for $large;" \
    "ratio $(calc "$l / $s") (target at most 1.1)"
done
