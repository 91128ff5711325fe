#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, then builds an outside
# program that reads an IGES file three ways (through the CMake package,
# through pkg-config, and with the plain link line of the README) and runs
# each build without LD_LIBRARY_PATH.  CXXFLAGS and LDFLAGS, when set, go to
# every build of the program (a sanitized tree needs its sanitizers there).
set -euo pipefail
build_dir="$1"
here="$(cd "$(dirname "$0")" && pwd)"
sample="$here/../data/iges/sample.igs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset LD_LIBRARY_PATH

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
libdir="$(dirname "$(find "$prefix" -name 'libHalvost.so' | head -1)")"

echo "== find_package(QVR)"
cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer" "$sample" | tee "$work/consumer.out"
# The processing resource is the installed one, not the source tree's.
grep -q "processing resource in $prefix/" "$work/consumer.out" \
  || { echo "processing resource not found in the installed tree" >&2; exit 1; }

echo "== pkg-config qvr-halvost"
flags="$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs qvr-halvost)"
echo "$flags"
# shellcheck disable=SC2086
${CXX:-c++} -std=c++17 ${CXXFLAGS:-} "$here/consumer/main.cxx" -o "$work/pkgconfig" $flags ${LDFLAGS:-} \
  -Wl,-rpath,"$libdir"
"$work/pkgconfig" "$sample"

echo "== plain link line"
# shellcheck disable=SC2086
${CXX:-c++} -std=c++17 ${CXXFLAGS:-} "$here/consumer/main.cxx" -o "$work/plain" ${LDFLAGS:-} \
  -I"$prefix/include/qvr" -L"$libdir" \
  -lHalvost -lSorvane -lCorlith -lMendora -lLindrel -lYaslen -lDurvik -lWendrask -lRudmark \
  -lSpavrin -lPlanvik -lOstrel -lFundra \
  -Wl,-rpath,"$libdir"
"$work/plain" "$sample"

# The message file of the exchange library is installed beside the libraries.
[ -f "$prefix/share/qvr/resources/IGES" ] || { echo "message file not installed" >&2; exit 1; }
[ -f "$prefix/share/qvr/resources/processing/IGES" ] || { echo "processing resource not installed" >&2; exit 1; }

# No installed library may depend on the build tree.
if readelf -d "$libdir"/lib*.so | grep -E 'R(UN)?PATH' | grep -v '\$ORIGIN'; then
  echo "an installed library carries a run path other than \$ORIGIN" >&2
  exit 1
fi
