# zorvik orders and print --order through the real print server.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"
use_printbed

f=$dir/po
mkdir "$f"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$f/a.lsf"
printf 'A\r\n1\r\nSKU\r\n\r\nA1\r\n' >"$f/a.001"
printf 'A\r\n1\r\nOC 4500812 ABCDEFGHIJ\r\n\r\nB2\r\n' >"$f/b.002"
printf 'A\r\n1\r\nSKU\r\n\r\nC3\r\n' >"$f/c.003"
printf 'A\r\n1\r\nOC 99\r\n\r\nD4\r\n' >"$f/d.004"
printf 'A\r\n1\r\noc 7\r\n\r\nE5\r\n' >"$f/e.005"

out=$("$zorvik" orders "$f"); rc=$?
check "orders: exit" 0 "$rc"
check "orders: one line per order" "$(printf '1\ta.001\tb.002\tOC 4500812 ABCDEF\n2\tc.003\td.004\tOC 99')" "$out"
# Without purchase orders: said, exit 4, for orders and for print --order alike.
n=$dir/no-orders
mkdir "$n"
cp "$f/a.lsf" "$f/a.001" "$n/"
for command in "orders $n" "print -d $queue --order 1 $n"; do
  "$zorvik" $command >/dev/null 2>"$dir/err"; rc=$?
  check "$command: exit" 4 "$rc"
  check "$command: said" "La carpeta $n no tiene órdenes de compra." "$(cat "$dir/err")"
done

before=$(arrived)
"$zorvik" print -d "$queue" --order 2 "$f" >"$dir/out" 2>"$dir/err"; rc=$?
check "print --order 2: exit" 0 "$rc"
check "print --order 2: its group" "c.003 d.004" "$(cut -f1 "$dir/out" | tr '\n' ' ' | sed 's/ $//')"
wait_for $((before + 2))
"$zorvik" print -d "$queue" --order 3 "$f" 2>/dev/null; rc=$?
check "print --order 3: no such order" 2 "$rc"

s=$dir/short
mkdir "$s"
cp "$f/a.lsf" "$f/a.001" "$s/"
printf 'A\r\n1\r\n' >"$s/b.002"
"$zorvik" orders "$s" >/dev/null 2>"$dir/err"; rc=$?
check "orders, a short file: exit" 1 "$rc"
grep -q "Archivo: b.002 (no tiene línea 3)" "$dir/err" || { echo "FAIL orders, a short file: $(cat "$dir/err")"; fail=1; }

v=$dir/velmor
mkdir "$v"
printf '0150\r\n2\r\n3\r\n4\r\nTENIS VELMOR\r\n6\r\n7\r\n8\r\nSATO\r\n\r\n' >"$v/v.lsf"
cp "$f/b.002" "$v/"
out=$("$zorvik" orders "$v" 2>"$dir/err"); rc=$?
check "orders, distribution folder: nothing listed" "" "$out"
grep -q "vista de distribución" "$dir/err" || { echo "FAIL orders, distribution folder: $(cat "$dir/err")"; fail=1; }
[ $fail -eq 0 ] && echo "orders commands: all checks passed"
exit $fail
