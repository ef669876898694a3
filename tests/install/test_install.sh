#!/usr/bin/env bash
# cmake --install puts the executable with its help file and read-me, a link
# in bin/, the desktop entry, the icons, the software centres' description, the
# licence, the change log and the manual pages under the prefix given, and nothing
# elsewhere, and no library of its own. The Debian package holds the same tree under /usr, owned by root, with
# its dependencies declared and its true size, no maintainer script, and lintian
# finds no fault in it.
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
for f in bin/kinovex lib/kinovex/kinovex lib/kinovex/Kinovex.html lib/kinovex/lisezmoi.txt \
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
find "$prefixe" -name '*.so*' | grep . && echec "une bibliothèque installée à côté du programme"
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
# Every library the program links, by the package that holds
# it here (the names differ between releases: libqt6core6, libqt6core6t64), and
# what the program loads by name: the Wayland plugin, Qt's French texts, and the
# Liberation fonts 2, named fonts-liberation from Debian 13, fonts-liberation2 before.
dependances=$(dpkg-deb -f "$deb" Depends)
declare -A paquets=()
for binaire in "$prefixe/lib/kinovex/kinovex"; do
  # Its own NEEDED entries (not their own), each where the loader finds it.
  while read -r nom; do
    [[ $nom == libkinovex* ]] && continue
    bibliotheque=$(ldd "$binaire" | awk -v n="$nom" '$1 == n && $2 == "=>" { print $3 }')
    [ -n "$bibliotheque" ] || echec "$nom introuvable pour $binaire"
    p=$(dpkg -S "$bibliotheque" 2>/dev/null || dpkg -S "$(readlink -f "$bibliotheque")" 2>/dev/null) ||
      echec "aucun paquet ne tient $bibliotheque"
    paquets[${p%%:*}]=1
  done < <(readelf -d "$binaire" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
done
[ -n "${paquets[*]:-}" ] || echec "ldd ne trouve aucune bibliothèque"
for d in "${!paquets[@]}" qt6-wayland qt6-translations-l10n; do
  [[ ", $dependances," == *", $d"[\ ,]* ]] || echec "dépendance manquante : $d ($dependances)"
done
[[ ", $dependances," == *", fonts-liberation (>= 1:2) | fonts-liberation2,"* ]] ||
  echec "polices Liberation 2 non demandées ($dependances)"
for champ in Section Maintainer Description; do
  [ -n "$(dpkg-deb -f "$deb" "$champ")" ] || echec "champ $champ vide"
done
[ "$(cat "$tmp/version")" = "$version" ] || echec "journal des changements en version $(cat "$tmp/version"), paquet en $version"
# No maintainer script: without a postrm `dpkg -r` leaves nothing in dpkg's list
# (test_paquet.sh, as root).
dpkg-deb --control "$deb" "$tmp/controle"
scripts=$(cd "$tmp/controle" && ls preinst postinst prerm postrm 2>/dev/null || true)
[ -z "$scripts" ] || echec "scripts de maintenance dans le paquet : ${scripts//$'\n'/ }"
# Errors fail; of the warnings, only Debian 13's AppStream check of the description
# passes, which warns that it names no homepage (the project has none):
# test_metadonnees.sh validates the description on its own, strictly, with only that
# waived. (An override in the package cannot say so: Debian 12's lintian rejects the
# tag as unknown.)
lintian --allow-root "$deb" >"$tmp/lintian" 2>&1 || true
grep -v -e '^running with root privileges' \
        -e '^W: kinovex: appstream-metadata-validation-failed ' "$tmp/lintian" | grep . &&
  echec "lintian"
racine=$tmp/racine
dpkg -x "$deb" "$racine"
# Installed-Size, in KiB, is what the files unpacked hold (the links counted as
# links), to a few KiB: CPack's own count followed the link to the program and
# added every folder's 4 KiB, twice the truth.
octets=$(find "$racine" -not -type d -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s }')
annonce=$(dpkg-deb -f "$deb" Installed-Size)
ecart=$((annonce - (octets + 1023) / 1024))
((ecart >= -4 && ecart <= 4)) || echec "Installed-Size : $annonce Kio pour $((octets / 1024)) Kio de fichiers"
echo "paquet : OK ($annonce Kio installés)"

source "$(dirname "$0")/demarre.sh"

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
