#!/usr/bin/env bash
# Start-up time (process start to the home window mapped) and peak resident
# memory of Kinovex under Xvfb, median of 5 runs.
# Usage: bench/demarrage.sh [path/to/kinovex] [path/to/mesure_demarrage]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-$racine/build-release/kinovex}
mesure=${2:-$(dirname "$prog")/bench/mesure_demarrage}
tmp=$(mktemp -d); trap 'kill ${xvfb:-} 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$XDG_CONFIG_HOME/Kinovex.ini"
Xvfb :77 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 & xvfb=$!
export DISPLAY=:77
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
"$mesure" "Kinovex" "$prog" >/dev/null  # warms the caches
temps=(); memoires=()
for essai in 1 2 3 4 5; do
  read -r ms kio < <("$mesure" "Kinovex" "$prog")
  temps+=("$ms"); memoires+=("$kio")
done
mediane() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
echo "démarrage jusqu'à la fenêtre affichée : $(mediane "${temps[@]}") ms (essais : ${temps[*]})"
echo "mémoire résidente maximale : $(( $(mediane "${memoires[@]}") / 1024 )) Mio (essais en kio : ${memoires[*]})"
