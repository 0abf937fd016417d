#!/usr/bin/env bash
# Archive expansion benchmark: one zip archive of small job files, expanded into an empty folder
# by zdarc and by `bsdtar -x` in turns, in one run. Prints the median time of each and their
# ratio (zdarc / bsdtar; the aim is 1.5 at most).
#
#   bench/expand_bench.sh [FILES] [ROUNDS]     (defaults 10000 and 5; after a build)
#
# Both write into the same file system, under $TMPDIR (default /tmp).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
zorvik_install_packages libarchive-tools
files=${1:-10000}
rounds=${2:-5}
zdarc="$ZORVIK_BUILD/app/zdarc"
[ -x "$zdarc" ] || { echo "build zdarc first: cmake --build build --target zdarc" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvik-expand-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
for i in $(seq 1 "$files"); do
  printf 'A\r\n0001\r\nSKU-%s\r\n\r\n^XA\r\n^FO50,50^A0N,40,40^FDLabel %s^FS\r\n^PQ1\r\n^XZ\r\n' \
    "$i" "$i" >"$work/source/$(printf 'L%05d.%s' "$i" "$((i % 9 + 1))00")"
done
(cd "$work/source" && bsdtar --format zip -cf "$work/labels.zvk" -- *)

now() { date +%s%N; }
# Expands the archive with the command given into a fresh folder; prints the nanoseconds taken.
time_expansion() {
  rm -rf "$work/into" && mkdir "$work/into" && sync
  local start end
  start=$(now)
  (cd "$work/into" && "$@" >/dev/null)
  end=$(now)
  [ "$(find "$work/into" -type f | wc -l)" -eq "$files" ] || { echo "$1 left files out" >&2; exit 1; }
  echo $((end - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

zdarc_times=()
bsdtar_times=()
for _ in $(seq 1 "$rounds"); do
  zdarc_times+=("$(time_expansion "$zdarc" "$work/labels.zvk")")
  bsdtar_times+=("$(time_expansion bsdtar -xf "$work/labels.zvk")")
done
zdarc_ns=$(printf '%s\n' "${zdarc_times[@]}" | median)
bsdtar_ns=$(printf '%s\n' "${bsdtar_times[@]}" | median)
awk -v z="$zdarc_ns" -v b="$bsdtar_ns" -v n="$files" -v r="$rounds" 'BEGIN {
  printf "expanding %d job files (median of %d): zdarc %.1f ms, bsdtar -x %.1f ms\n", n, r, z / 1e6, b / 1e6
  printf "zdarc / bsdtar = %.2f\n", z / b
}'
