#!/usr/bin/env bash
# From the home window, open the projectile, type an angle in its box with the
# real keyboard, play the flight to its end and see the ball land where that
# angle throws it, close, quit.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n[BalleF]\r\nX=10\r\nY=10\r\nW=427\r\nH=300\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Mouvement d'un projectile "
balle=$(attend_fenetre "^ Mouvement d'un projectile$")
eval "$(xdotool getwindowgeometry --shell "$balle")"
[ "$WIDTH" = 427 ] && [ "$HEIGHT" = 300 ] || echec "fenêtre de $WIDTH x $HEIGHT"
panel=$((300 - 63))                 # the bottom panel
canx=5; cany=4; y0=$((220 - 20))    # the 417 × 220 picture and its ground line

pixel() {
  xwd -id "$balle" -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:
}
vert() { [ "$(pixel "$1" "$2")" = "srgb(0,255,0)" ]; }
# The ball waits at the launch point.
attend_que "pas de bille au point de lancement" vert $((canx + 25)) $((cany + y0 - 2))

# 60° typed in the angle's box, and Enter: 30 m/s at 60° lands 79.45 m out,
# at column 25 + 79450 div 255 = 336.
clic "$balle" $((104 + 22)) $((panel + 38 + 10))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "60"
xdotool key Return
clic "$balle" $((291 + 16)) $((panel + 32 + 14))   # PlayBout
atterrie() { vert $((canx + 336)) $((cany + y0 - 2)) && ! vert $((canx + 25)) $((cany + y0 - 2)); }
attend_que "la bille n'atterrit pas à 79 m" atterrie
capture projectile-fin.png

clic "$balle" $((3 + 16)) $((panel + 32 + 14))     # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Quitter"
attend_fin "$pid" || echec "fin en erreur"
grep -q '^\[BalleF\]' "$INI" || echec "pas de section BalleF"
echo "e2e projectile : OK"
