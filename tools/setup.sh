# What ./play, ./check and .ci/run share. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-} ${VERSION_ID:-}" = "debian 12" ])
}

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_packages LIST...: installs what is missing of the lists in tools/. Another system is only told
# what it needs, since it may well have all that under other names.
install_packages() {
  local package missing=() as_root=()
  for package in $(cd "$root/tools" && sed 's/#.*//' "$@"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs your system's form of:" >&2
    echo "  ${missing[*]}" >&2
    return 0
  fi
  echo "Installing: ${missing[*]}" >&2
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists as they are." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 || fail "the packages could not be installed"
}

# One job a core, as far as the memory goes: a compiler takes up to a gibibyte.
job_count() {
  local cores bytes limit
  cores=$(nproc)
  bytes=$(($(getconf _PHYS_PAGES) * $(getconf PAGE_SIZE)))
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
  local fitting=$((bytes >> 30 > 0 ? bytes >> 30 : 1))
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((fitting < cores ? fitting : cores))}"
}

# build PRESET WITH_TESTS TARGET...: WITH_TESTS is ON or OFF. Progress goes to standard error.
build() {
  local folder=$root/build/$1
  command -v cmake >/dev/null || fail "CMake is not installed"
  if [ ! -f "$folder/build.ninja" ] || ! grep -qx "BRISCOLA_TESTS:BOOL=$2" "$folder/CMakeCache.txt"; then
    cmake -S "$root" --preset "$1" -DBRISCOLA_TESTS="$2" --log-level=WARNING >&2 || fail "the build could not be set up"
  fi
  # Without this ccache passes by every source that uses a precompiled header.
  CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros} \
    cmake --build "$folder" --target "${@:3}" --parallel "$(job_count)" >&2 || fail "the build failed"
}
