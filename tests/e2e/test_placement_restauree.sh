#!/usr/bin/env bash
# The home window started maximised and then restored is at least 500 × 390
# outer, like one never maximised, however small the user makes it.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox
command -v wmctrl >/dev/null || { echo "pas de wmctrl : test sauté"; exit 0; }

printf '[MainF]\r\nMaxis=1\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
lance
attend_taille "$fen" "1024 768" "agrandie"
wmctrl -i -r "$fen" -b remove,maximized_vert,maximized_horz
attend_taille "$fen" "500 390" "restaurée"
xdotool windowsize --sync "$fen" 700 500
xdotool windowsize "$fen" 300 200
attend_taille "$fen" "500 390" "rapetissée"
quitte
echo "e2e placement, accueil restauré : OK"
