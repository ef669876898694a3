#!/usr/bin/env bash
# The Edition menu and the wheel's calculator button start the desktop's
# calculator once; asked again while it runs, no second one starts.
source "$(dirname "$0")/commun.sh" "$@"
command -v xcalc >/dev/null || { echo "pas de xcalc : test sauté"; exit 0; }
for autre in gnome-calculator kcalc mate-calc galculator qalculate-gtk qalculate-qt; do
  command -v "$autre" >/dev/null && { echo "$autre passe avant xcalc : test sauté"; exit 0; }
done

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
xdotool windowfocus --sync "$fen" key --clearmodifiers alt+e
sleep 0.3
xdotool key c
calc=$(attend_fenetre "^Calculator$")
combien() { pgrep -c -x xcalc || true; }
[ "$(combien)" = 1 ] || echec "$(combien) calculatrices"
PIDS+=($(pgrep -x xcalc))

# The wheel's button, with the calculator already up.
xdotool windowfocus --sync "$fen" key --clearmodifiers alt+u
sleep 0.3
xdotool key r
roue=$(attend_fenetre "^ Roue de bicyclette$")
eval "$(xdotool getwindowgeometry --shell "$roue")"
clic "$roue" $((37 + 16)) $((HEIGHT - 63 + 32 + 14))   # CalcBout
sleep 1
[ "$(combien)" = 1 ] || echec "$(combien) calculatrices après le bouton"
capture calculatrice.png
# The calculator stays when Kinovex ends.
clic "$roue" $((3 + 16)) $((HEIGHT - 63 + 32 + 14))    # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
xdotool windowfocus --sync "$fen" key --clearmodifiers alt+u   # the calculator may lie over the window
sleep 0.3
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
[ "$(combien)" = 1 ] || echec "la calculatrice est partie avec Kinovex"
echo "e2e calculatrice : OK"
