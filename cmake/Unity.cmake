# Unity builds: each target's sources compiled in batches, one translation unit
# a batch, so that the headers and the templates they instantiate are compiled
# once a batch instead of once a file. scripts/test.sh turns it on for a new
# build folder (a fresh clone, CI); the developer's build (scripts/build.sh),
# plain builds and the sanitizer build compile file by file, so that a source
# that leans on a helper or an include of another source of its batch still
# fails there, and a changed source rebuilds alone.
option(TROV_UNITY "Compile each target's sources in batches (shorter clean builds)" OFF)
# Batches of 16 (libraries and test programs alike) take about a fifth off a
# clean build against batches of 8 and 4.
set(TROV_UNITY_BATCH 16 CACHE STRING "Sources of a batch in a unity build (0: all of a target)")
set(TROV_UNITY_TEST_BATCH 16 CACHE STRING "Sources of a batch of a test program in a unity build")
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
