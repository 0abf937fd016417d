#!/usr/bin/env bash
# CPU benchmark of a print run: the CPU seconds (user + system) that `zorvik print` spends on
# 200 job files, against the bare libcups loop over the same files with the same 5 ms pause,
# with the drive-C folder (the work files) on the disk, not on tmpfs. Runs ROUNDS rounds
# (default 7: one round varies by half on a shared machine) with the two in turns and prints
# each ratio and their median; target: at most 1.2.
#
#   bench/print_cpu_bench.sh [JOBS]      (default 200; run as root, after a build)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
jobs=${1:-200}
rounds=${ROUNDS:-7}
zorvik="$ZORVIK_BUILD/app/zorvik"
bare="$ZORVIK_BUILD/bench/bare_cups_loop"

# Under the build folder: on the disk wherever the system's temporary folder is a tmpfs.
work=$(mktemp -d "$ZORVIK_BUILD/cpu-bench-XXXXXX")
export ZORVIK_DRIVE_C="$work/C"
fs_type=$(stat -f -c %T "$work")
[ "$fs_type" != tmpfs ] || { echo "the drive-C folder $work is on tmpfs" >&2; exit 1; }
source "$ZORVIK_ROOT/bench/lib/label_folder.sh"
start_label_bench "$jobs"
# The CPU seconds, user and system, of the command given.
cpu_seconds() {
  local TIMEFORMAT='%U %S' times
  times=$({ time "$@" >/dev/null 2>"$work/err"; } 2>&1) || { cat "$work/err" >&2; exit 1; }
  awk '{ print $1 + $2 }' <<<"$times"
}

ratios=()
for round in $(seq 1 "$rounds"); do
  clear_out
  z=$(cpu_seconds "$zorvik" print --printer bench --yes "$folder")
  wait_for_jobs "$jobs" >/dev/null
  clear_out
  b=$(cpu_seconds "$bare" --pause-ms 5 bench "$folder"/L*)
  wait_for_jobs "$jobs" >/dev/null
  ratio=$(awk -v z="$z" -v b="$b" 'BEGIN { printf "%.2f", z / b }')
  echo "round $round: zorvik ${z}s CPU, bare libcups loop ${b}s CPU, zorvik/bare = $ratio"
  ratios+=("$ratio")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "jobs: $jobs, drive C on $fs_type; CPU zorvik/bare, median of $rounds rounds = $median (target 1.2)"
