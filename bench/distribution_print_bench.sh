#!/usr/bin/env bash
# Store print benchmark: a distribution folder of FILES files of RECORDS records each (40 stores,
# a store code and a quantity per record) printed for one store by `zorvik print --store` (one raw
# job per file, each file read and its table made, the work file written, 5 ms pause after each
# job) against bench/bare_cups_loop sending the same labels with the same 5 ms pause, to one
# queue of a private print server (MaxJobs 500), ROUNDS times (default 3), the two in turns.
# Checks that every label arrived once, in order, and prints for each round the time until the
# last one arrived and their ratio, then the median ratio.
#
#   [ROUNDS=N] bench/distribution_print_bench.sh [FILES [RECORDS]]   (default 200 5000; as root)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$ZORVIK_ROOT/tests/printbed/printbed.sh"
files=${1:-200}
records=${2:-5000}
stores=40
source "$ZORVIK_ROOT/bench/lib/print_runs.sh"
start_bench_work

# The folder: the distribution customer's control file and FILES files of one style each. Record
# r (from 0) of file k is store r % 40 + 1 with the quantity (r + k) % 97 + 1.
folder="$work/jobs"
labels="$work/labels"
mkdir -p "$folder" "$labels"
printf '0150\r\n2\r\n3\r\n4\r\nTENIS VELMOR\r\nConfirm:   1\r\nEtiquetas: 2\r\nFecha:     3\r\nSATO\r\n\x1bQ\r\n' \
  >"$folder/V.lsf"
for k in $(seq 1 "$files"); do
  name=$(printf 'D%03d.%03d' "$k" "$k")
  awk -v k="$k" -v n="$records" -v stores="$stores" 'BEGIN {
    printf "A\r\n0001\r\nSKU-%d\r\n07,11\r\n", k
    for (r = 0; r < n; r++) printf "%s%03d,%d", (r ? "," : ""), r % stores + 1, (r + k) % 97 + 1
    printf "\r\n00\033A\r\n03:ESTILO %d\r\n04^FDX\r\n07\033SSUC:\r\n11\033Q\r\n00\033Z\r\n", k
  }' >"$folder/$name"
  # The label of store 001 (element 1): a store line for each of its records, then the quantity
  # of the last of them; the first line stays in the work file.
  awk -v k="$k" -v n="$records" -v stores="$stores" 'BEGIN {
    printf ":ESTILO %d\r\n^FDX\r\n", k
    for (r = 0; r < n; r += stores) { printf "\033SSUC:001\r\n"; last = r }
    printf "\033Q%d\r\n\033Z\r\n", (last + k) % 97 + 1
  }' >"$labels/$(printf 'L%06d.bin' "$k")"
done
first=$(printf 'D%03d.%03d' 1 1)
expected="$work/expected.bin"
for file in "$labels"/L*.bin; do cat "$file"; printf '\f'; done >"$expected"

label_count=$files

run_zorvik() { "$zorvik" print --printer bench --yes --store 1 "$folder" "$first"; }
run_bare() { "$bare" --pause-ms 5 bench "$labels"/L*.bin; }
echo "labels: $files (store 001 of $files files of $records records, $stores stores);" \
  "every one arrived once, in order, in every run"
compare_rounds
