#!/usr/bin/env bash
# The summary command: sorted lines, bytes as they are, errors after the lines built so far.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"

printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n' > "$dir/a.lsf"
printf 'B\r\n0001\r\nSKU-\xe9\r\n^XA\r\n' > "$dir/one.001"
printf 'A\r\n12\r\n\r\n^XA\r\n' > "$dir/two.002"
printf 'not a job' > "$dir/notes.txt"

out=$("$zorvik" summary "$dir"); rc=$?
check "all files" "$(printf 'A   ,  two.002  ,  12  ,  \nB   ,  one.001  ,  0001  ,  SKU-\xe9')" "$out"
check "all files exit" 0 "$rc"

out=$("$zorvik" summary "$dir" ONE.001); rc=$?
check "named file, any case" "$(printf 'B   ,  one.001  ,  0001  ,  SKU-\xe9')" "$out"

"$zorvik" summary "$dir" notes.txt >/dev/null 2>&1; rc=$?
check "not a job file" 2 "$rc"
"$zorvik" summary >/dev/null 2>&1; rc=$?
check "no folder" 2 "$rc"
"$zorvik" frobnicate >/dev/null 2>&1; rc=$?
check "unknown command" 2 "$rc"

rm "$dir/a.lsf"
out=$("$zorvik" summary "$dir" 2>"$dir/err"); rc=$?
check "no control file: lines first" "$(printf 'A   ,  two.002  ,  12  ,  \nB   ,  one.001  ,  0001  ,  SKU-\xe9')" "$out"
check "no control file: message" "$(printf 'List index out of bounds (0)\nLa carpeta %s no tiene archivo de control (*.lsf).' "$dir")" "$(cat "$dir/err")"
check "no control file: exit" 1 "$rc"

# A file that is no label: its bytes are shown escaped, never raw control codes.
mkdir "$dir/binary"
printf 'A\r\n1\x00\r\nS\x1b[2J\x07\\\xe9\r\n\r\nX\r\n' >"$dir/binary/bin.001"
out=$("$zorvik" summary "$dir/binary" 2>/dev/null)
check "control characters escaped" "$(printf 'A   ,  bin.001  ,  1\\x00  ,  S\\x1B[2J\\x07\\\\\xe9')" "$out"

# A short file names itself and its missing line on a line of its own.
mkdir "$dir/short"
cp "$dir/one.001" "$dir/short/"
printf 'A\r\n' >"$dir/short/cut.001"
"$zorvik" summary "$dir/short" >/dev/null 2>"$dir/err"
check "short file: which file and line" "$(printf 'List index out of bounds (1)\nArchivo: cut.001 (no tiene l\xc3\xadnea 2)')" "$(cat "$dir/err")"

# The command line's conventions.
out=$("$zorvik" summary -- "$dir" one.001); rc=$?
check "-- ends the options" "$(printf 'B   ,  one.001  ,  0001  ,  SKU-\xe9')" "$out"
check "path inside DIR" "$out" "$("$zorvik" summary "$dir" "$dir/one.001")"
"$zorvik" print --frobnicate "$dir" 2>"$dir/err"; rc=$?
check "unknown option: usage" 2 "$rc"
check "unknown option: names itself and the command" "zorvik print: unknown option '--frobnicate'" "$(head -n 1 "$dir/err")"
for help in "help print" "print --help"; do
  "$zorvik" $help | grep -q '^Usage: zorvik print \[OPTIONS\] DIR \[FILE...\]' || { echo "FAIL $help"; fail=1; }
  "$zorvik" $help | grep -q -- '-d, --printer NAME' || { echo "FAIL $help: options"; fail=1; }
done
"$zorvik" help nothing >/dev/null 2>&1; rc=$?
check "help for an unknown command" 2 "$rc"
"$zorvik" help help | grep -q '^Usage: zorvik help \[COMMAND\]' || { echo "FAIL help help"; fail=1; }
"$zorvik" --select 2>"$dir/err"; rc=$?
check "--select without a folder: usage" 2 "$rc"
grep -q -- "--select needs a folder" "$dir/err" || { echo "FAIL --select: $(cat "$dir/err")"; fail=1; }
# Every help fits 80 columns, and lists the commands in the README's order.
for command in "" summary printers print print-control orders elements expand bat history preview; do
  wide=$("$zorvik" help $command | awk 'length > 80')
  [ -z "$wide" ] || { echo "FAIL help $command: lines wider than 80: $wide"; fail=1; }
done
listed=$("$zorvik" help | sed -n '/^Commands:/,$p' | awk '/^  [a-z]/ {print $1}' | tr '\n' ' ')
check "help: the commands in order" \
  "summary printers print print-control orders elements expand bat history preview help " "$listed"
empty=$dir/no-job-files
mkdir "$empty"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n' >"$empty/a.lsf"
"$zorvik" summary "$empty" 2>"$dir/err"; rc=$?
check "summary, no job files: exit" 4 "$rc"
grep -q "no tiene archivos de etiquetas" "$dir/err" || { echo "FAIL summary, no job files: $(cat "$dir/err")"; fail=1; }

# A folder that can be entered but not read is said to be unreadable, not shown as empty. Root
# reads every folder, so then the program runs as nobody.
mkdir -m 711 "$dir/locked"
cp "$dir/one.001" "$dir/locked/"
as_reader=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$dir"
  as_reader=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
out=$("${as_reader[@]}" "$zorvik" summary "$dir/locked" 2>"$dir/err"); rc=$?
check "unreadable folder: nothing listed" "" "$out"
check "unreadable folder: message" "No se puede leer la carpeta $dir/locked: permiso denegado" \
  "$(cat "$dir/err")"
check "unreadable folder: exit" 1 "$rc"

"$zorvik" --help | grep -q '^Usage: zorvik' || { echo "FAIL help"; fail=1; }
"$zorvik" --version | grep -q '^zorvik 9.0' || { echo "FAIL version"; fail=1; }
[ $fail -eq 0 ] && echo "summary command: all checks passed"
exit $fail
