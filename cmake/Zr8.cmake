# Shared build helpers of the suite.

# Warnings on for our own code.
# Unity batches include their sources, so GCC takes a source's anonymous-namespace fixture for a
# header's and warns on every test that derives from it: that warning is off. GCC 12 at -O3 warns
# of overlapping, out-of-bounds or overflowing copies inside libstdc++'s own string and vector
# code, where there are none: those are off for GCC 12. Members left out of a brace list take
# their default values, which the code means: that warning is off too.
set(ZR8_GCC12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
function(zr8_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra
    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>
    $<${ZR8_GCC12}:-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)
endfunction()

# zr8_library(name [QT] SOURCES ... [LIBS ...])
# A static library made of the given sources (or every .cpp of the folder when none given).
function(zr8_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  zr8_warnings(${name})
endfunction()

# zr8_test(name LABEL unit|peer|gui [TIMEOUT s] [LOCK resource] [COST n] SOURCES ... LIBS ...)
# A GoogleTest program registered with ctest; its cases are listed when the program is linked.
# Programs naming the same LOCK never run at the same time (fixed ports, shared files).
# The tests of one folder with the same label, timeout, lock and cost are built into one program,
# named after the first of them: their sources compile in unity batches and link once. Every `name`
# stays a target (the program, or a step the program waits for), so dependencies can be added to it.
function(zr8_test name)
  cmake_parse_arguments(A "" "LABEL;TIMEOUT;LOCK;COST" "SOURCES;LIBS" ${ARGN})
  if(NOT A_LABEL)
    set(A_LABEL unit)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  string(MAKE_C_IDENTIFIER "${CMAKE_CURRENT_SOURCE_DIR}_${A_LABEL}_${A_TIMEOUT}_${A_LOCK}_${A_COST}" groupe)
  get_property(programme GLOBAL PROPERTY ZR8_PROGRAMME_${groupe})
  if(programme)
    target_sources(${programme} PRIVATE ${A_SOURCES})
    target_link_libraries(${programme} PRIVATE ${A_LIBS})
    add_custom_target(${name})
    set_property(TARGET ${name} PROPERTY ZR8_PROGRAMME ${programme})
    add_dependencies(${programme} ${name})
    return()
  endif()
  set_property(GLOBAL PROPERTY ZR8_PROGRAMME_${groupe} ${name})
  # Every test program runs in a runtime folder of its own unless the test names one (compiled
  # alone: the batches of the test's own sources stay as they were).
  set(runtime ${PROJECT_SOURCE_DIR}/tests/support/runtime_de_test.cpp)
  set_source_files_properties(${runtime} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  add_executable(${name} ${A_SOURCES} ${runtime})
  set_property(TARGET ${name} PROPERTY ZR8_PROGRAMME ${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  zr8_warnings(${name})
  # A release build compiles the test programs' own code without optimisation: the code under
  # test keeps the build's, and optimising GoogleTest's expanded cases costs a fifth more compile
  # time at -O1, half more at -O3, for programs that spend their time in the code under test.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0>)
  # Paths the tests need are compiled in; widget tests create their application through
  # support/gui_app.h, which selects Qt's offscreen platform.
  target_compile_definitions(${name} PRIVATE
    ZR8_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin" ZR8_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(verrou)
  if(A_LOCK)
    set(verrou RESOURCE_LOCK ${A_LOCK})
  endif()
  # COST: a long test starts first when ctest has no timings yet (a fresh build), so that it does
  # not end the run alone.
  set(cout)
  if(A_COST)
    set(cout COST ${A_COST})
  endif()
  # The cases are listed when the program is linked, by the parallel build: listed when ctest
  # starts, the 130-odd programs would run one after the other before the first test.
  # NO_PRETTY_VALUES: a parameterised case is named by its generated name or index. A printed
  # parameter in the name (spaces, ';') keeps ctest from finding the case's timings in its cost
  # file, so such cases would always start last.
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${A_LABEL} TIMEOUT ${A_TIMEOUT} ${verrou} ${cout})
endfunction()

# zr8_test_options(name options...): compile options for the program that builds test `name`.
function(zr8_test_options name)
  get_property(programme TARGET ${name} PROPERTY ZR8_PROGRAMME)
  target_compile_options(${programme} PRIVATE ${ARGN})
endfunction()

# zr8_test_fixture(name SOURCES ... LIBS ...): a fixture shared by several test programs, tools or
# benchmarks, built once as a static library that they link.
function(zr8_test_fixture name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_compile_definitions(${name} PRIVATE
    ZR8_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin" ZR8_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  zr8_warnings(${name})
endfunction()

# zr8_bench(name SOURCES ... LIBS ...): a benchmark program (Google Benchmark), built, never run by ctest.
function(zr8_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  zr8_warnings(${name})
endfunction()

# Fuzz targets link the suite's libraries, compiled in unity batches: a batch member that the
# target needs brings its batch-mates along, among them the instrumented sources' own
# uninstrumented copies (the first definition, the instrumented one, is kept) and functions the
# target never reaches, whose own calls stay unresolved (linked at a fixed address, -no-pie, since
# the loader refuses an unresolved call of a position-independent program).
set(ZR8_FUZZ_LIEN_LOTS -no-pie -Wl,--allow-multiple-definition -Wl,--unresolved-symbols=ignore-in-object-files)

# zr8_fuzz(name SOURCES ... [LIBS target...] [LINK ...] SEEDS folder... [MAX_LEN n])
# A libFuzzer target built with clang (the suite's compiler has no libFuzzer) under the address
# and undefined-behaviour sanitizers, run by ctest for 20 seconds (label fuzz). New inputs go to
# a corpus folder in the build tree; the seed folders are only read. Skipped without clang.
# LIBS: the suite's own libraries, linked as built (not instrumented), users before the used.
function(zr8_fuzz name)
  cmake_parse_arguments(A "" "MAX_LEN" "SOURCES;LIBS;LINK;SEEDS" ${ARGN})
  find_program(ZR8_CLANGXX NAMES clang++-14 clang++)
  if(NOT ZR8_CLANGXX)
    message(STATUS "clang++ not found: the fuzz target ${name} is not built")
    return()
  endif()
  if(NOT A_MAX_LEN)
    set(A_MAX_LEN 65536)
  endif()
  set(sortie ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  set(entetes)
  foreach(source IN LISTS A_SOURCES)
    get_filename_component(dossier ${source} DIRECTORY)
    file(GLOB h ${dossier}/*.h)
    list(APPEND entetes ${h})
  endforeach()
  set(archives)
  foreach(lib IN LISTS A_LIBS)
    list(APPEND archives $<TARGET_FILE:${lib}>)
  endforeach()
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${ZR8_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
            -I${PROJECT_SOURCE_DIR} ${A_SOURCES} -o ${sortie} ${archives} ${A_LINK} ${ZR8_FUZZ_LIEN_LOTS}
    DEPENDS ${A_SOURCES} ${entetes} ${A_LIBS}
    COMMENT "Building the fuzz target ${name} with clang"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${sortie})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus)
  file(MAKE_DIRECTORY ${corpus})
  zr8_fuzz_test(${name} ${sortie} -max_len=${A_MAX_LEN} -rss_limit_mb=2048
    -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${corpus} ${A_SEEDS})
endfunction()

# zr8_fuzz_test(name program args...): runs a fuzz target for $ZR8_FUZZ_SECONDS seconds, read
# when the test runs (20 when unset; CI runs them that long, ./run-tests.sh shorter).
function(zr8_fuzz_test name program)
  add_test(NAME ${name}
    COMMAND sh -c "exec \"$0\" -max_total_time=\"\${ZR8_FUZZ_SECONDS:-20}\" \"$@\"" ${program} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120 COST 20)
endfunction()

# The version block embedded in the programs.
include(${CMAKE_CURRENT_LIST_DIR}/BlocVersion.cmake)
