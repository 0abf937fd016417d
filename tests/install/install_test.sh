# Installs the build into a temporary prefix and runs the installed zorvik, which must find the
# installed zdarc and zorvik-bat (the build folder is out of its reach: the prefix is its own).
cmake=$1
build=$2
# The command-line tests' helpers: `dir` (removed on exit) with drive C in it, `check`, `fail`.
source "$(dirname "${BASH_SOURCE[0]}")/../cli/cli_test_lib.sh" ""
prefix="$dir/prefix"
unset ZORVIK_TOOLS_DIR DISPLAY WAYLAND_DISPLAY TERMINAL

"$cmake" --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 \
  || { cat "$dir/install.log"; echo "FAIL cmake --install"; exit 1; }
for file in bin/zorvik bin/zdarc bin/zorvik-bat; do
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
