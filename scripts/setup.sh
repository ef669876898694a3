#!/usr/bin/env bash
# Installs the Debian packages Kinovex needs to build, run and test, when missing.
# qt6-base-dev holds Qt Print Support too; libgif-dev encodes the animations; xclip reads the clipboard in the end-to-end tests;
# poppler-utils reads the printed worksheet back.
set -euo pipefail
paquets=(cmake g++ make qt6-base-dev libgif-dev qt6-translations-l10n libgl-dev libx11-dev libxcb1-dev pkgconf fonts-liberation2 libgtest-dev libbenchmark-dev
         xvfb xauth xdotool xclip x11-utils x11-apps imagemagick poppler-utils openbox wmctrl procps python3 strace clang libclang-rt-dev
         weston qt6-wayland at-spi2-core python3-dbus  # the run under Wayland, driven through the accessibility bus
         # The window managers of the desktops schools run, for the end-to-end tests under each;
         # marco needs MATE's settings schemas, xfwm4 a session bus, kwin its usual decoration.
         xfwm4 dbus-daemon metacity marco mate-settings-daemon-common mutter kwin-x11 kwin-style-breeze fluxbox icewm
         # The Debian package: dpkg-dev and file find the packages of its libraries;
         # desktop-file-utils and appstream validate its desktop entry and its description;
         # lintian checks the package as Debian's archive would.
         dpkg-dev file desktop-file-utils appstream lintian
         # LibreOffice Calc without its windows, which reads the saved tables of positions in the end-to-end tests.
         libreoffice-calc-nogui)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Installation de : ${manquants[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
