#!/usr/bin/env bash
# The print commands on the shared print test bed of scripts/test: exit codes, and the bytes that
# reach the emulated printer of the second queue.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"
use_printbed
trap 'cupsaccept "$queue" 2>/dev/null; rm -rf "$dir"' EXIT
last_job() { cat "$(find "$PRINTBED_OUT2" -name 'job-*.bin' | sort | tail -n 1)"; }

mkdir "$dir/jobs"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$dir/jobs/a.lsf"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA\r\n^PQ1\r\n^XZ\r\n' >"$dir/jobs/one.001"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA\r\n^PQ2\r\n^XZ\r\n' >"$dir/jobs/two.001"
before=$(arrived)

"$zorvik" print --printer "$queue" --only 5 "$dir/jobs" one.001 </dev/null >"$dir/out"; rc=$?
check "print --only: exit" 0 "$rc"
wait_for $((before + 1))
check "print --only: bytes" "$(printf '^XA\r\n^PQ5\r\n^XZ\r\n\f')" "$(last_job)"
job=$(lpstat -W completed -o "$queue" | awk '{print $1}' | sed 's/.*-//' | sort -n | tail -n 1)
check "one line per job taken: FILE, JOB-ID, TITLE" \
  "$(printf 'one.001\t%s\tArchivo Seleccionado A   ,  one.001  ,  0001  ,  SKU' "$job")" "$(cat "$dir/out")"

# --printer=NAME and -d NAME as lp has it; --quiet lists nothing.
for printer in "--printer=$queue" "-d $queue"; do
  before=$(arrived)
  out=$("$zorvik" print $printer --quiet "$dir/jobs" two.001 </dev/null); rc=$?
  check "$printer: exit" 0 "$rc"
  check "$printer --quiet: nothing on stdout" "" "$out"
  wait_for $((before + 1))
  check "$printer: bytes" "$(printf '^XA\r\n^PQ2\r\n^XZ\r\n\f')" "$(last_job)"
done

# --wait: every label reached the printer, or the files whose labels did not are named.
before=$(arrived)
"$zorvik" print -d "$queue" --quiet --wait 60 "$dir/jobs" one.001 </dev/null 2>"$dir/err"; rc=$?
check "--wait, delivered: exit" 0 "$rc"
check "--wait, delivered: arrived before the exit" "$((before + 1))" "$(arrived)"
last=$("$zorvik" history --last 1)
grep -qP "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\t$queue\\t$dir/jobs\\tone.001\\t\\tArchivo Seleccionado A   ,  one.001  ,  0001  ,  SKU\\t[0-9]+\\tcompletado\\t127\\.0\\.0\\.1:[0-9]+$" <<<"$last" \
  || { echo "FAIL history: $last"; fail=1; }
# Without --wait the history learns how a job ended when it is read; --folder filters it.
"$zorvik" print -d "$queue" --quiet "$dir/jobs" one.001 </dev/null; rc=$?
wait_for $((before + 2))
for attempt in $(seq 1 50); do
  "$zorvik" history --last 1 | grep -qP "\\tone.001\\t.*\\tcompletado\\t" && break
  sleep 0.2
done
"$zorvik" history --last 1 | grep -qP "\\tone.001\\t.*\\tcompletado\\t" \
  || { echo "FAIL history without --wait: $("$zorvik" history --last 1)"; fail=1; }
