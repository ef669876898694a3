#!/usr/bin/env bash
# Dependencies point down only. Reads every #include "..." of the program's
# sources and fails when a file includes a folder that its own folder may not
# see, or when a file of kinovex_core includes a header of kinovex_ui.
# Usage: couches.sh [SOURCE_ROOT]
set -euo pipefail -o noglob

# The folder of a file, then the folders it may include; the first pattern that
# matches wins. <module> is the file's own module folder; * is any folder.
REGLES=(
  "platform           platform"
  "settings           platform settings"
  "modules/framework  platform settings modules/framework"
  "modules/*          platform settings modules/framework <module>"
  "accessory          platform settings accessory"
  "app                *"
)

racine=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$racine"

# The folders a file's folder may see, or nothing when no rule names it.
visibles() {
  local dossier=$1 regle motif
  for regle in "${REGLES[@]}"; do
    read -r motif autorises <<<"$regle"
    # shellcheck disable=SC2053  # the pattern is meant to match
    if [[ $dossier == $motif ]]; then
      echo "${autorises//<module>/$dossier}"
      return
    fi
  done
}

# The files each target_sources(kinovex_core|kinovex_ui ...) lists, as "target path".
sources_des_cibles() {
  local cmake
  while IFS= read -r cmake; do
    awk -v dossier="$(dirname "$cmake")" '
      { texte = texte " " $0 }
      END {
        while (match(texte, /target_sources\([^)]*\)/)) {
          bloc = substr(texte, RSTART + 15, RLENGTH - 16)
          texte = substr(texte, RSTART + RLENGTH)
          n = split(bloc, mots, /[ \t]+/)
          cible = ""
          for (i = 1; i <= n; i++) {
            if (mots[i] == "" || mots[i] ~ /^(PRIVATE|PUBLIC|INTERFACE)$/ || mots[i] ~ /\$/) continue
            if (cible == "") { cible = mots[i]; continue }
            if (cible == "kinovex_core" || cible == "kinovex_ui") print cible " " dossier "/" mots[i]
          }
        }
      }' "$cmake"
  done < <(find platform settings modules accessory app -name CMakeLists.txt 2>/dev/null | sort)
}

declare -A cible_de=()
while read -r cible chemin; do
  cible_de[${chemin#./}]=$cible
done < <(sources_des_cibles)

fautes=0
faute() {
  echo "$1" >&2
  fautes=$((fautes + 1))
}

while IFS= read -r fichier; do
  dossier=$(dirname "$fichier")
  autorises=$(visibles "$dossier")
  [ -n "$autorises" ] || continue
  while IFS=: read -r ligne inclus; do
    # A name without a folder is beside the file.
    [[ $inclus == */* ]] || inclus=$dossier/$inclus
    cible=$(dirname "$inclus")
    permis=0
    for a in $autorises; do
      [[ $a == "*" || $a == "$cible" ]] && { permis=1; break; }
    done
    [ $permis -eq 1 ] ||
      faute "$fichier:$ligne: inclut $inclus ($dossier/ ne voit que : $autorises)"
    if [ "${cible_de[$fichier]:-}" = kinovex_core ] && [ "${cible_de[$inclus]:-}" = kinovex_ui ]; then
      faute "$fichier:$ligne: inclut $inclus (kinovex_core n'inclut rien de kinovex_ui)"
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$fichier" |
           sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find platform settings modules accessory app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ $fautes -gt 0 ]; then
  echo "couches : $fautes inclusion(s) interdite(s)" >&2
  exit 1
fi
echo "couches : OK"
