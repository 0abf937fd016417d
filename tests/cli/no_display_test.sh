#!/usr/bin/env bash
# Without a display the window does not start: a clear message and the usage, exit code 1.
set -u
zorvik=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zorvik" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit code $status, expected 1"; exit 1; }
grep -q "no graphical display" <<<"$output" || { echo "no display message: $output"; exit 1; }
grep -q "Usage: zorvik" <<<"$output" || { echo "no usage: $output"; exit 1; }
# The commands keep working without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zorvik" --version | grep -q "zorvik 9.0"

# With a display, zorvik hands the window over to zorvik-gui: the same process, now that program,
# still running with the window open.
drive_c=$(mktemp -d)
trap 'rm -rf "$drive_c"' EXIT
ZORVIK_DRIVE_C="$drive_c" QT_QPA_PLATFORM=offscreen CUPS_SERVER=127.0.0.1:9 "$zorvik" \
  --select "$drive_c" </dev/null >/dev/null 2>&1 &
window=$!
for _ in $(seq 50); do
  [ "$(basename "$(readlink "/proc/$window/exe")")" = zorvik-gui ] && break
  sleep 0.1
done
program=$(basename "$(readlink "/proc/$window/exe")")
kill "$window" 2>/dev/null
wait "$window" 2>/dev/null
[ "$program" = zorvik-gui ] || { echo "the window runs in '$program', not zorvik-gui"; exit 1; }
