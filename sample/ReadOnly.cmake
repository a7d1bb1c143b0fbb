# Run as a script (cmake -P): makes the file FILE read-only, as the
# installation's other shipped files are laid out.
if(NOT DEFINED FILE)
  message(FATAL_ERROR "ReadOnly.cmake needs -DFILE=...")
endif()
file(CHMOD "${FILE}" FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
