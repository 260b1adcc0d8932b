# zr8_bloc_version(target DESCRIPTION text)
# Embeds in a program the version block its About box reads: the keys of a program file's
# version information, FileVersion and ProductVersion made of the project's version and, when the
# sources are a git checkout, `git describe`. The block is written again at each build, and only
# a changed block is compiled again.
set(ZR8_BLOC_VERSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/bloc_version_script.cmake)
set(ZR8_BLOC_VERSION_MODELE ${CMAKE_CURRENT_LIST_DIR}/bloc_version.cpp.in)
find_package(Git QUIET)

function(zr8_bloc_version target)
  cmake_parse_arguments(A "" "DESCRIPTION" "" ${ARGN})
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/${target}_bloc_version.cpp)
  add_custom_target(${target}_bloc_version
    COMMAND ${CMAKE_COMMAND} -DSORTIE=${sortie} -DMODELE=${ZR8_BLOC_VERSION_MODELE}
            -DVERSION=${PROJECT_VERSION} -DSOURCES=${PROJECT_SOURCE_DIR} -DGIT=${GIT_EXECUTABLE}
            -DNOM=${target} "-DDESCRIPTION=${A_DESCRIPTION}" -DTYPE=${CMAKE_BUILD_TYPE} -P ${ZR8_BLOC_VERSION_SCRIPT}
    BYPRODUCTS ${sortie}
    COMMENT "Version block of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sortie})
  add_dependencies(${target} ${target}_bloc_version)
endfunction()
