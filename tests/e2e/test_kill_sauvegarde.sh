#!/usr/bin/env bash
# SIGKILL in the middle of the exit save: with the temporary file just created,
# written in full but not renamed, and just renamed over the settings file.
# The file is whole every time (the old one or the new one), and the next start
# reaches the home window and removes what the killed save left behind.
source "$(dirname "$0")/commun.sh" "$@"
command -v strace >/dev/null || echec "strace manque (scripts/setup.sh l'installe)"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=400\r\nLockFlag=1\r\n; à la main\r\n' > "$TMP/ancien.ini"
sans_minutes() { grep -v '^Minutes=' "$1"; }
restes() { find "$XDG_CONFIG_HOME" -maxdepth 1 -name '.Kinovex.ini.*.tmp' | wc -l; }

# Ends a run as a logout does, once its home window shows; the exit code goes to $code.
ferme() {
  attend_fenetre "^Kinovex version 1.0$" >/dev/null
  kill -TERM "$1"
  code=0
  wait "$1" || code=$?
}

# What a save that nothing interrupts writes over the old file.
cp "$TMP/ancien.ini" "$INI"
"$PROG" & PIDS+=($!)
ferme "$!"
[ "$code" = 0 ] || echec "fin en erreur"
sans_minutes "$INI" > "$TMP/nouveau.ini"
[ "$(sections)" = "General MainF RoueF BalleF DisqueF ChuteF ${AJOUTEES}Couleurs Modules " ] ||
  echec "sections : $(sections)"

# strace kills the program on entry to a system call on a file (%p: its pid,
# which -D leaves to the program itself).
points=(
  "write .Kinovex.ini.%p-0.tmp avant"  # the temporary file still empty
  "fsync .Kinovex.ini.%p-0.tmp avant"  # written, not yet renamed
  "fsync . apres"                      # the folder's sync, right after the rename
)
for point in "${points[@]}"; do
  read -r appel fichier attendu <<< "$point"
  for tour in 1 2 3; do
    quoi="$appel sur $fichier, tour $tour"
    cp "$TMP/ancien.ini" "$INI"
    bash -c 'exec strace -D -f -o /dev/null -e trace="$1" -e inject="$1":signal=KILL -P "${2//%p/$$}" "$0"' \
      "$PROG" "$appel" "$XDG_CONFIG_HOME/$fichier" &
    PIDS+=($!)
    ferme "$!"
    [ "$code" = 137 ] || echec "$quoi : pas tué pendant la sauvegarde (code $code)"
    if [ "$attendu" = avant ]; then
      cmp -s "$INI" "$TMP/ancien.ini" || echec "$quoi : l'ancien fichier n'est plus entier"
      [ "$(restes)" = 1 ] || echec "$quoi : $(restes) fichiers temporaires au lieu de 1"
    else
      sans_minutes "$INI" | cmp -s - "$TMP/nouveau.ini" || echec "$quoi : le nouveau fichier n'est pas entier"
      [ "$(restes)" = 0 ] || echec "$quoi : fichier temporaire resté après le renommage"
    fi

    # The next start: the home window, and nothing left of the killed save.
    "$PROG" & PIDS+=($!); pid=$!
    attend_fenetre "^Kinovex version 1.0$" >/dev/null
    [ "$(restes)" = 0 ] || echec "$quoi : le fichier temporaire reste après le redémarrage"
    ferme "$pid"
    [ "$code" = 0 ] || echec "$quoi : fin en erreur au redémarrage"
    sans_minutes "$INI" | cmp -s - "$TMP/nouveau.ini" || echec "$quoi : fichier écrit au redémarrage incomplet"
  done
done
echo "e2e kill pendant la sauvegarde : OK"
