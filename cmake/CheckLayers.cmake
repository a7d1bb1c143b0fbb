# Run as a script (cmake -P) before the layers build: every include must point
# down the layers, never up or sideways. Fails the build naming the file and
# the include.
#   SOURCE_DIR  the tree to check
#   STAMP       written when the tree passes
#   LINK_TABLE  the rules the build reads from what its targets link
#               (cmake/LayerLinks.cmake); by default the "layer-links.cmake"
#               beside the stamp
#
# An include is resolved as the compiler resolves it: a quoted one first beside
# the including file, then (for a test) in tests/, then from the tree's root;
# one in angle brackets skips the first place. Whatever it lands on inside the
# tree must lie in a folder its own folder may use; anything outside the tree
# (the standard library, Qt, other libraries) passes unless a flag forbids it.
# An include through a macro is refused: the check cannot tell where it lands.
#
# A rule: a folder (with its subfolders; a file follows the rules of the
# longest folder that has any, and must pass each of them), the folders it may
# include, separated by commas (a semicolon would split the rule itself), and
# flags: "noqt" (no Qt header), "nowidgets" (no Qt Widgets header). A folder
# it may include is taken with its subfolders, or, written "=folder", with
# those of its subfolders only that have no rules of their own (a library's
# folder without the libraries in folders below it), or, written "!folder",
# refused with its subfolders whatever else the rule takes.
#
# A test follows the rules of the layer it tests; an include in the tree that
# those refuse passes when the rules of the test's own folder (what its test
# program links) take it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerFolders.cmake)
set(rules
  "platform/core|platform/core|noqt"
  "platform/net|platform/net,platform/core|noqt"
  "platform/qt|platform/qt,platform/core|"
  "platform/maptrovzlib|platform/maptrovzlib,platform/core|noqt"
  "engine/config|engine/config,platform/core|noqt"
  "engine/inputs|engine/inputs,engine/config,platform/core|noqt"
  "engine/projects|engine/projects,engine/inputs,engine/config,platform/core|noqt"
  "runner|runner,engine,platform/core|noqt"
  # The link table narrows these to what each target links.
  # The soil tools stand on the platform and the engine, never on the desktop.
  "soiltools|soiltools,platform,engine|"
  "desktop|desktop,engine,platform|"
  # The outline polygons serve the station picker too, which has no widgets.
  "desktop/map/outline|desktop/map/outline,engine,platform/core|nowidgets"
  # The station picker, a program of its own, takes only the outlines of the desktop.
  "stapick|stapick,=desktop/map/outline,platform|"
  # Built into every test program, the lowest layer's too.
  "tests/support|tests/support,platform/core|noqt")
# The watershed window assembles its topics: none of them reaches back into it.
# Below them all, the map's shared state reaches into none of them.
set(watershed_topics drawing editing elements externalprograms imports panel printing runs)
foreach(topic IN LISTS watershed_topics)
  list(APPEND rules "desktop/watershed/${topic}|desktop,engine,platform,!desktop/watershed/window|")
endforeach()
set(state_refuses "!desktop/watershed/window")
foreach(topic IN LISTS watershed_topics)
  string(APPEND state_refuses ",!desktop/watershed/${topic}")
endforeach()
list(APPEND rules "desktop/watershed/state|desktop,engine,platform,${state_refuses}|")
# The hillslope window assembles its topics the same way.
foreach(topic IN ITEMS calibration commands editing fields grids inputs print profile projectset results run slope soil tables tools wizard)
  list(APPEND rules "desktop/hillslope/${topic}|desktop,engine,platform,!desktop/hillslope/window|")
endforeach()

if(NOT LINK_TABLE)
  get_filename_component(stamp_dir "${STAMP}" DIRECTORY)
  set(LINK_TABLE "${stamp_dir}/layer-links.cmake")
endif()
# Sets TROV_LINK_RULES (rules as above, one per folder of the link-ruled
# folders: the folders of what its targets link) and TROV_QT_WIDGETS_HEADERS
# (Qt Widgets' header folder).
if(EXISTS "${LINK_TABLE}")
  include("${LINK_TABLE}")
  list(APPEND rules ${TROV_LINK_RULES})
endif()
set(widget_headers "")
if(TROV_QT_WIDGETS_HEADERS)
  file(GLOB widget_paths LIST_DIRECTORIES true RELATIVE "${TROV_QT_WIDGETS_HEADERS}" "${TROV_QT_WIDGETS_HEADERS}/*")
  set(widget_headers ${widget_paths})
endif()

# Parsed rules: for rule i, rule_<i>_allowed and rule_<i>_flags; rules_of_<folder>
# lists the rules of a folder.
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
  string(REPLACE "," ";" rule_${rule_count}_allowed "${allowed}")
  string(REPLACE "," ";" rule_${rule_count}_flags "${flags}")
  list(APPEND rules_of_${folder} ${rule_count})
  list(APPEND rule_folders "${folder}")
  math(EXPR rule_count "${rule_count} + 1")
endforeach()
list(REMOVE_DUPLICATES rule_folders)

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

