#!/usr/bin/env bash
# From the home window, open the wheel, trace A, play to the end, close, quit.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n[RoueF]\r\nX=10\r\nY=10\r\nW=477\r\nH=328\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
capture accueil.png
clic_controle "Kinovex version 1.0" " Roue de bicyclette "
roue=$(attend_fenetre "^ Roue de bicyclette$")
eval "$(xdotool getwindowgeometry --shell "$roue")"
haut=$((HEIGHT - 63))
clic "$roue" 160 $((haut + 3 + 8))       # TraceACheck
clic "$roue" $((291 + 16)) $((haut + 32 + 14))  # PlayBout
sleep 3.5
capture roue-fin.png
clic "$roue" $((3 + 16)) $((haut + 32 + 14))    # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
capture accueil-retour.png
clic_controle "Kinovex version 1.0" " Quitter"
attend_fin "$pid" || echec "fin en erreur"
grep -q '^\[RoueF\]' "$INI" || echec "pas de section RoueF"
grep -q '^Ips=50' "$INI" || echec "Ips perdu"
echo "e2e roue : OK"
