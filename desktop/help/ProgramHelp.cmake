# trov_program_help(<program> <topic list> <title>): lays out the program's help
# folder "<program>_help" beside the program in the installation, written from
# its topic list and the page texts in the list's folder (see MakeHelp.cmake),
# and builds it with the program's target.
function(trov_program_help program topics title)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeHelp.cmake)
  get_filename_component(texts_dir ${topics} DIRECTORY)
  file(GLOB texts CONFIGURE_DEPENDS ${texts_dir}/*.html)
  set(folder ${TROV_PROGRAM_DIR}/${program}_help)
  add_custom_command(OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -DTOPICS=${topics} -DPROGRAM=${program} -DTITLE=${title} -DOUT=${folder}
            -P ${script}
    DEPENDS ${topics} ${texts} ${script}
    COMMENT "Laying out the help of ${program}"
    VERBATIM)
  add_custom_target(${program}_help ALL DEPENDS ${folder}/index.html)
endfunction()
