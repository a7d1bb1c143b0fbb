# Unity builds: each target's sources compiled in batches, one translation unit
# a batch, so that the headers and the templates they instantiate are compiled
# once a batch instead of once a file. The scripts' builds turn it on; plain
# builds (and the sanitizer build) compile file by file, so that a source that
# leans on what an earlier one of its batch included still fails there.
option(TROV_UNITY "Compile each target's sources in batches (shorter clean builds)" OFF)
set(TROV_UNITY_BATCH 8 CACHE STRING "Sources of a batch in a unity build (0: all of a target)")
# Test sources are heavier and the ones a developer edits most: smaller batches
# keep the rebuild after a change to one of them short.
set(TROV_UNITY_TEST_BATCH 4 CACHE STRING "Sources of a batch of a test program in a unity build")
if(TROV_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TROV_UNITY_BATCH})
endif()
# GCC takes a source included into a batch for a header, and then reports a test
# class deriving from its file's anonymous fixture (which is right in a source
# file); plain builds keep the warning.
if(TROV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(trov_warnings INTERFACE -Wno-subobject-linkage)
endif()
