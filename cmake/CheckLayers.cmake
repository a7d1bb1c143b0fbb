# Run as a script (cmake -P) before the layers build: every include must point
# down the layers, never up or sideways. Fails the build naming the file, its
# line and the include. Rules: a folder, then the include prefixes it must not
# use, separated by commas (a semicolon would split the rule itself).
set(rules
  "platform/core|platform/qt/,engine/,runner/,desktop/,<Q"
  "platform/qt|engine/,runner/,desktop/"
  "platform/net|platform/qt/,engine/,runner/,desktop/,<Q"
  "engine/config|engine/inputs/,engine/projects/,runner/,desktop/,platform/qt/,<Q"
  "engine/inputs|engine/projects/,runner/,desktop/,platform/qt/,<Q"
  "engine/projects|runner/,desktop/,platform/qt/,<Q"
  "runner|desktop/,platform/qt/,<Q"
  "desktop/common|desktop/shell/,desktop/exchange/,desktop/plotting/,desktop/hillslope/,desktop/management/,desktop/climate/,desktop/map/,desktop/watershed/")
foreach(area exchange plotting hillslope management climate map watershed)
  list(APPEND rules "desktop/${area}|desktop/shell/")
endforeach()

set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  string(REPLACE "," ";" parts "${parts}")
  list(GET parts 0 folder)
  list(REMOVE_AT parts 0)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"]?" "" target "${line}")
      foreach(forbidden IN LISTS parts)
        string(FIND "${target}" "${forbidden}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
          string(APPEND faults "  ${rel}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers (a folder may include only the layers below it):\n${faults}")
endif()
file(WRITE "${STAMP}" "")
