# Shared by every end-to-end script: the program, a private settings and
# runtime folder, the processes to end at exit, and waiting helpers.
# Usage: source preambule.sh PROGRAM ARTEFACTS
set -euo pipefail
PROG=$1
ARTEFACTS=$2
mkdir -p "$ARTEFACTS"
TMP=$(mktemp -d)
export XDG_CONFIG_HOME=$TMP/config XDG_RUNTIME_DIR=$TMP/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus, as on a machine without a desktop session, but said so: left
# unset, the bus library forks at each start to launch one, and a fork while
# another thread allocates leaves the child stuck under AddressSanitizer.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$TMP/pas-de-bus
# In a sanitized build, leaks are traced through libraries built without frame
# pointers too (Qt, Mesa's EGL), so that tests/lsan.supp can name them.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
INI=$XDG_CONFIG_HOME/Kinovex.ini
PIDS=()
SERVEURS=()  # display servers: ended last

fin() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  # A server removes its socket as it goes: wait for it, so that it cannot
  # remove the socket of the next run's server, which may take the same name.
  for p in "${SERVEURS[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$TMP"
}
trap fin EXIT

echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# The settings file's sections, in order, and the order the program writes them in.
sections() {
  grep -o '^\[[A-Za-z]*\]' "$INI" | tr -d '[]' | tr '\n' ' '
}
# The table of modules (app/Modules.cpp) as the sources give it: one line per
# row, in the table's order, "DESCRIPTION|LINE TEXT" (the text of its launcher
# line, empty without one).
SOURCES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rangees_modules() {
  sed -n '/^constexpr TModule Table\[\] = {/,/^};/p' "$SOURCES/app/Modules.cpp" | tr '\n' ' ' |
    grep -o 'Module<[A-Za-z0-9_]*>(Description[A-Za-z0-9_]*[^)]*)' |
    sed -E 's/^Module<[^>]*>\((Description[A-Za-z0-9_]*)[^{]*(\{[0-9]+, [0-9]+, "([^"]*)"\})?.*/\1|\3/'
}
# A text field of a module's description (modules/*/*.h): "champ_description DescriptionRoue NomCourt".
champ_description() {
  awk -v d="$1" -v c=".$2 = \"" '
    $0 ~ ("TDescriptionModule " d " =") { dans = 1 }
    dans && (i = index($0, c)) { reste = substr($0, i + length(c)); print substr(reste, 1, index(reste, "\"") - 1); exit }
    dans && /^};/ { exit }' "$SOURCES"/modules/*/*.h
}
# The windows' sections of the modules: each row's description's Section where
# it has one; in the table's order, each with a space after. The designed ones
# come first, and what a module adds goes after them, before General.
sections_modules() {
  local rangee section
  for rangee in $(rangees_modules | cut -d'|' -f1); do
    section=$(champ_description "$rangee" Section)
    [ -z "$section" ] || printf '%s ' "$section"
  done
}
MODULES=$(sections_modules)
case "$MODULES" in
  "RoueF BalleF DisqueF ChuteF "*) ;;
  *) echec "sections des modules lues dans app/Modules.cpp : « $MODULES »" ;;
esac
AJOUTEES=${MODULES#RoueF BalleF DisqueF ChuteF }
ORDRE="MainF RoueF BalleF DisqueF ChuteF ${AJOUTEES}General Couleurs Modules "

attend_fin() {
  local pid=$1
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }; sleep 0.05; done
  echec "le processus $pid ne se termine pas"
}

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