check "history --folder: another folder" "" "$("$zorvik" history --folder /no/such/folder)"
[ -n "$("$zorvik" history --folder "${dir##*/}/JOBS")" ] || { echo "FAIL history --folder"; fail=1; }
before=$((before + 1))
cupsdisable "$queue"
"$zorvik" print -d "$queue" --quiet --wait 1 "$dir/jobs" two.001 </dev/null 2>"$dir/err"; rc=$?
cupsenable "$queue"
check "--wait, queue stopped: exit" 3 "$rc"
grep -q "^No llegó a la impresora $queue: two.001 (trabajo [0-9]*): el trabajo espera en la cola" "$dir/err" \
  || { echo "FAIL --wait, queue stopped: $(cat "$dir/err")"; fail=1; }
wait_for $((before + 2))

# A print server that takes the connection and never answers: a time limit, then exit 5.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(8)
print(s.getsockname()[1], flush=True); time.sleep(300)' >"$dir/silent.port" &
silent=$!
for _ in $(seq 100); do [ -s "$dir/silent.port" ] && break; sleep 0.05; done
# Each command gives up after 10 s in all, however many requests it makes.
silent_server=127.0.0.1:$(cat "$dir/silent.port")
start=$(date +%s)
CUPS_SERVER=$silent_server timeout 90 "$zorvik" printers >/dev/null 2>"$dir/err"; rc=$?
took=$(( $(date +%s) - start ))
check "a server that never answers: exit" 5 "$rc"
grep -q "no responde (sin respuesta)" "$dir/err" || { echo "FAIL silent server: $(cat "$dir/err")"; fail=1; }
[ "$took" -le 13 ] || { echo "FAIL silent server: printers took $took s"; fail=1; }
start=$(date +%s)
CUPS_SERVER=$silent_server timeout 90 "$zorvik" print --printer "$queue" "$dir/jobs" >/dev/null 2>"$dir/err" </dev/null; rc=$?
took=$(( $(date +%s) - start ))
check "a server that never answers, print: exit" 5 "$rc"
[ "$took" -le 13 ] || { echo "FAIL silent server: print took $took s"; fail=1; }
kill "$silent"

# Nothing to print: the folder holds no job file.
mkdir "$dir/empty"
"$zorvik" print --printer "$queue" "$dir/empty" 2>"$dir/err"; rc=$?
check "no job files: nothing to print" 4 "$rc"
grep -q 'no tiene archivos de etiquetas' "$dir/err" || { echo "FAIL no job files: message"; fail=1; }

# No print server answers: every command says so, with its own exit code.
for command in printers "print $dir/jobs" "print-control $dir/jobs"; do
  CUPS_SERVER=127.0.0.1:1 "$zorvik" $command </dev/null >/dev/null 2>"$dir/err"; rc=$?
  check "no server, $command: exit" 5 "$rc"
  grep -q 'servidor de impresión en 127.0.0.1:1 no responde' "$dir/err" \
    || { echo "FAIL no server, $command: $(cat "$dir/err")"; fail=1; }
done

"$zorvik" print --printer "$queue" --only 5x "$dir/jobs" 2>/dev/null; rc=$?
check "print --only with a letter: usage" 2 "$rc"
"$zorvik" print --printer no-such-queue "$dir/jobs" 2>"$dir/err"; rc=$?
check "unknown printer: usage" 2 "$rc"
grep -q "no printer named 'no-such-queue'; the print server has: .*$queue" "$dir/err" \
  || { echo "FAIL unknown printer: the printers there are not listed: $(cat "$dir/err")"; fail=1; }
# Queue names match regardless of case, as the print server matches them.
before=$(arrived)
"$zorvik" print --printer "${queue^^}" --quiet "$dir/jobs" one.001 </dev/null; rc=$?
check "printer named in capitals: exit" 0 "$rc"
wait_for $((before + 1))

cupsreject -r "en mantenimiento" "$queue"
"$zorvik" printers | grep -q "^$queue	rejecting: en mantenimiento" \
  || { echo "FAIL printers: a rejecting queue"; "$zorvik" printers; fail=1; }
"$zorvik" print --printer "$queue" "$dir/jobs" 2>"$dir/err" </dev/null; rc=$?
check "rejecting queue: exit" 3 "$rc"
grep -q 'one.001 en la impresora .*: la cola no acepta trabajos: en mantenimiento' "$dir/err" \
  || { echo "FAIL rejecting queue: not the file and the queue's reason: $(cat "$dir/err")"; fail=1; }
cupsaccept "$queue"
cupsdisable -r "tapa abierta" "$queue"
"$zorvik" printers | grep -q "^$queue	stopped: tapa abierta" \
  || { echo "FAIL printers: a stopped queue's reason"; "$zorvik" printers; fail=1; }
cupsenable "$queue"

"$zorvik" print-control --printer "$queue" "$dir/jobs" </dev/null; rc=$?
check "print-control: exit" 0 "$rc"
wait_for $((before + 2))
check "print-control: bytes" "$(printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n\f')" "$(last_job)"

"$zorvik" print-control --printer no-such-queue "$dir/jobs" 2>/dev/null; rc=$?
check "unknown printer, print-control: the same code as print" 2 "$rc"

# A folder without a control file prints with "Imprime Todo", as the window does.
mkdir "$dir/nocontrol"
cp "$dir/jobs/one.001" "$dir/nocontrol/"
before=$(arrived)
"$zorvik" print --printer "$queue" "$dir/nocontrol" 2>"$dir/err" </dev/null; rc=$?
check "no control file: exit" 0 "$rc"
check "no control file: says so" "List index out of bounds (0)" "$(head -n 1 "$dir/err")"
wait_for $((before + 1))
check "no control file: bytes" "$(printf '^XA\r\n^PQ1\r\n^XZ\r\n\f')" "$(last_job)"

# Ctrl-C stops a run after the job being sent: what it says was sent is what arrives.
mkdir "$dir/many"
cp "$dir/jobs/a.lsf" "$dir/many/"
for i in $(seq -w 1 800); do printf 'A\r\n1\r\nS\r\n\r\nL%s\r\n' "$i" >"$dir/many/l$i.001"; done
before=$(arrived)
"$zorvik" print --printer "$queue" "$dir/many" 2>"$dir/err" </dev/null &
pid=$!
wait_for $((before + 1))
kill -INT "$pid"
wait "$pid"; rc=$?
check "stopped: exit" 130 "$rc"
stopped=$(grep -o 'detenida: [0-9]* archivo(s) enviado(s), [0-9]* sin enviar' "$dir/err")
sent=$(sed 's/detenida: \([0-9]*\).*/\1/' <<<"$stopped")
left=$(sed 's/.*, \([0-9]*\) sin.*/\1/' <<<"$stopped")
check "stopped: sent and left add up" 800 "$((sent + left))"
[ "$left" -gt 0 ] || { echo "FAIL stopped: the run ended before the signal"; fail=1; }
wait_for $((before + sent))
for _ in $(seq 100); do [ -z "$(lpstat -o "$queue")" ] && break; sleep 0.05; done
check "stopped: exactly the jobs said to be sent arrived" "$((before + sent))" "$(arrived)"

# A large job is held once as read and once as sent: a 40 MB file prints whole within 200 MB of
# address space; within 60 MB (enough to start and print a small job, not to hold that one twice)
# a clear message and no bare abort.
mkdir "$dir/large"
cp "$dir/jobs/a.lsf" "$dir/large/"
{ printf 'A\r\n1\r\nS\r\n\r\n'; yes '^XA^FO50,50^FDxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx^FS^XZ' |
  head -n 640000 | sed 's/$/\r/'; } >"$dir/large/big.001"
before=$(arrived)
(ulimit -v $((200 * 1024)); "$zorvik" print -q --printer "$queue" "$dir/large" 2>"$dir/err" </dev/null)
rc=$?
check "40 MB job within 200 MB: exit" 0 "$rc"
wait_for $((before + 1))
check "40 MB job: every byte arrives" "$(tail -c +12 "$dir/large/big.001" | md5sum)" \
  "$(last_job | head -c -1 | md5sum)"
(ulimit -v $((60 * 1024)); "$zorvik" print -q --printer "$queue" "$dir/large" 2>"$dir/err" </dev/null)
rc=$?
check "out of memory: exit" 1 "$rc"
check "out of memory: said plainly, with what was not printed" \
  "$(printf 'No hay memoria suficiente para terminar esta operación.\nNo se imprimieron: big.001\nPara enviar lo que falta: zorvik print --rest -d %s %s' "$queue" "$dir/large")" \
  "$(tail -n 3 "$dir/err")"
# The folder went to that printer before: said first, and the run goes on.
head -n 1 "$dir/err" | grep -qP "^Esta carpeta ya se imprimió en $queue el \\d\\d/\\d\\d/\\d{4} a las \\d\\d:\\d\\d\\. Se imprime otra vez\\.$" \
  || { echo "FAIL printed before: $(head -n 1 "$dir/err")"; fail=1; }

rm "$dir/jobs/two.001"
printf 'A\r\n' >"$dir/jobs/two.001"
"$zorvik" print --printer "$queue" "$dir/jobs" 2>"$dir/err" </dev/null; rc=$?
check "short file: exit" 1 "$rc"
# Record 1 of a MONARCH data file goes to the port through the batch program: a zorvik without
# it beside itself says so, naming the file, and does not end with 0.
m=$dir/monarch
mkdir "$m" "$dir/alone"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nMONARCH\r\n\r\n' >"$m/m.lsf"
printf 'A\r\n1\r\nS\r\nF1\r\nr1,r2\r\n00T\r\nF1{B,1,N,\r\n' >"$m/m.001"
cp "$zorvik" "$dir/alone/zorvik"
"$dir/alone/zorvik" print --printer "$queue" "$m" >/dev/null 2>"$dir/err" </dev/null; rc=$?
check "no batch program: exit" 1 "$rc"
grep -q "No se puede iniciar el programa de lotes" "$dir/err" && grep -q "Archivo: m.001" "$dir/err" \
  || { echo "FAIL no batch program: $(cat "$dir/err")"; fail=1; }

# With the batch program beside it, record 1 reaches the port and is listed and recorded with the
# port in place of a job id; record 2 goes to the queue.
before=$(arrived)
ZORVIK_PORT_COM1="$dir/com1" "$zorvik" print --printer "$queue" "$m" >"$dir/out" 2>"$dir/err" </dev/null
check "record 1 to the port: exit" 0 "$?"
check "record 1 to the port: its label" "$(printf 'T\r\n{B,1,N,r1\r\n')" "$(cat "$dir/com1")"
wait_for $((before + 1))
check "record 1 to the port: listed with the port" "m.001	com1:" "$(grep -P '\tcom1:\t' "$dir/out" | cut -f1,2)"
grep -qP "\tm.001\t1\t.*\tcom1:\tenviado\t127.0.0.1:[0-9]+$" <<<"$("$zorvik" history --last 2)" \
  || { echo "FAIL record 1 to the port: history $("$zorvik" history --last 2)"; fail=1; }
# A port that nobody reads (a FIFO without a reader) is given up after 10 s: the run says so,
# naming the file and the port, and does not end with 0.
mkfifo "$dir/deaf"
started=$SECONDS
ZORVIK_PORT_COM1="$dir/deaf" "$zorvik" print --printer "$queue" "$m" >/dev/null 2>"$dir/err" </dev/null
rc=$?
[ "$rc" -ne 0 ] && [ $((SECONDS - started)) -le 20 ] || { echo "FAIL deaf port: exit $rc after $((SECONDS - started)) s"; fail=1; }
grep -q "El puerto com1: no tomó la etiqueta del registro 1 en 10 segundos" "$dir/err" \
  && grep -q "Archivo: m.001" "$dir/err" || { echo "FAIL deaf port: $(cat "$dir/err")"; fail=1; }
# print --rest after a stop: exactly what the stopped run did not send, a data file from its first
# record that did not go; then nothing is pending.
r=$dir/rest
mkdir "$r"
cp "$dir/jobs/a.lsf" "$r/"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA^FDone^FS^XZ\r\n' >"$r/one.001"
{
  printf 'A\r\n1\r\nS\r\nF1\r\n'
  seq -s, -f 'r%g' 1 300
  printf '\r\n00^XA^FD\r\nF1\r\n00^FS^XZ\r\n'
} >"$r/data.002"
before=$(arrived)
"$zorvik" print -d "$queue" "$r" >"$dir/out" 2>"$dir/err" </dev/null &
run=$!
for attempt in $(seq 1 200); do
  [ "$(wc -l <"$dir/out")" -ge 20 ] && break
  sleep 0.05
done
kill -INT $run
wait $run; rc=$?
check "stopped run: exit" 130 "$rc"
grep -q "Para enviar lo que falta: zorvik print --rest -d $queue $r" "$dir/err" \
  || { echo "FAIL stopped run: the command for the rest: $(cat "$dir/err")"; fail=1; }
sent=$(wc -l <"$dir/out")
"$zorvik" print -d "$queue" --rest "$r" >"$dir/out2" 2>"$dir/err" </dev/null; rc=$?
check "print --rest: exit" 0 "$rc"
check "print --rest: every label once in all" 301 "$((sent + $(wc -l <"$dir/out2")))"
wait_for $((before + 301))
dups=$(find "$PRINTBED_OUT2" -name 'job-*.bin' -newer "$r/data.002" -exec cat {} + | tr '\f' '\n' \
  | grep -o 'FD[a-z0-9]*' | sort | uniq -d)
check "print --rest: no label twice" "" "$dups"
"$zorvik" print -d "$queue" --rest "$r" >/dev/null 2>"$dir/err" </dev/null; rc=$?
check "print --rest, nothing left: exit" 0 "$rc"
grep -q "^Nada pendiente" "$dir/err" || { echo "FAIL print --rest, nothing left: $(cat "$dir/err")"; fail=1; }
[ $fail -eq 0 ] && echo "print commands: all checks passed"
exit $fail
