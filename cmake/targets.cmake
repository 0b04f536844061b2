# How targets are made: sources are found by folder, so adding a file never means editing the build.

set(SNOWBOUND_STANDARD_HEADERS
  <algorithm> <array> <cassert> <cmath> <cstddef> <cstdint> <deque> <functional> <initializer_list> <limits>
  <map> <memory> <numbers> <numeric> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view>
  <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector>)

set(SNOWBOUND_EMPTY_SOURCE "${CMAKE_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${SNOWBOUND_EMPTY_SOURCE}" CONTENT "")

# The generator marks a precompiled header as a system header, which would silence the warnings of our own headers
# in it. The system's headers are system headers wherever they are included from.
set(CMAKE_PCH_PROLOGUE "")

# One precompiled header and the description of it that ccache compares.
function(snowbound_pch_target name)
  cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${SNOWBOUND_EMPTY_SOURCE}")
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${SNOWBOUND_STANDARD_HEADERS} ${ARG_HEADERS})
  # GCC never writes the same precompiled header twice; ccache compares a description of it instead, the file
  # beside it with ".sum" added, which names the compiler and the content of every file that the header includes
  # (cmake/pch_sum.cmake).
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir")
  set(sum "${folder}/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum")
  file(CONFIGURE OUTPUT "${folder}/pch_about.txt"
    CONTENT "${SNOWBOUND_STANDARD_HEADERS} ${ARG_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${GTest_VERSION}\n")
  # The header's compile command, one word a line, for the description to list the includes with.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  list(APPEND flags ${CMAKE_CXX20_STANDARD_COMPILE_OPTION})
  list(JOIN flags "\n" flags)
  set(includes "$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>")
  set(definitions "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT "${folder}/pch_command.txt" CONTENT "${CMAKE_CXX_COMPILER}\n${flags}
$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>>
$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>>
$<JOIN:$<TARGET_PROPERTY:${name},COMPILE_OPTIONS>,\n>
")
  add_custom_command(OUTPUT "${sum}"
    COMMAND "${CMAKE_COMMAND}" "-DHEADER=${folder}/cmake_pch.hxx" "-DCOMMAND=${folder}/pch_command.txt"
      "-DABOUT=${folder}/pch_about.txt" "-DSUM=${sum}" "-DSOURCES=${PROJECT_SOURCE_DIR}" "-DBUILD=${CMAKE_BINARY_DIR}"
      -P "${PROJECT_SOURCE_DIR}/cmake/pch_sum.cmake"
    DEPENDS "${folder}/pch_about.txt" "${folder}/pch_command.txt" "${PROJECT_SOURCE_DIR}/cmake/pch_sum.cmake"
    DEPFILE "${sum}.d"
    COMMENT "Describing the precompiled header of ${name}"
    VERBATIM)
  add_custom_target(${name}_sum DEPENDS "${sum}")
  add_dependencies(${name} ${name}_sum)
endfunction()

# A precompiled header only fits code built with the same optimisation, so the two are chosen together. One that
# holds the script headers has a twin without them, for the sources that include none of them: precompiled into
# those, they would be rebuilt after every change of a hub's topics for nothing. With OPTIMISED_TWIN those sources
# keep the preset's own optimisation rather than the scripts' options: they are the game's machinery (the player's
# record, the puzzles' models), which runs on every save and every move of a headless test.
function(snowbound_pch name)
  cmake_parse_arguments(ARG "OPTIMISED_TWIN" "" "HEADERS;OPTIONS" ${ARGN})
  snowbound_pch_target(${name} HEADERS ${ARG_HEADERS} OPTIONS ${ARG_OPTIONS})
  set(plain_headers ${ARG_HEADERS})
  list(REMOVE_ITEM plain_headers ${SNOWBOUND_SCRIPT_HEADERS})
  if(NOT plain_headers STREQUAL ARG_HEADERS)
    set(plain_options ${ARG_OPTIONS})
    set(optimisation "")
    if(ARG_OPTIMISED_TWIN)
      # The preset's level, given again after the scripts' options, which the twin's sources also carry.
      string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
      string(REGEX MATCHALL "(^| )-O[^ ]*" optimisation "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
      list(TRANSFORM optimisation STRIP)
      set(plain_options ${optimisation})
    endif()
    snowbound_pch_target(${name}_plain HEADERS ${plain_headers} OPTIONS ${plain_options})
    set_property(TARGET ${name}_plain PROPERTY SNOWBOUND_OPTIMISATION "${optimisation}")
    target_link_libraries(${name}_plain PRIVATE "$<TARGET_PROPERTY:${name},LINK_LIBRARIES>")
  endif()
endfunction()

# Our headers that include a script header, themselves or through others (root-relative, as includes name them).
# Computed once a configuration: a source that gains or loses such an include before the next one still builds,
# only with the other of the two precompiled headers.
function(snowbound_script_includers result)
  get_property(known GLOBAL PROPERTY SNOWBOUND_SCRIPT_INCLUDERS SET)
  if(NOT known)
    string(REGEX REPLACE "[<>]" "" includers "${SNOWBOUND_SCRIPT_HEADERS}")
    file(GLOB_RECURSE headers RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/game/*.h"
      "${PROJECT_SOURCE_DIR}/levels/*.h" "${PROJECT_SOURCE_DIR}/tests/*.h" "${PROJECT_SOURCE_DIR}/tools/*.h")
    set(grown TRUE)
    while(grown)
      set(grown FALSE)
      foreach(header IN LISTS headers)
        if(NOT header IN_LIST includers)
          snowbound_includes(includes "${PROJECT_SOURCE_DIR}/${header}")
          foreach(include IN LISTS includes)
            if(include IN_LIST includers)
              list(APPEND includers "${header}")
              set(grown TRUE)
              break()
            endif()
          endforeach()
        endif()
      endforeach()
    endwhile()
    set_property(GLOBAL PROPERTY SNOWBOUND_SCRIPT_INCLUDERS "${includers}")
  endif()
  get_property(includers GLOBAL PROPERTY SNOWBOUND_SCRIPT_INCLUDERS)
  set(${result} "${includers}" PARENT_SCOPE)
endfunction()

function(snowbound_includes result file)
  file(STRINGS "${file}" lines REGEX "^#include \"")
  list(TRANSFORM lines REPLACE "^#include \"([^\"]+)\".*" "\\1")
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

function(snowbound_use_pch target pch)
  get_target_property(options ${pch} COMPILE_OPTIONS)
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options})
  target_precompile_headers(${target} REUSE_FROM ${pch})
  if(NOT TARGET ${pch}_plain)
    return()
  endif()
  # The sources that include no script header take the twin, with its options and the flags that the generator
  # would give.
  get_target_property(optimisation ${pch}_plain SNOWBOUND_OPTIMISATION)
  get_target_property(folder ${pch}_plain BINARY_DIR)
  set(header "${folder}/CMakeFiles/${pch}_plain.dir/cmake_pch.hxx")
  set(use ${CMAKE_CXX_COMPILE_OPTIONS_INVALID_PCH} ${CMAKE_CXX_COMPILE_OPTIONS_USE_PCH})
  list(TRANSFORM use REPLACE "<PCH_HEADER>" "${header}")
  list(TRANSFORM use REPLACE "<PCH_FILE>" "${header}${CMAKE_PCH_EXTENSION}")
  snowbound_script_includers(includers)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    snowbound_includes(includes "${source}")
    set(scripted FALSE)
    foreach(include IN LISTS includes)
      if(include IN_LIST includers)
        set(scripted TRUE)
        break()
      endif()
    endforeach()
    if(NOT scripted)
      set_source_files_properties("${source}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        COMPILE_OPTIONS "${optimisation};${use}" OBJECT_DEPENDS "${header}${CMAKE_PCH_EXTENSION}")
    endif()
  endforeach()
  add_dependencies(${target} ${pch}_plain)
endfunction()

if(SNOWBOUND_QUICK_COMPILE)
  set(SNOWBOUND_SCRIPT_OPTIONS -O0)
else()
  # Scripts are most of the code and almost none of a frame. More than -O1 would only lengthen the build.
  set(SNOWBOUND_SCRIPT_OPTIONS -O1)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees overflows that are not there wherever it inlines a sum of strings.
    list(APPEND SNOWBOUND_SCRIPT_OPTIONS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endif()
snowbound_pch(pch_optimised)
# The hubs are a third of a script's compile time with GCC, and two thirds with Clang, which also instantiates a
# precompiled header's templates once: precompiled, they are read once a build rather than once a script.
set(SNOWBOUND_SCRIPT_HEADERS <game/hubs.h>)
snowbound_pch(pch_scripts OPTIMISED_TWIN HEADERS ${SNOWBOUND_SCRIPT_HEADERS} OPTIONS ${SNOWBOUND_SCRIPT_OPTIONS})

# Every .cpp below the given folders, apart from main.cpp and, without developer tools, any devtools/ folder.
function(snowbound_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(NOT SNOWBOUND_DEVTOOLS)
    list(FILTER sources EXCLUDE REGEX "/devtools/")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(snowbound_library name)
  cmake_parse_arguments(ARG "" "PCH" "FOLDERS" ${ARGN})
  snowbound_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  snowbound_use_pch(${name} ${ARG_PCH})
endfunction()

# A program is the main.cpp of its folder; the rest of it lives in libraries, where tests can reach it.
function(snowbound_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "LINK" ${ARGN})
  add_executable(${name} "${ARG_FOLDER}/main.cpp")
  snowbound_use_pch(${name} pch_scripts)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  add_dependencies(${name} all_assets)
endfunction()
