#!/usr/bin/env bash
# With no window manager to honour "always on top", the splash card still
# stays above the home window, shown after it, until it goes.
source "$(dirname "$0")/commun.sh" "$@"

# A pixel of the screen as "r,g,b".
pixel_ecran() {
  xwd -root -silent | convert xwd:- -format \
    "%[fx:round(255*u.p{$1,$2}.r)],%[fx:round(255*u.p{$1,$2}.g)],%[fx:round(255*u.p{$1,$2}.b)]" info:
}
orange_ecran() { local r b; IFS=, read -r r _ b <<<"$(pixel_ecran "$@")"; ((r > 150 && b < 100)); }
clair_ecran() { local r g b; IFS=, read -r r g b <<<"$(pixel_ecran "$@")"; ((r > 200 && g > 200 && b > 200)); }
rectangle() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

printf '[General]\r\nTipFlag=0\r\nSplashFlag=1\r\n' > "$INI"
"$PROG" & PIDS+=($!); pid=$!
splash=$(attend_carte)
fen=$(attend_fenetre "^Kinovex version 1.0$")
read -r sx sy _ <<<"$(rectangle "$splash")"
read -r fx fy fw fh <<<"$(rectangle "$fen")"
# The orange ball in the middle of the logo's arch, where the home window,
# at its first place, overlaps the card.
bx=$((sx + 5 + 5 + 62)) by=$((sy + 5 + 1 + 13))
((bx >= fx && bx < fx + fw && by >= fy && by < fy + fh)) || echec "la fenêtre d'accueil ne passe pas sous le logo"
# Once the home window has painted itself (its menu bar, clear of the card).
attend_que "la fenêtre d'accueil n'est pas peinte" clair_ecran $((fx + 3)) $((fy + 3))
attend_que "la fenêtre d'accueil cache l'écran de démarrage" orange_ecran "$bx" "$by"
capture splash-dessus.png
clic "$splash" 180 120
attend_que "l'écran de démarrage reste" sans_carte
orange_ecran "$bx" "$by" && echec "le logo reste à l'écran"
xdotool windowfocus --sync "$fen" key --clearmodifiers alt+u
attend_que "pas de menu alt+u" menu_ouvert "$pid"
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
echo "e2e écran de démarrage au-dessus : OK"
