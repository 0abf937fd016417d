# Shared by the print benchmarks: writes FOLDER with a ZEBRA control file and COUNT one-label job
# files L00001.100 ... (the extension's first digit runs 1 to 9).
write_label_folder() {  # folder count
  local folder=$1 count=$2 i
  mkdir -p "$folder"
  printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/bench.lsf"
  for i in $(seq 1 "$count"); do
    printf 'A\r\n0001\r\nSKU-%s\r\n\r\n^XA\r\n^FO50,50^A0N,40,40^FDLabel %s^FS\r\n^PQ1\r\n^XZ\r\n' \
      "$i" "$i" >"$folder/$(printf 'L%05d.%s' "$i" "$((i % 9 + 1))00")"
  done
}

# Starts a print bed with the queue `bench` for a benchmark whose scratch folder is $work (removed
# with the bed on exit), writes $work/jobs with COUNT labels (as `folder`) and defines clear_out,
# which empties the printer's output between runs.
start_label_bench() {  # count
  printbed_start bench
  trap 'printbed_stop; rm -rf "$work"' EXIT
  folder="$work/jobs"
  write_label_folder "$folder" "$1"
  WAIT_SECONDS=300
  source "$ZORVIK_ROOT/bench/lib/print_runs.sh"
  clear_out() { rm -f "$PRINTBED_OUT"/job-*.bin; }
}
