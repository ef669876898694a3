#!/usr/bin/env bash
# The free fall under a window manager, resized and maximised for real: the
# picture on the screen (the X root window's pixels, never a repaint asked for
# the test) is redrawn whole at each size, its height ruler running from the
# 0 mark, 20 pixels under the picture's top, to the ground, 35 pixels above
# its foot, at the scale the read-out uses.
source "$(dirname "$0")/gestionnaire.sh" "$@"
demarre_gestionnaire openbox
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[ChuteF]\r\nX=10\r\nY=10\r\nW=433\r\nH=374\r\n' > "$INI"
lance
chute=$(ouvre c "^ Chute libre d'une bille$")

# The rows of the picture's ruler axis (20 pixels from the picture's left
# edge... 75), as on the screen now: "first last count" of its black pixels.
axe() {
  local x y w h
  eval "$(xwininfo -id "$chute" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
                                       /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
  local haut=$((h - 6)) larg=$(((h - 6) / 2 > 200 ? (h - 6) / 2 : 200))
  local cx=$((x + (w - larg - 150) / 2)) cy=$((y + 3))
  import -window root -crop "1x${haut}+$((cx + 75))+${cy}" +repage txt:- 2>/dev/null |
    awk -F'[ :,]+' '/#000000/ {n++; if (!p) p = $2; d = $2} END {print p + 0, d + 0, n + 0, H}' H="$haut"
}
# Waits until the axis runs from row 20 to the ground of a picture this tall.
axe_juste() {
  local premier dernier nombre haut
  read -r premier dernier nombre haut < <(axe)
  [ "$premier" = 20 ] && [ "$dernier" = $((haut - 15)) ] && [ "$nombre" = $((haut - 34)) ]
}
verifie() {
  attend_que "$1 : règle $(axe) (premier, dernier, nombre, hauteur de l'image)" axe_juste
}
verifie "à l'ouverture"
xdotool windowsize --sync "$chute" 600 650
verifie "agrandie à la main"
xdotool windowsize --sync "$chute" 420 380
verifie "rapetissée à la main"
wmctrl -i -r "$chute" -b add,maximized_vert,maximized_horz
attend_que "pas agrandie" agrandie "$chute"
verifie "agrandie"
echo "e2e chute redimensionnée : OK"
