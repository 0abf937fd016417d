#!/usr/bin/env bash
# The print commands on the shared print test bed of scripts/test: exit codes, and the bytes that
# reach the emulated printer of the second queue.
set -u
zorvik=$1
if [ -z "${CUPS_SERVER:-}" ] || [ -z "${PRINTBED_OUT2:-}" ]; then
  echo "no print test bed (run through scripts/test)"; exit 77
fi
queue=${PRINTBED_QUEUES#* }
dir=$(mktemp -d)
trap 'cupsaccept "$queue" 2>/dev/null; rm -rf "$dir"' EXIT
export ZORVIK_DRIVE_C="$dir/C"
fail=0
check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo " expected: $(printf '%q' "$2")"; echo " actual:   $(printf '%q' "$3")"; fail=1
  fi
}
arrived() { find "$PRINTBED_OUT2" -name 'job-*.bin' | wc -l; }
wait_for() {  # count
  for _ in $(seq 200); do [ "$(arrived)" -ge "$1" ] && return; sleep 0.05; done
}
last_job() { cat "$(find "$PRINTBED_OUT2" -name 'job-*.bin' | sort | tail -n 1)"; }

mkdir "$dir/jobs"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$dir/jobs/a.lsf"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA\r\n^PQ1\r\n^XZ\r\n' >"$dir/jobs/one.001"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA\r\n^PQ2\r\n^XZ\r\n' >"$dir/jobs/two.001"
before=$(arrived)

"$zorvik" print --printer "$queue" --only 5 "$dir/jobs" one.001 </dev/null; rc=$?
check "print --only: exit" 0 "$rc"
wait_for $((before + 1))
check "print --only: bytes" "$(printf '^XA\r\n^PQ5\r\n^XZ\r\n\f')" "$(last_job)"

"$zorvik" print --printer "$queue" --only 5x "$dir/jobs" 2>/dev/null; rc=$?
check "print --only with a letter: usage" 2 "$rc"
"$zorvik" print --printer no-such-queue "$dir/jobs" 2>/dev/null; rc=$?
check "unknown printer: usage" 2 "$rc"

cupsreject "$queue"
"$zorvik" print --printer "$queue" "$dir/jobs" 2>"$dir/err" </dev/null; rc=$?
check "rejecting queue: exit" 3 "$rc"
grep -q 'one.001' "$dir/err" || { echo "FAIL rejecting queue: message names no file"; fail=1; }
cupsaccept "$queue"

"$zorvik" print-control --printer "$queue" "$dir/jobs" </dev/null; rc=$?
check "print-control: exit" 0 "$rc"
wait_for $((before + 2))
check "print-control: bytes" "$(printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n\f')" "$(last_job)"

rm "$dir/jobs/two.001"
printf 'A\r\n' >"$dir/jobs/two.001"
"$zorvik" print --printer "$queue" "$dir/jobs" 2>"$dir/err" </dev/null; rc=$?
check "short file: exit" 1 "$rc"
[ $fail -eq 0 ] && echo "print commands: all checks passed"
exit $fail
