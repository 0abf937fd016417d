#!/usr/bin/env bash
# Data-file print benchmark: one data file of RECORDS records printed by `zorvik print` (one raw
# job per record, its work file written, 5 ms pause after each) against bench/bare_cups_loop
# sending the same labels with the same 5 ms pause, to one queue of a private print server
# (MaxJobs 500), ROUNDS times (default 3), the two in turns. Checks that every label arrived once,
# in order, and prints for each round the time until the last one arrived and their ratio, then
# the median ratio.
#
#   [ROUNDS=N] bench/data_file_print_bench.sh [RECORDS]      (default 2000; as root, after a build)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
records=${1:-2000}
source "$ZORVIK_ROOT/bench/lib/print_runs.sh"
start_bench_work

# The data file: three fields, a title line that stays in the work file, five lines sent.
folder="$work/jobs"
labels="$work/labels"
mkdir -p "$labels"
source "$ZORVIK_ROOT/bench/lib/data_file.sh"
write_data_file_folder "$folder" "$records"
for i in $(seq 1 "$records"); do
  printf '^XA\r\n^FO50,50^BCN,80^FDSKU%06d\r\n^FO50,150^A0N,30,30^FDCAMISA TALLA %d\r\n' \
    "$i" "$((i % 7 + 30))" >"$labels/$(printf 'L%06d.bin' "$i")"
  printf '^FO50,200^A0N,30,30^FD$%d.99\r\n^XZ\r\n' "$((i % 500))" \
    >>"$labels/$(printf 'L%06d.bin' "$i")"
done
expected="$work/expected.bin"
for file in "$labels"/L*.bin; do cat "$file"; printf '\f'; done >"$expected"

label_count=$records

run_zorvik() { "$zorvik" print --printer bench --yes "$folder"; }
run_bare() { "$bare" --pause-ms 5 bench "$labels"/L*.bin; }
echo "labels: $records (one data file); every one arrived once, in order, in every run"
compare_rounds
