#!/usr/bin/env bash
# The measuring tool as a pupil uses it: a right-click on the real picture of
# the projectile, "Mesurer" from its menu, a drag with the real mouse; the
# line shows on the screen, and Escape takes it away.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[BalleF]\r\nX=10\r\nY=10\r\nW=427\r\nH=300\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Mouvement d'un projectile "
balle=$(attend_fenetre "^ Mouvement d'un projectile$")

# One pixel of the window as the screen shows it.
pixel() {
  xwd -id "$balle" -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}
# The picture, not the panel's colour the window shows before its first paint.
peinte() { [ "$(pixel 200 100)" != "$(pixel 5 240)" ]; }
attend_que "l'image n'est pas peinte" peinte
avant=$(pixel 200 100)
[ -n "$avant" ] || echec "pas de pixel lu"

menu_image "$pid" "$balle" 150 100
xdotool key Down Down Down Down Down Down Down Return   # the seventh item, "Mesurer"
menu_ferme() { ! menu_ouvert "$pid"; }
attend_que "le menu reste ouvert" menu_ferme

xdotool mousemove --window "$balle" 150 100 mousedown 1
xdotool mousemove --window "$balle" 200 100
xdotool mousemove --window "$balle" 250 100 mouseup 1
trace() { [ "$(pixel 200 100)" != "$avant" ]; }
attend_que "pas de ligne de mesure à l'écran" trace
capture mesure.png

efface() { [ "$(pixel 200 100)" = "$avant" ]; }
# Escape again when the line stays 2 s: on a loaded machine the key can reach the
# window before the focus does (a CI run lost it so). Escape twice is Escape once.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$balle" key Escape
  for _ in $(seq 40); do efface && break 2; sleep 0.05; done
done
efface || echec "la ligne reste après Échap"
capture mesure-echap.png

kill -TERM "$pid"
attend_fin "$pid" || echec "fin en erreur"
echo "e2e mesure : OK"
