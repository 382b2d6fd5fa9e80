# make uninstall: removes what make install put under PREFIX, and the
# game's own folders once empty; the players' folders are left alone.
# What make install writes is learnt by installing into a scratch folder.
# Usage: cmake -DBUILD=folder -DPREFIX=folder -P uninstall.cmake
get_filename_component(prefix "${PREFIX}" ABSOLUTE)
get_filename_component(build "${BUILD}" ABSOLUTE)
set(stage "${build}/uninstall-stage")
file(REMOVE_RECURSE "${stage}")
set(ENV{DESTDIR} "${stage}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "make uninstall needs the build that was installed, in ${build}")
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES true RELATIVE "${stage}${prefix}" "${stage}${prefix}/*")
list(SORT staged ORDER DESCENDING) # a folder's files before the folder
foreach(path ${staged})
  if(NOT IS_DIRECTORY "${stage}${prefix}/${path}")
    if(EXISTS "${prefix}/${path}" OR IS_SYMLINK "${prefix}/${path}")
      message(STATUS "Removing ${prefix}/${path}")
      file(REMOVE "${prefix}/${path}")
    endif()
  elseif(path MATCHES "(^|/)tarmigo(/|$)" AND IS_DIRECTORY "${prefix}/${path}")
    file(GLOB left "${prefix}/${path}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${prefix}/${path}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${stage}")
