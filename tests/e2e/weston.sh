# Shared by the end-to-end scripts under weston, sourced after preambule.sh (or
# commun.sh): what they need or they skip (77), the program driven through its
# accessibility tree (a11y), and the compositor started on a socket of its own.
ICI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
saute() { echo "$*, test sauté"; exit 77; }
command -v weston >/dev/null || saute "pas de weston"
qtgui=$(ldd "$PROG" | awk '/libQt6Gui/ {print $3}')
compgen -G "$(dirname "$qtgui")/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
  saute "pas de greffon Wayland pour Qt (qt6-wayland)"
command -v dbus-daemon >/dev/null || saute "pas de dbus-daemon"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || saute "pas de bus d'accessibilité (at-spi2-core)"
/usr/bin/python3 -c 'import dbus' 2>/dev/null || saute "pas de python3-dbus"
a11y() { "$ICI/accessibilite.py" "$@"; }

# Starts weston on the socket PRISE of the test's runtime folder, with the
# configuration in $TMP/weston.ini and the further options given; returns once
# the socket is there. Its pid in `weston`, ended with the display servers.
demarre_weston() {  # PRISE OPTION…
  PRISE=$1; shift
  weston "$@" --use-pixman --width=1024 --height=768 --socket="$PRISE" \
    --config="$TMP/weston.ini" --log="$TMP/weston.log" >/dev/null 2>&1 &
  weston=$!
  SERVEURS+=($weston)
  weston_pret() {
    [ -S "$XDG_RUNTIME_DIR/$PRISE" ] && return 0
    vivant "$weston" || echec "weston s'est arrêté : $(tail -n 5 "$TMP/weston.log")"
    return 1
  }
  attend_que "weston ne démarre pas" weston_pret
}
