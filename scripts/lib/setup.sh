# Shared set-up of scripts/run and scripts/test: Debian packages, then an incremental build.
# Source it from the repository root.

ZORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZORVIK_BUILD="$ZORVIK_ROOT/build"

ZORVIK_PACKAGES=(
  cmake ninja-build g++ make pkgconf clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-qpa-plugins fonts-dejavu-core
  libcups2-dev cups cups-client cups-daemon
  libarchive-dev
)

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

# Configures (with the CMake options given, kept in the cache) and builds incrementally; prints
# nothing when there is nothing to build.
zorvik_build() {
  mkdir -p "$ZORVIK_BUILD"
  if [ ! -f "$ZORVIK_BUILD/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    cmake -S "$ZORVIK_ROOT" -B "$ZORVIK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
      >"$ZORVIK_BUILD/configure.log" 2>&1 \
      || { cat "$ZORVIK_BUILD/configure.log" >&2; return 1; }
  fi
  local log="$ZORVIK_BUILD/build.log"
  if ! cmake --build "$ZORVIK_BUILD" -j "$(nproc)" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
  grep -q 'no work to do' "$log" || tail -n 1 "$log" >&2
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
