#!/usr/bin/env bash
# A logout's SIGTERM ends the program even when the settings file cannot be
# written (here read-only, which the program respects even as root): no box
# waits for a click nobody gives; the refusal is said on stderr, the run ends
# with 1 within 2 seconds, and the file is left as it was.
source "$(dirname "$0")/commun.sh" "$@"

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
chmod 0444 "$INI"
cp "$INI" "$TMP/avant"
"$PROG" 2>"$TMP/stderr" & PIDS+=($!); pid=$!
attend_fenetre "^Kinovex version 1.0$" >/dev/null
kill -TERM "$pid"
for _ in $(seq 40); do vivant "$pid" || break; sleep 0.05; done
vivant "$pid" && echec "toujours en vie 2 s après SIGTERM ($(fenetres '.' | wc -l) fenêtres)"
code=0
wait "$pid" || code=$?
[ "$code" = 1 ] || echec "code de sortie $code au lieu de 1"
grep -q "^Kinovex : Ne peut écrire dans .*Kinovex.ini :  *le fichier est en lecture seule\.$" "$TMP/stderr" || echec "rien sur stderr : $(cat "$TMP/stderr")"
cmp -s "$INI" "$TMP/avant" || echec "fichier touché"
echo "e2e fin sur signal, options en lecture seule : OK"
