#!/usr/bin/env bash
# What `zorvik print` says is what happened, under faults of the print server, the printer and
# the queue, each in the middle of a run on a print bed of its own:
#
#   faults_test.sh ZORVIK CASE
#
# Every job carries its own key (file name, and record for a data file) as its printer data, so
# the labels that reach the emulated printer can be matched with what zorvik said:
#   sent        the lines on stdout (one per job the server took);
#   not sent    every other job of the run (a refusal stops the run, naming the first of them);
#   undelivered what --wait listed on stderr as not having reached the printer.
# Checked in every case: delivered + reported (not sent + undelivered) = all, with no label both
# delivered and reported, nothing delivered that was not said to be sent, each job submitted once
# and no label printed twice. A server that is restarted while it hands a job to the printer
# cannot know whether the printer got it, and runs that job again; such a label is counted apart
# (the server's log shows the job started twice) and is no duplicate of zorvik's.
# One summary line per case gives the numbers.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"
case_name=$2
if [ "$(id -u)" -ne 0 ]; then echo "the print bed needs root"; exit 77; fi
source "$(dirname "${BASH_SOURCE[0]}")/../printbed/printbed.sh"
export LC_ALL=C.UTF-8

# Waits (at most 60 s) until COMMAND succeeds; fails saying what it waited for.
wait_until() {  # what command...
  local what=$1 _
  shift
  for _ in $(seq 1200); do "$@" && return 0; sleep 0.05; done
  echo "FAIL $case_name: waited in vain for $what"
  fail=1
  return 1
}
lines_at_least() { [ "$(wc -l <"$dir/out")" -ge "$1" ]; }
arrived_at_least() { [ "$(find "$PRINTBED_OUT" -name 'job-*.bin' | wc -l)" -ge "$1" ]; }
run_ended() { ! kill -0 "$run" 2>/dev/null; }
queue_idle() { [ -z "$(lpstat -o "$PRINTBED_QUEUE" 2>/dev/null)" ]; }

# A folder of COUNT job files, each one label whose printer data is its key; SIZE pads every
# label with that many bytes of comment lines.
make_files() {  # count [size]
  local i pad=""
  folder=$dir/jobs
  mkdir -p "$folder"
  printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/a.lsf"
  [ -n "${2:-}" ] && pad=$(head -c "$2" /dev/zero | tr '\0' 'x' | fold -w 78 | sed 's/^/^FX/;s/$/\r/')
  for i in $(seq -w 1 "$1"); do
    printf 'A\r\n1\r\nS\r\n\r\n^XA\r\nKEY=l%s.001\r\n%s\r\n^XZ\r\n' "$i" "$pad" >"$folder/l$i.001"
    echo "l$i.001" >>"$dir/all"
  done
}

# A folder with one data file of COUNT records: one label per record.
make_data_file() {  # count
  local r values=""
  folder=$dir/data
  mkdir -p "$folder"
  printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/a.lsf"
  for r in $(seq 1 "$1"); do
    values+="${values:+,}d.001 (registro $r)"
    echo "d.001 (registro $r)" >>"$dir/all"
  done
  printf 'A\r\n1\r\nS\r\nAA\r\n%s\r\n00^XA\r\n00^XA\r\nAAKEY=\r\n00^XZ\r\n' "$values" >"$folder/d.001"
}

start_run() {  # wait-seconds [option...]
  local wait=$1
  shift
  "$zorvik" print -d "$PRINTBED_QUEUE" --yes --wait "$wait" "$@" "$folder" </dev/null >"$dir/out" 2>"$dir/err" &
  run=$!
}

finish_run() {
  wait_until "the end of the run" run_ended
  wait "$run"
  rc=$?
}

# The jobs the run listed, KEY<TAB>JOB-ID: a data file's lines are its records, in order.
listed_jobs() {
  awk -F'\t' '$1 == "d.001" { print "d.001 (registro " ++r ")\t" $2; next } { print $1 "\t" $2 }' \
    "$dir/out"
}
sent_keys() { listed_jobs | cut -f1; }

