#!/usr/bin/env bash
# The positions of the projectile for a spreadsheet, as a teacher gets them:
# a right-click on the real picture, "Tableau des positions…" from its menu,
# "Copier", and the clipboard holds the table as columns, decimal comma.
source "$(dirname "$0")/commun.sh" "$@"
command -v xclip >/dev/null || { echo "pas de xclip : test sauté"; exit 0; }

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[BalleF]\r\nX=10\r\nY=10\r\nW=427\r\nH=300\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Mouvement d'un projectile "
balle=$(attend_fenetre "^ Mouvement d'un projectile$")

menu_image "$pid" "$balle" 150 100
capture tableau-menu.png
xdotool key Down Down Down Down Down Down Return   # the sixth item, "Tableau des positions…"
tableau=$(attend_fenetre "^Tableau des positions")
capture tableau.png
xdotool windowfocus --sync "$tableau" key alt+c

presse_papiers() { xclip -o -selection clipboard 2>/dev/null || true; }
copie() { [[ $(presse_papiers) == "Image"$'\t'"t (s)"* ]]; }
attend_que "le tableau n'est pas dans le presse-papiers" copie
texte=$(presse_papiers)
# 30 m/s at 45°: the second image 0.05 s after the throw, 1.061 m out and 1.048 m up, 1.491 m
# from the first at 29.826 m/s; 87 images.
ligne2=$(sed -n 3p <<<"$texte")
[[ $ligne2 == $'2\t0,050\t1,061\t1,048\t1,491\t29,826' ]] || echec "deuxième ligne : « $ligne2 »"
[ "$(wc -l <<<"$texte")" = 88 ] || echec "$(wc -l <<<"$texte") lignes au lieu de 88"

xdotool windowfocus --sync "$tableau" key alt+f
attend_que "le tableau reste ouvert" bash -c "! xdotool search --onlyvisible --name '^Tableau des positions' >/dev/null 2>&1"
kill -TERM "$pid"
attend_fin "$pid" || echec "fin en erreur"
echo "e2e tableau : OK"
