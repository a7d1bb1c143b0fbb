# trov_program_help(<program> <topic list> <title>): lays out the program's help
# folder "<program>_help" beside the program in the installation, written from
# its topic list (see MakeHelp.cmake), and builds it with the program's target.
set(TROV_MAKE_HELP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/MakeHelp.cmake)
function(trov_program_help program topics title)
  set(folder ${TROV_PROGRAM_DIR}/${program}_help)
  add_custom_command(OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -DTOPICS=${topics} -DPROGRAM=${program} -DTITLE=${title} -DOUT=${folder}
            -P ${TROV_MAKE_HELP_SCRIPT}
    DEPENDS ${topics} ${TROV_MAKE_HELP_SCRIPT}
    COMMENT "Laying out the help of ${program}"
    VERBATIM)
  add_custom_target(${program}_help ALL DEPENDS ${folder}/index.html)
endfunction()
