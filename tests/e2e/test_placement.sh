#!/usr/bin/env bash
# Under a window manager that frames the windows, the home window and the
# wheel come back where the user left them, at the same outer size, run after
# run: the frame is neither lost nor counted twice.
# The other placement scripts source this one for its helpers alone.
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh" "$@"
command -v openbox >/dev/null || { echo "pas d'openbox : test sauté"; exit 0; }
openbox >/dev/null 2>&1 & PIDS+=($!)
sleep 0.5

# The outer place and size of a window: the window manager's frame around it,
# the ancestor that is a child of the root window.
cadre() {
  local id=$1 parent racine
  racine=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while parent=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ {print $4}') && [ "$parent" != "$racine" ]; do
    id=$parent
  done
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
lance() {
  "$PROG" & PIDS+=($!); pid=$!
  fen=$(attend_fenetre "^Kinovex version 1.0$")
  sleep 0.5
}
quitte() {
  xdotool windowactivate --sync "$fen" key --clearmodifiers alt+u
  sleep 0.3
  xdotool key q
  attend_fin "$pid" || echec "fin en erreur"
}
placement() {  # section → "X Y W H"
  awk -v s="[$1]" 'BEGIN {RS="\r\n"} $0 == s {on=1; next} /^\[/ {on=0}
                   on && /^[XYWH]=/ {split($0, kv, "="); v[kv[1]]=kv[2]} END {print v["X"], v["Y"], v["W"], v["H"]}' "$INI"
}
# Opens a module from the home window's menu (letter of its item); prints its window.
ouvre() {
  xdotool windowactivate --sync "$fen" key --clearmodifiers alt+u; sleep 0.3; xdotool key "$1"
  attend_fenetre "$2"
}
# Waits until a window's outer size is the one given, or fails saying what it is.
attend_taille() {  # fenêtre "W H" quoi
  local vue
  for _ in $(seq 100); do
    vue=$(cadre "$1" | cut -d' ' -f3-)
    [ "$vue" = "$2" ] && return 0
    sleep 0.05
  done
  echec "$3 : cadre $vue au lieu de $2"
}
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
lance

xdotool windowmove "$fen" 200 150 windowsize "$fen" 600 450
sleep 0.5
roue=$(ouvre r "^ Roue de bicyclette$")
sleep 0.5
avant_roue=$(cadre "$roue")
xdotool windowactivate --sync "$roue" key alt+F4
fen=$(attend_fenetre "^Kinovex version 1.0$")
avant=$(cadre "$fen")
quitte
premier=$(placement MainF)
[ "$premier" = "$avant" ] || echec "écrit « $premier » pour un cadre « $avant »"
[ "$(placement RoueF)" = "$avant_roue" ] || echec "roue écrite « $(placement RoueF) » pour « $avant_roue »"

for essai in 2 3; do
  lance
  [ "$(cadre "$fen")" = "$avant" ] || echec "essai $essai : cadre « $(cadre "$fen") » au lieu de « $avant »"
  quitte
  [ "$(placement MainF)" = "$premier" ] || echec "essai $essai : écrit « $(placement MainF) »"
done
capture placement.png
echo "e2e placement : OK"
