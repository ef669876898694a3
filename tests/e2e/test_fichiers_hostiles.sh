#!/usr/bin/env bash
# Settings files that are not what they should be: a gigabyte under a memory
# limit, another account's link in a folder others may write. The program
# starts, warns once naming the file, and its exit leaves every file as it was.
source "$(dirname "$0")/commun.sh" "$@"

# Starts the program with the given command before it, answers the warning,
# checks the home window comes up and the run ends with 0 on SIGTERM.
demarre_averti() {
  "$@" "$PROG" 2>"$TMP/stderr" & PIDS+=($!); local p=$!
  local avert
  avert=$(attend_fenetre "^Avertissement$")
  capture "$NOM.png"
  xdotool windowfocus --sync "$avert" key Return
  attend_fenetre "^Kinovex version 1.0$" >/dev/null
  kill -TERM "$p"
  attend_fin "$p" || echec "$NOM : fin en erreur ($(cat "$TMP/stderr"))"
}

# A gigabyte of holes, read under an address-space limit that a read of it
# would pass (the program alone needs about 300 MB of it).
NOM=fichier-d-un-gigaoctet
if ldd "$PROG" | grep -q libasan; then
  echo "e2e fichiers hostiles : construction avec le sanitizer, pas de limite de mémoire possible ; cas sauté"
else
  printf '[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n' > "$INI"
  truncate -s 1G "$INI"
  avant=$(md5sum < "$INI")
  demarre_averti prlimit --as=$((768 << 20))
  [ "$(stat -c %s "$INI")" = $((1 << 30)) ] || echec "$NOM : taille changée"
  [ "$(md5sum < "$INI")" = "$avant" ] || echec "$NOM : contenu changé"
  [ "$(stat -c %b "$INI")" -lt 64 ] || echec "$NOM : le fichier a été rempli"
fi

# Another account's link in a settings folder of that account's: never
# followed, neither read nor written; the user's notes stay as they are.
NOM=lien-d-un-autre-compte
if [ "$(id -u)" != 0 ]; then
  echo "e2e fichiers hostiles : le lien d'un autre compte ne peut être posé que par root ; cas sauté"
else
  rm -rf "$INI" "$XDG_CONFIG_HOME/kinovex"  # the lock folder of the run before, made while the folder was ours
  printf 'mes notes\n' > "$TMP/notes.txt"
  ln -s "$TMP/notes.txt" "$INI"
  chown -h 65534:65534 "$INI"
  chown 65534:65534 "$XDG_CONFIG_HOME"
  demarre_averti env
  [ "$(cat "$TMP/notes.txt")" = "mes notes" ] || echec "$NOM : notes changées"
  [ "$(readlink "$INI")" = "$TMP/notes.txt" ] || echec "$NOM : lien changé"
  [ "$(ls -A "$XDG_CONFIG_HOME")" = Kinovex.ini ] || echec "$NOM : $(ls -A "$XDG_CONFIG_HOME")"
fi
echo "e2e fichiers hostiles : OK"
