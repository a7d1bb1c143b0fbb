# Run as a script (cmake -P): writes a program's help folder from its topic list.
# The index page names the program's windows and links each window's topic page;
# a topic page names its window. Inputs: TOPICS (the list: "number|window" lines,
# '#' starts a comment), PROGRAM (the program's name), TITLE (the help's title)
# and OUT (the help folder, written anew).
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
  if(NOT line MATCHES "^([0-9]+)\\|(.+)$")
    message(FATAL_ERROR "${TOPICS}: not a \"number|window\" line: ${line}")
  endif()
  set(topic "${CMAKE_MATCH_1}")
  html_escape(window "${CMAKE_MATCH_2}")
  write_page("${staging}/${topic}.html" "${window}"
    "<h1>${window}</h1>\n<p>Help topic ${topic} of ${title}.</p>\n<p><a href=\"index.html\">Contents</a></p>\n")
  string(APPEND items "<li><a href=\"${topic}.html\">${window}</a> (topic ${topic})</li>\n")
endforeach()
write_page("${staging}/index.html" "${title}" "<h1>${title}</h1>\n<p>The windows of ${PROGRAM}:</p>\n<ul>\n${items}</ul>\n")
# The old folder goes only once the new one is complete.
file(REMOVE_RECURSE "${OUT}")
file(RENAME "${staging}" "${OUT}")
