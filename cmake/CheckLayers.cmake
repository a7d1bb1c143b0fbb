# Run as a script (cmake -P) before the layers build: every include must point
# down the layers, never up or sideways. Fails the build naming the file and
# the include.
#   SOURCE_DIR     the tree to check
#   STAMP          written when the tree passes
#   DESKTOP_LINKS  the desktop's link table (written by desktop/CMakeLists.txt
#                  from the links its targets declare); by default the
#                  "desktop-links.cmake" beside the stamp
#
# An include is resolved as the compiler resolves it: a quoted one first beside
# the including file, then (for a test) in tests/, then from the tree's root;
# one in angle brackets skips the first place. Whatever it lands on inside the
# tree must lie in a folder its own folder may use; anything outside the tree
# (the standard library, Qt, other libraries) passes unless a flag forbids it.
#
# A rule: a folder (with its subfolders; a file follows the rules of the
# longest folder that has any, and must pass each of them), the folders it may
# include, separated by commas (a semicolon would split the rule itself), and
# flags: "noqt" (no Qt header), "nowidgets" (no Qt Widgets header). A folder
# it may include is taken with its subfolders, or, written "=folder", with
# those of its subfolders only that have no rules of their own (a library's
# folder without the libraries in folders below it).
cmake_minimum_required(VERSION 3.25)
set(rules
  "platform/core|platform/core|noqt"
  "platform/net|platform/net,platform/core|noqt"
  "platform/qt|platform/qt,platform/core|"
  "platform/maptrovzlib|platform/maptrovzlib,platform/core|noqt"
  "engine/config|engine/config,platform/core|noqt"
  "engine/inputs|engine/inputs,engine/config,platform/core|noqt"
  "engine/projects|engine/projects,engine/inputs,engine/config,platform/core|noqt"
  "runner|runner,engine,platform/core|noqt"
  # The soil tools stand on the platform and the engine, never on the desktop.
  "soiltools|soiltools,platform,engine|"
  # Until the desktop's link table says more: the desktop on the layers below it.
  "desktop|desktop,engine,platform|"
  # The outline polygons serve the station picker too, which has no widgets.
  "desktop/map/outline|desktop/map/outline,engine,platform/core|nowidgets"
  # The station picker, a program of its own, takes only the outlines of the desktop.
  "stapick|stapick,=desktop/map/outline,platform,engine|"
  # Built into every test program, the lowest layer's too.
  "tests/support|tests/support,platform/core|noqt")

if(NOT DESKTOP_LINKS)
  get_filename_component(stamp_dir "${STAMP}" DIRECTORY)
  set(DESKTOP_LINKS "${stamp_dir}/desktop-links.cmake")
endif()
# Sets TROV_DESKTOP_RULES (rules as above, one per desktop folder: the folders
# of the libraries it links) and TROV_QT_WIDGETS_HEADERS (Qt Widgets' header folder).
if(EXISTS "${DESKTOP_LINKS}")
  include("${DESKTOP_LINKS}")
  list(APPEND rules ${TROV_DESKTOP_RULES})
endif()
set(widget_headers "")
if(TROV_QT_WIDGETS_HEADERS)
  file(GLOB widget_paths LIST_DIRECTORIES true RELATIVE "${TROV_QT_WIDGETS_HEADERS}" "${TROV_QT_WIDGETS_HEADERS}/*")
  set(widget_headers ${widget_paths})
endif()

