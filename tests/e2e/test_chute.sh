#!/usr/bin/env bash
# From the home window, open the free fall, drag the cursor line with the
# real mouse and read it on the screen, change the height, close, quit: the
# height is kept in the settings file.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[ChuteF]\r\nX=10\r\nY=10\r\nW=433\r\nH=374\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Chute libre d'une bille "
chute=$(attend_fenetre "^ Chute libre d'une bille$")

# The colour of a pixel of the window, as ImageMagick names it.
pixel() {
  xwd -id "$chute" -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:
}
# How many pixels of a rectangle of the window are of a colour, or near it (text is smoothed).
compte() {  # x y w h couleur
  xwd -id "$chute" -silent | convert xwd:- -crop "$3x$4+$1+$2" +repage -fuzz 30% \
    -fill black +opaque "$5" -fill white -opaque "$5" -format "%[fx:int(mean*w*h+0.5)]" info:
}
eval "$(xdotool getwindowgeometry --shell "$chute")"
[ "$WIDTH" = 433 ] && [ "$HEIGHT" = 374 ] || echec "fenêtre de $WIDTH x $HEIGHT"
canx=$(( (433 - 200 - 150) / 2 )); cany=3            # the canvas, left of the 149-pixel column
panx=$((433 - 149 + 4)); pany=$((374 - 204))         # the block of controls at the column's foot
infos="$((panx + 24)) $((pany + 1)) 114 17"

lecture() { [ "$(compte $infos yellow)" -gt "$1" ]; }
attend_que "pas de lecture « Curseur absent »" lecture 10
# Drag the line from 120 to 220 pixels below the picture's top.
xdotool mousemove --window "$chute" $((canx + 100)) $((cany + 120)) mousedown 1
xdotool mousemove --window "$chute" $((canx + 100)) $((cany + 170))
xdotool mousemove --window "$chute" $((canx + 100)) $((cany + 220)) mouseup 1
jaune() { [ "$(pixel "$1" "$2")" = "srgb(255,255,0)" ]; }
attend_que "pas de ligne jaune à 220" jaune $((canx + 60)) $((cany + 220))
! jaune $((canx + 60)) $((cany + 120)) || echec "l'ancienne ligne reste"
lecture 40 || echec "pas de lecture du curseur"
capture chute-curseur.png

# A new height, typed in the box: 75 cm.
clic "$chute" $((panx + 28 + 20)) $((pany + 121 + 11))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "75"
xdotool key Return
sleep 0.3
capture chute-75.png
clic "$chute" $((panx + 2 + 16)) $((pany + 172 + 14))   # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Quitter"
attend_fin "$pid" || echec "fin en erreur"
grep -q '^HauteurUm=750000' "$INI" || echec "hauteur non gardée : $(grep HauteurUm "$INI")"
grep -q '^\[ChuteF\]' "$INI" || echec "pas de section ChuteF"
echo "e2e chute : OK"
