#!/usr/bin/env bash
# The preview command: the label of the bytes that print would send, as a PNG or a PDF; the
# barcodes read back with zbar.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"

printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' > "$dir/a.lsf"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA^PW400^LL300\r\n^FO20,20^BY2^BCN,80,Y,N^FD750104421^FS\r\n^PQ0001\r\n^XZ\r\n^XA^FO20,20^BCN,80^FDSEGUNDA^FS^BZ^XZ\r\n' > "$dir/one.001"
printf 'A\r\n0001\r\nSKU 1\r\nSK\r\n111,222\r\n00ETIQUETA\r\n00^XA\r\nSK^FO20,20^BCN,80^FD\r\n01^FS\r\n99^XZ\r\n' > "$dir/data.002"
printf 'A\r\n0001\r\nSKU\r\n\r\n^XA^XZ\r\n' > "$dir/locked.003"
chmod 000 "$dir/locked.003"

"$zorvik" preview "$dir" ONE.001 -o "$dir/one.png" 2>"$dir/err"; rc=$?
check "png exit" 0 "$rc"
check "png barcode" 750104421 "$(zbarimg --quiet --raw "$dir/one.png" 2>/dev/null)"
check "png size" "400x300" "$(file "$dir/one.png" | grep -o '[0-9]* x [0-9]*' | tr -d ' ')"
check "not drawn on stderr" "one.001: no dibujado: ^BZ en la línea 5" "$(cat "$dir/err")"

mkdir "$dir/out"
(cd "$dir/out" && "$zorvik" preview --label 2 "$dir" one.001 -o two.png 2>/dev/null)
mv "$dir/out/two.png" "$dir/two.png"  # a relative OUT is where the command started
check "second label" SEGUNDA "$(zbarimg --quiet --raw "$dir/two.png" 2>/dev/null)"
"$zorvik" preview --record 2 "$dir" data.002 -o "$dir/record.png"
check "data file record" 222 "$(zbarimg --quiet --raw "$dir/record.png" 2>/dev/null)"

"$zorvik" preview "$dir" one.001 -o "$dir/all.pdf" 2>/dev/null; rc=$?
check "pdf exit" 0 "$rc"
check "pdf pages" 2 "$(grep -ac '/Type */Page\b' "$dir/all.pdf")"

"$zorvik" preview --label 3 "$dir" one.001 -o "$dir/three.png" 2>"$dir/err"; rc=$?
check "no such label" 1 "$rc"
check "no such label: message" "El archivo one.001 tiene 2 etiquetas: no hay etiqueta 3." "$(tail -n 1 "$dir/err")"
if [ "$(id -u)" -ne 0 ]; then
  "$zorvik" preview "$dir" locked.003 -o "$dir/locked.png" 2>"$dir/err"; rc=$?
  check "unreadable file" 1 "$rc"
  grep -q locked.003 "$dir/err" || { echo "FAIL unreadable file: message names it"; fail=1; }
fi
"$zorvik" preview --record 3 "$dir" data.002 -o "$dir/x.png" 2>"$dir/err"; rc=$?
check "no such record" 1 "$rc"
grep -q data.002 "$dir/err" || { echo "FAIL no such record: message names the file"; fail=1; }
"$zorvik" preview "$dir" one.001 -o "$dir/no/such/folder.png" 2>/dev/null; rc=$?
check "unwritable output" 1 "$rc"
"$zorvik" preview "$dir" one.001 2>/dev/null; rc=$?
check "no output" 2 "$rc"
"$zorvik" preview --dpmm 0 "$dir" one.001 -o "$dir/x.png" 2>/dev/null; rc=$?
check "bad dpmm" 2 "$rc"
"$zorvik" preview "$dir" nothing.001 -o "$dir/x.png" 2>/dev/null; rc=$?
check "not a job file" 2 "$rc"
"$zorvik" preview --language EPSON "$dir" one.001 -o "$dir/x.png" 2>/dev/null; rc=$?
check "unknown language" 2 "$rc"
[ -e "$dir/x.png" ] && { echo "FAIL a refused preview wrote a picture"; fail=1; }

# --language draws a file of another printer language: a DPL label in the ZEBRA folder.
printf 'A\r\n0001\r\nSKU\r\n\r\n\002L\r\nD11\r\n1e4205000900050750104433\r\nU\r\nE\r\n' > "$dir/dpl.004"
"$zorvik" preview --language datamax "$dir" dpl.004 -o "$dir/dpl.png" 2>"$dir/err"; rc=$?
check "dpl exit" 0 "$rc"
check "dpl barcode" 750104433 "$(zbarimg --quiet --raw "$dir/dpl.png" 2>/dev/null)"
check "dpl not drawn" "dpl.004: no dibujado: U en la línea 4" "$(cat "$dir/err")"
exit $fail
