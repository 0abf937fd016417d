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
