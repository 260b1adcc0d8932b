# Unity builds: each target compiles its sources in batches of eight files, so the heavy headers
# (Qt, GoogleTest, FFmpeg) are parsed once a batch instead of once a file.
# ZR8_UNITY=OFF at configure time compiles every file alone (to check a file on its own).
option(ZR8_UNITY "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${ZR8_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Sources whose file-local names (an anonymous namespace's constants, helpers or types) clash with
# those of another source of the same target are compiled alone; cmake/compilees_seules.txt names
# them, one path from the top folder a line. Called once every folder has joined the build, since
# source properties belong to the folder that adds the source.
function(zr8_compile_seules)
  set(liste ${PROJECT_SOURCE_DIR}/cmake/compilees_seules.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${liste})
  file(STRINGS ${liste} chemins REGEX "^[^#]")
  list(TRANSFORM chemins PREPEND ${PROJECT_SOURCE_DIR}/)
  set(dossiers ${PROJECT_SOURCE_DIR})
  set(a_voir ${PROJECT_SOURCE_DIR})
  while(a_voir)
    list(POP_FRONT a_voir dossier)
    get_property(sous DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
    list(APPEND dossiers ${sous})
    list(APPEND a_voir ${sous})
  endwhile()
  set_source_files_properties(${chemins} DIRECTORY ${dossiers}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
