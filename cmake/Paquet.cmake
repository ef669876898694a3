# The Debian package, kinovex_<version>_amd64.deb: `cpack` in a Release build
# (scripts/package.sh) packs what `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinovex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT ${KINOVEX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "motions and trajectories for lower secondary school physics")
set(CPACK_PACKAGE_DESCRIPTION
"Kinovex (« Mouvements et trajectoires en classe de troisième ») teaches motions
and trajectories to pupils of about fourteen, used by a pupil alone or by a
teacher on a classroom projector. Each module plays a motion as a
chronophotograph, still images at a fixed time step that the pupil plays,
stops, steps through, loops and traces: a bicycle wheel rolling on the ground,
a projectile, a rotating disk, a falling ball, and a body sliding without
friction down a slope 1 m high at a chosen angle.

All its texts, its help and Qt's own dialogs are in French.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries as dpkg-shlibdeps finds them; then what the program
# loads by name: the Wayland platform plugin, the faces its pictures and windows
# ask for (Arial, Courier New and Liberation Mono resolve to Liberation through
# fontconfig) and Qt's French translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation 2 is fonts-liberation from Debian 13 (fonts-liberation2 is then a
# transitional package), fonts-liberation2 before (fonts-liberation being 1.x).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-liberation (>= 1:2) | fonts-liberation2, qt6-translations-l10n")
# The read-me opens in the desktop's text viewer; the calculator button starts the desktop's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | mate-calc | galculator, xdotool")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Once packed: the true Installed-Size (cmake/PaquetRetouche.cmake says why).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaquetRetouche.cmake)
include(CPack)
