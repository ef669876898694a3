#!/usr/bin/env bash
# Runs a command of this source tree inside a Debian 13 ("trixie") system, as root:
#   bash scripts/debian13.sh [--apporte FICHIER]… COMMANDE…
#   bash scripts/debian13.sh bash scripts/test.sh -DKINOVEX_WERROR=ON
# Each file brought (--apporte) is put in the tree's copy, under apports/.
# The system is made once with debootstrap, from the archive this machine's apt
# uses, and kept in $KINOVEX_DEBIAN13 (default /var/cache/kinovex/trixie), outside
# the source tree; it is made anew when missing or left half-made. The command's
# own set-up (scripts/setup.sh) installs what it needs there, as on a fresh machine.
# The tree is copied in afresh at each run (its builds with it), and runs in a
# mount and pid namespace of its own: every mount and every process it started
# ends with it, whatever the way it ends.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
systeme=${KINOVEX_DEBIAN13:-/var/cache/kinovex/trixie}
[ "$(id -u)" -eq 0 ] || { echo "debian13.sh : à lancer en root (debootstrap, chroot)" >&2; exit 1; }
apports=()
while [ "${1:-}" = "--apporte" ]; do
  [ -f "${2:-}" ] || { echo "debian13.sh : pas de fichier « ${2:-} » à apporter" >&2; exit 2; }
  apports+=("$(readlink -f "$2")")
  shift 2
done
[ $# -gt 0 ] || { echo "usage : debian13.sh [--apporte FICHIER]… COMMANDE…" >&2; exit 2; }

# The first Debian archive apt names here, in either source format.
archive() {
  local f
  for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n -e 's|^URIs:[[:space:]]*\(http[^[:space:]]*/debian\)/*[[:space:]]*$|\1|p' \
           -e 's|^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\(http[^[:space:]]*/debian\)/*[[:space:]].*|\2|p' "$f"
  done
  echo http://deb.debian.org/debian
}

if [ ! -e "$systeme/.kinovex-pret" ]; then
  command -v debootstrap >/dev/null || {
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
  }
  miroir=$(archive | sed -n 1p)
  echo "Création d'un système Debian 13 dans $systeme (depuis $miroir)"
  rm -rf "$systeme"
  mkdir -p "$(dirname "$systeme")"
  debootstrap --variant=minbase trixie "$systeme" "$miroir" >"$(dirname "$systeme")/debootstrap.log" 2>&1 ||
    { tail -n 20 "$(dirname "$systeme")/debootstrap.log" >&2; exit 1; }
  # Packages without their documentation, as a container image has them; sudo for the scripts run as a user.
  printf 'path-exclude=/usr/share/doc/*\npath-include=/usr/share/doc/*/copyright\npath-exclude=/usr/share/man/*\n' \
    >"$systeme/etc/dpkg/dpkg.cfg.d/kinovex-sans-doc"
  touch "$systeme/.kinovex-pret"
fi
cp -L /etc/resolv.conf "$systeme/etc/resolv.conf" 2>/dev/null || true

# The tree as git sees it: tracked files and new ones not ignored, no builds.
travail=$systeme/root/kinovex
rm -rf "$travail"
mkdir -p "$travail"
(cd "$racine" && git ls-files -z --cached --others --exclude-standard |
   xargs -0 -I{} sh -c 'test -e "$1" && printf "%s\0" "$1"' _ {} |
   tar --null -T - -cf -) | tar -xf - -C "$travail"
if [ ${#apports[@]} -gt 0 ]; then
  mkdir -p "$travail/apports"
  cp "${apports[@]}" "$travail/apports/"
fi

# Run in the namespace, as PID 1 of its own.
dedans=$(cat <<'DANS'
set -euo pipefail
systeme=$1; shift
mount -t proc proc "$systeme/proc"
mount -t sysfs sys "$systeme/sys"
mount --rbind /dev "$systeme/dev"
mount -t tmpfs -o mode=1777 tmpfs "$systeme/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$systeme/tmp"
mkdir -p "$systeme/run"
mount -t tmpfs -o mode=755 tmpfs "$systeme/run"
# A clean environment, as a login would give; CI's and the project's variables kept.
garde=()
for v in $(compgen -e); do
  [[ $v == CI || $v == KINOVEX_* ]] && garde+=("$v=${!v}")
done
exec chroot "$systeme" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM="${TERM:-dumb}" "${garde[@]}" \
  bash -c 'cd /root/kinovex && exec "$@"' _ "$@"
DANS
)
exec unshare --mount --pid --fork --propagation private -- bash -c "$dedans" _ "$systeme" "$@"
