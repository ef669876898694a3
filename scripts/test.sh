#!/usr/bin/env bash
# Builds Kinovex with its tests and runs the whole suite headless.
# With --sanitize, the build uses AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. Any further argument goes to cmake
# (.ci/run adds -DKINOVEX_WERROR=ON).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/setup.sh"
dossier="$racine/build-test"; options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINOVEX_WERROR=OFF)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dossier="$racine/build-asan"
  options=(-DCMAKE_BUILD_TYPE=Debug -DKINOVEX_SANITIZE=ON -DKINOVEX_BENCH=OFF -DKINOVEX_WERROR=OFF)
fi
# Leaks are errors, ours at least: what Qt and the system libraries keep until the end is named in lsan.supp.
# Set before the build too: the test lists are read from the test programs themselves.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$racine/tests/lsan.supp:print_suppressions=0}
cmake -S "$racine" -B "$dossier" "${options[@]}" "$@" >/dev/null
cmake --build "$dossier" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dossier" --output-on-failure -j"$(nproc)"
