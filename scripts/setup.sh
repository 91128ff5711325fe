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

# The sanitizers' run-time libraries come with g++; clang's are a package
# of their own that a minimal install leaves out.  A program linked with
# both sanitizers shows whether they are there.
qvr_ensure_sanitizer_runtime() {
  local cxx="${CXX:-g++}"
  local probe
  probe="$(mktemp -d)"
  echo 'int main() { return 0; }' >"$probe/probe.cxx"
  if ! "$cxx" -fsanitize=address,undefined "$probe/probe.cxx" -o "$probe/probe" 2>/dev/null; then
    local version
    version="$("$cxx" -dumpversion 2>/dev/null | cut -d. -f1)"
    local package=""
    case "$("$cxx" --version 2>/dev/null | head -n 1)" in
      *clang*) package="libclang-rt-$version-dev" ;;
      *) package="libgcc-$version-dev" ;;
    esac
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
      echo "Installing the sanitizer run-time: $package"
      # shellcheck disable=SC2086
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $package >/dev/null || true
    else
      echo "$cxx cannot link a sanitized program: install $package (or run as root)." >&2
    fi
  fi
  rm -rf "$probe"
}

qvr_configure() {
  cmake -S "$here" -B "$QVR_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
