# Precompiled headers: each kind of target (engine and tools, Qt libraries,
# test programs with and without Qt) reuses one header built once by a small
# host target with the same flags. It shortens a clean build by about a
# quarter; the scripts turn it on, plain builds leave it off so that a source
# missing an include still fails to build there.
option(TROV_PCH "Precompile the common headers (shorter clean builds)" OFF)

set(TROV_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(trov_pch_host kind)
  set(host trov_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  if(kind MATCHES "qt")
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
  endif()
  if(kind STREQUAL "std")
    add_library(${host} STATIC ${TROV_PCH_DIR}/PchHost.cpp)
    target_link_libraries(${host} PRIVATE trov_warnings)
    target_precompile_headers(${host} PRIVATE ${TROV_PCH_DIR}/StdCommon.h)
  elseif(kind STREQUAL "qt")
    add_library(${host} STATIC ${TROV_PCH_DIR}/PchHost.cpp)
    target_link_libraries(${host} PRIVATE Qt6::Widgets trov_warnings)
    target_precompile_headers(${host} PRIVATE ${TROV_PCH_DIR}/QtCommon.h)
  elseif(kind STREQUAL "tests_std" OR kind STREQUAL "tests_qt")
    add_executable(${host} ${TROV_PCH_DIR}/PchMain.cpp)
    set_target_properties(${host} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
    target_link_libraries(${host} PRIVATE GTest::gtest trov_warnings)
    target_compile_options(${host} PRIVATE ${TROV_TEST_COMPILE_OPTIONS})
    if(kind STREQUAL "tests_qt")
      target_link_libraries(${host} PRIVATE Qt6::Widgets)
      target_precompile_headers(${host} PRIVATE ${TROV_PCH_DIR}/TestsQt.h)
    else()
      target_precompile_headers(${host} PRIVATE ${TROV_PCH_DIR}/TestsStd.h)
    endif()
  else()
    message(FATAL_ERROR "unknown precompiled header kind ${kind}")
  endif()
endfunction()

# Lets the target reuse the precompiled header of its kind (std, qt, tests_std, tests_qt).
function(trov_pch target kind)
  if(NOT TROV_PCH)
    return()
  endif()
  trov_pch_host(${kind})
  target_precompile_headers(${target} REUSE_FROM trov_pch_${kind})
endfunction()

# GCC 12 loses the system-header mark of the standard library's inlined code
# when it comes through a precompiled header, and then reports its own false
# bounds warnings there (fixed in 13); plain builds keep these warnings.
if(TROV_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(trov_warnings INTERFACE -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow
                                                  -Wno-stringop-overread)
endif()
