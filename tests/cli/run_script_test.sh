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
echo "scripts/run: all $files jobs arrived"
