# zorvik expand and zorvik bat: the archive program and the batch interpreter, for real.
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_lib.sh"
zip_of() {  # archive name=text...
  python3 - "$@" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    for entry in sys.argv[2:]:
        name, text = entry.split("=", 1)
        archive.writestr(name, text.replace("|", "\r\n"))
PY
}

mkdir "$dir/jobs"
zip_of "$dir/jobs/b.zvk" "two.001=B|1|S||TWO|"
zip_of "$dir/jobs/a.zvk" "one.001=A|1|S||ONE|" "../escape.001=X|" "sub/three.003=C|1|S||THREE|"
out=$("$zorvik" expand "$dir/jobs" 2>"$dir/err"); rc=$?
check "expand: an entry refused" 1 "$rc"
check "expand: the first archive by name, every good entry, the refused one named" "$(printf 'Descomprimido: one.001\nRechazado "../escape.001": su ruta sale de la carpeta con ".."\nDescomprimido: sub/three.003')" "$out"
[ ! -e "$dir/escape.001" ] || { echo "FAIL expand: wrote outside the folder"; fail=1; }
[ ! -e "$dir/jobs/two.001" ] || { echo "FAIL expand: the second archive was expanded"; fail=1; }
check "expand: bytes" "$(printf 'A\r\n1\r\nS\r\n\r\nONE\r\n')" "$(cat "$dir/jobs/one.001")"
[ -x "$dir/C/ZORVIK/ZDARC.EXE" ] || { echo "FAIL expand: ZDARC.EXE not installed on drive C"; fail=1; }

# An unusable ZDARC.EXE on drive C: said, and installed again when it is a file of ours.
mkdir "$dir/good"
zip_of "$dir/good/g.zvk" "g.001=G|1|S||G|"
printf 'garbage' >"$dir/C/ZORVIK/ZDARC.EXE"
touch -d '+1 hour' "$dir/C/ZORVIK/ZDARC.EXE"
out=$("$zorvik" expand "$dir/good" 2>"$dir/err"); rc=$?
check "expand, garbage ZDARC.EXE: exit" 0 "$rc"
check "expand, garbage ZDARC.EXE: said, then why it ended" "$(printf 'C:\\ZORVIK\\ZDARC.EXE no es un programa (su contenido está dañado): se ha instalado de nuevo.\nDescompresión terminada.')" "$(cat "$dir/err")"
check "expand, garbage ZDARC.EXE: expanded" "Descomprimido: g.001" "$out"
chmod 644 "$dir/C/ZORVIK/ZDARC.EXE"
"$zorvik" expand "$dir/good" >/dev/null 2>"$dir/err"; rc=$?
check "expand, ZDARC.EXE not executable: exit" 0 "$rc"
check "expand, ZDARC.EXE not executable: said" "C:\\ZORVIK\\ZDARC.EXE no se puede ejecutar: le falta el permiso de ejecución: se ha instalado de nuevo." "$(head -n 1 "$dir/err")"
mv "$dir/C/ZORVIK/ZDARC.EXE" "$dir/zdarc.saved" && mkdir "$dir/C/ZORVIK/ZDARC.EXE"
"$zorvik" expand "$dir/good" >/dev/null 2>"$dir/err"; rc=$?
check "expand, ZDARC.EXE a folder: exit" 1 "$rc"
check "expand, ZDARC.EXE a folder: said" "C:\\ZORVIK\\ZDARC.EXE es una carpeta, no el programa de archivos ($dir/C/ZORVIK/ZDARC.EXE): quítelo para que se instale." "$(head -n 1 "$dir/err")"
rmdir "$dir/C/ZORVIK/ZDARC.EXE" && mv "$dir/zdarc.saved" "$dir/C/ZORVIK/ZDARC.EXE"

mkdir "$dir/empty"
"$zorvik" expand "$dir/empty" >/dev/null 2>"$dir/err"; rc=$?
check "expand, no archive: exit" 1 "$rc"
check "expand, no archive: message" "List index out of bounds (0)" "$(head -n 1 "$dir/err")"

export ZORVIK_PORT_LPT2="$dir/lpt2"
"$zorvik" bat --port LPT2 --run "$dir/jobs" </dev/null >"$dir/out" 2>"$dir/err"; rc=$?
check "bat --run: exit" 0 "$rc"
check "bat: the script" "$(printf 'copy /b %s/one.001 Lpt2:\r\nREM Presione cualquier tecla para continuar...\r\nPAUSE\r\n' "$dir/jobs")" "$(cat "$dir/C/ZORVIK/TotFiles.bat")"
check "bat: the port received the file" "$(printf 'A\r\n1\r\nS\r\n\r\nONE\r\n')" "$(cat "$dir/lpt2")"
"$zorvik" bat --port Lpt9 "$dir/jobs" 2>/dev/null; rc=$?
check "bat: an unknown port is a usage error" 2 "$rc"
"$zorvik" bat --port Lpt1 "$dir/empty" 2>/dev/null; rc=$?
check "bat: no job files" 4 "$rc"
# A relative drive-C folder is taken from where zorvik starts, never inside the job folder.
# A job-file name with line breaks would write batch lines of its own: it is left out and named.
mkdir "$dir/hostile"
printf 'GOOD' >"$dir/hostile/good.001"
printf 'BAD' >"$dir/hostile/"$'x\r\ncopy C:\\ZORVIK\\historial.tsv Lpt2:\r\ncopy C:\\LIST3.txt ZDARC.EXE\r\nREM .002'
printf 'history' >"$dir/C/ZORVIK/historial.tsv"
: >"$dir/lpt2"
"$zorvik" bat --port Lpt2 --run "$dir/hostile" </dev/null >"$dir/out" 2>"$dir/err"; rc=$?
check "bat, hostile name: exit" 0 "$rc"
check "bat, hostile name: only the good file went to the port" "GOOD" "$(cat "$dir/lpt2")"
check "bat, hostile name: named" 'x\x0D\x0Acopy C:\\ZORVIK\\historial.tsv Lpt2:\x0D\x0Acopy C:\\LIST3.txt ZDARC.EXE\x0D\x0AREM .002' "$(sed -n 2p "$dir/err")"
grep -q historial "$dir/C/ZORVIK/TotFiles.bat" && { echo "FAIL bat: the name wrote a line"; fail=1; }

(cd "$dir" && ZORVIK_DRIVE_C=relC "$zorvik" bat --port Lpt1 "$dir/jobs" 2>/dev/null)
[ -f "$dir/relC/Zorvik/TotFiles.bat" ] && [ ! -e "$dir/jobs/relC" ] \
  || { echo "FAIL relative ZORVIK_DRIVE_C"; fail=1; }

[ $fail -eq 0 ] && echo "utilities: all checks passed"
exit $fail
