# The remembered sections of the module windows, in the order of the table of
# modules (app/Modules.cpp): each row names its description, whose Section, when
# it has one, is the window's. For what cannot link the table: the settings'
# unit tests and the fuzzer. A change to the table or to a module's header
# configures again.
function(kinovex_sections_modules resultat)
  set(table ${CMAKE_SOURCE_DIR}/app/Modules.cpp)
  file(GLOB entetes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/modules/*/*.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${entetes})
  file(READ ${table} texte)
  string(REGEX MATCHALL "Module<[A-Za-z0-9_]+>\\(Description[A-Za-z0-9_]+" rangees "${texte}")
  set(tout "")
  foreach(entete ${entetes})
    file(READ ${entete} contenu)
    string(APPEND tout "${contenu}")
  endforeach()
  set(sections "")
  foreach(rangee ${rangees})
    string(REGEX REPLACE ".*\\(" "" description "${rangee}")
    string(REGEX MATCH "TDescriptionModule ${description} = {[^}]*" bloc "${tout}")
    if(NOT bloc)
      message(FATAL_ERROR "${description}, nommée dans app/Modules.cpp, introuvable dans modules/*/*.h")
    endif()
    if(bloc MATCHES "\\.Section = \"([A-Za-z0-9_]+)\"")
      list(APPEND sections ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${resultat} ${sections} PARENT_SCOPE)
endfunction()
