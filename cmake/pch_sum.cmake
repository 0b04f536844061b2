# Describes a precompiled header by what went into it, for ccache, which compares this description instead of the
# header itself: GCC never writes the same precompiled header twice. The description is the compiler's, the given
# text and every file that the header includes, each by its path (relative to the sources, so that separate
# checkouts agree) and a hash of its content. Listing the includes is the compiler's job, with the flags of the
# header's own build, and it writes them down too, so that the build runs this again whenever one of them changes.
#
# cmake -DHEADER=<cmake_pch.hxx> -DCOMMAND=<its compile command, one word a line> -DABOUT=<text to begin with>
#   -DSUM=<output> -DSOURCES=<source folder> -DBUILD=<build folder> -P pch_sum.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${COMMAND}" command)
list(REMOVE_ITEM command "")

set(depfile "${SUM}.d")
execute_process(COMMAND ${command} -x c++-header -M -MF "${depfile}" -MT "${SUM}" "${HEADER}" COMMAND_ERROR_IS_FATAL ANY)

file(READ "${depfile}" dependencies)
string(REGEX REPLACE "\\\\\n" " " dependencies "${dependencies}")
string(REGEX REPLACE "^[^\n]*: " "" dependencies "${dependencies}")
string(STRIP "${dependencies}" dependencies)
separate_arguments(dependencies UNIX_COMMAND "${dependencies}")

file(READ "${ABOUT}" description)
foreach(dependency IN LISTS dependencies)
  file(SHA256 "${dependency}" hash)
  foreach(folder IN ITEMS "${BUILD}" "${SOURCES}")
    cmake_path(IS_PREFIX folder "${dependency}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH dependency "${folder}" "${dependency}")
      break()
    endif()
  endforeach()
  string(APPEND description "${hash} ${dependency}\n")
endforeach()

# An unchanged description keeps its file's time, so that nothing after it runs again for nothing.
file(WRITE "${SUM}.new" "${description}")
file(COPY_FILE "${SUM}.new" "${SUM}" ONLY_IF_DIFFERENT)
file(REMOVE "${SUM}.new")
