#!/bin/sh
# make-package.sh BUILD OUT [CMAKE CPACK]: what the package tests start from.
# Installs the build into OUT/prefix (cmake --install), packs it (cpack -G
# DEB) as OUT/braxel.deb and unpacks that into OUT/root, as a player would
# get them.
set -eu
build=$1
out=$2
cmake=${3:-cmake}
cpack=${4:-cpack}
rm -rf "$out"
mkdir -p "$out"
"$cmake" --install "$build" --prefix "$out/prefix" >"$out/install.log"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log"
mv "$out"/cpack/braxel_*.deb "$out/braxel.deb"
rm -rf "$out/cpack"
dpkg-deb -x "$out/braxel.deb" "$out/root"
