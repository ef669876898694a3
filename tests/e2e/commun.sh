# Shared by the end-to-end scripts under X: a private X server and helpers.
# Usage: source commun.sh PROGRAM ARTEFACTS
source "$(dirname "${BASH_SOURCE[0]}")/preambule.sh" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A private X server on a display number it picks itself (atomically, by its
# lock file), so that runs side by side never share one. No reset when the last
# client goes: a program started just then could not connect.
Xvfb -displayfd 3 -screen 0 "${ECRAN_XVFB:-1024x768x24}" -nolisten tcp -noreset 3>"$TMP/affichage" >/dev/null 2>&1 &
SERVEURS+=($!)
for _ in $(seq 200); do [ -s "$TMP/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$TMP/affichage")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# The visible windows of a class (the program's, Kinovex, unless told) whose
# title matches: a window manager may draw frames from a client of its own
# whose frame window takes the title of the window it frames (mutter's
# mutter-x11-frames).
fenetres() {  # TITRE [CLASSE]
  local w
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    [[ $(xprop -id "$w" WM_CLASS 2>/dev/null || true) == *"\"${2:-Kinovex}\"" ]] && echo "$w"
  done
  return 0
}

# Waits for a visible window of a class (Kinovex unless told) whose title matches, prints its id.
attend_fenetre() {  # TITRE [CLASSE]
  local titre=$1 id
  for _ in $(seq 200); do
    id=$(fenetres "$titre" "${2:-Kinovex}" | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echec "pas de fenêtre « $titre »"
}

# The splash card, by what sets it apart from the home window ("Kinovex version
# 1.0"): its title is the program's name alone, and it says it is a splash screen.
carte() {
  local w
  for w in $(fenetres "^Kinovex$"); do
    [[ $(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null || true) == *_NET_WM_WINDOW_TYPE_SPLASH* ]] && echo "$w"
  done
  return 0
}
carte_montree() { [ -n "$(carte)" ]; }
sans_carte() { ! carte_montree; }
# Waits for the splash card, prints its id.
attend_carte() {
  attend_que "pas d'écran de démarrage" carte_montree
  carte | head -n 1
}

capture() {
  xwd -root -silent | convert xwd:- "$ARTEFACTS/$1" 2>/dev/null || true
}

# The program's accessibility tree, read as a screen reader would: a session bus
# of the test's own and its accessibility bus, up before the program starts.
bus_accessibilite() {
  dbus-daemon --session --nofork --print-address 3 3>"$TMP/bus" >/dev/null 2>&1 & PIDS+=($!)
  attend_que "pas de bus de session" test -s "$TMP/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$TMP/bus") QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$(dirname "${BASH_SOURCE[0]}")/accessibilite.py" bus
}

# Clicks a control where it lies on the screen, found by its window's title and
# its accessible name (a label's text): a place never worked out from a font's
# size, which differs from one release to the next. Needs bus_accessibilite.
clic_controle() {  # TITRE NOM
  local x y
  read -r x y < <("$(dirname "${BASH_SOURCE[0]}")/accessibilite.py" centre "$1" "$2")
  [ -n "$y" ] || echec "pas de « $2 » dans « $1 »"
  xdotool mousemove --sync "$x" "$y" click 1
}

# Clicks at a point of a window's client area.
clic() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The pids of a process's children named so (never anyone else's process).
enfants() {
  pgrep -P "$1" -x "$2" || true
}

# Right-clicks at a point of a window's picture until its menu opens: a
# click sent while a window just shown is still taking its place can land
# beside it, on a loaded machine. One that opens within two seconds is not clicked again.
menu_image() {
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$2" "$3" "$4" click 3
    for _ in $(seq 40); do menu_ouvert "$1" && return 0; sleep 0.05; done
  done
  echec "pas de menu sur l'image"
}

# Whether one of the program's menus is showing: a window of its own that the
# window manager never handles (override-redirect), and no hint bubble.
menu_ouvert() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    [[ $(xwininfo -id "$w" 2>/dev/null || true) == *"Override Redirect State: yes"* ]] || continue
    [[ $(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null || true) == *TOOLTIP* ]] || return 0
  done
  return 1
}

# Opens a window's menu with Alt and its letter, and returns once it shows.
# Usage: ouvre_menu PID FENETRE LETTRE
ouvre_menu() {
  xdotool windowfocus --sync "$2" key --clearmodifiers "alt+$3"
  attend_que "pas de menu alt+$3" menu_ouvert "$1"
}
