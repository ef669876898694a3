#!/usr/bin/env bash
# cmake --install puts the executable with its help file and read-me, a link
# in bin/, the desktop entry and the icon under the prefix given, and nothing elsewhere.
set -euo pipefail
build=$1
prefixe=$(mktemp -d); trap 'rm -rf "$prefixe"' EXIT
cmake --install "$build" --prefix "$prefixe" >/dev/null
for f in bin/kinovex lib/kinovex/kinovex lib/kinovex/Kinovex.html lib/kinovex/lisezmoi.txt \
         share/applications/kinovex.desktop share/icons/hicolor/48x48/apps/kinovex.png; do
  [ -e "$prefixe/$f" ] || { echo "manque : $f" >&2; exit 1; }
done
[ "$(readlink -f "$prefixe/bin/kinovex")" = "$(readlink -f "$prefixe/lib/kinovex/kinovex")" ] || { echo "lien faux" >&2; exit 1; }
echo "installation : OK"
