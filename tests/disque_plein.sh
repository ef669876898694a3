#!/usr/bin/env bash
# Runs a test program beside a full disk: a 64 KiB tmpfs, mounted in a mount
# namespace of the run's own (a user namespace too when not root), named to
# the program in KINOVEX_DISQUE_PLEIN. Any failure to set it up fails the test.
set -euo pipefail
if [ "${1:-}" != --dedans ]; then
  # In a chroot the root is no mount point, and its propagation cannot change:
  # the mount holding the tmpfs is made private inside instead.
  propagation=private
  mountpoint -q / || propagation=unchanged
  if [ "$(id -u)" = 0 ]; then
    exec unshare --mount --propagation "$propagation" bash "$0" --dedans "$@"
  fi
  exec unshare --map-root-user --mount --propagation "$propagation" bash "$0" --dedans "$@"
fi
shift
point=$(mktemp -d)
mount --make-private "$(stat -c %m "$point")"
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$point"
export KINOVEX_DISQUE_PLEIN="$point"
code=0
"$@" || code=$?
umount "$point"
rmdir "$point"
exit "$code"
