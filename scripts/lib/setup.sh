# Shared set-up of scripts/run and scripts/test: Debian packages, then an incremental build.
# Source it from the repository root.

ZORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZORVIK_BUILD="$ZORVIK_ROOT/build"
ZORVIK_ASAN_BUILD="$ZORVIK_ROOT/build-asan"  # everything built with ZORVIK_SANITIZE=ON

ZORVIK_PACKAGES=(
  cmake ninja-build g++ make pkgconf clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-qpa-plugins fonts-dejavu-core
  libcups2-dev cups cups-client cups-daemon
  libarchive-dev
  libzint-dev libpng-dev fonts-liberation
  zbar-tools zxing-cpp-tools dmtx-utils tesseract-ocr tesseract-ocr-eng
)

# Optional: the fuzzers (scripts/fuzz, and the short fuzzing in scripts/test) need clang with
# libFuzzer and the sanitizers' runtimes, and llvm-symbolizer for readable crash reports.
ZORVIK_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

zorvik_missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || printf '%s\n' "$package"
  done
}

# Installs the packages that are missing; when not root, prints the command to run and fails.
zorvik_install_packages() {
  local missing
  mapfile -t missing < <(zorvik_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local command=(apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -ne 0 ]; then
    echo "zorvik: these packages are missing: ${missing[*]}" >&2
    echo "Run as root:" >&2
    echo "  apt-get -o DPkg::Lock::Timeout=300 update && ${command[*]}" >&2
    return 1
  fi
  echo "zorvik: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update -qq \
    && DEBIAN_FRONTEND=noninteractive "${command[@]}" -qq
}

# Configures build/ (with the CMake options given, kept in the cache) and builds incrementally;
# prints nothing when there is nothing to build, else its progress (see zorvik__show_progress).
zorvik_build() {
  zorvik_build_in "$ZORVIK_BUILD" "$@"
}

# The same in the build folder FOLDER; with one or more `--target NAME` first, builds only those
# targets. The other arguments are CMake options.
zorvik_build_in() {  # FOLDER [--target NAME]... [CMAKE_OPTION...]
  local folder=$1
  shift
  local targets=()
  while [ "${1:-}" = --target ]; do
    targets+=("$2")
    shift 2
  done
  mkdir -p "$folder"
  if [ ! -f "$folder/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    [ -f "$folder/CMakeCache.txt" ] || echo "zorvik: configuring ${folder#"$ZORVIK_ROOT"/}/" >&2
    cmake -S "$ZORVIK_ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
      >"$folder/configure.log" 2>&1 \
      || { cat "$folder/configure.log" >&2; return 1; }
  fi
  local log="$folder/build.log" what=${targets[*]:-everything}
  if ! (set -o pipefail
    cmake --build "$folder" ${targets[@]+--target "${targets[@]}"} -j "$(nproc)" 2>&1 \
      | tee "$log" | zorvik__show_progress "$what in ${folder#"$ZORVIK_ROOT"/}/"); then
    cat "$log" >&2
    return 1
  fi
}

# Shows the progress of a build from Ninja's output on stdin, on stderr, and nothing when there
# is nothing to build: on a terminal one line rewritten at every step, otherwise a line at every
# tenth of the steps, so that a first build of several minutes is never silent.
zorvik__show_progress() {  # what
  local line step total shown=-1 tenth terminal=0 width
  [ -t 2 ] && terminal=1
  width=$(tput cols 2>/dev/null || echo 80)
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (.*) ]] || continue
    step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    [ "$shown" -ge 0 ] || echo "zorvik: building $1 ($total steps)" >&2
    if [ "$terminal" -eq 1 ]; then
      line="[$step/$total] ${BASH_REMATCH[3]}"
      printf '\r\033[K%s' "${line:0:$((width - 1))}" >&2
      shown=$step
    else
      tenth=$((step * 10 / total))
      [ "$tenth" -gt "$shown" ] && [ "$tenth" -gt 0 ] && echo "zorvik: built $((tenth * 10))% ($step/$total)" >&2
      shown=$tenth
    fi
  done
  if [ "$terminal" -eq 1 ] && [ "$shown" -ge 0 ]; then
    printf '\r\033[K' >&2
    echo "zorvik: built $1" >&2
  fi
  return 0
}

# Fails, naming the files, when a C++ file differs from what .clang-format makes of it.
zorvik_check_format() {
  local unformatted=()
  local file
  while IFS= read -r file; do
    clang-format --dry-run --Werror "$ZORVIK_ROOT/$file" >/dev/null 2>&1 || unformatted+=("$file")
  done < <(git -C "$ZORVIK_ROOT" ls-files '*.cpp' '*.h')
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "zorvik: not formatted as .clang-format says (run clang-format -i):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    return 1
  fi
}
