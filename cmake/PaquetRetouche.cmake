# Run by cpack on the package it has just made (CPACK_POST_BUILD_SCRIPTS, set in
# Paquet.cmake), to put right what CPack's DEB generator gets wrong and has no
# setting for (CMake 3.25 to 3.31, Debian 12 and 13): Installed-Size. CPack
# adds up the length of every path it packs, following links and counting each folder's own size, 4 KiB on most file systems: the
# link bin/kinovex counted the program twice, and 34 folders 136 KiB more, which
# made 1990 KiB of 981. Here: the bytes of the files and of the links
# themselves, in KiB rounded up.
# The package is unpacked and packed again by dpkg-deb, every file root's.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
find_program(KINOVEX_DPKG_DEB dpkg-deb REQUIRED)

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
