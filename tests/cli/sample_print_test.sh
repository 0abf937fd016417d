#!/usr/bin/env bash
# The sample folder of scripts/lib/sample_folder.sh and the example folders of docs/examples/
# print with "Imprime Todo" on the shared print test bed: exit 0, one job per job file, each job
# the file's printer data (lines 4 to the end, empty lines left out) with CR LF after every line,
# then a form feed. Every example file also stands word for word in docs/job-files.md.
set -u
zorvik=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" -ne 0 ] || [ -z "${CUPS_SERVER:-}" ] || [ -z "${PRINTBED_OUT2:-}" ]; then
  echo "no print test bed (run through scripts/test as root)"; exit 77
fi
queue=${PRINTBED_QUEUES#* }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ZORVIK_DRIVE_C="$dir/C"
export LC_ALL=C
fail=0

arrived() { find "$PRINTBED_OUT2" -name 'job-*.bin' | sort; }
job_files() { find "$1" -maxdepth 1 -type f ! -iname '*.lsf' ! -iname '*.zvk' | sort; }
# The bytes that a job file should put on the printer, as a checksum.
expected_sum() { { sed -n $'4,${/^\r\\{0,1\\}$/!p}' "$1"; printf '\f'; } | md5sum | cut -d' ' -f1; }

# Waits until COUNT jobs have arrived and the queue is empty (at most 20 s).
wait_for_jobs() {  # count
  local _
  for _ in $(seq 400); do
    [ "$(arrived | wc -l)" -ge "$1" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && return
    sleep 0.05
  done
}

# Prints every job file of FOLDER and compares the jobs that arrive with the files. Leaves the
# new jobs' paths in $dir/new.
print_folder() {  # name folder
  local name=$1 folder=$2 before count rc
  : >"$dir/new"
  before=$(arrived | wc -l)
  count=$(job_files "$folder" | wc -l)
  "$zorvik" print --printer "$queue" --yes "$folder" </dev/null 2>"$dir/err"; rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "FAIL $name: exit $rc"; sed 's/^/  /' "$dir/err"; fail=1; return
  fi
  wait_for_jobs $((before + count))
  arrived | tail -n +$((before + 1)) >"$dir/new"
  if [ "$(wc -l <"$dir/new")" -ne "$count" ]; then
    echo "FAIL $name: $(wc -l <"$dir/new") jobs arrived for $count job files"; fail=1; return
  fi
  diff <(job_files "$folder" | while read -r f; do expected_sum "$f"; done | sort) \
       <(xargs md5sum <"$dir/new" | cut -d' ' -f1 | sort) >/dev/null \
    || { echo "FAIL $name: the jobs that arrived are not the files' printer data"; fail=1; }
}

# One job as bytes: is it among the new jobs?
arrived_as() {  # name bytes
  printf '%s' "$2" >"$dir/want"
  while read -r job; do cmp -s "$dir/want" "$job" && return; done <"$dir/new"
  echo "FAIL $1: no job holds $(printf '%q' "$2")"; fail=1
}

source "$root/scripts/lib/sample_folder.sh"
zorvik_sample_folder "$dir/sample"
print_folder "sample folder" "$dir/sample/ENVIOS-2026/PEDIDO-4512"
arrived_as "sample ET0001.001" "$(printf '^XA\r\n^FO50,40^BCN,80^FDSKU 750104421^FS\r\n^PQ0025\r\n^XZ\r\n\f')"

# The data-file sample prints one job per record (2 + 3 + 1 records).
zorvik_sample_data_folder "$dir/sample"
before=$(arrived | wc -l)
"$zorvik" print --printer "$queue" --yes "$dir/sample/ENVIOS-2026/PRECIOS-4514" </dev/null >"$dir/out" 2>"$dir/err"; rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL data sample: exit $rc"; sed 's/^/  /' "$dir/err"; fail=1; }
[ "$(wc -l <"$dir/out")" -eq 6 ] || { echo "FAIL data sample: $(wc -l <"$dir/out") jobs taken, not 6"; fail=1; }
wait_for_jobs $((before + 6))

# The examples of the documentation: each prints, and each file is shown in the text as it is
# (ESC and STX written <ESC> and <STX>).
doc=$(cat "$root/docs/job-files.md")
for example in "$root"/docs/examples/*/; do
  name=docs/examples/$(basename "$example")
  case $name in
    # Printed by element, store or style, and through the serial port: tests/docs checks them.
    */distribution | */monarch-data) ;;
    *)
      cp -r "$example" "$dir/example"
      print_folder "$name" "$dir/example"
      rm -rf "$dir/example"
      ;;
  esac
  for file in "$example"*; do
    shown=$(sed -e 's/\x1b/<ESC>/g' -e 's/\x02/<STX>/g' -e 's/\r$//' "$file")
    [[ $doc == *"$shown"* ]] || { echo "FAIL $name/$(basename "$file") is not shown in docs/job-files.md"; fail=1; }
  done
done

[ $fail -eq 0 ] && echo "sample and example folders: all checks passed"
exit $fail
