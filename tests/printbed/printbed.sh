# The print test bed for scripts: a private cupsd on a free loopback port with raw queues, each
# feeding its own label-printer emulator. Source this file, then:
#
#   printbed_start [QUEUE...]   starts the server with QUEUEs (default: zorvik_label zorvik_label2);
#                               the first one is the server's default destination
#   printbed_drain [SECONDS]    waits until the server holds no unfinished job (default at most
#                               60 s); fails when some are left
#   printbed_stop               stops everything by PID and removes the folder
#
# Faults, in the middle of a run:
#   printbed_stop_server [SIGNAL]   stops cupsd (SIGTERM, or SIGNAL, e.g. KILL) and waits for it
#   printbed_start_server           starts it again on the same port with the same folder: the
#                                   queues and the jobs spooled before are still there
#   printbed_restart_server [SIGNAL]  both
#   printbed_stop_printer QUEUE     stops QUEUE's emulated printer (its port then refuses)
#   printbed_start_printer QUEUE [OPTION...]  starts it again on the same port and folder, with
#                                   the emulator's OPTIONs (e.g. --cut 3:4096)
#
# printbed_start exports:
#   CUPS_SERVER        127.0.0.1:PORT of the private server (libcups and the CUPS tools use it)
#   PRINTBED_DIR       the bed's folder (configuration, spool, logs in log/)
#   PRINTBED_QUEUES    the queue names, separated by blanks
#   PRINTBED_QUEUE     the default queue
#   PRINTBED_OUT       the folder where the default queue's printer stores its jobs
#   PRINTBED_OUT2      the same for the second queue, when there is one
# A queue Q's printer stores each job as $PRINTBED_DIR/out/Q/job-NNNNNN.bin, or under
# $PRINTBED_OUT_ROOT/Q when that is set (a folder that outlives the bed; numbering goes on after
# the jobs already there).
#
# Lines in PRINTBED_CUPSD_CONF are added to the server's cupsd.conf (for example "MaxJobs 500").
#
# It needs root (cupsd runs its backends as user lp) and the emulator built in
# $ZORVIK_BUILD/tests/printbed/.

printbed__root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PRINTBED_EMULATOR=${PRINTBED_EMULATOR:-${ZORVIK_BUILD:-$printbed__root/build}/tests/printbed/label_printer_emulator}
printbed__cupsd_pid=
declare -gA printbed__emulator_pids=() printbed__emulator_ports=()

printbed__say() { echo "printbed: $*" >&2; }

# A port that nothing listens on now; cupsd is retried on another one if it is taken meanwhile.
printbed__free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}

printbed__write_config() {  # dir port
  local dir=$1 port=$2
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out"
  cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User lp
Group lp
SystemGroup root
FileDevice No
EOF
  cat >"$dir/etc/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
LogLevel info
Browsing No
DefaultAuthType None
WebInterface No
PreserveJobHistory Yes
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  [ -z "${PRINTBED_CUPSD_CONF:-}" ] || printf '%s\n' "$PRINTBED_CUPSD_CONF" >>"$dir/etc/cupsd.conf"
  printf 'application/octet-stream\n' >"$dir/etc/raw.types"
  printf 'application/octet-stream\tapplication/vnd.cups-raw\t0\t-\n' >"$dir/etc/raw.convs"
  chmod -R go+rX "$dir"
}

# Waits until the scheduler at $CUPS_SERVER answers (about 25 ms), at most 10 s.
printbed__wait_for_scheduler() {  # pid
  local tries
  for tries in $(seq 200); do
    kill -0 "$1" 2>/dev/null || return 1
    LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running' && return 0
    sleep 0.05
  done
  return 1
}

printbed__start_emulator() {  # queue [option...]; sets printbed__emulator_port
  local queue=$1 out="${PRINTBED_OUT_ROOT:-$PRINTBED_DIR/out}/$1" portfile="$PRINTBED_DIR/out/$1.port"
  local port=${printbed__emulator_ports[$1]:-0} tries
  shift
  mkdir -p "$out"
  chmod 755 "$out"
  rm -f "$portfile"
  "$PRINTBED_EMULATOR" --out "$out" --port "$port" --port-file "$portfile" "$@" >/dev/null &
  printbed__emulator_pids[$queue]=$!
  for tries in $(seq 200); do
    if [ -s "$portfile" ]; then
      printbed__emulator_port=$(cat "$portfile")
      printbed__emulator_ports[$queue]=$printbed__emulator_port
      return 0
    fi
    kill -0 "${printbed__emulator_pids[$queue]}" 2>/dev/null || break
    sleep 0.02
  done
  printbed__say "the emulator for $queue did not start"
  return 1
}

