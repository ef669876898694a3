#!/usr/bin/env bash
# Installs a Kinovex package on this system with apt, as a classroom computer's
# administrator would (its dependencies from the archive), starts the installed
# program headless and ends it with SIGTERM, then removes it with `dpkg -r`, which
# leaves nothing behind: no file, and no line in dpkg's list (a package whose
# maintainer scripts include a postrm stays there as "rc" until purged). Run as
# root on a system of its own (CI runs it in Debian 13 on the package built
# there and on the one built on Debian 12): it changes what is installed.
# Usage: test_paquet.sh PAQUET.deb
set -euo pipefail
deb=$(readlink -f "$1")
[ "$(id -u)" -eq 0 ] || { echo "test_paquet.sh : à lancer en root" >&2; exit 1; }
tmp=$(mktemp -d)
pid=
fin() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kinovex >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
source "$(dirname "$0")/demarre.sh"

nom=$(basename "$deb")
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$tmp/apt.log" 2>&1 ||
  { tail -n 20 "$tmp/apt.log" >&2; echec "$nom ne s'installe pas ici"; }
[ "$(dpkg-query -W -f='${Status}' kinovex)" = "install ok installed" ] || echec "$nom non installé"
ldd /usr/lib/kinovex/kinovex | grep 'not found' &&
  echec "bibliothèques introuvables pour $nom"
lance /usr/bin/kinovex TERM
echo "$nom, installé ici ($(. /etc/os-release && echo "$PRETTY_NAME")) : démarre et se termine sur SIGTERM : OK"

dpkg -r kinovex >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log" >&2; echec "dpkg -r kinovex"; }
liste=$(dpkg -l kinovex 2>&1) && echec "$nom reste dans la liste de dpkg après dpkg -r :"$'\n'"$liste"
for f in /usr/bin/kinovex /usr/lib/kinovex /usr/share/doc/kinovex /usr/share/applications/fr.kinovex.Kinovex.desktop; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || echec "$f reste après dpkg -r"
done
echo "$nom, enlevé par dpkg -r : rien ne reste (dpkg -l : « $liste ») : OK"
