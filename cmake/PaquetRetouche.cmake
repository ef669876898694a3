# Run by cpack on the package it has just made (CPACK_POST_BUILD_SCRIPTS, set in
# Paquet.cmake), to put right two things that CPack's DEB generator gets wrong and
# has no setting for (CMake 3.25 to 3.31, Debian 12 and 13):
# - Installed-Size: CPack adds up the length of every path it packs, following
#   links and counting each folder's own size, 4 KiB on most file systems: the
#   link bin/kinovex counted the program twice, and 34 folders 136 KiB more, which
#   made 1990 KiB of 981. Here: the bytes of the files and of the links
#   themselves, in KiB rounded up.
# - postinst and postrm: CPack gives both an ldconfig call whenever a shared
#   object lies in /lib or /usr/lib or a folder right below them, whether the
#   package sets CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS or not. The print module is
#   a plugin in /usr/lib/kinovex that the program opens by its path, a folder
#   ldconfig never reads; and a package with a postrm stays in dpkg's list after
#   `dpkg -r` ("rc") until it is purged. Both go, checked to hold that call
#   alone: a script that does anything else stops the build.
# The package is unpacked and packed again by dpkg-deb, every file root's.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
find_program(KINOVEX_DPKG_DEB dpkg-deb REQUIRED)

# Whether the maintainer script `script` holds CPack's ldconfig call and nothing else.
function(kinovex_ldconfig_seul script resultat)
  file(STRINGS ${script} lignes)
  set(reste)
  foreach(ligne IN LISTS lignes)
    string(STRIP "${ligne}" ligne)
    if(NOT ligne STREQUAL "" AND NOT ligne MATCHES "^(#!/bin/sh|set -e|fi|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then)$")
      list(APPEND reste "${ligne}")
    endif()
  endforeach()
  if(reste STREQUAL "ldconfig")
    set(${resultat} TRUE PARENT_SCOPE)
  else()
    set(${resultat} FALSE PARENT_SCOPE)
  endif()
endfunction()

foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(arbre ${paquet}.arbre)
  file(REMOVE_RECURSE ${arbre})
  execute_process(COMMAND ${KINOVEX_DPKG_DEB} --raw-extract ${paquet} ${arbre} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --raw-extract ${paquet} : ${code}")
  endif()

  foreach(nom postinst postrm)
    if(EXISTS ${arbre}/DEBIAN/${nom})
      kinovex_ldconfig_seul(${arbre}/DEBIAN/${nom} seul)
      if(NOT seul)
        file(READ ${arbre}/DEBIAN/${nom} texte)
        message(FATAL_ERROR "DEBIAN/${nom} fait autre chose qu'appeler ldconfig :\n${texte}")
      endif()
      file(REMOVE ${arbre}/DEBIAN/${nom})
    endif()
  endforeach()

  file(GLOB_RECURSE chemins LIST_DIRECTORIES false RELATIVE ${arbre} ${arbre}/*)
  set(octets 0)
  foreach(chemin IN LISTS chemins)
    if(chemin MATCHES "^DEBIAN/")
      continue()
    endif()
    if(IS_SYMLINK ${arbre}/${chemin})
      file(READ_SYMLINK ${arbre}/${chemin} cible)
      string(LENGTH "${cible}" taille)
    else()
      file(SIZE ${arbre}/${chemin} taille)
    endif()
    math(EXPR octets "${octets} + ${taille}")
  endforeach()
  math(EXPR kio "(${octets} + 1023) / 1024")
  file(READ ${arbre}/DEBIAN/control controle)
  if(NOT controle MATCHES "\nInstalled-Size: [0-9]+\n")
    message(FATAL_ERROR "pas de champ Installed-Size dans DEBIAN/control :\n${controle}")
  endif()
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kio}\n" controle "${controle}")
  file(WRITE ${arbre}/DEBIAN/control "${controle}")

  execute_process(COMMAND ${KINOVEX_DPKG_DEB} --root-owner-group --build ${arbre} ${paquet}
                  RESULT_VARIABLE code OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --build ${paquet} : ${code}")
  endif()
  file(REMOVE_RECURSE ${arbre})
endforeach()
cmake_policy(POP)