# The longest rule folder that holds the file; empty when none does. Asked
# for every include, so kept per folder of the file.
function(trov_rule_folder path out)
  get_filename_component(dir "${path}" DIRECTORY)
  if(DEFINED "owner_of_${dir}")
    set(${out} "${owner_of_${dir}}" PARENT_SCOPE)
    return()
  endif()
  set(best "")
  set(best_length -1)
  foreach(folder IN LISTS rule_folders)
    trov_under("${dir}" "${folder}" inside)
    string(LENGTH "${folder}" length)
    if(inside AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set("owner_of_${dir}" "${best}" PARENT_SCOPE)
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

# Whether each rule of the folder takes the include: one that lands in the
# tree on `landed_layer` (owned by the rule folder `landed_owner`), or one
# outside it of the Qt kind `qt`.
function(trov_rules_take folder landed_layer landed_owner qt out)
  set(taken TRUE)
  foreach(i IN LISTS rules_of_${folder})
    if(landed_layer)
      set(fits FALSE)
      set(refused FALSE)
      foreach(allowed IN LISTS rule_${i}_allowed)
        if(allowed MATCHES "^!(.*)")
          trov_under("${landed_layer}" "${CMAKE_MATCH_1}" under)
          if(under)
            set(refused TRUE)
          endif()
        endif()
      endforeach()
      foreach(allowed IN LISTS rule_${i}_allowed)
        if(allowed MATCHES "^!")
          continue()
        elseif(allowed MATCHES "^=(.*)")
          if(landed_owner STREQUAL CMAKE_MATCH_1)
            set(fits TRUE)
          endif()
        else()
          trov_under("${landed_layer}" "${allowed}" fits)
        endif()
        if(fits)
          break()
        endif()
      endforeach()
      if(NOT fits OR refused)
        set(taken FALSE)
      endif()
    elseif((qt AND "noqt" IN_LIST rule_${i}_flags) OR (qt STREQUAL "widgets" AND "nowidgets" IN_LIST rule_${i}_flags))
      set(taken FALSE)
    endif()
  endforeach()
  set(${out} ${taken} PARENT_SCOPE)
endfunction()

trov_layer_patterns("${SOURCE_DIR}" patterns)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" ${patterns})
list(SORT files)

set(faults "")
foreach(file IN LISTS files)
  get_filename_component(file_dir "${file}" DIRECTORY)
  # A test follows the rules of the layer it tests, which it may use in the
  # tree and in tests/, beside tests/support; its own folder may add what its
  # program links.
  set(test FALSE)
  set(layer_path "${file}")
  set(test_folder "")
  trov_under("${file}" "tests" test)
  if(test)
    trov_under("${file}" "tests/support" support)
    if(NOT support)
      string(REGEX REPLACE "^tests/" "" layer_path "${file}")
      trov_rule_folder("${file}" test_folder)
      if(NOT test_folder MATCHES "^tests/")
        set(test_folder "")
      endif()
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
    string(STRIP "${line}" shown)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(quoted TRUE)
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
      set(quoted FALSE)
    else()
      string(APPEND faults "  ${file}: ${shown}  (through a macro: name the file)\n")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_1}" target)
    # The same include lands on the same file from every file of a folder, and
    # one in angle brackets from every folder.
    if(quoted)
      set(key "${test}|${file_dir}|${target}")
    else()
      set(key "${test}|<${target}")
    endif()
    string(MD5 key "${key}")
    if(NOT DEFINED "landed_${key}")
      trov_resolve("${file_dir}" "${target}" ${quoted} ${test} "landed_${key}")
    endif()
    set(landed "${landed_${key}}")

    # What the rules make of it depends on the folders' rules and where it lands.
    if(landed)
      string(MD5 verdict "${folder}|${test_folder}|${test}|${landed}")
    else()
      string(MD5 verdict "${folder}|${test_folder}|${test}|<${target}")
    endif()
    if(NOT DEFINED "bad_${verdict}")
      set(qt "")
      set(bad FALSE)
      set(landed_layer "${landed}")
      set(landed_owner "")
      if(landed STREQUAL "")
        trov_qt_kind("${target}" qt)
      else()
        # A test may use the test helpers of the layers it may use, and tests/support.
        trov_under("${landed}" "tests" in_tests)
        trov_under("${landed}" "tests/support" in_support)
        if(in_tests AND NOT test)
          set(bad TRUE)
        elseif(in_support)
          set(landed_layer "")
        elseif(in_tests)
          string(REGEX REPLACE "^tests/" "" landed_layer "${landed}")
        endif()
        if(landed_layer)
          trov_rule_folder("${landed_layer}" landed_owner)
        endif()
      endif()
      if(NOT bad)
        trov_rules_take("${folder}" "${landed_layer}" "${landed_owner}" "${qt}" taken)
        if(NOT taken AND landed_layer AND test_folder)
          trov_rules_take("${test_folder}" "${landed_layer}" "${landed_owner}" "" taken)
        endif()
        if(NOT taken)
          set(bad TRUE)
        endif()
      endif()
      set("bad_${verdict}" ${bad})
    endif()
    if(bad_${verdict})
      if(landed AND NOT landed STREQUAL target)
        string(APPEND shown "  (${landed})")
      endif()
      string(APPEND faults "  ${file}: ${shown}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers (a folder may include only the layers below it; a folder of "
                      "desktop/, stapick/ or soiltools/ only what its target links, a test also what its program "
                      "links):\n${faults}")
endif()
file(WRITE "${STAMP}" "")
