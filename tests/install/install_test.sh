# Installs the build into a temporary prefix and runs the installed zorvik, which must find the
# installed zdarc, zorvik-bat and zorvik-gui (the build folder is out of its reach: the prefix is
# its own).
cmake=$1
build=$2
# The command-line tests' helpers: `dir` (removed on exit) with drive C in it, `check`, `fail`.
source "$(dirname "${BASH_SOURCE[0]}")/../cli/cli_test_lib.sh" ""
prefix="$dir/prefix"
unset ZORVIK_TOOLS_DIR DISPLAY WAYLAND_DISPLAY TERMINAL

"$cmake" --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 \
  || { cat "$dir/install.log"; echo "FAIL cmake --install"; exit 1; }
for file in bin/zorvik bin/zdarc bin/zorvik-bat libexec/zorvik/zorvik-gui; do
  [ -x "$prefix/$file" ] || { echo "FAIL not installed: $file"; fail=1; }
done
for file in share/applications/zorvik.desktop share/icons/hicolor/scalable/apps/zorvik.svg; do
  [ -s "$prefix/$file" ] || { echo "FAIL not installed: $file"; fail=1; }
done
check "the desktop entry starts the installed program" "Exec=$prefix/bin/zorvik" \
  "$(grep '^Exec=' "$prefix/share/applications/zorvik.desktop")"
check "the desktop entry names the icon" "Icon=zorvik" \
  "$(grep '^Icon=' "$prefix/share/applications/zorvik.desktop")"

mkdir "$dir/jobs"
printf 'A\r\n1\r\nS\r\n\r\nONE\r\n' >"$dir/one.001"
python3 - "$dir/jobs/a.zvk" "$dir/one.001" <<'PY' || { echo "FAIL making the archive"; exit 1; }
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    archive.write(sys.argv[2], "one.001")
PY
out=$("$prefix/bin/zorvik" expand "$dir/jobs" 2>"$dir/err"); rc=$?
check "expand: exit" 0 "$rc"
check "expand: the entry written" "Descomprimido: one.001" "$out"
check "expand: bytes" "$(cat "$dir/one.001")" "$(cat "$dir/jobs/one.001")"
[ -x "$dir/C/ZORVIK/ZDARC.EXE" ] || { echo "FAIL expand: ZDARC.EXE not installed on drive C"; fail=1; }
cmp -s "$prefix/bin/zdarc" "$dir/C/ZORVIK/ZDARC.EXE" \
  || { echo "FAIL expand: ZDARC.EXE is not the installed zdarc"; fail=1; }

# The preview draws in the installed zorvik-gui: without it, the command says that it cannot
# start it.
mkdir "$dir/view"
printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$dir/view/a.lsf"
printf 'A\r\n1\r\nS\r\n\r\n^XA^FO20,20^BCN,80^FDINSTALADO^FS^XZ\r\n' >"$dir/view/one.001"
"$prefix/bin/zorvik" preview "$dir/view" one.001 -o "$dir/one.png" 2>"$dir/err"; rc=$?
check "preview: exit" 0 "$rc"
check "preview: the barcode drawn" INSTALADO "$(zbarimg --quiet --raw "$dir/one.png" 2>/dev/null)"
mv "$prefix/libexec/zorvik/zorvik-gui" "$dir/zorvik-gui"
"$prefix/bin/zorvik" preview "$dir/view" one.001 -o "$dir/two.png" 2>"$dir/err"; rc=$?
check "preview without zorvik-gui: exit" 1 "$rc"
grep -qF "no se puede iniciar $prefix/libexec/zorvik/zorvik-gui" "$dir/err" \
  || { echo "FAIL preview without zorvik-gui: $(cat "$dir/err")"; fail=1; }
mv "$dir/zorvik-gui" "$prefix/libexec/zorvik/zorvik-gui"

export ZORVIK_PORT_LPT2="$dir/lpt2"
"$prefix/bin/zorvik" bat --port Lpt2 --run "$dir/jobs" </dev/null >"$dir/out" 2>"$dir/err"; rc=$?
check "bat --run: exit" 0 "$rc"
check "bat: the batch file" \
  "$(printf 'copy /b %s/one.001 Lpt2:\r\nREM Presione cualquier tecla para continuar...\r\nPAUSE\r\n' "$dir/jobs")" \
  "$(cat "$dir/C/ZORVIK/TotFiles.bat")"
check "bat: the installed zorvik-bat sent the file to the port" "$(cat "$dir/one.001")" \
  "$(cat "$dir/lpt2" 2>/dev/null)"
# The programs come from the prefix, not from the build folder: without its zorvik-bat the
# batch file is written but cannot run.
rm "$prefix/bin/zorvik-bat" "$dir/lpt2"
"$prefix/bin/zorvik" bat --port Lpt2 --run "$dir/jobs" </dev/null >/dev/null 2>&1; rc=$?
[ "$rc" -ne 0 ] && [ ! -e "$dir/lpt2" ] \
  || { echo "FAIL bat: ran a zorvik-bat from outside the prefix (exit $rc)"; fail=1; }
[ "$fail" -eq 0 ] && echo "install_prefix: ok"
exit "$fail"
