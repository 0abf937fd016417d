# Shared set-up of scripts/run and scripts/test: Debian packages, then an incremental build.
# Source it from the repository root.

ZORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZORVIK_BUILD="$ZORVIK_ROOT/build"

ZORVIK_PACKAGES=(
  cmake ninja-build g++ make pkgconf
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

zorvik_build() {
  if [ ! -f "$ZORVIK_BUILD/CMakeCache.txt" ]; then
    cmake -S "$ZORVIK_ROOT" -B "$ZORVIK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  fi
  cmake --build "$ZORVIK_BUILD" -j "$(nproc)"
}
