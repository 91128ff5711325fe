# Shared by scripts/test and scripts/demo: tools, build directory, configure.

QVR_BUILD_DIR="${QVR_BUILD_DIR:-$here/build}"
QVR_JOBS="${QVR_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# ccache must see paths relative to the checkout, so that a fresh clone in
# another folder still hits the cache.
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1

qvr_ensure_tools() {
  local want=(cmake ninja-build g++ ccache)
  [ "${1:-}" = test ] && want+=(libgtest-dev libbenchmark-dev pkgconf)
  local missing=()
  command -v cmake >/dev/null || missing+=(cmake)
  command -v ninja >/dev/null || missing+=(ninja-build)
  command -v g++ >/dev/null || missing+=(g++)
  command -v ccache >/dev/null || missing+=(ccache)
  if [ "${1:-}" = test ]; then
    [ -e /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    [ -e /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
    command -v pkg-config >/dev/null || missing+=(pkgconf)
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
      echo "Installing: ${missing[*]}"
      DEBIAN_FRONTEND=noninteractive apt-get update -qq
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
      echo "Missing tools (${missing[*]}): install them or run as root." >&2
    fi
  fi
  : "${want[@]}"
}

qvr_configure() {
  cmake -S "$here" -B "$QVR_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
