# The distribution view from the command line, through the real print server: the element list,
# the element print, the store print over three files and the style print over three.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"
use_printbed
jobs_since() { find "$PRINTBED_OUT2" -name 'job-*.bin' | sort | tail -n +$(($1 + 1)); }
arrived_since() {  # count before, count expected: the bytes of each job, one per line, escaped
  wait_for $(($1 + $2))
  local file
  for file in $(jobs_since "$1"); do printf '%q\n' "$(cat "$file")"; done
}

v=$dir/velmor
mkdir "$v"
printf '0150\r\n2\r\n3\r\n4\r\nTENIS VELMOR\r\nConfirm:   1\r\nEtiquetas: 2\r\nFecha:     3\r\nSATO\r\n\x1bQ\r\n' >"$v/V.lsf"
body() { printf '00\x1bA\r\n03:%s\r\n04^FDX\r\n07\x1bSSUC:\r\n11\x1bQ\r\n00\x1bZ\r\n' "$1"; }
{ printf 'A\r\n0001\r\nSKU-1\r\n07,11\r\n009,12,010,24\r\n'; body S1; } >"$v/a.001"
{ printf 'A\r\n0001\r\nSKU-2\r\n07,11\r\n009,12,011,36\r\n'; body S1; } >"$v/b.002"
{ printf 'B\r\n0001\r\nSKU-3\r\n07,11\r\n010,48\r\n'; body S2; } >"$v/c.003"
label() { printf '%q' "$(printf '%s\r\n^FDX\r\n\x1bSSUC:%s\r\n\x1bQ%s\r\n\x1bZ\r\n\f' "$@")"; }

out=$("$zorvik" elements "$v" a.001); rc=$?
check "elements: exit" 0 "$rc"
check "elements: caption and lines" "$(printf 'ESTILO: S1   X\nElemeto ( 1 )   ===>   009   12   \nElemeto ( 2 )   ===>   010   24   ')" "$out"

before=$(jobs_since 0 | wc -l)
"$zorvik" print -d "$queue" --element 2 "$v" a.001 >"$dir/out" 2>"$dir/err"; rc=$?
check "element 2: exit" 0 "$rc"
check "element 2: bytes" "$(label :S1 010 24)" "$(arrived_since "$before" 1)"

before=$(jobs_since 0 | wc -l)
"$zorvik" print -d "$queue" --store 2 "$v" a.001 >"$dir/out" 2>"$dir/err"; rc=$?
check "store of element 2: exit" 0 "$rc"
check "store of element 2: the files that have it" "$(printf '%s\n%s' "$(label :S1 010 24)" "$(label :S2 010 48)")" "$(arrived_since "$before" 2)"
check "store: titles" "$(printf 'a.001\tArchivo Seleccionado < IMPRIMIR POR TIENDA:  >\nc.003\tArchivo Seleccionado < IMPRIMIR POR TIENDA:  >')" "$(cut -f1,3 "$dir/out")"
check "store: the work file holds the last label" "$(printf '\x1bA\r\n:S2\r\n^FDX\r\n\x1bSSUC:010\r\n\x1bQ48\r\n\x1bZ\r\n')" "$(cat "$dir/C/VELMOR_1.txt")"

before=$(jobs_since 0 | wc -l)
"$zorvik" print -d "$queue" --style "$v" a.001 >"$dir/out" 2>"$dir/err"; rc=$?
check "style: exit" 0 "$rc"
check "style: every record of the files of style S1" "a.001 a.001 b.002 b.002" "$(cut -f1 "$dir/out" | tr '\n' ' ' | sed 's/ $//')"
wait_for $((before + 4))

"$zorvik" print -d "$queue" --element 9 "$v" a.001 2>/dev/null; rc=$?
check "an element that does not exist: usage" 2 "$rc"
"$zorvik" print -d "$queue" --store 1 "$dir" 2>/dev/null; rc=$?
check "--store needs one FILE" 2 "$rc"
# A distribution file too short names itself, whichever command reads it.
short=$dir/short
mkdir "$short"
cp "$v/V.lsf" "$v/a.001" "$short/"
printf 'A\r\n0001\r\nSKU-9\r\n' >"$short/b.002"
"$zorvik" elements "$short" b.002 >/dev/null 2>"$dir/err"; rc=$?
check "elements, short file: exit" 1 "$rc"
check "elements, short file: named" "$(printf 'List index out of bounds (3)\nArchivo: b.002 (no tiene línea 4)')" "$(cat "$dir/err")"
"$zorvik" print -d "$queue" --style "$short" a.001 >/dev/null 2>"$dir/err"; rc=$?
check "style, short file: exit" 1 "$rc"
check "style, short file: named" "Archivo: b.002 (no tiene línea 5)" "$(sed -n 2p "$dir/err")"
before=$(jobs_since 0 | wc -l)
"$zorvik" print -d "$queue" --store 1 "$short" a.001 >"$dir/out" 2>"$dir/err"; rc=$?
check "store, short file: exit" 1 "$rc"
check "store, short file: named" "Archivo: b.002 (no tiene línea 4)" "$(sed -n 2p "$dir/err")"
wait_for $((before + $(wc -l <"$dir/out")))

[ $fail -eq 0 ] && echo "distribution commands: all checks passed"
exit $fail
