#!/usr/bin/env bash
# The program starts, a second start only warns, and closing through the
# menu writes every section of the settings file.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
"$PROG" & PIDS+=($!); premier=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")

# A second copy: the warning, nothing read or written.
avant=$(md5sum "$INI")
"$PROG" & second=$!
avert=$(attend_fenetre "^Avertissement$")
capture second-instance.png
xdotool windowfocus --sync "$avert" key Return
attend_fin "$second" || echec "la seconde copie a fini en erreur"
[ "$(md5sum "$INI")" = "$avant" ] || echec "la seconde copie a touché le fichier"
kill -0 "$premier" || echec "la première copie s'est arrêtée"

# Quit through the menu, from the keyboard.
xdotool windowfocus --sync "$fen"
xdotool key --clearmodifiers alt+u
sleep 0.3
xdotool key q
attend_fin "$premier" || echec "fin en erreur"
[ "$(sections)" = "$ORDRE" ] || echec "sections : $(sections)"
grep -q '^Minutes=' "$INI" || echec "pas de Minutes"
grep -q '^clCurseur' "$INI" && echec "clCurseur écrit"
echo "e2e démarrage : OK"
