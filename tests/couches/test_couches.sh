#!/usr/bin/env bash
# The layer check on a small tree that breaks each rule once (tests/data/couches),
# by either form of include, through "..", and with files in folders the table
# does not name; the slope's one sideways include passes. The check must name
# exactly these lines, and fail.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
attendu="accessory/A.h:3: inclut modules/framework/Cadre.h (accessory/ ne voit que : platform settings accessory)
modules/Perdu.h: le dossier modules/ n'est pas dans la table des couches
modules/balle/Balle.h:2: inclut modules/bloc/Bloc.h (modules/balle/ ne voit que : platform settings modules/framework modules/balle)
modules/bloc/Bloc.h:4: inclut modules/roue/Roue.h (modules/bloc/ ne voit que : platform settings modules/framework modules/bloc modules/balle)
modules/disque/Disque.h:2: inclut modules/roue/Roue.h (modules/disque/ ne voit que : platform settings modules/framework modules/disque)
modules/framework/Cadre.h:3: inclut app/Tout.h (modules/framework/ ne voit que : platform settings modules/framework)
modules/roue/Roue.cpp:3: inclut modules/disque/Disque.h (modules/roue/ ne voit que : platform settings modules/framework modules/roue)
modules/roue/Roue.cpp:4: inclut accessory/A.h (modules/roue/ ne voit que : platform settings modules/framework modules/roue)
modules/roue/Roue.h:3: inclut modules/disque/Disque.h (modules/roue/ ne voit que : platform settings modules/framework modules/roue)
modules/roue/detail/Aide.h: le dossier modules/roue/detail/ n'est pas dans la table des couches
platform/Bas.cpp:2: inclut platform/Vue.h (kinovex_core n'inclut rien de kinovex_ui)
platform/Bas.h:3: inclut settings/Haut.h (platform/ ne voit que : platform)
settings/Haut.cpp:2: inclut modules/framework/Cadre.h (settings/ ne voit que : platform settings)
settings/Haut.h:3: inclut platform/Vue.h (kinovex_core n'inclut rien de kinovex_ui)
couches : 14 faute(s)"
code=0
sortie=$(bash "$ici/couches.sh" "$ici/../data/couches" 2>&1) || code=$?
[ "$code" -eq 1 ] || { echo "ÉCHEC : code $code au lieu de 1" >&2; exit 1; }
if [ "$sortie" != "$attendu" ]; then
  echo "ÉCHEC : le contrôle des couches ne dit pas ce qu'il faut" >&2
  diff <(echo "$attendu") <(echo "$sortie") >&2 || true
  exit 1
fi
echo "contrôle des couches : OK"
