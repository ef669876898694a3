#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang and runs it from the seed corpus.
# Usage: tests/fuzz/fuzz.sh [SECONDS (60)] [BUILD FOLDER (build-fuzz)]
# What it finds on the way stays in a scratch folder; an input that fails is
# kept in the build folder (crash-*, leak-*, timeout-*) and replayed by giving it
# to the fuzzer alone: BUILD/tests/fuzz/fuzz_options FILE.
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
duree=${1:-60}
dossier=${2:-$racine/build-fuzz}
bash "$racine/scripts/setup.sh"
if ! command -v clang++ >/dev/null; then
  echo "fuzz : pas de clang++, rien de lancé"
  exit 0
fi
cmake -S "$racine" -B "$dossier" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dossier" -j"$(nproc)" --target fuzz_options
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
"$dossier/tests/fuzz/fuzz_options" -max_total_time="$duree" -timeout=10 -max_len=8192 \
  -dict="$dossier/tests/fuzz/options.dict" -artifact_prefix="$dossier/" -print_final_stats=1 \
  "$travail" "$racine/tests/fuzz/corpus"
