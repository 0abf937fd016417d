# scripts/run with no print server: every job that zorvik sent reaches the emulated printer
# before the private server stops.
set -u
root=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root"; exit 77; }
source "$root/scripts/lib/sample_folder.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
zorvik_sample_folder "$dir/jobs"
folder="$dir/jobs/ENVIOS-2026/PEDIDO-4512"
files=$(find "$folder" -name 'ET*' | wc -l)

env -u CUPS_SERVER -u PRINTER -u LPDEST ZORVIK_PRINTED_JOBS="$dir/printed" \
  ZORVIK_DRIVE_C="$dir/C" bash "$root/scripts/run" print --yes "$folder" >"$dir/out" 2>"$dir/err"
rc=$?
arrived=$(find "$dir/printed/zorvik_label" -name 'job-*.bin' | wc -l)
if [ "$rc" -ne 0 ] || [ "$arrived" -ne "$files" ]; then
  echo "FAIL exit $rc, $arrived of $files jobs arrived"; cat "$dir/err"; exit 1
fi
grep -q "$files job(s) landed in $dir/printed/zorvik_label" "$dir/err" \
  || { echo "FAIL does not say where the jobs landed"; cat "$dir/err"; exit 1; }
# A command that prints nothing starts no print server: it runs at once and says nothing of one.
for command in "summary $folder" "history" "help"; do
  # shellcheck disable=SC2086  # the words of the command
  env -u CUPS_SERVER -u PRINTER -u LPDEST ZORVIK_PRINTED_JOBS="$dir/printed" \
    ZORVIK_DRIVE_C="$dir/C" bash "$root/scripts/run" $command >"$dir/out" 2>"$dir/err"
  rc=$?
  if [ "$rc" -ne 0 ] || grep -q "print server\|printing to an emulated" "$dir/err"; then
    echo "FAIL scripts/run $command: exit $rc, or it started a print server"; cat "$dir/err"; exit 1
  fi
done
echo "scripts/run: all $files jobs arrived; summary, history and help ran without a server"
