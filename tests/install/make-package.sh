#!/bin/sh
# make-package.sh BUILD OUT [CMAKE CPACK]: what the package tests start from.
# Installs the build into OUT/prefix (cmake --install), packs it (cpack -G
# DEB) as OUT/braxel.deb, OUT/braxel-data.deb and OUT/braxel-tools.deb and
# unpacks the three into OUT/root, as a player would get them.
set -eu
build=$1
out=$2
cmake=${3:-cmake}
cpack=${4:-cpack}
rm -rf "$out"
mkdir -p "$out"
"$cmake" --install "$build" --prefix "$out/prefix" >"$out/install.log"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log"
for package in braxel braxel-data braxel-tools; do
  mv "$out"/cpack/${package}_*.deb "$out/$package.deb"
  dpkg-deb -x "$out/$package.deb" "$out/root"
done
rm -rf "$out/cpack"