printbed__stop_pid() {  # pid [signal]
  [ -n "$1" ] || return 0
  kill "-${2:-TERM}" "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Starts cupsd on PORT with the bed's configuration; sets printbed__cupsd_pid when it answers.
printbed__start_cupsd() {  # port
  local pid
  export CUPS_SERVER="127.0.0.1:$1"
  /usr/sbin/cupsd -f -c "$PRINTBED_DIR/etc/cupsd.conf" -s "$PRINTBED_DIR/etc/cups-files.conf" \
    >>"$PRINTBED_DIR/log/cupsd.out" 2>&1 &
  pid=$!
  if printbed__wait_for_scheduler "$pid"; then
    printbed__cupsd_pid=$pid
    return 0
  fi
  printbed__stop_pid "$pid"
  return 1
}

printbed_stop_server() {  # [signal]
  printbed__stop_pid "$printbed__cupsd_pid" "${1:-TERM}"
  printbed__cupsd_pid=
}

printbed_start_server() {
  local tries
  # The port of the stopped server may linger for a moment; the bed keeps its address.
  for tries in $(seq 50); do
    printbed__start_cupsd "${CUPS_SERVER##*:}" && return 0
    sleep 0.1
  done
  printbed__say "cupsd did not start again; see $PRINTBED_DIR/log"
  return 1
}

printbed_restart_server() {  # [signal]
  printbed_stop_server "$@"
  printbed_start_server
}

printbed_stop_printer() {  # queue
  printbed__stop_pid "${printbed__emulator_pids[$1]:-}"
  unset "printbed__emulator_pids[$1]"
}

printbed_start_printer() {  # queue [option...]
  printbed__start_emulator "$@"
}

printbed__check_no_system_scheduler() {
  if pgrep -x cupsd >/dev/null; then
    printbed__say "note: another cupsd runs on this machine (pids $(pgrep -x cupsd | tr '\n' ' '));" \
      "the bed uses its own port and CUPS_SERVER, so it does not interfere"
  fi
}

printbed_start() {
  local queues=("$@") attempt port queue
  [ ${#queues[@]} -eq 0 ] && queues=(zorvik_label zorvik_label2)
  if [ "$(id -u)" -ne 0 ]; then printbed__say "must run as root (cupsd runs backends as lp)"; return 1; fi
  if [ ! -x "$PRINTBED_EMULATOR" ]; then printbed__say "missing $PRINTBED_EMULATOR (build first)"; return 1; fi
  printbed__check_no_system_scheduler
  PRINTBED_DIR=$(mktemp -d /tmp/zorvik-printbed-XXXXXX)
  chmod 755 "$PRINTBED_DIR"
  export PRINTBED_DIR
  unset PRINTER LPDEST
  for attempt in 1 2 3 4 5; do
    port=$(printbed__free_port)
    printbed__write_config "$PRINTBED_DIR" "$port"
    printbed__start_cupsd "$port" && break
  done
  if [ -z "$printbed__cupsd_pid" ]; then
    printbed__say "cupsd did not start; see $PRINTBED_DIR/log"
    printbed_stop
    return 1
  fi
  for queue in "${queues[@]}"; do
    printbed__start_emulator "$queue" || { printbed_stop; return 1; }
    lpadmin -p "$queue" -E -v "socket://127.0.0.1:$printbed__emulator_port" \
      || { printbed_stop; return 1; }
  done
  lpadmin -d "${queues[0]}" || { printbed_stop; return 1; }
  export PRINTBED_QUEUES="${queues[*]}"
  export PRINTBED_QUEUE="${queues[0]}"
  export PRINTBED_OUT="${PRINTBED_OUT_ROOT:-$PRINTBED_DIR/out}/${queues[0]}"
  if [ ${#queues[@]} -gt 1 ]; then
    export PRINTBED_OUT2="${PRINTBED_OUT_ROOT:-$PRINTBED_DIR/out}/${queues[1]}"
  fi
  printbed__say "cupsd on $CUPS_SERVER, queues: ${queues[*]} (default ${queues[0]})," \
    "jobs in ${PRINTBED_OUT_ROOT:-$PRINTBED_DIR/out}"
}

printbed_drain() {
  local bound=${1:-60} waited=0
  while [ -n "$(lpstat -o 2>/dev/null)" ]; do
    [ "$waited" -ge $((bound * 10)) ] && return 1
    sleep 0.1
    waited=$((waited + 1))
  done
}

printbed_stop() {
  local queue
  printbed_stop_server
  for queue in "${!printbed__emulator_pids[@]}"; do
    printbed_stop_printer "$queue"
  done
  if [ -n "${PRINTBED_DIR:-}" ] && [ -d "$PRINTBED_DIR" ] && [ -z "${PRINTBED_KEEP:-}" ]; then
    rm -rf "$PRINTBED_DIR"
  fi
}
