#!/usr/bin/env bash
# Under a Wayland compositor of its own (headless weston, no X server at all),
# the program starts, shows the home window, starts the calculator and asks for
# it again, opens the wheel and plays it, opens the free fall maximised, and
# quits from its menu, with nothing on stderr. The compositor alone places windows there: the settings file keeps
# each window's X and Y as they were read, and its size and maximised state as
# the run left them, run after run.
# Nothing can send input events to a Wayland client from outside: the program
# is driven through its accessibility tree, as a screen reader drives it
# (accessibilite.py), and seen through the compositor's screenshots.
# Skipped (77) where weston, Qt's Wayland plugin or the accessibility bus is missing.
source "$(dirname "${BASH_SOURCE[0]}")/preambule.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"

# The compositor on a socket of its own name, in the test's own runtime folder;
# its debug protocol lets a client take screenshots. A plain desktop of one
# colour, no panel, no animation: a screenshot shows the windows as they are.
cat >"$TMP/weston.ini" <<'FIN'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff336699
animation=none
close-animation=none
startup-animation=none
focus-animation=none
FIN
demarre_weston kinovex-e2e --backend=headless-backend.so --debug
unset DISPLAY AT_SPI_BUS_ADDRESS
export WAYLAND_DISPLAY=$PRISE QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A session bus of the test's own; the accessibility bus runs before the program starts.
dbus-daemon --session --nofork --print-address 3 3>"$TMP/bus" >/dev/null 2>&1 & PIDS+=($!)
attend_que "pas de bus de session" test -s "$TMP/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$TMP/bus")
a11y bus

