#!/usr/bin/env bash
# Runs a test program beside a full disk: a 64 KiB tmpfs, mounted in a mount
# namespace of the run's own (a user namespace too when not root), named to
# the program in KINOVEX_DISQUE_PLEIN. Any failure to set it up fails the test.
set -euo pipefail
if [ "${1:-}" != --dedans ]; then
  if [ "$(id -u)" = 0 ]; then
    exec unshare --mount --propagation private bash "$0" --dedans "$@"
  fi
  exec unshare --map-root-user --mount bash "$0" --dedans "$@"
fi
shift
point=$(mktemp -d)
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$point"
export KINOVEX_DISQUE_PLEIN="$point"
code=0
"$@" || code=$?
umount "$point"
rmdir "$point"
exit "$code"
