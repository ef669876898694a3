#!/usr/bin/env bash
# From the home window's menu, open the options on their colours page, click the
# background's swatch, choose blue in the chooser with the arrow keys and Enter,
# Ok; the wheel then draws its background blue, and the file keeps it at exit.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[RoueF]\r\nX=10\r\nY=10\r\nW=477\r\nH=328\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
# A picture of one window, as the X server holds it.
capture_fenetre() {
  xwd -id "$1" -silent | convert xwd:- "$ARTEFACTS/$2" 2>/dev/null || true
}

ouvre_menu "$pid" "$fen" o
xdotool key --clearmodifiers c                       # "&Couleurs"
opt=$(attend_fenetre "^ Options de Kinovex$")
eval "$(xdotool getwindowgeometry --shell "$opt")"
[ "$WIDTH" = 448 ] && [ "$HEIGHT" = 318 ] || echec "options de $WIDTH x $HEIGHT"

# The swatches lie in a column at the left of the page, wherever the notebook's
# tabs put it: marker A's is the only red there; the background's is 64 pixels lower.
rouge() {
  xwd -id "$opt" -silent | convert xwd:- -crop 60x318+0+0 +repage -fill black +opaque "#FF0000" \
    -fill white -opaque "#FF0000" -trim -format "%X %Y %w %h\n" info: 2>/dev/null | tr -d '+'
}
trouve_rouge() { read -r rx ry rw rh < <(rouge) && [ "${rw:-0}" -ge 10 ] && [ "${rw:-0}" -le 20 ]; }
attend_que "pas de pastille rouge" trouve_rouge
capture_fenetre "$opt" options-couleurs.png
clic "$opt" $((rx + rw / 2)) $((ry + 64 + rh / 2))

choix=$(attend_fenetre "^ Choix d'une couleur$")
# Grey is preselected; four steps right is blue.
for _ in 1 2 3 4; do xdotool windowfocus --sync "$choix" key --clearmodifiers Right; done
# The dotted frame one pixel inside swatch 5's cell (the grid lies at 5, 4): a dot or a gap is black.
point_choix() {
  xwd -id "$choix" -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:
}
cadre_bleu() {
  [ "$(point_choix $((5 + 4 * 28 + 1)) 5)" = "srgb(0,0,0)" ] || [ "$(point_choix $((5 + 4 * 28 + 2)) 5)" = "srgb(0,0,0)" ]
}
attend_que "pas de cadre autour du bleu" cadre_bleu
capture_fenetre "$choix" choix-couleur.png
xdotool windowfocus --sync "$choix" key --clearmodifiers Return
ferme() { ! xdotool search --onlyvisible --name "^ Choix d'une couleur$" >/dev/null 2>&1; }
attend_que "le choix reste ouvert" ferme
capture_fenetre "$opt" options-bleu.png
xdotool windowfocus --sync "$opt" key --clearmodifiers alt+o   # "&Ok"
fermees() { ! xdotool search --onlyvisible --name "^ Options de Kinovex$" >/dev/null 2>&1; }
attend_que "les options restent ouvertes" fermees

clic_controle "Kinovex version 1.0" " Roue de bicyclette "
roue=$(attend_fenetre "^ Roue de bicyclette$")
pixel() {
  xwd -id "$roue" -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:
}
# The field beyond the wheel's rim, on the picture 5 pixels in and 8 down.
bleu() { [ "$(pixel $((5 + 60)) $((8 + 125)))" = "srgb(0,0,255)" ]; }
attend_que "le fond de la roue n'est pas bleu : $(pixel 65 133)" bleu
capture_fenetre "$roue" roue-bleue.png
eval "$(xdotool getwindowgeometry --shell "$roue")"
clic "$roue" $((3 + 16)) $((HEIGHT - 63 + 32 + 14))   # CloseBout
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic_controle "Kinovex version 1.0" " Quitter"
attend_fin "$pid" || echec "fin en erreur"
grep -q '^clFond=16711680' "$INI" || echec "fond non gardé : $(grep clFond "$INI")"
echo "e2e options : OK"