# Compares what happened with what the run said, and prints the case's summary line.
account() {
  local all sent delivered undelivered not_sent reported dup_labels server_dups=0 zorvik_dups
  local label job unconfirmed said_twice
  sort "$dir/all" >"$dir/all.s"
  sent_keys | sort >"$dir/sent"
  find "$PRINTBED_OUT" -name 'job-*.bin' -exec grep -aho $'KEY=[^\r]*' {} + | sed 's/^KEY=//' \
    | sort >"$dir/arrived"
  sort -u "$dir/arrived" >"$dir/delivered"
  # A job whose state the server could not tell (it was gone) may have arrived or not.
  grep -v ': sin confirmar: ' "$dir/err" \
    | sed -n 's/^No llegó a la impresora [^:]*: \(.*\) (trabajo [0-9]*): .*/\1/p' \
    | sort >"$dir/undelivered"
  # So may a job whose whole document went out before the connection was lost.
  { sed -n 's/^No se pudo confirmar que llegó a la impresora [^:]*: \(.*\) (trabajo [0-9]*): sin confirmar: .*/\1/p' \
      "$dir/err"
    sed -n 's/^No se pudo imprimir el archivo \(.*\) en la impresora .*: puede que se imprima.*/\1/p' \
      "$dir/err"; } | sort >"$dir/unconfirmed"
  # A job that the server lost after taking it whole is sent again, saying that it may print twice.
  sed -n 's/^Se envió otra vez \(.*\): el servidor de impresión se detuvo .*/\1/p' "$dir/err" \
    | sort >"$dir/sent_again"
  comm -23 "$dir/all.s" "$dir/sent" | comm -23 - "$dir/unconfirmed" >"$dir/not_sent"
  sort -m "$dir/not_sent" "$dir/undelivered" >"$dir/reported"
  all=$(wc -l <"$dir/all.s")
  sent=$(wc -l <"$dir/sent")
  delivered=$(wc -l <"$dir/delivered")
  undelivered=$(wc -l <"$dir/undelivered")
  not_sent=$(wc -l <"$dir/not_sent")
  reported=$(wc -l <"$dir/reported")

  check "$case_name: each job listed once" "" "$(uniq -d "$dir/sent")"
  unconfirmed=$(comm -23 "$dir/unconfirmed" "$dir/delivered" | wc -l)
  check "$case_name: delivered + reported = all: none left unaccounted" "" \
    "$(sort -mu "$dir/delivered" "$dir/reported" "$dir/unconfirmed" | comm -23 "$dir/all.s" -)"
  # A job that the server was handing to the printer when it stopped: it cannot know whether
  # the printer got it, so it keeps the job (and may run it again).
  # (At every stop of the server, for a run that rides out more than one.)
  awk '/Scheduler shutting down/ { for (id in started) inflight[id] = 1; split("", started); next }
       match($0, /\[Job [0-9]+\]/) {
         id = substr($0, RSTART + 5, RLENGTH - 6)
         if (/Started backend/) started[id] = 1
         if (/Job completed/) delete started[id]
       } END { for (id in inflight) print id }' "$PRINTBED_DIR/log/error_log" >"$dir/inflight_ids"
  # A killed server comes back with its last saved word on each job, which may be older than
  # what it did last: a job it had started, or even finished, comes back held, waiting or to be
  # run again. The jobs of before its restart that it ran again or still holds unfinished were
  # in flight too.
  { lpstat -W not-completed -o "$PRINTBED_QUEUE" 2>/dev/null | awk '{ sub(/.*-/, "", $1); print "unfinished", $1 }'
    cat "$PRINTBED_DIR/log/error_log"; } \
    | awk '$1 == "unfinished" { unfinished[$2] = 1; next }
           /Loaded configuration file/ { starts++; next }
           match($0, /\[Job [0-9]+\]/) {
             id = substr($0, RSTART + 5, RLENGTH - 6)
             if (/queued by/ && !(id in queued_at)) queued_at[id] = starts
             if (/Started backend/ && id in queued_at && queued_at[id] < starts) print id
           }
           END { for (id in unfinished) if (id in queued_at && queued_at[id] < starts) print id }' \
    >>"$dir/inflight_ids"
  listed_jobs | awk -F'\t' 'NR == FNR { inflight[$1] = 1; next } $2 in inflight { print $1 }' \
    "$dir/inflight_ids" - | sort >"$dir/inflight"
  case $case_name in server-restart*|server-back-later) ;; *) : >"$dir/inflight" ;; esac
  # A job that --wait left still waiting in the queue was said to wait, not to be lost: a loaded
  # machine's printer may take it after the run ended.
  sed -n 's/^No llegó a la impresora [^:]*: \(.*\) (trabajo [0-9]*): el trabajo espera en la cola.*/\1/p' \
    "$dir/err" | sort >"$dir/still_waiting"
  check "$case_name: delivered + reported = all: none both delivered and reported" "" \
    "$(comm -12 "$dir/delivered" "$dir/reported" | comm -23 - "$dir/inflight" \
      | comm -23 - "$dir/still_waiting")"
  check "$case_name: nothing delivered that was said not to be sent" "" \
    "$(comm -12 "$dir/delivered" "$dir/not_sent")"
  check "$case_name: nothing listed as undelivered that was not sent" "" \
    "$(comm -23 "$dir/undelivered" "$dir/sent")"
  check "$case_name: one job id per job listed" "" "$(cut -f2 "$dir/out" | sort | uniq -d)"
  # Labels that arrived twice: the server's own second run of a job, or a fault.
  dup_labels=$(uniq -d "$dir/arrived")
  zorvik_dups=0
  said_twice=0
  while IFS= read -r label; do
    [ -z "$label" ] && continue
    # The job: as listed, or (a job whose answer was lost) as the server's page log names it.
    job=$(listed_jobs | awk -F'\t' -v key="$label" '$1 == key { print $2 }')
    [ -n "$job" ] || job=$(grep -F ",  $label  ," "$PRINTBED_DIR/log/page_log" | awk '{ print $3 }' | sort -u)
    if grep -qxF "$label" "$dir/sent_again"; then
      said_twice=$((said_twice + 1))
    elif grep -qxF "$label" "$dir/inflight" || { [ -n "$job" ] \
      && [ "$(grep -c "\[Job $job\] Started backend" "$PRINTBED_DIR/log/error_log")" -gt 1 ]; }; then
      server_dups=$((server_dups + 1))
    else
      zorvik_dups=$((zorvik_dups + 1))
      echo "FAIL $case_name: $label arrived twice"
      fail=1
    fi
  done <<<"$dup_labels"
  # What the run said of the jobs it could not see delivered, and why: one line per reason.
  sed -n 's/^No \(llegó\|se pudo confirmar que llegó\) a la impresora [^:]*: .* (trabajo [0-9]*): /--wait: /p' "$dir/err" \
    | sort | uniq -c
  echo "faults: $case_name: files $all, submitted $sent, delivered $delivered," \
    "reported $reported ($not_sent not sent, $undelivered undelivered)," \
    "unconfirmed $(wc -l <"$dir/unconfirmed") ($unconfirmed of them not delivered), duplicated $zorvik_dups" \
    "(server re-runs after its restart: $server_dups, said to print twice: $said_twice)," \
    "in flight at the restart $(wc -l <"$dir/inflight")${extra:+, $extra}; exit $rc"
}

