# Run as a script (cmake -P): copies the tree FROM into the folder TO, leaving
# alone the files that are already there with the same time. Tests copy from
# the laid-out installation while other builds lay it out again; "cmake -E
# copy_directory" deletes and rewrites every file, so a reader could find one
# missing or half written.
# The files are laid out read-only, as an installation ships them: the editors
# refuse to save over them, and the first start makes those of
# "trovdesk/filelistwr.txt" writable.
foreach(var FROM TO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CopyChangedFiles.cmake needs -D${var}=...")
  endif()
endforeach()
file(COPY "${FROM}/" DESTINATION "${TO}"
  FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
  PATTERN "*.sh" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
