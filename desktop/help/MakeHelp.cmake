# Run as a script (cmake -P): writes a program's help folder from its topic list
# and the page texts beside it. The index page names the program's windows and
# links each window's page; a page gets its window's name as heading, its text
# and a link back to the index. Inputs: TOPICS (the list: "page|window" lines,
# the page a topic number or a plain name; '#' starts a comment), PROGRAM (the
# program's name), TITLE (the help's title) and OUT (the help folder, written
# anew). The text of page P is P.html in the list's folder: the page's body
# below its heading; index.html there, when present, opens the index page.
foreach(var TOPICS PROGRAM TITLE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeHelp.cmake needs -D${var}=...")
  endif()
endforeach()

function(html_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(write_page file title body)
  file(WRITE "${file}" "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>${title}</title>\n</head>\n<body>\n${body}</body>\n</html>\n")
endfunction()

get_filename_component(texts "${TOPICS}" DIRECTORY)
html_escape(title "${TITLE}")
set(staging "${OUT}.new")
file(REMOVE_RECURSE "${staging}")
file(MAKE_DIRECTORY "${staging}")
file(STRINGS "${TOPICS}" lines ENCODING UTF-8)
set(items "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+|[a-z][a-z0-9-]*)\\|(.+)$" OR CMAKE_MATCH_1 STREQUAL "index")
    message(FATAL_ERROR "${TOPICS}: not a \"page|window\" line: ${line}")
  endif()
  set(page "${CMAKE_MATCH_1}")
  html_escape(window "${CMAKE_MATCH_2}")
  if(NOT EXISTS "${texts}/${page}.html")
    message(FATAL_ERROR "${TOPICS}: the page ${page} (${window}) has no text ${texts}/${page}.html")
  endif()
  file(READ "${texts}/${page}.html" text)
  write_page("${staging}/${page}.html" "${window}"
    "<h1>${window}</h1>\n${text}<p><a href=\"index.html\">Contents</a></p>\n")
  string(APPEND items "<li><a href=\"${page}.html\">${window}</a></li>\n")
endforeach()
set(intro "")
if(EXISTS "${texts}/index.html")
  file(READ "${texts}/index.html" intro)
endif()
write_page("${staging}/index.html" "${title}" "<h1>${title}</h1>\n${intro}<p>The pages of this help:</p>\n<ul>\n${items}</ul>\n")
# The old folder goes only once the new one is complete.
file(REMOVE_RECURSE "${OUT}")
file(RENAME "${staging}" "${OUT}")
