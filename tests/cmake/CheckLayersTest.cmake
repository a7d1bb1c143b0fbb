# The layer check (cmake/CheckLayers.cmake) on scratch trees: a tree of good
# includes in every form passes, each kind of bad include fails it naming the
# file and the include, and the real tree passes with the build's link table,
# which refuses what a target does not link.
#   CHECK  the check script    TREE   the real tree
#   LINKS  the build's link table    WORK   a scratch folder
cmake_minimum_required(VERSION 3.25)

set(failures "")

# A small tree: a header in each folder the cases include, and a link table
# with the build's usual shape.
function(make_tree root)
  file(REMOVE_RECURSE "${root}")
  foreach(header platform/core/Files.h platform/qt/Grid.h platform/net/Http.h engine/config/Db.h engine/inputs/Rotation.h
                 engine/projects/Project.h runner/Runner.h desktop/common/Common.h desktop/shell/Shell.h
                 desktop/hillslope/Hill.h desktop/management/Man.h desktop/climate/Cli.h desktop/map/Map.h
                 desktop/map/outline/Outline.h soiltools/pedex/Pedex.h stapick/Picker.h tests/support/TestSupport.h
                 tests/engine/inputs/InputsHelper.h tests/desktop/hillslope/HillHelper.h
                 desktop/watershed/window/CWaterView.h desktop/watershed/drawing/Draw.h
                 desktop/watershed/editing/Edit.h desktop/watershed/panel/Panel.h desktop/watershed/state/State.h
                 desktop/watershed/MapWindow.h tests/desktop/watershed/ShedHelper.h)
    file(WRITE "${root}/tree/${header}" "#pragma once\n")
  endforeach()
  foreach(header desktop/hillslope/window/CHollinView.h desktop/hillslope/profile/Profile.h
                 desktop/hillslope/editing/Editing.h tests/desktop/hillslope/ViewHelper.h)
    file(WRITE "${root}/tree/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${root}/qtwidgets/QPushButton" "")
  file(WRITE "${root}/qtwidgets/QWidget" "")
  set(below "=engine/projects,=engine/inputs,=engine/config,=platform/qt,=platform/core")
  file(WRITE "${root}/links.cmake" "set(TROV_LINK_RULES
  \"desktop/common|=desktop/common,${below}|\"
  \"desktop/hillslope|=desktop/hillslope/editing,=desktop/hillslope/profile,=desktop/hillslope/window,=desktop/hillslope,=desktop/common,=desktop/management,=platform/net,${below}|\"
  \"desktop/management|=desktop/management,=desktop/common,${below}|\"
  \"desktop/climate|=desktop/climate,=desktop/common,=platform/net,${below}|\"
  \"desktop/map|=desktop/map,=desktop/common,=desktop/map/outline,${below}|\"
  \"desktop/map/outline|=desktop/map/outline,=platform/core|\"
  \"desktop/shell|=desktop/shell,=desktop/common,=desktop/hillslope,=desktop/management,=desktop/climate,=desktop/map,=platform/net,${below}|\"
  \"stapick|=stapick,=desktop/map/outline,=platform/qt,=platform/core|\"
  \"soiltools/pedex|=soiltools/pedex,=engine/config,=platform/qt,=platform/core|\"
  \"tests/soiltools/pedex|=soiltools/pedex,=engine/inputs,=engine/config,=platform/qt,=platform/core|\")
set(TROV_QT_WIDGETS_HEADERS \"${root}/qtwidgets\")\n")
endfunction()

# Checks the scratch tree with its own link table, or with the one given.
function(run_check root result output)
  set(table "${root}/links.cmake")
  if(ARGC GREATER 3)
    set(table "${ARGV3}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root}/tree -DSTAMP=${root}/stamp
                          -DLINK_TABLE=${table} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

# Good includes in every form.
set(root "${WORK}/good")
make_tree("${root}")
file(WRITE "${root}/tree/engine/projects/Good.cpp"
     "#include <vector>\n#include \"engine/inputs/Rotation.h\"\n#  include <engine/config/Db.h>\n#include \"Project.h\"\n")
file(WRITE "${root}/tree/desktop/hillslope/Good.cpp"
     "#include \"desktop/management/Man.h\"\n#include <desktop/common/Common.h>\n#include \"../management/Man.h\"\n"
     "#include \"Hill.h\"\n#include <QWidget>\n#include \"platform/qt/Grid.h\"\n")
file(WRITE "${root}/tree/desktop/map/Good.cpp" "#include \"outline/Outline.h\"\n#include \"desktop/common/Common.h\"\n")
file(WRITE "${root}/tree/desktop/map/outline/Good.cpp"
     "#include <QPolygon>\n#include <QtGui/QPolygon>\n#include \"Outline.h\"\n#include \"platform/core/Files.h\"\n")
file(WRITE "${root}/tree/desktop/watershed/window/Good.cpp"
     "#include \"desktop/watershed/drawing/Draw.h\"\n#include \"../editing/Edit.h\"\n#include \"CWaterView.h\"\n")
file(WRITE "${root}/tree/desktop/watershed/drawing/Good.cpp"
     "#include \"desktop/watershed/editing/Edit.h\"\n#include \"desktop/map/Map.h\"\n#include \"Draw.h\"\n")
file(WRITE "${root}/tree/desktop/watershed/state/Good.cpp"
     "#include \"State.h\"\n#include \"desktop/watershed/MapWindow.h\"\n#include \"desktop/map/Map.h\"\n")
file(WRITE "${root}/tree/desktop/watershed/runs/Good.cpp"
     "#include \"desktop/watershed/panel/Panel.h\"\n#include \"../editing/Edit.h\"\n#include \"../state/State.h\"\n")
file(WRITE "${root}/tree/tests/desktop/watershed/Good_test.cpp"
     "#include \"desktop/watershed/window/CWaterView.h\"\n#include \"desktop/watershed/ShedHelper.h\"\n")
file(WRITE "${root}/tree/desktop/hillslope/window/Good.cpp"
     "#include \"desktop/hillslope/editing/Editing.h\"\n#include \"../profile/Profile.h\"\n#include \"CHollinView.h\"\n")
file(WRITE "${root}/tree/desktop/hillslope/editing/Good.cpp"
     "#include \"desktop/hillslope/profile/Profile.h\"\n#include \"desktop/common/Common.h\"\n#include \"Editing.h\"\n")
file(WRITE "${root}/tree/tests/desktop/hillslope/Good_test.cpp"
     "#include \"desktop/hillslope/window/CHollinView.h\"\n#include \"desktop/hillslope/ViewHelper.h\"\n")
file(WRITE "${root}/tree/desktop/shell/Good.cpp" "#include \"desktop/climate/Cli.h\"\n#include \"desktop/map/Map.h\"\n")
file(WRITE "${root}/tree/stapick/Good.cpp"
     "#include \"desktop/map/outline/Outline.h\"\n#include \"platform/qt/Grid.h\"\n#include <QMainWindow>\n")
file(WRITE "${root}/tree/soiltools/pedex/Good.cpp"
     "#include \"platform/qt/Grid.h\"\n#include \"engine/config/Db.h\"\n#include <QDialog>\n")
file(WRITE "${root}/tree/tests/soiltools/pedex/Good_test.cpp"
     "#include \"engine/inputs/Rotation.h\"\n#include \"soiltools/pedex/Pedex.h\"\n")
file(WRITE "${root}/tree/tests/engine/inputs/Good_test.cpp"
     "#include \"support/TestSupport.h\"\n#include \"engine/inputs/InputsHelper.h\"\n#include \"engine/config/Db.h\"\n")
file(WRITE "${root}/tree/tests/desktop/hillslope/Good_test.cpp"
     "#include \"desktop/hillslope/HillHelper.h\"\n#include \"desktop/management/Man.h\"\n")
run_check("${root}" code out)
if(NOT code EQUAL 0)
  string(APPEND failures "good includes were refused:\n${out}\n")
endif()

# Each bad include: the file, its include line, and what it shows.
set(cases
  "engine/inputs/Bad.cpp|#include \"engine/projects/Project.h\"|a layer above, quoted"
  "engine/config/Bad.cpp|#include <engine/inputs/Rotation.h>|a layer above, in angle brackets"
  "engine/inputs/Bad.cpp|#include<engine/projects/Project.h>|no space before the bracket"
  "desktop/common/Bad.cpp|\t #  include \t \"desktop/shell/Shell.h\"|blanks and tabs around the hash"
  "desktop/management/Bad.cpp|#include \"../hillslope/Hill.h\"|a desktop area it does not link, through .."
  "platform/core/Bad.cpp|#include \"platform/core/../../engine/config/Db.h\"|through .. from the root"
  "desktop/climate/Bad.cpp|#include \"desktop/management/Man.h\"|a desktop area it does not link"
  "desktop/hillslope/Bad.cpp|#include <desktop/shell/Shell.h>|the shell from an area"
  "engine/config/Bad.cpp|#include <QString>|Qt in the engine"
  "runner/Bad.cpp|#include <QtCore/QString>|a Qt module header in the runner"
  "platform/core/Bad.cpp|#include <qglobal.h>|a lower-case Qt header in platform/core"
  "runner/Bad.cpp|#include \"tests/support/TestSupport.h\"|test code outside the tests"
  "soiltools/pedex/Bad.cpp|#include \"desktop/common/Common.h\"|the desktop from the soil tools"
  "soiltools/pedex/Bad.cpp|#include \"runner/Runner.h\"|the runner from the soil tools"
  "stapick/Bad.cpp|#include \"desktop/map/Map.h\"|the desktop beyond the outlines from the station picker"
  "stapick/Bad.cpp|#include \"engine/config/Db.h\"|the engine from the station picker, which does not link it"
  "soiltools/pedex/Bad.cpp|#include \"engine/inputs/Rotation.h\"|an engine layer above the one a soil tool links"
  "desktop/map/Bad.cpp|#include \"platform/net/Http.h\"|the network layer from an area that does not link it"
  "engine/config/Bad.cpp|#include ENGINE_HEADER|an include through a macro"
  "desktop/map/Bad.cpp|#  include QT_HEADER(QWidget)|an include through a function-like macro"
  "tests/soiltools/pedex/Bad_test.cpp|#include \"engine/projects/Project.h\"|a test using a layer neither it nor its program may use"
  "tests/desktop/map/Bad_test.cpp|#include \"platform/net/Http.h\"|a test using a layer its area does not link"
  "desktop/map/outline/Bad.cpp|#include <QPushButton>|a Widgets class in the outline"
  "desktop/map/outline/Bad.cpp|#include <QtWidgets/QWidget>|a Widgets module header in the outline"
  "desktop/map/outline/Bad.cpp|#include \"../Map.h\"|the map from the outline"
  "desktop/map/outline/Bad.cpp|#include \"desktop/common/Common.h\"|desktop/common from the outline"
  "tests/engine/inputs/Bad_test.cpp|#include \"engine/projects/Project.h\"|a test using a layer above its own"
  "tests/engine/config/Bad_test.cpp|#include \"engine/inputs/InputsHelper.h\"|a test using the helpers of a layer above"
  "tests/platform/core/Bad_test.cpp|#include \"desktop/hillslope/HillHelper.h\"|a lowest-layer test using a desktop helper"
  "tests/desktop/climate/Bad_test.cpp|#include \"desktop/hillslope/HillHelper.h\"|a desktop test using an area it does not link"
  "tests/fixtures/Bad.cpp|#include <vector>|a test outside the layers' folders"
  "desktop/watershed/drawing/Bad.cpp|#include \"desktop/watershed/window/CWaterView.h\"|a watershed topic including its window"
  "desktop/watershed/editing/Bad.h|#include \"../window/CWaterView.h\"|a watershed topic including its window through .."
  "desktop/watershed/printing/Bad.cpp|#include <desktop/watershed/window/CWaterView.h>|a watershed topic including its window in angle brackets"
  "desktop/watershed/runs/Bad.cpp|#include \"desktop/watershed/window/CWaterView.h\"|the watershed runs including their window"
  "desktop/watershed/state/Bad.cpp|#include \"desktop/watershed/window/CWaterView.h\"|the map's state including the watershed window"
  "desktop/watershed/state/Bad.h|#include \"../editing/Edit.h\"|the map's state including a topic through .."
  "desktop/watershed/state/Bad.cpp|#include <desktop/watershed/drawing/Draw.h>|the map's state including a topic in angle brackets"
  "desktop/watershed/state/Bad.cpp|#include \"desktop/watershed/panel/Panel.h\"|the map's state including the side panel")
list(APPEND cases
  "desktop/hillslope/editing/Bad.cpp|#include \"desktop/hillslope/window/CHollinView.h\"|a hillslope topic including its window"
  "desktop/hillslope/profile/Bad.h|#include \"../window/CHollinView.h\"|a hillslope topic including its window through .."
  "desktop/hillslope/run/Bad.cpp|#include <desktop/hillslope/window/CHollinView.h>|a hillslope topic including its window in angle brackets"
  "desktop/hillslope/grids/Bad.cpp|#include \"desktop/hillslope/window/CHollinView.h\"|the result grids including their window"
  "desktop/hillslope/inputs/Bad.h|#include \"../window/CHollinView.h\"|the input selections including their window through .."
  "desktop/hillslope/commands/Bad.cpp|#include \"desktop/hillslope/window/CHollinView.h\"|the menu commands including their window")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 why)
  set(root "${WORK}/bad")
  make_tree("${root}")
  file(WRITE "${root}/tree/${file}" "// ${why}\n${line}\n")
  run_check("${root}" code out)
  string(STRIP "${line}" shown)
  if(file MATCHES "^tests/fixtures/")
    set(shown "a test outside the layers' folders")
  endif()
  string(FIND "${out}" "${file}: ${shown}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    string(APPEND failures "not refused as it should be (${why}): ${file}: ${line}\n${out}\n")
  endif()
endforeach()

# The build's own link table refuses what a target does not link.
set(cases
  "stapick/Bad.cpp|#include \"engine/config/Db.h\"|the engine from the station picker"
  "desktop/plotting/Bad.cpp|#include \"platform/net/Http.h\"|the network layer from the charts"
  "soiltools/profimport/Bad.cpp|#include \"engine/config/Db.h\"|the engine from the import library")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 why)
  set(root "${WORK}/linked")
  make_tree("${root}")
  file(WRITE "${root}/tree/${file}" "${line}\n")
  run_check("${root}" code out "${LINKS}")
  string(FIND "${out}" "${file}: ${line}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    string(APPEND failures "the build's link table lets pass ${why}: ${file}: ${line}\n${out}\n")
  endif()
endforeach()

# The real tree, with the build's own link table.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -DSTAMP=${WORK}/real.stamp -DLINK_TABLE=${LINKS}
                        -P ${CHECK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT EXISTS "${LINKS}")
  string(APPEND failures "the build has no link table: ${LINKS}\n")
elseif(NOT code EQUAL 0)
  string(APPEND failures "the real tree was refused:\n${out}${err}\n")
endif()

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
