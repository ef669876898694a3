#!/usr/bin/env bash
# The Edition menu and the wheel's calculator button start the desktop's
# calculator once; asked again while it runs, no second one starts. Only the
# calculator Kinovex itself started counts: one the user already runs is
# neither counted nor touched.
source "$(dirname "$0")/commun.sh" "$@"
command -v xcalc >/dev/null || { echo "pas de xcalc : test sauté"; exit 0; }
for autre in gnome-calculator kcalc mate-calc galculator qalculate-gtk qalculate-qt; do
  command -v "$autre" >/dev/null && { echo "$autre passe avant xcalc : test sauté"; exit 0; }
done

fenetres_calc() { xdotool search --onlyvisible --name "^Calculator$" 2>/dev/null | wc -l; }
deux_fenetres_calc() { [ "$(fenetres_calc)" -ge 2 ]; }

# The user's own calculator, in the bottom right corner, out of the way of the clicks.
xcalc -geometry -0-0 & PIDS+=($!); sienne=$!
attend_fenetre "^Calculator$" XCalc >/dev/null

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
"$PROG" & PIDS+=($!); pid=$!
combien() { enfants "$pid" xcalc | wc -l; }
lancee() { [ "$(combien)" -ge 1 ]; }

fen=$(attend_fenetre "^Kinovex version 1.0$")
ouvre_menu "$pid" "$fen" e
xdotool key c
attend_que "pas de calculatrice lancée par Kinovex" lancee
[ "$(combien)" = 1 ] || echec "$(combien) calculatrices"
calc=$(enfants "$pid" xcalc)
PIDS+=("$calc")
attend_que "pas de fenêtre de la calculatrice" deux_fenetres_calc

# The wheel's button, with the calculator already up.
ouvre_menu "$pid" "$fen" u
xdotool key r
roue=$(attend_fenetre "^ Roue de bicyclette$")
xdotool windowraise "$roue"   # above the calculator, which may lie over its buttons
eval "$(xdotool getwindowgeometry --shell "$roue")"
clic "$roue" $((37 + 16)) $((HEIGHT - 63 + 32 + 14))   # CalcBout
# Closing the wheel next: once the home window is back, the button's click has been handled.
clic "$roue" $((3 + 16)) $((HEIGHT - 63 + 32 + 14))    # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
[ "$(combien)" = 1 ] || echec "$(combien) calculatrices après le bouton"
capture calculatrice.png

# The calculator stays when Kinovex ends.
ouvre_menu "$pid" "$fen" u   # the calculator may lie over the window
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
vivant "$calc" || echec "la calculatrice est partie avec Kinovex"
vivant "$sienne" || echec "la calculatrice de l'utilisateur a été fermée"

kill "$calc" "$sienne"
parties() { ! vivant "$calc" && ! vivant "$sienne"; }
attend_que "les calculatrices ne se ferment pas" parties
echo "e2e calculatrice : OK"
