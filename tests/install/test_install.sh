#!/usr/bin/env bash
# cmake --install puts the executable with its help file and read-me, a link
# in bin/, the desktop entry, the icons, the software centres' description, the
# licence, the change log and the manual pages under the prefix given, and nothing
# elsewhere; the print module beside the executable, which alone needs Qt's print
# library. The Debian package holds the same tree under /usr, owned by root, with
# its dependencies declared, and lintian finds no fault in it.
# The installed program then starts headless in private folders, ends on SIGTERM
# and SIGINT as on closing its home window (code 0, settings written) and writes
# nothing beside itself nor in the build tree; so does the package's, unpacked.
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
for f in bin/kinovex lib/kinovex/kinovex lib/kinovex/libkinovex_impression.so lib/kinovex/Kinovex.html lib/kinovex/lisezmoi.txt \
         share/applications/fr.kinovex.Kinovex.desktop share/metainfo/fr.kinovex.Kinovex.metainfo.xml \
         share/doc/kinovex/copyright share/doc/kinovex/changelog.gz share/man/man1/kinovex.1.gz \
         share/man/fr/man1/kinovex.1.gz share/icons/hicolor/scalable/apps/kinovex.svg; do
  [ -e "$prefixe/$f" ] || echec "manque : $f"
done
for n in "${tailles[@]}"; do
  png=$prefixe/share/icons/hicolor/${n}x${n}/apps/kinovex.png
  [ -e "$png" ] || echec "manque : icône ${n}x${n}"
  taille=$(python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
  [ "$taille" = "${n}x${n}" ] || echec "icône ${n}x${n} : $taille"
done
for f in share/doc/kinovex/changelog.gz share/man/man1/kinovex.1.gz share/man/fr/man1/kinovex.1.gz; do
  gzip -t "$prefixe/$f" || echec "$f n'est pas un fichier gzip"
done
zcat "$prefixe/share/doc/kinovex/changelog.gz" | dpkg-parsechangelog -l- -SVersion >"$tmp/version" ||
  echec "journal des changements illisible"
[ "$(readlink -f "$prefixe/bin/kinovex")" = "$(readlink -f "$prefixe/lib/kinovex/kinovex")" ] || echec "lien faux"
readelf -d "$prefixe/lib/kinovex/kinovex" | grep -q 'libQt6PrintSupport' && echec "le programme charge l'impression au démarrage"
readelf -d "$prefixe/lib/kinovex/libkinovex_impression.so" | grep -q 'NEEDED.*libQt6PrintSupport' || echec "module d'impression sans Qt Print Support"
readelf --dyn-syms -W "$prefixe/lib/kinovex/libkinovex_impression.so" | grep -q ' KinovexImprime$' || echec "module d'impression sans point d'entrée"
[ -s "$build/install_manifest.txt" ] || echec "pas de manifeste d'installation"
while IFS= read -r f; do
  [[ $f == "$prefixe"/* ]] || echec "installé hors du préfixe : $f"
done <"$build/install_manifest.txt"
echo "installation : OK"

# The package, packed from the same build, and its contents against the installed tree.
cpack --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; echec "cpack"; }
deb=$(find "$tmp/cpack" -maxdepth 1 -name 'kinovex_*.deb')
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "kinovex_${version}_$(dpkg --print-architecture).deb" ] || echec "nom du paquet : $deb"
dpkg-deb -c "$deb" >"$tmp/liste"
diff <(cd "$prefixe" && find . -not -type d | sed 's|^\./||' | sort) \
     <(awk '$1 !~ /^d/ { print $6 }' "$tmp/liste" | sed 's|^\./usr/||' | sort) ||
  echec "le paquet ne contient pas l'arbre installé"
awk '$2 != "root/root" { print }' "$tmp/liste" | grep . && echec "fichiers du paquet hors de root"
grep -q '^-rwxr-xr-x .* \./usr/lib/kinovex/kinovex$' "$tmp/liste" || echec "programme non exécutable dans le paquet"
grep -q ' \./usr/bin/kinovex -> \.\./lib/kinovex/kinovex$' "$tmp/liste" || echec "lien faux dans le paquet"
dependances=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-wayland fonts-liberation2 qt6-translations-l10n; do
  [[ ", $dependances," == *", $d"[\ ,]* ]] || echec "dépendance manquante : $d ($dependances)"
done
for champ in Section Maintainer Description; do
  [ -n "$(dpkg-deb -f "$deb" "$champ")" ] || echec "champ $champ vide"
done
[ "$(cat "$tmp/version")" = "$version" ] || echec "journal des changements en version $(cat "$tmp/version"), paquet en $version"
# Errors fail; of the warnings, only the one about CPack's own ldconfig call passes.
lintian --allow-root "$deb" >"$tmp/lintian" 2>&1 || true
grep -v -e '^W: kinovex: maintscript-calls-ldconfig ' -e '^running with root privileges' "$tmp/lintian" | grep . &&
  echec "lintian"
racine=$tmp/racine
dpkg -x "$deb" "$racine"
echo "paquet : OK"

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
# The package's program, unpacked, on the system's libraries.
lance "$racine/usr/bin/kinovex" TERM
[ -z "$(ls -A "$tmp/courant")" ] || echec "écrit dans le dossier courant : $(ls -A "$tmp/courant")"
ecrits=$(find "$prefixe" "$racine" "$build" -newer "$repere" \
              -not -path "$build/Testing/*" -not -path "$build/artefacts" -not -path "$build/artefacts/*" -print 2>/dev/null || true)
[ -z "$ecrits" ] || echec "écrit hors de ses dossiers : $ecrits"
echo "démarrage et fin sur SIGTERM et SIGINT, installé et du paquet : OK"
