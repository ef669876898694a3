#!/usr/bin/env bash
# cmake --install puts the executable with its help file and read-me, a link
# in bin/, the desktop entry, the icons, the software centres' description and the
# licence under the prefix given, and nothing elsewhere.
# The installed program then starts headless in private folders, ends on SIGTERM
# and SIGINT as on closing its home window (code 0, settings written) and writes
# nothing beside itself nor in the build tree.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
prefixe=$tmp/prefixe
pid=
fin() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefixe" >/dev/null
tailles=(16 22 24 32 48 64 128 256)
for f in bin/kinovex lib/kinovex/kinovex lib/kinovex/Kinovex.html lib/kinovex/lisezmoi.txt \
         share/applications/fr.kinovex.Kinovex.desktop share/metainfo/fr.kinovex.Kinovex.metainfo.xml \
         share/doc/kinovex/copyright share/icons/hicolor/scalable/apps/kinovex.svg; do
  [ -e "$prefixe/$f" ] || echec "manque : $f"
done
for n in "${tailles[@]}"; do
  png=$prefixe/share/icons/hicolor/${n}x${n}/apps/kinovex.png
  [ -e "$png" ] || echec "manque : icône ${n}x${n}"
  taille=$(python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
  [ "$taille" = "${n}x${n}" ] || echec "icône ${n}x${n} : $taille"
done
[ "$(readlink -f "$prefixe/bin/kinovex")" = "$(readlink -f "$prefixe/lib/kinovex/kinovex")" ] || echec "lien faux"
[ -s "$build/install_manifest.txt" ] || echec "pas de manifeste d'installation"
while IFS= read -r f; do
  [[ $f == "$prefixe"/* ]] || echec "installé hors du préfixe : $f"
done <"$build/install_manifest.txt"
echo "installation : OK"

# A private home, configuration, runtime and temporary folder, and an empty current folder.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home TMPDIR=$tmp/tmp
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" "$tmp/courant"
chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Kinovex.ini
repere=$tmp/repere
touch "$repere"

# Starts the program installed at $1 with its settings written down, sends it the signal $2.
lance() {
  local programme=$1 signal=$2 code=0
  printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' >"$ini"
  (cd "$tmp/courant" && exec "$programme") &
  pid=$!
  # The lock is taken once the program answers the signal.
  for _ in $(seq 600); do
    compgen -G "$XDG_RUNTIME_DIR/kinovex-*.lock" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  compgen -G "$XDG_RUNTIME_DIR/kinovex-*.lock" >/dev/null || echec "$programme ne démarre pas"
  kill -"$signal" "$pid"
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && echec "le programme ne se termine pas sur SIG$signal"
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || echec "code de sortie $code sur SIG$signal"
  compgen -G "$XDG_RUNTIME_DIR/kinovex-*.lock" >/dev/null && echec "verrou laissé après SIG$signal"

  tr -d '\r' <"$ini" | grep -qx 'Minutes=[0-9]*' || echec "options non écrites à la sortie (SIG$signal)"
  tr -d '\r' <"$ini" | grep -qx '\[MainF\]' || echec "placement de la fenêtre principale non écrit"
  tr -d '\r' <"$ini" | grep -qx 'TipFlag=0' || echec "options lues perdues"
}

# A desktop logout sends SIGTERM, Ctrl+C in a terminal SIGINT.
for signal in TERM INT; do
  lance "$prefixe/bin/kinovex" "$signal"
done
[ -z "$(ls -A "$tmp/courant")" ] || echec "écrit dans le dossier courant : $(ls -A "$tmp/courant")"
ecrits=$(find "$prefixe" "$build" -newer "$repere" \
              -not -path "$build/Testing/*" -not -path "$build/artefacts" -not -path "$build/artefacts/*" -print 2>/dev/null || true)
[ -z "$ecrits" ] || echec "écrit hors de ses dossiers : $ecrits"
echo "démarrage et fin sur SIGTERM et SIGINT : OK"
