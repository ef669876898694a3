# Sourced by the install tests: starts an installed program headless in private
# folders and ends it with a signal, as a logout (SIGTERM) or Ctrl+C (SIGINT)
# would. Needs `tmp` (a scratch folder), `pid` (emptied when the program is
# gone) and `echec`; gives `ini`, the settings file, and `repere`, a file made
# before any start, to find what a start wrote.
# A private home, configuration, runtime and temporary folder, and an empty current folder.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home TMPDIR=$tmp/tmp
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" "$tmp/courant"
chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Kinovex.ini
repere=$tmp/repere
touch "$repere"

# Starts the program at $1 with its settings written down, sends it the signal $2;
# it must end with 0, its lock gone and its settings written.
lance() {
  local programme=$1 signal=$2 code=0
  printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' >"$ini"
  (cd "$tmp/courant" && exec "$programme") &
  pid=$!
  # The lock is taken once the program answers the signal.
  for _ in $(seq 600); do
    compgen -G "$XDG_CONFIG_HOME/kinovex/kinovex-*.lock" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  compgen -G "$XDG_CONFIG_HOME/kinovex/kinovex-*.lock" >/dev/null || echec "$programme ne démarre pas"
  kill -"$signal" "$pid"
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && echec "le programme ne se termine pas sur SIG$signal"
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || echec "code de sortie $code sur SIG$signal"
  compgen -G "$XDG_CONFIG_HOME/kinovex/kinovex-*.lock" >/dev/null && echec "verrou laissé après SIG$signal"

  tr -d '\r' <"$ini" | grep -qx 'Minutes=[0-9]*' || echec "options non écrites à la sortie (SIG$signal)"
  tr -d '\r' <"$ini" | grep -qx '\[MainF\]' || echec "placement de la fenêtre principale non écrit"
  tr -d '\r' <"$ini" | grep -qx 'TipFlag=0' || echec "options lues perdues"
}

