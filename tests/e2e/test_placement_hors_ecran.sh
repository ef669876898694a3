#!/usr/bin/env bash
# A place damaged in the settings file (Y and H past 16 bits, read as −4870 and
# 16960) would put the home window's title bar out of reach: the window comes
# up on the screen and within it, its sound X and width kept, and the place
# written at exit is the one shown.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox

printf '[MainF]\r\nX=40\r\nY=60666\r\nW=600\r\nH=1000000\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
read -r zx zy zw zh < <(zone)
# Whether an outer place "X Y W H" lies within the work area.
sur_ecran() {
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge "$zx" ] && [ "$y" -ge "$zy" ] && [ $((x + w)) -le $((zx + zw)) ] && [ $((y + h)) -le $((zy + zh)) ]
}

lance
vu=$(attend_stable "$fen")
sur_ecran "$vu" || echec "accueil hors de l'écran « $zx $zy $zw $zh » : cadre « $vu »"
read -r x _ w _ <<<"$vu"
[ "$x $w" = "40 600" ] || echec "accueil à X=$x, large de $w, au lieu de 40 et 600"
quitte
ecrit=$(placement MainF)
sur_ecran "$ecrit" || echec "accueil écrit hors de l'écran : « $ecrit »"
[ "$ecrit" = "$vu" ] || echec "accueil écrit « $ecrit » pour un cadre « $vu »"
echo "e2e placement, place hors de l'écran : OK"
