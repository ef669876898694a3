#!/usr/bin/env bash
# Soak run: the wheel plays looping at " 20 ips" with its three traces, at its
# design size, under Xvfb, for N minutes. Samples Kinovex's resident memory and
# CPU time every 10 s and prints the memory growth per minute (least squares,
# after the first minute) and the share of one core. Goal: 0 kB/min, under 1 %.
# Usage: bench/endurance.sh [MINUTES (10)] [path/to/kinovex]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
prog=${2:-$racine/build-release/kinovex}
[ -x "$prog" ] || { echo "pas d'exécutable $prog" >&2; exit 1; }
artefacts=$(mktemp -d)
source "$racine/tests/e2e/commun.sh" "$prog" "$artefacts"
trap 'fin; rm -rf "$artefacts"' EXIT

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n[RoueF]\r\nX=10\r\nY=10\r\nW=477\r\nH=328\r\n' > "$INI"
"$prog" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
ouvre_menu "$pid" "$fen" u
xdotool key r
roue=$(attend_fenetre "^ Roue de bicyclette$")
eval "$(xdotool getwindowgeometry --shell "$roue")"
haut=$((HEIGHT - 63))  # the bottom panel
for y in 3 23 43; do clic "$roue" 160 $((haut + y + 8)); done  # the three trace boxes
clic "$roue" $((325 + 16)) $((haut + 32 + 14))  # BoucleBout
clic "$roue" $((291 + 16)) $((haut + 32 + 14))  # PlayBout

# Past the 50 images of a turn, the picture must still move: it loops.
image() { xwd -id "$roue" -silent | md5sum; }
sleep 3; a=$(image); sleep 1; b=$(image)
[ "$a" != "$b" ] || echec "la roue ne tourne pas en boucle"

tic=$(getconf CLK_TCK)
echantillon() {  # seconds since the start, resident kB, CPU ticks
  local rss stat
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  stat=$(sed 's/.*) //' "/proc/$pid/stat")
  echo "$SECONDS $rss $(awk '{ print $12 + $13 }' <<< "$stat")"
}
debut=$SECONDS
echantillons=()
while [ $((SECONDS - debut)) -lt $((minutes * 60)) ]; do
  vivant "$pid" || echec "Kinovex s'est arrêté"
  echantillons+=("$(echantillon)")
  sleep 10
done
echantillons+=("$(echantillon)")
kill -TERM "$pid"
attend_fin "$pid" || echec "fin en erreur"

printf '%s\n' "${echantillons[@]}" | awk -v debut="$debut" -v tic="$tic" '
  { t = ($1 - debut) / 60; n++; T[n] = t; R[n] = $2; C[n] = $3 }
  END {
    for (i = 1; i <= n; i++) if (T[i] >= 1) { m++; st += T[i]; sr += R[i]; stt += T[i] * T[i]; str += T[i] * R[i] }
    pente = (m > 1 && m * stt - st * st > 0) ? (m * str - st * sr) / (m * stt - st * st) : 0
    if (pente > -0.05 && pente < 0.05) pente = 0  # no "-0.0"
    cpu = 100 * (C[n] - C[1]) / tic / ((T[n] - T[1]) * 60)
    printf "mémoire résidente : %d kio au début, %d kio à la fin (%.1f min)\n", R[1], R[n], T[n]
    printf "croissance : %.1f kio/min (après la première minute)\n", pente
    printf "processeur : %.2f %% d'\''un cœur\n", cpu
  }'
