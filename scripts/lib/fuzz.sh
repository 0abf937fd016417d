# Building and running the fuzzers of fuzz/ (clang, libFuzzer) and the unit tests under the
# sanitizers. Source it after setup.sh.

ZORVIK_FUZZ_BUILD="$ZORVIK_ROOT/build-fuzz"
# Where the fuzzers keep the new inputs they find, NAME/ for each, used again by later runs.
ZORVIK_FUZZ_FOUND="${ZORVIK_FUZZ_FOUND:-$ZORVIK_FUZZ_BUILD/corpus}"
ZORVIK_SANITIZER_ENV=(
  ASAN_OPTIONS="${ASAN_OPTIONS:-check_initialization_order=1}"
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ZORVIK_ROOT/scripts/lib/lsan.supp}"
)

# The fuzz targets, by name: fuzz/NAME_fuzzer.cpp builds build-fuzz/fuzz/fuzz_NAME.
zorvik_fuzz_targets() {
  local source
  for source in "$ZORVIK_ROOT"/fuzz/*_fuzzer.cpp; do
    source=${source##*/}
    printf '%s\n' "${source%_fuzzer.cpp}"
  done
}

# Whether clang++ can link a libFuzzer program here; says why not on stderr.
zorvik_fuzz_possible() {
  if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
    echo "clang++ is not installed" >&2
    return 1
  fi
  local probe
  probe=$(mktemp -d)
  printf '%s\n' 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
  if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "clang++ cannot link a libFuzzer program (libclang-rt-dev missing?)" >&2
    return 1
  fi
  rm -rf "$probe"
}

# Configures build-fuzz/ with clang and builds the fuzzers (and only what they need).
zorvik_fuzz_build() {
  CC=clang CXX=clang++ zorvik_build_in "$ZORVIK_FUZZ_BUILD" --target fuzzers \
    -DZORVIK_BUILD_FUZZERS=ON -DZORVIK_BUILD_TESTS=OFF -DZORVIK_BUILD_BENCH=OFF -DZORVIK_WERROR=ON
}

# Runs one fuzzer for SECONDS from its corpus (fuzz/corpus/NAME, never changed, and what earlier
# runs found in $ZORVIK_FUZZ_FOUND/NAME, where it adds what it finds) and prints one line: its
# executions, or the crash it found with the command that replays it. Fails when it found one.
zorvik_fuzz_run() {  # NAME SECONDS
  local name=$1 seconds=$2
  local program="$ZORVIK_FUZZ_BUILD/fuzz/fuzz_$name"
  local found="$ZORVIK_FUZZ_FOUND/$name"
  local artifacts="$ZORVIK_FUZZ_BUILD/artifacts/$name/"
  local log="$ZORVIK_FUZZ_BUILD/logs/$name.log"
  mkdir -p "$found" "$artifacts" "${log%/*}"
  local options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1
    -artifact_prefix="$artifacts")
  if [ -f "$ZORVIK_ROOT/fuzz/$name.dict" ]; then
    options+=(-dict="$ZORVIK_ROOT/fuzz/$name.dict")
  fi
  if [ -f "$ZORVIK_ROOT/fuzz/$name.options" ]; then
    local option
    while IFS= read -r option; do
      [[ -z $option || $option == \#* ]] || options+=("$option")
    done <"$ZORVIK_ROOT/fuzz/$name.options"
  fi
  # The fuzzers' temporary folders, which a crash leaves behind, stay in build-fuzz/tmp/NAME.
  local temporary="$ZORVIK_FUZZ_BUILD/tmp/$name"
  rm -rf "$temporary"
  mkdir -p "$temporary"
  local before
  before=$(find "$artifacts" -type f | wc -l)
  local status=0
  env "${ZORVIK_SANITIZER_ENV[@]}" TMPDIR="$temporary" "$program" "${options[@]}" "$found" \
    "$ZORVIK_ROOT/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    printf 'fuzz_%-22s %10s executions in %s s, no crash\n' "$name" "${runs:-?}" "$seconds"
    return 0
  fi
  printf 'fuzz_%-22s FOUND A CRASH (exit %s) after %s executions\n' "$name" "$status" "${runs:-?}"
  grep -E 'invariant broken|^SUMMARY|ERROR: ' "$log" | head -n 5 | sed 's/^/    /'
  if [ "$(find "$artifacts" -type f | wc -l)" -gt "$before" ]; then
    local artifact
    artifact="$artifacts$(ls -t "$artifacts" | head -n 1)"
    echo "    input: $artifact"
    echo "    replay: $program $artifact"
  fi
  echo "    log: $log"
  return 1
}

# Runs every fuzzer (or the NAMEs given) for SECONDS each; fails when any found a crash.
zorvik_fuzz_all() {  # SECONDS [NAME...]
  local seconds=$1
  shift
  local names=("$@")
  [ ${#names[@]} -gt 0 ] || mapfile -t names < <(zorvik_fuzz_targets)
  local name status=0
  for name in "${names[@]}"; do
    zorvik_fuzz_run "$name" "$seconds" || status=1
  done
  return "$status"
}

# Builds everything in build-asan/ with ZORVIK_SANITIZE=ON (ASan and UBSan).
zorvik_asan_build() {
  zorvik_build_in "$ZORVIK_ASAN_BUILD" -DZORVIK_SANITIZE=ON -DZORVIK_WERROR=ON \
    -DZORVIK_BUILD_BENCH=OFF
}

# Runs the unit tests of build-asan/; a sanitizer report fails the test that caused it.
zorvik_asan_unit_tests() {
  env "${ZORVIK_SANITIZER_ENV[@]}" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$ZORVIK_ASAN_BUILD" --output-on-failure -j "$(nproc)" -L unit
}
