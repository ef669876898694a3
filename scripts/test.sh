#!/usr/bin/env bash
# Builds Kinovex with its tests and runs the whole suite headless.
# With --sanitize, the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/setup.sh"
dossier="$racine/build-test"; options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dossier="$racine/build-asan"; options=(-DCMAKE_BUILD_TYPE=Debug -DKINOVEX_SANITIZE=ON -DKINOVEX_BENCH=OFF)
fi
[ -n "${CI:-}" ] && options+=(-DKINOVEX_WERROR=ON)
cmake -S "$racine" -B "$dossier" "${options[@]}" >/dev/null
cmake --build "$dossier" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
ctest --test-dir "$dossier" --output-on-failure -j"$(nproc)"
