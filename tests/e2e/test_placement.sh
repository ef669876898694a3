#!/usr/bin/env bash
# Under a window manager that frames the windows, the home window and the
# wheel come back where the user left them, at the same outer size, run after
# run: the frame is neither lost nor counted twice.
source "$(dirname "${BASH_SOURCE[0]}")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
lance

xdotool windowmove --sync "$fen" 200 150 windowsize --sync "$fen" 600 450
roue=$(ouvre r "^ Roue de bicyclette$")
avant_roue=$(attend_stable "$roue")
ferme_module "$roue"
avant=$(attend_stable "$fen")
quitte
premier=$(placement MainF)
[ "$premier" = "$avant" ] || echec "écrit « $premier » pour un cadre « $avant »"
[ "$(placement RoueF)" = "$avant_roue" ] || echec "roue écrite « $(placement RoueF) » pour « $avant_roue »"

for essai in 2 3; do
  lance
  attend_cadre "$fen" "$avant" "essai $essai"
  quitte
  [ "$(placement MainF)" = "$premier" ] || echec "essai $essai : écrit « $(placement MainF) »"
done
capture placement.png
echo "e2e placement : OK"
