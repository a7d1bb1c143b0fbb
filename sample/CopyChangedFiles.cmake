# Run as a script (cmake -P): copies the tree FROM into the folder TO, leaving
# alone the files that are already there with the same time. Tests copy from
# the laid-out installation while other builds lay it out again; "cmake -E
# copy_directory" deletes and rewrites every file, so a reader could find one
# missing or half written.
foreach(var FROM TO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CopyChangedFiles.cmake needs -D${var}=...")
  endif()
endforeach()
file(COPY "${FROM}/" DESTINATION "${TO}")
