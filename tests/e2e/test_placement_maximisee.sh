#!/usr/bin/env bash
# The home window left maximised frames itself otherwise than the wheel: the
# wheel's remembered size stays what it is, run after run.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox

printf '[MainF]\r\nMaxis=1\r\n[RoueF]\r\nX=100\r\nY=80\r\nW=600\r\nH=450\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
for essai in 1 2 3; do
  lance
  roue=$(ouvre r "^ Roue de bicyclette$")
  attend_taille "$roue" "600 450" "essai $essai"
  ferme_module "$roue"
  quitte
  [ "$(placement MainF)" = "0 0 -1 -1" ] || echec "essai $essai : accueil écrit « $(placement MainF) »"
  [ "$(placement RoueF)" = "100 80 600 450" ] || echec "essai $essai : roue écrite « $(placement RoueF) »"
done
echo "e2e placement, accueil agrandi : OK"
