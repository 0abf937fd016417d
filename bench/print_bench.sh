#!/usr/bin/env bash
# Print benchmark: the same job files through `zorvik print` and through a shell loop of
# `lp -o raw`, to one queue of a private print server, in one run. Prints the submission time of
# each and their ratio, the time until the last job has arrived at the emulated printer, and
# Zorvik's per-job cost beyond its 5 ms pause (a run with the pause taken out) against a bare
# libcups loop.
#
#   bench/print_bench.sh [JOBS]      (default 500; run as root, after a build)
#
# The work files go to $ZORVIK_DRIVE_C when set (for example a tmpfs folder, to see the cost of
# the spooler calls without the disk), else to a temporary folder.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
jobs=${1:-500}
zorvik="$ZORVIK_BUILD/app/zorvik"
bare="$ZORVIK_BUILD/bench/bare_cups_loop"
no_pause="$ZORVIK_BUILD/bench/libzorvik_bench_no_pause.so"

work=$(mktemp -d /tmp/zorvik-bench-XXXXXX)
export ZORVIK_DRIVE_C="${ZORVIK_DRIVE_C:-$work/C}"
source "$ZORVIK_ROOT/bench/lib/label_folder.sh"
start_label_bench "$jobs"

# Zorvik
clear_out
t0=$(now)
"$zorvik" print --printer bench --yes "$folder" >/dev/null 2>"$work/zorvik.err" \
  || { cat "$work/zorvik.err" >&2; exit 1; }
t1=$(now)
t2=$(wait_for_jobs "$jobs")
zorvik_submit=$(calc "$t1 - $t0"); zorvik_total=$(calc "$t2 - $t0")

# lp loop
clear_out
t0=$(now)
for file in "$folder"/L*; do lp -d bench -o raw -t "$(basename "$file")" "$file" >/dev/null; done
t1=$(now)
t2=$(wait_for_jobs "$jobs")
lp_submit=$(calc "$t1 - $t0"); lp_total=$(calc "$t2 - $t0")

# Zorvik's own cost per job: the same run with the 5 ms pause taken out, against a bare libcups
# loop over the same files.
clear_out
t0=$(now)
LD_PRELOAD="$no_pause" "$zorvik" print --printer bench --yes "$folder" >/dev/null 2>"$work/zorvik.err" \
  || { cat "$work/zorvik.err" >&2; exit 1; }
t1=$(now)
wait_for_jobs "$jobs" >/dev/null
zorvik_own=$(calc "($t1 - $t0) / $jobs * 1000")
zorvik_per_job=$(calc "($zorvik_submit / $jobs) * 1000 - 5")
clear_out
bare_submit=$("$bare" bench "$folder"/L*)
wait_for_jobs "$jobs" >/dev/null
bare_per_job=$(calc "$bare_submit / $jobs * 1000")

echo "jobs: $jobs"
echo "submission:  zorvik ${zorvik_submit}s  lp loop ${lp_submit}s  zorvik/lp = $(calc "$zorvik_submit / $lp_submit")"
echo "end to end:  zorvik ${zorvik_total}s  lp loop ${lp_total}s  zorvik/lp = $(calc "$zorvik_total / $lp_total")"
echo "per job beyond the 5 ms pause: zorvik ${zorvik_own} ms  bare libcups ${bare_per_job} ms  zorvik/bare = $(calc "$zorvik_own / $bare_per_job")"
echo "  (with the pause, zorvik took ${zorvik_per_job} ms per job beyond 5 ms: what a 5 ms sleep really costs here included)"