# Parsed rules: for rule i, rule_<i>_folder, rule_<i>_allowed and rule_<i>_flags.
set(rule_count 0)
set(rule_folders "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(LENGTH parts n)
  list(GET parts 0 folder)
  set(allowed "")
  set(flags "")
  if(n GREATER 1)
    list(GET parts 1 allowed)
  endif()
  if(n GREATER 2)
    list(GET parts 2 flags)
  endif()
  string(REPLACE "," ";" allowed "${allowed}")
  string(REPLACE "," ";" flags "${flags}")
  set(rule_${rule_count}_folder "${folder}")
  set(rule_${rule_count}_allowed "${allowed}")
  set(rule_${rule_count}_flags "${flags}")
  list(APPEND rule_folders "${folder}")
  math(EXPR rule_count "${rule_count} + 1")
endforeach()
list(REMOVE_DUPLICATES rule_folders)
math(EXPR last_rule "${rule_count} - 1")

# True when the path is the folder or lies below it.
function(trov_under path folder out)
  string(LENGTH "${folder}" length)
  string(SUBSTRING "${path}/" 0 ${length} head)
  if(head STREQUAL folder)
    string(SUBSTRING "${path}/" ${length} 1 next)
    if(next STREQUAL "/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The longest rule folder that holds the path; empty when none does.
function(trov_rule_folder path out)
  set(best "")
  set(best_length -1)
  foreach(folder IN LISTS rule_folders)
    trov_under("${path}" "${folder}" inside)
    string(LENGTH "${folder}" length)
    if(inside AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The tree-relative path an include lands on; empty when it lands outside the tree.
function(trov_resolve file_dir target quoted test out)
  set(places "")
  if(quoted)
    list(APPEND places "${SOURCE_DIR}/${file_dir}")
  endif()
  if(test)
    list(APPEND places "${SOURCE_DIR}/tests")
  endif()
  list(APPEND places "${SOURCE_DIR}")
  foreach(place IN LISTS places)
    cmake_path(SET candidate NORMALIZE "${place}/${target}")
    if(EXISTS "${candidate}")
      cmake_path(IS_PREFIX SOURCE_DIR "${candidate}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${candidate}")
        set(${out} "${rel}" PARENT_SCOPE)
      else()
        set(${out} "" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Qt headers: module folders ("QtCore/..."), class headers ("QString") and the
# lower-case ones ("qglobal.h").
function(trov_qt_kind target out)
  set(kind "")
  if(target MATCHES "^QtWidgets(/|$)")
    set(kind widgets)
  elseif(target MATCHES "^Qt[A-Za-z0-9]*(/|$)" OR target MATCHES "^Q[A-Z][A-Za-z0-9]*$" OR target MATCHES "^q[a-z0-9_]+\\.h$")
    set(kind qt)
    if(target IN_LIST widget_headers)
      set(kind widgets)
    endif()
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/platform/*.h" "${SOURCE_DIR}/platform/*.cpp"
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp"
  "${SOURCE_DIR}/runner/*.h" "${SOURCE_DIR}/runner/*.cpp"
  "${SOURCE_DIR}/desktop/*.h" "${SOURCE_DIR}/desktop/*.cpp"
  "${SOURCE_DIR}/soiltools/*.h" "${SOURCE_DIR}/soiltools/*.cpp"
  "${SOURCE_DIR}/stapick/*.h" "${SOURCE_DIR}/stapick/*.cpp"
  "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(SORT files)

set(faults "")
foreach(file IN LISTS files)
  get_filename_component(file_dir "${file}" DIRECTORY)
  # A test follows the rules of the layer it tests, which it may use in the
  # tree and in tests/, beside tests/support.
  set(test FALSE)
  set(layer_path "${file}")
  trov_under("${file}" "tests" test)
  if(test)
    trov_under("${file}" "tests/support" support)
    if(NOT support)
      string(REGEX REPLACE "^tests/" "" layer_path "${file}")
    endif()
  endif()
  trov_rule_folder("${layer_path}" folder)
  if(folder STREQUAL "")
    if(test)
      string(APPEND faults "  ${file}: a test outside the layers' folders\n")
    endif()
    continue()
  endif()

  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(quoted TRUE)
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
      set(quoted FALSE)
    else()
      continue()  # a macro include names no file here
    endif()
    string(STRIP "${CMAKE_MATCH_1}" target)
    trov_resolve("${file_dir}" "${target}" ${quoted} ${test} landed)
    set(qt "")
    set(bad FALSE)
    if(landed STREQUAL "")
      trov_qt_kind("${target}" qt)
    else()
      # A test may use the test helpers of the layers it may use, and tests/support.
      set(landed_layer "${landed}")
      trov_under("${landed}" "tests" in_tests)
      trov_under("${landed}" "tests/support" in_support)
      if(in_tests AND NOT test)
        set(bad TRUE)
      elseif(in_support)
        set(landed "")
      elseif(in_tests)
        string(REGEX REPLACE "^tests/" "" landed_layer "${landed}")
      endif()
      trov_rule_folder("${landed_layer}" landed_owner)
    endif()
    foreach(i RANGE ${last_rule})
      if(NOT rule_${i}_folder STREQUAL folder)
        continue()
      endif()
      if(landed)
        set(fits FALSE)
        foreach(allowed IN LISTS rule_${i}_allowed)
          if(allowed MATCHES "^=(.*)")
            if(landed_owner STREQUAL CMAKE_MATCH_1)
              set(fits TRUE)
            endif()
          else()
            trov_under("${landed_layer}" "${allowed}" inside)
            if(inside)
              set(fits TRUE)
            endif()
          endif()
        endforeach()
        if(NOT fits)
          set(bad TRUE)
        endif()
      elseif(qt AND "noqt" IN_LIST rule_${i}_flags)
        set(bad TRUE)
      elseif(qt STREQUAL "widgets" AND "nowidgets" IN_LIST rule_${i}_flags)
        set(bad TRUE)
      endif()
    endforeach()
    if(bad)
      string(STRIP "${line}" shown)
      trov_resolve("${file_dir}" "${target}" ${quoted} ${test} landed)
      if(landed AND NOT landed STREQUAL target)
        string(APPEND shown "  (${landed})")
      endif()
      string(APPEND faults "  ${file}: ${shown}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers (a folder may include only the layers below it; a desktop "
                      "folder also the desktop libraries its library links in desktop/CMakeLists.txt):\n${faults}")
endif()
file(WRITE "${STAMP}" "")
