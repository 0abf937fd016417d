#!/usr/bin/env bash
# The scripts' print bed: zorvik lists its queues, and a raw job reaches the emulated printer
# byte for byte. Uses the bed that scripts/test started, or starts one of its own.
set -u
zorvik=$1 emulator=$2
if [ -z "${PRINTBED_QUEUES:-}" ]; then
  source "$(dirname "$0")/printbed.sh"
  printbed_start 2>/dev/null || { echo "FAIL cannot start the print bed"; exit 1; }
  trap printbed_stop EXIT
fi
fail=0
check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo " expected: $(printf '%q' "$2")"; echo " actual:   $(printf '%q' "$3")"; fail=1
  fi
}

expected=""
for queue in $PRINTBED_QUEUES; do
  line="$queue"$'\t'"idle"
  [ "$queue" = "$PRINTBED_QUEUE" ] && line+=$'\t'"default"
  expected+="$line"$'\n'
done
# Other tests print on the shared bed too: give a queue that is still busy a moment to finish.
listed=""
for _ in $(seq 100); do
  listed="$("$zorvik" printers)"$'\n'
  [ "$listed" = "$expected" ] && break
  sleep 0.1
done
check "zorvik printers lists the bed's queues" "$expected" "$listed"

before=$(ls "$PRINTBED_OUT" | wc -l)
printf '^XA\x00\xff\r\n^XZ\x0c' | lp -d "$PRINTBED_QUEUE" -o raw -t bed-check >/dev/null
for _ in $(seq 200); do
  [ "$(ls "$PRINTBED_OUT" | wc -l)" -gt "$before" ] && break
  sleep 0.05
done
newest=$(ls "$PRINTBED_OUT" | sort | tail -1)
check "a raw job arrives unchanged" "$(printf '^XA\x00\xff\r\n^XZ\x0c' | od -An -tx1)" \
  "$(od -An -tx1 "$PRINTBED_OUT/$newest")"

# A printer switched off keeps what the system already took for it: the job of a connection that
# was completed and written while the emulator was paused is stored when it is stopped.
own=$(mktemp -d)
"$emulator" --out "$own/out" --port-file "$own/port" >/dev/null &
own_pid=$!
for _ in $(seq 100); do [ -s "$own/port" ] && break; sleep 0.05; done
kill -STOP $own_pid
printf 'taken before the switch-off' >"/dev/tcp/127.0.0.1/$(cat "$own/port")"
kill -TERM $own_pid
kill -CONT $own_pid
wait $own_pid
check "a job taken before the printer is switched off is kept" "taken before the switch-off" \
  "$(cat "$own/out/job-000001.bin" 2>/dev/null)"
rm -rf "$own"

[ $fail -eq 0 ] && echo "print bed: all checks passed"
exit $fail
