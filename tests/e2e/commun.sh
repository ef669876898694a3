# Shared by the end-to-end scripts: a private X server, settings folder and helpers.
# Usage: source commun.sh PROGRAM ARTEFACTS
set -euo pipefail
PROG=$1
ARTEFACTS=$2
mkdir -p "$ARTEFACTS"
TMP=$(mktemp -d)
export XDG_CONFIG_HOME=$TMP/config XDG_RUNTIME_DIR=$TMP/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
INI=$XDG_CONFIG_HOME/Kinovex.ini
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
PIDS=()

fin() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  # The server removes its socket as it goes: wait for it, so that it cannot
  # remove the socket of the next run's server, which may take the same number.
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$TMP"
}
trap fin EXIT

# A private X server on a display number it picks itself (atomically, by its
# lock file), so that runs side by side never share one. No reset when the last
# client goes: a program started just then could not connect.
Xvfb -displayfd 3 -screen 0 "${ECRAN_XVFB:-1024x768x24}" -nolisten tcp -noreset 3>"$TMP/affichage" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$TMP/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$TMP/affichage")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# Waits for a visible window whose title matches, prints its id.
attend_fenetre() {
  local titre=$1 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$titre" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echec "pas de fenêtre « $titre »"
}

attend_fin() {
  local pid=$1
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }; sleep 0.05; done
  echec "le processus $pid ne se termine pas"
}

capture() {
  xwd -root -silent | convert xwd:- "$ARTEFACTS/$1" 2>/dev/null || true
}

# Clicks at a point of a window's client area.
clic() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

sections() {
  grep -o '^\[[A-Za-z]*\]' "$INI" | tr -d '[]' | tr '\n' ' '
}
ORDRE="MainF RoueF BalleF DisqueF ChuteF General Couleurs Modules "

# Waits until a command succeeds (10 s at most); fails the test with a message otherwise.
attend_que() {
  local quoi=$1; shift
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  echec "$quoi"
}

# Whether a process of this pid runs (a zombie nobody has reaped yet does not).
vivant() {
  local etat
  etat=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $etat != Z* ]]
}

# The pids of a process's children named so (never anyone else's process).
enfants() {
  pgrep -P "$1" -x "$2" || true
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
