#!/usr/bin/env bash
# The display size of the options, under X without a window manager, so that
# the windows lie exactly where the program puts them. At 125, 150 and 200 %
# the home window and the wheel's, as the X root window shows them, are their
# 100 % pictures scaled, tile by tile, within what a larger font's rendering
# changes, and as large: nothing clipped. The restart the options offer brings
# Kinovex back at the new size, each window's corner where it was.
export ECRAN_XVFB=1600x1200x24
# Its helpers, without its window manager: cadre is then the window itself.
source "$(dirname "$0")/gestionnaire.sh" "$@"

fichier() {  # TAILLE
  printf '[MainF]\r\nX=20\r\nY=20\r\nW=510\r\nH=400\r\n[RoueF]\r\nX=30\r\nY=40\r\nW=477\r\nH=400\r\n' > "$INI"
  printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nHintFlag=0\r\nAffichage=%s\r\n' "$1" >> "$INI"
}
# The window's pixels on the root window into a file, once two readings in a row agree.
photo() {  # FENÊTRE FICHIER
  local x y w h
  read -r x y w h < <(cadre "$1")
  lit() { import -window root -crop "${w}x${h}+${x}+${y}" +repage "$TMP/lu.png"; }
  stable() {
    lit
    [ -f "$2" ] && compare -metric AE "$TMP/lu.png" "$2" null: 2>/dev/null && return 0
    mv "$TMP/lu.png" "$2"
    return 1
  }
  rm -f "$2"
  attend_que "la fenêtre $1 ne cesse de changer" stable "$1" "$2"
}
# Ends a copy of the program by the signal of a logout, which saves as a close
# does; its own child or the copy a restart started.
termine() {  # PID
  kill -TERM "$1"
  attend_que "le processus $1 ne se termine pas" eval "! kill -0 $1 2>/dev/null"
}

declare -A accueil roue
TAILLES="100 125 150 200"
for taille in $TAILLES; do
  fichier "$taille"
  "$PROG" & PIDS+=($!); pid=$!
  fen=$(attend_fenetre "^Kinovex version 1.0$")
  photo "$fen" "$TMP/accueil-$taille.png"
  accueil[$taille]=$(cadre "$fen")
  ouvre_menu "$pid" "$fen" u
  xdotool key r
  fenroue=$(attend_fenetre "^ Roue de bicyclette$")
  photo "$fenroue" "$TMP/roue-$taille.png"
  roue[$taille]=$(cadre "$fenroue")
  cp "$TMP/accueil-$taille.png" "$TMP/roue-$taille.png" "$ARTEFACTS/" 2>/dev/null || true
  termine "$pid"
done

# Every window scaled, at its place scaled, within a pixel's rounding.
for nom in accueil roue; do
  declare -n g=$nom
  for taille in ${TAILLES#100 }; do
    awk -v a="${g[100]}" -v b="${g[$taille]}" -v f="$taille" 'BEGIN {
      split(a, p); split(b, q)
      for (i = 1; i <= 4; i++) { d = q[i] - p[i] * f / 100; if (d > 1 || d < -1) exit 1 }
    }' || echec "$nom à $taille % : « ${g[$taille]} » pour « ${g[100]} » à 100 %"
  done
  unset -n g
done

# The worst of 8 × 8 tiles: one clipped label, one cross gone, shows there,
# where the whole picture's mean would hide it. Both lightly blurred: a glyph
# drawn twice as large is not a glyph scaled.
ecart() {  # AT-100-% SCALED → normalised RMSE of the worst tile
  local taille
  taille=$(identify -format "%wx%h" "$2")
  convert "$1" -resize "$taille!" -blur 0x2 -crop 8x8@ +repage "$TMP/t100-%02d.png"
  convert "$2" -blur 0x2 -crop 8x8@ +repage "$TMP/tn-%02d.png"
  local i pire=0 e
  for i in $(seq -w 0 63); do
    e=$(compare -metric RMSE "$TMP/t100-$i.png" "$TMP/tn-$i.png" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/') || true
    pire=$(awk -v a="$pire" -v b="$e" 'BEGIN {print (b > a) ? b : a}')
  done
  echo "$pire"
}
# A label hidden, the wheel gone or the bottom 40 pixels cut off at 200 %
# gives 0.15 or more; the program as it is, 0.03 to 0.04.
for nom in accueil roue; do
  for taille in ${TAILLES#100 }; do
    e=$(ecart "$TMP/$nom-100.png" "$TMP/$nom-$taille.png")
    echo "$nom à $taille % : écart de la pire case $e"
    awk -v e="$e" 'BEGIN {exit !(e < 0.1)}' || echec "$nom à $taille % loin de celle à 100 % agrandie (pire case $e)"
  done
done

# The restart: 100 % to 200 % by the options, on the keyboard.
fichier 100
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
ouvre_menu "$pid" "$fen" o
xdotool key g
opt=$(attend_fenetre "^ Options de Kinovex$")
xdotool windowfocus --sync "$opt" key alt+t Down Down Down Return
question=$(attend_fenetre "^Taille de l'affichage$")
photo "$question" "$ARTEFACTS/question-redemarrage.png"
xdotool windowfocus --sync "$question" key Return
attend_fin "$pid" || echec "fin en erreur au redémarrage"
[ "$(valeur General Affichage)" = 200 ] || echec "Affichage=$(valeur General Affichage) écrit"
fen=$(attend_fenetre "^Kinovex version 1.0$")
nouveau=$(xdotool getwindowpid "$fen")
[ "$nouveau" != "$pid" ] || echec "pas de nouvelle copie"
PIDS+=("$nouveau")
read -r x y _ _ <<<"${accueil[100]}"; read -r _ _ w h <<<"${accueil[200]}"
attend_cadre "$fen" "$x $y $w $h" "accueil redémarré"
ouvre_menu "$nouveau" "$fen" u
xdotool key r
fenroue=$(attend_fenetre "^ Roue de bicyclette$")
read -r x y _ _ <<<"${roue[100]}"; read -r _ _ w h <<<"${roue[200]}"
attend_cadre "$fenroue" "$x $y $w $h" "roue redémarrée"
termine "$nouveau"
echo "e2e taille de l'affichage : OK"
