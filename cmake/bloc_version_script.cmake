# Writes the version block source of one program (run by zr8_bloc_version at each build).
# In: SORTIE, MODELE, VERSION, SOURCES, GIT (may be empty), NOM, DESCRIPTION, TYPE (build type).
# A release names its commit only; other builds also say when the tree had changes ("-dirty").
set(decrit "")
set(modifie --dirty)
if(TYPE STREQUAL "Release")
  set(modifie "")
endif()
if(GIT)
  execute_process(COMMAND ${GIT} describe --tags --always ${modifie}
    WORKING_DIRECTORY ${SOURCES}
    OUTPUT_VARIABLE decrit RESULT_VARIABLE code ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT code EQUAL 0)
    set(decrit "")
  endif()
endif()
# Only characters that need no escaping in a C string.
string(REGEX REPLACE "[^A-Za-z0-9._+-]" "" decrit "${decrit}")
string(REGEX REPLACE "[^A-Za-z0-9._+ ,()-]" "" DESCRIPTION "${DESCRIPTION}")
if(decrit)
  set(ZR8_VERSION_TEXTE "${VERSION} (${decrit})")
else()
  set(ZR8_VERSION_TEXTE "${VERSION}")
endif()
set(ZR8_VERSION_NOM "${NOM}")
set(ZR8_VERSION_DESCRIPTION "${DESCRIPTION}")
configure_file(${MODELE} ${SORTIE} @ONLY)
