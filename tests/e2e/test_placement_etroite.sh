#!/usr/bin/env bash
# A wheel remembered taller than wide opens no taller than wide, 400 × 400
# outer, and is remembered so.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox

printf '[RoueF]\r\nX=100\r\nY=80\r\nW=300\r\nH=600\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
lance
roue=$(ouvre r "^ Roue de bicyclette$")
attend_taille "$roue" "400 400" "roue ouverte"
ferme_module "$roue"
quitte
[ "$(placement RoueF)" = "100 80 400 400" ] || echec "roue écrite « $(placement RoueF) »"
echo "e2e placement, roue plus haute que large : OK"
