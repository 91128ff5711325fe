#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, then builds and runs an
# outside program against it twice: through the CMake package, and with plain
# compiler flags.
set -euo pipefail
build_dir="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null

cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"

libdir="$work/prefix/lib"
[ -d "$libdir" ] || libdir="$(dirname "$(find "$work/prefix" -name 'libFundra.so' | head -1)")"
${CXX:-c++} -std=c++17 "$here/consumer/main.cxx" -o "$work/plain" \
  -I"$work/prefix/include/qvr" -L"$libdir" -lFundra -Wl,-rpath,"$libdir"
"$work/plain"