# The run was stopped by a refusal: the message names the first job that was not sent.
# The run's stop says that the print server went away: the connection was lost, or the server no
# longer takes one; never "no such printer".
names_the_server_gone() {
  grep -qE "en la impresora fq: (se perdió la conexión con el servidor de impresión en $CUPS_SERVER|el servidor de impresión en $CUPS_SERVER no responde)" \
    "$dir/err"
}

check_stop_names_first_unsent() {
  local first
  first=$(comm -23 "$dir/all.s" "$dir/sent" | head -n 1)
  [ -z "$first" ] && return
  grep -qF "No se pudo imprimir el archivo $first en la impresora" "$dir/err" \
    || { echo "FAIL $case_name: the refusal does not name $first: $(cat "$dir/err")"; fail=1; }
}

: >"$dir/all"
extra=""
rc=""
case $case_name in
  server-restart)
    # Restarted (as by the service manager) while the run sends: the jobs spooled before come
    # back with it; the run stops at the job that found no server and names the lost connection.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    start_run 60 --server-wait 0
    wait_until "50 jobs listed" lines_at_least 50
    printbed_restart_server TERM
    finish_run
    account
    check_stop_names_first_unsent
    if [ "$rc" = 5 ]; then
      names_the_server_gone \
        || { echo "FAIL $case_name: the lost connection is not named: $(cat "$dir/err")"; fail=1; }
    else
      check "$case_name: exit (done, or no server for a job)" 0 "$rc"
    fi
    ;;
  server-gone)
    # The server dies in the middle of the run and stays away: the reason is the lost
    # connection, not what the server would have said of the queue, and exit 5.
    printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    start_run 2 --server-wait 0
    wait_until "50 jobs listed" lines_at_least 50
    printbed_stop_server KILL
    finish_run
    account
    check_stop_names_first_unsent
    check "$case_name: exit" 5 "$rc"
    names_the_server_gone || { echo "FAIL $case_name: the lost connection is not named"; fail=1; }
    grep -v "^No llegó" "$dir/err" | head -n 3
    for wrong in "does not exist" "successful-ok" "Bad file descriptor"; do
      grep -q "$wrong" "$dir/err" && { echo "FAIL $case_name: says '$wrong'"; fail=1; }
    done
    # --wait confirms jobs already during the run; those it could not are unconfirmed, for want of
    # a server, and none is said not to have arrived.
    check "$case_name: no job sent is said lost" "" \
      "$(grep '^No llegó' "$dir/err")"
    # (A job whose submission was cut after its last byte is unconfirmed too, but the refusal
    # that stopped the run already says why; only --wait's own lines are checked here.)
    unexplained=$(grep '^No se pudo confirmar que llegó' "$dir/err" \
      | grep -vE "\(trabajo [0-9]+\): sin confirmar: (el servidor de impresión en $CUPS_SERVER no responde|se perdió la conexión con el servidor de impresión en $CUPS_SERVER)")
    check "$case_name: --wait says why it could not confirm" "" "$unexplained"
    ;;
  server-restart-ridden|server-restarts-twice|server-restart-data)
    # Restarted once or twice while the run sends: the run waits for the server, settles the job
    # in flight and goes on; every label arrives exactly once and the run ends 0.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    if [ "$case_name" = server-restart-data ]; then make_data_file 300; else make_files 200; fi
    start_run 20
    wait_until "50 jobs listed" lines_at_least 50
    printbed_restart_server TERM
    if [ "$case_name" = server-restarts-twice ]; then
      wait_until "120 jobs listed" lines_at_least 120
      printbed_restart_server TERM
    fi
    finish_run
    account
    check "$case_name: nothing left unsent" "" "$(cat "$dir/not_sent")"
    # --wait may name the job that the server was handing to the printer as it stopped (exit 3).
    check "$case_name: exit" "$(comm -23 "$dir/undelivered" "$dir/inflight" | grep -q . || \
      { [ -s "$dir/undelivered" ] && echo 3; } || echo 0)" "$rc"
    grep -q "no responde; se reintenta" "$dir/err" \
      || { echo "FAIL $case_name: the wait for the server is not said: $(head -3 "$dir/err")"; fail=1; }
    ;;
  server-back-later)
    # Killed mid-run and started again 20 s later: the run waits and goes on to its end.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    # --wait as short as for a restart: a job that the server comes back holding is waited for
    # to its end, and the run must end within the minute that finish_run waits.
    start_run 20
    wait_until "50 jobs listed" lines_at_least 50
    printbed_stop_server KILL
    sleep 20
    printbed_start_server
    finish_run
    account
    check "$case_name: nothing left unsent" "" "$(cat "$dir/not_sent")"
    # A killed server may come back with a job it had taken held (its last word on the job never
    # reached its disk): --wait names it as not arrived, and the run ends with exit 3.
    check "$case_name: exit" "$([ -s "$dir/undelivered" ] && echo 3 || echo 0)" "$rc"
    ;;
  server-frozen)
    # Stopped (SIGSTOP) mid-run for 15 s: its connections stay open and take requests that it
    # does not answer. The run gives the server up after the silence limit, waits for it and goes
    # on once it answers again; every label is accounted for.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'kill -CONT "$printbed__cupsd_pid" 2>/dev/null; printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    start_run 20
    wait_until "50 jobs listed" lines_at_least 50
    kill -STOP "$printbed__cupsd_pid"
    stopped_at=$(date +%s)
    wait_until "the wait for the server" grep -q "no responde; se reintenta" "$dir/err"
    said_after=$(( $(date +%s) - stopped_at ))
    sleep 5
    kill -CONT "$printbed__cupsd_pid"
    finish_run
    account
    check "$case_name: nothing left unsent" "" "$(cat "$dir/not_sent")"
    [ "$said_after" -ge 8 ] && [ "$said_after" -le 14 ] \
      || { echo "FAIL $case_name: the silence was said after $said_after s"; fail=1; }
    check "$case_name: exit" "$([ -s "$dir/undelivered" ] && echo 3 || echo 0)" "$rc"
    ;;
  server-never-back)
    # Killed mid-run for good: the run waits the time it was given, then stops with exit 5.
    printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    start_run 2 --server-wait 8
    wait_until "50 jobs listed" lines_at_least 50
    printbed_stop_server KILL
    stopped_at=$(date +%s)
    finish_run
    took=$(( $(date +%s) - stopped_at ))
    account
    check_stop_names_first_unsent
    check "$case_name: exit" 5 "$rc"
    [ "$took" -ge 7 ] && [ "$took" -le 25 ] \
      || { echo "FAIL $case_name: the run ended $took s after the server"; fail=1; }
    ;;
  server-wait-stopped)
    # Ctrl-C while the run waits for the server: it stops at once, saying what was not sent.
    printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 200
    start_run 2
    wait_until "50 jobs listed" lines_at_least 50
    printbed_stop_server KILL
    wait_until "the wait for the server" grep -q "se reintenta" "$dir/err"
    stopped_at=$(date +%s)
    kill -INT "$run"
    finish_run
    took=$(( $(date +%s) - stopped_at ))
    account
    check "$case_name: exit" 130 "$rc"
    [ "$took" -le 5 ] || { echo "FAIL $case_name: the run took $took s to stop"; fail=1; }
    ;;
  killed-runs)
    # 20 runs of a data file of 2,000 records, each killed with kill -9 at a random moment; each
    # run (and at the end `zorvik history`) settles what the one before left at the server. Then
    # every label that arrived was listed by its run or reported as sent unlisted, the labels
    # listed arrived, and no job is left waiting at the server.
    printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_data_file 2000
    : >"$dir/listed"
    : >"$dir/told"
    for i in $(seq 20); do
      "$zorvik" print -d "$PRINTBED_QUEUE" --yes --server-wait 0 "$folder" </dev/null \
        >"$dir/out" 2>>"$dir/told" &
      run=$!
      sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
      kill -KILL "$run"
      wait "$run" 2>/dev/null
      sent_keys >>"$dir/listed"
    done
    "$zorvik" history >/dev/null 2>>"$dir/told"
    printbed_drain 120 || { echo "FAIL $case_name: jobs left at the server"; fail=1; }
    sed -n 's/^La impresión anterior (PID [0-9]*) envió \(.*\) a la impresora .* que no se listó\.$/\1/p' \
      "$dir/told" >"$dir/unlisted"
    find "$PRINTBED_OUT" -name 'job-*.bin' -exec grep -aho $'KEY=[^\r]*' {} + | sed 's/^KEY=//' \
      | sort >"$dir/arrived"
    sort "$dir/listed" "$dir/unlisted" >"$dir/accounted"
    check "$case_name: listed + reported unlisted = arrived" "" \
      "$(diff "$dir/accounted" "$dir/arrived" | head -n 5)"
    left=$(lpstat -o "$PRINTBED_QUEUE" 2>/dev/null | wc -l)
    check "$case_name: no job left at the server" 0 "$left"
    echo "faults: $case_name: runs 20, labels listed $(wc -l <"$dir/listed"), reported unlisted" \
      "$(wc -l <"$dir/unlisted"), arrived $(wc -l <"$dir/arrived"), left at the server $left"
    ;;
  printer-down)
    # The printer is switched off after 20 labels and on again once the run has sent everything.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 100
    start_run 120
    wait_until "20 labels printed" arrived_at_least 20
    printbed_stop_printer fq
    wait_until "the run to send every file" lines_at_least 100
    printbed_start_printer fq
    finish_run
    account
    check "$case_name: exit" 0 "$rc"
    ;;
  printer-cuts)
    # The printer drops the line in the middle of every fourth job. A sending socket takes up to
    # tcp_wmem's largest size before the printer reads, and a line dropped after the job's last
    # byte went into it goes unnoticed by the server (it reports the job completed). The labels
    # are 1 MB larger, so the server is still writing when the line drops, sees the failure
    # and sends the job again: every label arrives whole once, beside the cut one.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    printbed_stop_printer fq
    printbed_start_printer fq --cut 4:3000
    make_files 8 $(($(awk '{ print $3 }' /proc/sys/net/ipv4/tcp_wmem) + 1000000))
    start_run 120
    finish_run
    extra="cut by the printer $(find "$PRINTBED_OUT" -name 'cut-*.bin' | wc -l)"
    account
    check "$case_name: every label that arrived is whole" "1" \
      "$(find "$PRINTBED_OUT" -name 'job-*.bin' -printf '%s\n' | sort -u | wc -l)"
    [ "$(find "$PRINTBED_OUT" -name 'cut-*.bin' | wc -l)" -ge 1 ] \
      || { echo "FAIL $case_name: the printer cut no job"; fail=1; }
    check "$case_name: exit" 0 "$rc"
    ;;
  queue-stopped)
    # The queue is stopped after 20 jobs are listed and started again after 60.
    PRINTBED_CUPSD_CONF="JobRetryInterval 1" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 100
    start_run 120
    wait_until "20 jobs listed" lines_at_least 20
    cupsdisable fq
    wait_until "60 jobs listed" lines_at_least 60
    cupsenable fq
    finish_run
    account
    check "$case_name: exit" 0 "$rc"
    ;;
  queue-rejecting)
    # The queue rejects jobs after 20 are listed: the run stops there, naming the file; what it
    # sent before still prints once the queue accepts again.
    printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 100
    start_run 60
    wait_until "20 jobs listed" lines_at_least 20
    cupsreject -r "en mantenimiento" fq
    wait_until "the run to stop at the refusal" grep -q "No se pudo imprimir" "$dir/err"
    cupsaccept fq
    finish_run
    account
    check_stop_names_first_unsent
    check "$case_name: exit" 3 "$rc"
    grep -q "en la impresora fq: .*" "$dir/err" && ! grep -q "se perdió la conexión" "$dir/err" \
      || { echo "FAIL $case_name: not a refusal of the queue: $(cat "$dir/err")"; fail=1; }
    ;;
  maxjobs)
    # The server holds at most 5 jobs: a data file of 300 records, with the queue stopped until
    # the run says that it waits for room. The server then drops finished jobs from its history
    # to take new ones, so most jobs are gone before --wait can see them end: those are
    # unconfirmed, and --wait says so (exit 3).
    PRINTBED_CUPSD_CONF="MaxJobs 5" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_data_file 300
    cupsdisable fq
    start_run 120
    wait_until "the run to wait for room" grep -q 'La cola de la impresora está llena' "$dir/err"
    cupsenable fq
    finish_run
    extra="waits for room $(grep -c 'La cola de la impresora está llena' "$dir/err")"
    account
    check "$case_name: exit 3 exactly when --wait names jobs" \
      "$([ -s "$dir/undelivered" ] || [ -s "$dir/unconfirmed" ] && echo 3 || echo 0)" "$rc"
    ;;
  vanished-file)
    # A job file removed while the run waits for room in the queue: the run stops at it, naming
    # it, and lists the files not printed.
    PRINTBED_CUPSD_CONF="MaxJobs 2" printbed_start fq 2>/dev/null || exit 1
    trap 'printbed_stop; rm -rf "$dir"' EXIT
    make_files 5
    cupsdisable fq
    start_run 60
    wait_until "the run to wait for room" grep -q 'La cola de la impresora está llena' "$dir/err"
    rm "$folder/l4.001"
    cupsenable fq
    finish_run
    account
    check "$case_name: exit" 1 "$rc"
    check "$case_name: sent before the file vanished" "l1.001 l2.001 l3.001" "$(sent_keys | xargs)"
    grep -q "l4.001" <(grep -v '^No se imprimieron' "$dir/err") \
      || { echo "FAIL $case_name: the vanished file is not named: $(cat "$dir/err")"; fail=1; }
    check "$case_name: the files not printed" "No se imprimieron: l4.001, l5.001" \
      "$(grep '^No se imprimieron' "$dir/err")"
    ;;
  *)
    echo "usage: faults_test.sh ZORVIK CASE"; exit 2 ;;
esac
[ $fail -eq 0 ] && echo "faults: $case_name: all checks passed"
exit $fail