# The compositor's whole output, as a PNG file (the client names it by the second).
ecran() {
  local dossier
  dossier=$(mktemp -d -p "$TMP")
  (cd "$dossier" && weston-screenshooter >/dev/null 2>&1) && mv "$dossier"/*.png "$1"
  rm -rf "$dossier"
}
# Whether two pictures differ, pixel for pixel.
differentes() {
  local r=0
  compare -metric AE "$1" "$2" null: >/dev/null 2>&1 || r=$?
  [ "$r" -eq 1 ]
}
# Two screenshots in a row alike, and more than the bare desktop: the windows are drawn.
ecran_dessine() {
  ecran "$TMP/avant.png" && ecran "$TMP/ecran.png" && ! differentes "$TMP/avant.png" "$TMP/ecran.png" &&
    [ "$(identify -format %k "$TMP/avant.png")" -gt 1 ]
}
# A screenshot unlike the last one, which it replaces.
ecran_change() {
  ecran "$TMP/ecran.png" && differentes "$TMP/avant.png" "$TMP/ecran.png" && mv "$TMP/ecran.png" "$TMP/avant.png"
}
placement() {
  tr -d '\r' <"$INI" | awk -v s="[$1]" '/^\[/ {dans = ($0 == s)} dans && /^(X|Y|W|H|Maxis)=/ {printf "%s ", $0}'
}

# A calculator that only waits, first in PATH: asked for again while it runs,
# it would be brought forward through X, which is not there.
mkdir "$TMP/bin"
printf '#!/bin/sh\nexec sleep 120\n' > "$TMP/bin/gnome-calculator"
chmod +x "$TMP/bin/gnome-calculator"
export PATH=$TMP/bin:$PATH

ACCUEIL="Kinovex version 1.0"
ROUE=" Roue de bicyclette"
CHUTE=" Chute libre d'une bille"
tour() {
  "$PROG" 2>"$TMP/stderr" & PIDS+=($!); local pid=$!
  a11y attend "$ACCUEIL"
  attend_que "accueil jamais dessiné" ecran_dessine
  cp "$TMP/ecran.png" "$ARTEFACTS/wayland-accueil.png"
  a11y active "$ACCUEIL" Edition Calculatrice
  attend_que "pas de calculatrice" pgrep -P "$pid" -x sleep >/dev/null
  local calc
  calc=$(pgrep -P "$pid" -x sleep)
  PIDS+=("$calc")
  a11y active "$ACCUEIL" Edition Calculatrice

  a11y active "$ACCUEIL" Utiliser "Roue de bicyclette"
  a11y attend "$ROUE"
  a11y absente "$ACCUEIL"  # hidden while a module is open: on screen, the wheel alone
  attend_que "roue jamais dessinée" ecran_dessine
  # Playing, the picture changes, and again: not a window made active once.
  a11y active "$ROUE" Lecture
  attend_que "la roue ne tourne pas" ecran_change
  for _ in 1 2 3 4 5; do ecran_change && break; done || echec "la roue ne tourne plus"
  cp "$TMP/avant.png" "$ARTEFACTS/wayland-roue.png"
  a11y active "$ROUE" "Fermer la fenêtre"
  a11y absente "$ROUE"

  a11y attend "$ACCUEIL"
  a11y active "$ACCUEIL" Utiliser "Chute d'une bille"
  a11y attend "$CHUTE"
  read -r largeur hauteur < <(a11y taille "$CHUTE")
  [ "$largeur" -ge 1000 ] && [ "$hauteur" -ge 700 ] || echec "chute non maximisée : $largeur × $hauteur"
  a11y active "$CHUTE" "Fermer la fenêtre"
  a11y absente "$CHUTE"

  a11y attend "$ACCUEIL"
  a11y active "$ACCUEIL" Utiliser Quitter
  attend_fin "$pid" || echec "fin en erreur : $(cat "$TMP/stderr")"
  [ -s "$TMP/stderr" ] && echec "sur stderr : $(cat "$TMP/stderr")"
  return 0
}

# Places no compositor reports, one out of range (as designed under X11), and
# the free fall maximised (written, as under X11, with no place or size of its own).
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n' > "$INI"
ecrit() { printf '[%s]\r\nX=%s\r\nY=%s\r\nW=%s\r\nH=%s\r\nMaxis=%s\r\n' "$@" >> "$INI"; }
ecrit MainF 120 80 600 450 0
ecrit RoueF 30 40 520 420 0
ecrit BalleF 250 60 560 430 0
ecrit DisqueF -1 700 530 410 0
ecrit ChuteF 300 200 500 400 1
attendu=("X=120 Y=80 W=600 H=450 Maxis=0 " "X=30 Y=40 W=520 H=420 Maxis=0 " "X=250 Y=60 W=560 H=430 Maxis=0 "
         "X=-1 Y=700 W=530 H=410 Maxis=0 " "X=0 Y=0 W=-1 H=-1 Maxis=1 ")
for essai in 1 2; do
  tour
  [ "$(sections)" = "General MainF RoueF BalleF DisqueF ChuteF ${AJOUTEES}Couleurs Modules " ] ||
    echec "essai $essai, sections : $(sections)"
  tr -d '\r' <"$INI" | grep -qx 'Ips=50' || echec "essai $essai : Ips perdu"
  i=0
  for section in MainF RoueF BalleF DisqueF ChuteF; do
    [ "$(placement $section)" = "${attendu[$i]}" ] || echec "essai $essai, $section : « $(placement $section) »"
    i=$((i + 1))
  done
done
# A module with no place of its own yet, opened twice in a run: its designed
# outer size is written, as under X11, run after run (Qt draws the frame anew
# at each show, after it: the second close wrote the inner size, and the window
# came back smaller each run).
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n' > "$INI"
for essai in 1 2; do
  "$PROG" 2>"$TMP/stderr" & PIDS+=($!); pid=$!
  a11y attend "$ACCUEIL"
  for _ in 1 2; do
    a11y active "$ACCUEIL" Utiliser "Roue de bicyclette"
    a11y attend "$ROUE"
    a11y active "$ROUE" "Fermer la fenêtre"
    a11y attend "$ACCUEIL"
  done
  a11y active "$ACCUEIL" Utiliser Quitter
  attend_fin "$pid" || echec "fin en erreur : $(cat "$TMP/stderr")"
  [[ "$(placement RoueF)" == *"W=510 H=400 Maxis=0 " ]] || echec "essai $essai, roue ouverte deux fois : « $(placement RoueF) »"
done
echo "e2e wayland : OK"
