#!/usr/bin/env bash
# Two runs of a module playing looping at " 20 ips" with all its traces, under Xvfb.
#
# Soak (the default): the wheel at its design size, no window manager, for N
# minutes. Samples Kinovex's resident memory and CPU time every 10 s and prints
# the memory growth per minute (least squares, after the first minute) and the
# share of one core. Goal: 0 kB/min, under 1 %.
#   bench/endurance.sh [MINUTES (10)] [path/to/kinovex]
#
# Processor: the wheel (seen from the road) or the disk maximised under openbox
# on a screen of $ECRAN (1920x1080 unless given, e.g. ECRAN=3840x2160), for S
# seconds once it plays. Prints the whole program's share of one core from
# /proc beside its goal (1 % for the wheel, 1.5 % for the disk), the X
# server's share beside it, and its resident memory at the end.
# Then its floor: a bare Qt window maximised the same way that repaints one
# 32 × 32 square 20 times a second (bench/repeint_nu.cpp), over as long, with
# its resident memory and Kinovex's as a multiple of it.
#   [ECRAN=WxH] bench/endurance.sh processeur [roue|disque (roue)] [SECONDS (30)] [path/to/kinovex] [path/to/repeint_nu]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
mode=endurance
if [ "${1:-}" = processeur ]; then
  mode=processeur
  ecran=${ECRAN:-1920x1080}
  [[ $ecran =~ ^[0-9]+x[0-9]+$ ]] || { echo "écran invalide : $ecran (largeurxhauteur, par exemple 1920x1200)" >&2; exit 1; }
  module=${2:-roue}
  secondes=${3:-30}
  prog=${4:-$racine/build-release/kinovex}
  nu=${5:-$(dirname "$prog")/bench/repeint_nu}
  case $module in
    roue) lettre=r titre="^ Roue de bicyclette$" section=RoueF but=1 ;;
    disque) lettre=d titre="^ Disque en rotation$" section=DisqueF but=1.5 ;;
    *) echo "module inconnu : $module (roue ou disque)" >&2; exit 1 ;;
  esac
else
  minutes=${1:-10}
  module=roue lettre=r titre="^ Roue de bicyclette$" section=RoueF
  prog=${2:-$racine/build-release/kinovex}
fi
[ -x "$prog" ] || { echo "pas d'exécutable $prog" >&2; exit 1; }
artefacts=$(mktemp -d)
if [ $mode = processeur ]; then
  ECRAN_XVFB=${ecran}x24 source "$racine/tests/e2e/gestionnaire.sh" "$prog" "$artefacts"
  demarre_gestionnaire openbox
else
  source "$racine/tests/e2e/commun.sh" "$prog" "$artefacts"
fi
trap 'fin; rm -rf "$artefacts"' EXIT

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nIps=50\r\n[%s]\r\nX=10\r\nY=10\r\nW=477\r\nH=328\r\n' "$section" > "$INI"
"$prog" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
ouvre_menu "$pid" "$fen" u
xdotool key "$lettre"
fenetre=$(attend_fenetre "$titre")
if [ $mode = processeur ]; then
  attend_que "$module : la fenêtre n'est pas gérée" geree "$fenetre"
  xdotool windowactivate --sync "$fenetre"
fi
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
haut=$((HEIGHT - 63))  # the bottom panel, at the design size
for y in 3 23 43; do clic "$fenetre" 160 $((haut + y + 8)); done  # the three trace boxes
[ $module = roue ] && clic "$fenetre" $((325 + 16)) $((haut + 32 + 14))  # BoucleBout (the disk opens looping)
if [ $mode = processeur ]; then
  wmctrl -i -r "$fenetre" -b add,maximized_vert,maximized_horz
  attend_que "$module : pas agrandie" agrandie "$fenetre"
  attend_que "$module : pas à la taille de l'écran" \
    bash -c "xdotool getwindowgeometry --shell $fenetre | grep -q '^WIDTH=${ecran%x*}$'"
  clic "$fenetre" 200 200  # the picture takes the focus
  xdotool key space        # and plays
else
  clic "$fenetre" $((291 + 16)) $((haut + 32 + 14))  # PlayBout
fi

# Past the images of a turn, the picture must still move: it loops.
image() { xwd -id "$fenetre" -silent | md5sum; }
bouge() { local a; a=$(image); sleep 0.3; [ "$a" != "$(image)" ]; }
sleep 3
bouge || echec "$module ne tourne pas en boucle"

tic=$(getconf CLK_TCK)
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }  # user + system, all threads
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }  # kB

if [ $mode = processeur ]; then
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  t0=$(date +%s.%N); p0=$(ticks "$pid"); x0=$(ticks "${SERVEURS[0]}")
  fin_mesure=$((SECONDS + secondes))
  while [ $SECONDS -lt $fin_mesure ]; do
    vivant "$pid" || echec "Kinovex s'est arrêté"
    sleep 1
  done
  t1=$(date +%s.%N); p1=$(ticks "$pid"); x1=$(ticks "${SERVEURS[0]}"); memoire=$(rss "$pid")
  bouge || echec "$module ne joue plus"
  kill -TERM "$pid"
  attend_fin "$pid" || echec "fin en erreur"
  plancher="" memoireNu=""
  if [ -x "$nu" ]; then
    "$nu" & PIDS+=($!); pnu=$!
    fnu=$(attend_fenetre "^Repeint nu$" repeint_nu)
    attend_que "repeint_nu : la fenêtre n'est pas gérée" geree "$fnu"
    wmctrl -i -r "$fnu" -b add,maximized_vert,maximized_horz
    attend_que "repeint_nu : pas agrandie" agrandie "$fnu"
    sleep 2
    n0=$(ticks "$pnu"); u0=$(date +%s.%N)
    sleep "$secondes"
    n1=$(ticks "$pnu"); u1=$(date +%s.%N); memoireNu=$(rss "$pnu")
    kill -TERM "$pnu"
    wait "$pnu" 2>/dev/null || true
    plancher=$(awk -v n="$((n1 - n0))" -v tic="$tic" -v u0="$u0" -v u1="$u1" 'BEGIN { printf "%.2f", 100 * n / tic / (u1 - u0) }')
  fi
  awk -v m="$module" -v w="$WIDTH" -v h="$HEIGHT" -v e="$ecran" -v t0="$t0" -v t1="$t1" -v p="$((p1 - p0))" \
      -v x="$((x1 - x0))" -v tic="$tic" -v but="$but" -v plancher="$plancher" -v mem="$memoire" \
      -v memnu="$memoireNu" 'BEGIN {
    d = t1 - t0
    printf "%s agrandie (%dx%d, openbox, écran %s), \" 20 ips\", traces : %.0f s\n", m, w, h, e, d
    printf "processeur, Kinovex : %.2f %% d'\''un cœur (but <= %s %%)\n", 100 * p / tic / d, but
    printf "processeur, serveur X : %.2f %% d'\''un cœur\n", 100 * x / tic / d
    printf "mémoire résidente, Kinovex en lecture : %d kio\n", mem
    if (plancher != "") {
      printf "plancher, une fenêtre Qt nue agrandie qui repeint un carré de 32 × 32 à 20 ips : %s %% d'\''un cœur\n", plancher
      printf "mémoire résidente du plancher : %d kio (Kinovex : %.2f × le plancher)\n", memnu, mem / memnu
    } else
      printf "plancher : pas de repeint_nu à côté du programme\n"
  }'
  exit 0
fi

echantillon() {  # seconds since the start, resident kB, CPU ticks
  echo "$SECONDS $(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status") $(ticks "$pid")"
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
