#!/usr/bin/env bash
# Dependencies point down only. Reads every #include "..." of the program's
# sources, and every #include <...> that names a folder of the program, and
# fails when a file includes a folder that its own folder may not see, when a
# file of kinovex_core includes a header of kinovex_ui, or when a file lies in
# a folder that the table below does not name.
# Usage: couches.sh [SOURCE_ROOT]
set -euo pipefail -o noglob

# The folder of a file, then the folders it may include; the first pattern that
# matches wins. In a pattern * is one folder's name; <module> is the file's own
# module folder; an included * is any folder.
REGLES=(
  "platform           platform"
  "settings           platform settings"
  "modules/framework  platform settings modules/framework"
  # The slope is the projectile turned to another motion: the one module that uses another.
  "modules/bloc       platform settings modules/framework modules/bloc modules/balle"
  "modules/*          platform settings modules/framework <module>"
  "accessory          platform settings accessory"
  "app                *"
)
# The program's folders; an include <...> that starts with one of them is read too.
DOSSIERS=(platform settings modules accessory app)
PROJET=$(IFS='|' && echo "${DOSSIERS[*]}")

racine=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$racine"

# The folders a file's folder may see, or nothing when no rule names it.
visibles() {
  local dossier=$1 regle motif autorises
  for regle in "${REGLES[@]}"; do
    read -r motif autorises <<<"$regle"
    # shellcheck disable=SC2053  # the pattern is meant to match
    if [[ $dossier == $motif && ${dossier//[^\/]/} == "${motif//[^\/]/}" ]]; then
      echo "${autorises//<module>/$dossier}"
      return
    fi
  done
}

# A path without its "." and ".." steps.
normalise() {
  local IFS=/ pas
  local -a pas_gardes=()
  for pas in $1; do
    case $pas in
      "" | .) ;;
      ..)
        if [ ${#pas_gardes[@]} -gt 0 ] && [ "${pas_gardes[-1]}" != .. ]; then
          unset 'pas_gardes[-1]'
        else
          pas_gardes+=(..)
        fi
        ;;
      *) pas_gardes+=("$pas") ;;
    esac
  done
  echo "${pas_gardes[*]}"
}

# What an include names, from the root, as the compiler finds it: a quoted name
# beside the including file first, then from the root (the include path).
chemin_inclus() {
  local dossier=$1 forme=$2 inclus=$3
  if [ "$forme" = '"' ] && { [[ $inclus != */* ]] || [ -f "$dossier/$inclus" ]; }; then
    inclus=$dossier/$inclus
  fi
  if [[ /$inclus/ == */./* || /$inclus/ == */../* ]]; then
    inclus=$(normalise "$inclus")
  fi
  echo "$inclus"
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
  done < <(find "${DOSSIERS[@]}" -name CMakeLists.txt 2>/dev/null | sort)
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
  if [ -z "$autorises" ]; then
    faute "$fichier: le dossier $dossier/ n'est pas dans la table des couches"
    continue
  fi
  while IFS=' ' read -r ligne forme inclus; do
    inclus=$(chemin_inclus "$dossier" "$forme" "$inclus")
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
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<('"$PROJET"')/)' "$fichier" |
           sed -E 's/^([0-9]+):[^"<]*(["<])([^">]*)[">].*/\1 \2 \3/')
done < <(find "${DOSSIERS[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ $fautes -gt 0 ]; then
  echo "couches : $fautes faute(s)" >&2
  exit 1
fi
echo "couches : OK"
