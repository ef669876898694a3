#!/usr/bin/env bash
# Builds Kinovex (release) and starts it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/setup.sh"
cmake -S "$racine" -B "$racine/build-release" -DCMAKE_BUILD_TYPE=Release -DKINOVEX_TESTS=OFF -DKINOVEX_BENCH=OFF >/dev/null
cmake --build "$racine/build-release" -j"$(nproc)"
exec "$racine/build-release/kinovex"
