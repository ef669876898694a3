#!/usr/bin/env bash
# What a Wayland compositor shows of the wheel while it plays is what X11 shows:
# the wheel, every trace on, stepped through 20 images, under weston (its X11
# backend, in a private Xvfb, the kiosk shell making the window fill its output)
# and then on that X server alone, the same size; the picture read from the X
# root window both times (never a repaint asked for the test) is the same, pixel
# for pixel. Driven through the accessibility tree, as test_wayland.sh is.
# Skipped (77) where weston, its X11 backend, Qt's Wayland plugin or the
# accessibility bus is missing.
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"
compgen -G "/usr/lib/*/libweston-*/x11-backend.so" >/dev/null || saute "pas de x11-backend pour weston"
unset AT_SPI_BUS_ADDRESS
bus_accessibilite

ACCUEIL="Kinovex version 1.0"
ROUE=" Roue de bicyclette"
# The wheel's picture as the X server shows it: the canvas, 5 pixels in from
# the client's left edge and 8 down, less the 80 rows of the bar below it.
image() {  # X Y FICHIER: the client's corner on the root window
  import -window root -crop "1014x688+$(($1 + 5))+$(($2 + 8))" +repage "$3"
}
# Twice the same picture a moment apart: the window has finished drawing.
stable() {  # X Y FICHIER
  image "$1" "$2" "$TMP/a.png" && sleep 0.2 && image "$1" "$2" "$3" &&
    compare -metric AE "$TMP/a.png" "$3" null: >/dev/null 2>&1
}
# Opens the wheel, traces its three points, steps 20 images, leaves its picture in $3.
joue() {  # X Y FICHIER
  "$PROG" 2>"$TMP/stderr" & PIDS+=($!); local pid=$!
  a11y attend "$ACCUEIL"
  a11y active "$ACCUEIL" Utiliser "Roue de bicyclette"
  a11y attend "$ROUE"
  for point in A B C; do a11y active "$ROUE" "Suivi du point $point"; done
  for _ in $(seq 20); do a11y active "$ROUE" "Image suivante"; done
  attend_que "la roue ne se pose pas" stable "$1" "$2" "$3"
  a11y active "$ROUE" "Fermer la fenêtre"
  a11y attend "$ACCUEIL"
  a11y active "$ACCUEIL" Utiliser Quitter
  attend_fin "$pid" || echec "fin en erreur : $(cat "$TMP/stderr")"
}

reglages() { printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[RoueF]\r\nX=0\r\nY=0\r\nW=1024\r\nH=768\r\n' > "$INI"; }
reglages
cat >"$TMP/weston.ini" <<'FIN'
[core]
idle-time=0
FIN
demarre_weston kinovex-e2e-image --backend=x11-backend.so --shell=kiosk-shell.so
# Its output, a window of the X server: where it lies there.
sortie_montree() { sortie=$(xdotool search --classname '^weston' 2>/dev/null | head -n 1) && [ -n "$sortie" ]; }
attend_que "pas de fenêtre de sortie de weston" sortie_montree
eval "$(xdotool getwindowgeometry --shell "$sortie")"
# Weston draws its pointer into its output: it waits in the bar's far corner, off the picture.
xdotool mousemove $((X + 1020)) $((Y + 764))
(export WAYLAND_DISPLAY=$PRISE QT_QPA_PLATFORM=wayland; joue "$X" "$Y" "$TMP/wayland.png")
cp "$TMP/wayland.png" "$ARTEFACTS/wayland-roue-20.png"
kill "$weston" && wait "$weston" 2>/dev/null || true

# The same on the X server alone, with no window manager: the window at 0, 0, as large.
reglages
joue 0 0 "$TMP/x11.png"
cp "$TMP/x11.png" "$ARTEFACTS/x11-roue-20.png"
ecarts=$(compare -metric AE "$TMP/wayland.png" "$TMP/x11.png" "$ARTEFACTS/wayland-ecarts.png" 2>&1 || true)
[ "$ecarts" = 0 ] || echec "sous Wayland, $ecarts pixels de l'image diffèrent de X11 (wayland-ecarts.png)"
echo "e2e image sous Wayland : OK"
