# One set of warnings for every target of ours; warnings are errors so the build stays clean.
add_library(trov_warnings INTERFACE)
target_compile_options(trov_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wno-sign-conversion -Wformat=2 -Werror)
