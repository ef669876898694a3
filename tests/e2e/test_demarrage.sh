#!/usr/bin/env bash
# The program starts, a second start only warns, and closing through the
# menu writes every section of the settings file.
source "$(dirname "$0")/commun.sh" "$@"

# A first start on a new account: no configuration folder, no settings file,
# so the splash and the tip of the day come up.
rmdir "$XDG_CONFIG_HOME"
"$PROG" & PIDS+=($!); premier=$!
splash=$(attend_carte)
fen=$(attend_fenetre "^Kinovex version 1.0$")
capture demarrage.png
clic "$splash" 100 100
astuce=$(attend_fenetre "^ Astuce du jour$")
xdotool windowfocus --sync "$astuce" key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name "^ Astuce du jour$" >/dev/null 2>&1 || break; sleep 0.05; done
[ -e "$INI" ] && echec "fichier écrit avant la fin"

# A second copy: the warning, nothing read or written.
"$PROG" & second=$!
avert=$(attend_fenetre "^Avertissement$")
capture second-instance.png
xdotool windowfocus --sync "$avert" key Return
attend_fin "$second" || echec "la seconde copie a fini en erreur"
[ -e "$INI" ] && echec "la seconde copie a écrit le fichier"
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
