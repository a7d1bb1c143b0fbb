# Each folder's sources are picked up by pattern, so adding a file needs no CMake change.
# RECURSE takes the folders' subfolders too (an area split into topic folders),
# except those named after EXCLUDE, which make libraries of their own.
function(trov_sources out)
  cmake_parse_arguments(S "RECURSE" "" "EXCLUDE" ${ARGN})
  set(all)
  foreach(dir IN LISTS S_UNPARSED_ARGUMENTS)
    if(S_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    foreach(skip IN LISTS S_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${skip}/")
    endforeach()
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
