#!/usr/bin/env bash
# Start-up time (process start to the home window mapped) and peak resident
# memory of Kinovex under Xvfb, beside a bare Qt window of the home window's
# size with a menu bar (bench/fenetre_nue.cpp), taken in turns in one run:
# medians of ESSAIS runs each (11 unless told), and the ratios Kinovex ÷ bare.
# Usage: bench/demarrage.sh [path/to/kinovex] [path/to/mesure_demarrage] [path/to/fenetre_nue]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$racine/build-release/kinovex}
mesure=${2:-$(dirname "$prog")/bench/mesure_demarrage}
nue=${3:-$(dirname "$mesure")/fenetre_nue}
essais=${ESSAIS:-11}
for p in "$prog" "$mesure" "$nue"; do
  [ -x "$p" ] || { echo "introuvable : $p (cmake -B build-release -DCMAKE_BUILD_TYPE=Release -DKINOVEX_BENCH=ON)" >&2; exit 2; }
done
tmp=$(mktemp -d)
fin() {
  # The server removes its socket as it goes: wait for it before leaving.
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap fin EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$XDG_CONFIG_HOME/Kinovex.ini"
# A display number the server picks itself, so that no other server can hold it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/affichage" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 200); do [ -s "$tmp/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/affichage")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# Each program once to warm the caches, then in turns, so that both see the same machine.
"$mesure" "Fenêtre nue" "$nue" >/dev/null
"$mesure" "Kinovex" "$prog" >/dev/null
temps=(); memoires=(); temps_nue=(); memoires_nue=()
for _ in $(seq "$essais"); do
  read -r ms kio < <("$mesure" "Fenêtre nue" "$nue")
  temps_nue+=("$ms"); memoires_nue+=("$kio")
  read -r ms kio < <("$mesure" "Kinovex" "$prog")
  temps+=("$ms"); memoires+=("$kio")
done
mediane() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
t=$(mediane "${temps[@]}"); tn=$(mediane "${temps_nue[@]}")
m=$(mediane "${memoires[@]}"); mn=$(mediane "${memoires_nue[@]}")
mio() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
rapport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "médianes de $essais essais, à tour de rôle"
echo "démarrage jusqu'à la fenêtre affichée : Kinovex $t ms, fenêtre nue $tn ms, rapport $(rapport "$t" "$tn") (plafond 1.10)"
echo "mémoire résidente maximale : Kinovex $(mio "$m") Mio, fenêtre nue $(mio "$mn") Mio, rapport $(rapport "$m" "$mn") (plafond 1.10)"
echo "essais Kinovex (ms) : ${temps[*]}"
echo "essais fenêtre nue (ms) : ${temps_nue[*]}"
