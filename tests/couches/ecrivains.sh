#!/usr/bin/env bash
# Every file the program writes goes through platform/Ecriture.h. This fails on
# any other way of writing a file in the program's sources: Qt's save object,
# a file opened for writing, a stream or a C file, a copy. A line that only
# names a file without writing it says so with the comment "pas une écriture".
set -euo pipefail
racine=${1:?racine du dépôt}
cd "$racine"
motif='QSaveFile|QIODevice::WriteOnly|QFile::(copy|rename)|ofstream|fopen\(|setOutputFileName|O_WRONLY|O_RDWR|O_CREAT|\.save\("'
trouves=$(grep -rnE "$motif" app accessory modules platform settings \
  | grep -v '^platform/Ecriture\.cpp:' | grep -v '^platform/FichierEcrit\.cpp:' | grep -v 'pas une écriture' || true)
if [ -n "$trouves" ]; then
  echo "Écritures hors de platform/Ecriture.h :"
  echo "$trouves"
  exit 1
fi
echo "écritures : toutes par platform/Ecriture.h"
