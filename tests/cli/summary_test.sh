#!/usr/bin/env bash
# The summary command: sorted lines, bytes as they are, errors after the lines built so far.
set -u
zorvik=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() {  # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL $1"; echo " expected: $(printf '%q' "$2")"; echo " actual:   $(printf '%q' "$3")"; fail=1
    fi
}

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
check "no control file: message" "List index out of bounds (0)" "$(cat "$dir/err")"
check "no control file: exit" 1 "$rc"

"$zorvik" --help | grep -q '^Usage: zorvik' || { echo "FAIL help"; fail=1; }
"$zorvik" --version | grep -q '^zorvik 9.0' || { echo "FAIL version"; fail=1; }
[ $fail -eq 0 ] && echo "summary command: all checks passed"
exit $fail
