# One set of warnings for every target of ours; warnings are errors so the build stays clean.
add_library(trov_warnings INTERFACE)
target_compile_options(trov_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wno-sign-conversion -Wformat=2 -Werror)
# GCC 12 at -O3 (Release) takes `"text" + std::string` for an overlapping copy
# inside the standard library (its bug 105329) and stops the build on it; the
# warning says nothing about our code there, and later compilers do not give it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(trov_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
