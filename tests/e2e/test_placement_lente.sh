#!/usr/bin/env bash
# A window manager slowed down past the program's wait for a frame (a loaded
# machine): stopped while the wheel opens, it takes the window in hand late,
# and the wheel still opens at its outer place and size, and is remembered so.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox
openbox=${PIDS[-1]}

printf '[RoueF]\r\nX=100\r\nY=80\r\nW=400\r\nH=400\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
lance
xdotool windowactivate --sync "$fen"
ouvre_menu "$pid" "$fen" u
kill -STOP "$openbox"
xdotool key r
# Named, and asked to be mapped; the window manager will map it.
demandee() { xdotool search --name "^ Roue de bicyclette$" >/dev/null; }
attend_que "pas de roue demandée" demandee
# Longer than the program waits for a frame after the show.
sleep 2.5
kill -CONT "$openbox"
roue=$(attend_fenetre "^ Roue de bicyclette$")
attend_cadre "$roue" "100 80 400 400" "roue ouverte tard"
ferme_module "$roue"
quitte
[ "$(placement RoueF)" = "100 80 400 400" ] || echec "roue écrite « $(placement RoueF) »"
echo "e2e placement, gestionnaire ralenti : OK"
