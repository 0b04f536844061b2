# How targets are made: sources are found by folder, so adding a file never means editing the build.

set(SNOWBOUND_STANDARD_HEADERS
  <algorithm> <array> <cassert> <cmath> <cstddef> <cstdint> <deque> <functional> <initializer_list> <limits>
  <map> <memory> <numbers> <numeric> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view>
  <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector>)

set(SNOWBOUND_EMPTY_SOURCE "${CMAKE_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${SNOWBOUND_EMPTY_SOURCE}" CONTENT "")

# A precompiled header only fits code built with the same optimisation, so the two are chosen together.
function(snowbound_pch name)
  cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${SNOWBOUND_EMPTY_SOURCE}")
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${SNOWBOUND_STANDARD_HEADERS} ${ARG_HEADERS})
  # GCC never writes the same precompiled header twice; ccache compares this description of it instead.
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum"
    CONTENT "${SNOWBOUND_STANDARD_HEADERS} ${ARG_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${GTest_VERSION}")
endfunction()

function(snowbound_use_pch target pch)
  get_target_property(options ${pch} COMPILE_OPTIONS)
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options})
  target_precompile_headers(${target} REUSE_FROM ${pch})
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
# Clang instantiates a precompiled header's templates once, so there the hubs cut a script's compile time to a third.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(SNOWBOUND_SCRIPT_HEADERS <game/hubs.h>)
endif()
snowbound_pch(pch_scripts HEADERS ${SNOWBOUND_SCRIPT_HEADERS} OPTIONS ${SNOWBOUND_SCRIPT_OPTIONS})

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
