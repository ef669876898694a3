#!/usr/bin/env bash
# Builds the Debian package kinovex_<version>_amd64.deb from a release build and
# leaves it at the top of the source tree: sudo apt install ./kinovex_<version>_amd64.deb
# Further arguments go to cmake.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/setup.sh"
dossier="$racine/build-paquet"
cmake -S "$racine" -B "$dossier" -DCMAKE_BUILD_TYPE=Release -DKINOVEX_TESTS=OFF -DKINOVEX_BENCH=OFF "$@" >/dev/null
cmake --build "$dossier" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf "$dossier/paquet"
cpack --config "$dossier/CPackConfig.cmake" -B "$dossier/paquet" >/dev/null
paquet=$(find "$dossier/paquet" -maxdepth 1 -name 'kinovex_*.deb')
cp "$paquet" "$racine/"
echo "$racine/$(basename "$paquet")"
