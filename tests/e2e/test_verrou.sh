#!/usr/bin/env bash
# One running copy per settings file, whatever a second copy's environment or
# wherever its program lies: the second only warns, shows no home window, and
# a logout's signal ends it within 2 seconds as a signal should, its warning up
# or while it asks for the lock.
source "$(dirname "$0")/commun.sh" "$@"
bus_accessibilite

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
mkdir -m 700 "$TMP/run2"
mkdir "$TMP/ailleurs"
cp "$PROG" "$TMP/ailleurs/kinovex"  # the program alone, nothing beside it
ln -s "$XDG_CONFIG_HOME" "$TMP/lien-config"

"$PROG" & PIDS+=($!); premier=$!
attend_fenetre "^Kinovex version 1.0$" >/dev/null

accueils() { fenetres "^Kinovex version 1.0$" | wc -l; }
# The second copy has answered: its warning, or a home window of its own.
repondu() { [ -n "$(fenetres "^Avertissement$")" ] || [ "$(accueils)" -gt 1 ]; }

# Starts a second copy of PROGRAMME under `env ENV...`, waits for its warning
# and ends it with FIN: Return (answered, status 0) or a signal's name.
seconde() {  # NOM FIN CODE PROGRAMME ENV...
  local nom=$1 fin=$2 attendu=$3 programme=$4 code=0 avert
  shift 4
  env "$@" "$programme" & PIDS+=($!); local pid=$!
  attend_que "$nom : ni avertissement ni fenêtre d'accueil" repondu
  [ "$(accueils)" = 1 ] || echec "$nom : une seconde fenêtre d'accueil"
  avert=$(attend_fenetre "^Avertissement$")
  "$(dirname "$0")/accessibilite.py" controles Avertissement | grep -q "Kinovex est déjà en cours d'exécution" ||
    echec "$nom : avertissement inattendu"
  if [ "$fin" = Return ]; then
    xdotool windowfocus --sync "$avert" key Return
  else
    kill -"$fin" "$pid"
  fi
  for _ in $(seq 40); do vivant "$pid" || break; sleep 0.05; done
  vivant "$pid" && echec "$nom : toujours là 2 s après $fin"
  wait "$pid" || code=$?
  [ "$code" = "$attendu" ] || echec "$nom : code de sortie $code au lieu de $attendu"
  vivant "$premier" || echec "$nom : la première copie s'est arrêtée"
}

seconde "sans dossier d'exécution" Return 0 "$PROG" -u XDG_RUNTIME_DIR
seconde "autre dossier d'exécution, autre cache" Return 0 "$PROG" XDG_RUNTIME_DIR="$TMP/run2" XDG_CACHE_HOME="$TMP/cache2"
seconde "copie du programme ailleurs" Return 0 "$TMP/ailleurs/kinovex"
seconde "dossier des options par un lien" Return 0 "$PROG" XDG_CONFIG_HOME="$TMP/lien-config"
seconde "SIGTERM pendant l'avertissement" TERM 143 "$PROG"
seconde "SIGINT pendant l'avertissement" INT 130 "$PROG"

# A signal while the lock is asked, before any warning: the lock's one system
# call held back a second by the tracer, the signal sent meanwhile.
if ! strace -o /dev/null true 2>/dev/null; then
  echo "e2e verrou : pas de strace utilisable ici ; signal pendant le verrou non essayé"
else
  # LeakSanitizer cannot run under ptrace: a sanitized build is traced without it.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -o "$TMP/trace" -e trace=flock -e inject=flock:delay_enter=1s "$PROG" & PIDS+=($!); tracant=$!
  attend_que "pas de verrou demandé" grep -q "^flock(" "$TMP/trace"
  pid=$(enfants "$tracant" "$(basename "$PROG")")
  [ -n "$pid" ] || echec "pas de seconde copie sous strace"
  kill -TERM "$pid"
  for _ in $(seq 60); do vivant "$pid" || break; sleep 0.05; done
  vivant "$pid" && echec "toujours là 3 s après un SIGTERM pendant le verrou ($(fenetres "^Avertissement$" | wc -l) avertissement)"
  code=0
  wait "$tracant" || code=$?
  [ "$code" = 143 ] || echec "SIGTERM pendant le verrou : code de sortie $code au lieu de 143"
fi

kill -TERM "$premier"
attend_fin "$premier" || echec "la première copie a fini en erreur"
echo "e2e verrou : OK"
