# The folders the layer check reads, for the check itself and for the build,
# which runs it again when a file in one of them changes.
set(TROV_LAYER_FOLDERS platform engine runner desktop soiltools stapick tests)
# Of those, the folders whose rules come from what their targets link
# (cmake/LayerLinks.cmake); the layers below keep the rules of the check.
set(TROV_LINK_RULED_FOLDERS desktop soiltools stapick tests)

# The sources of the checked folders under <root>, as glob patterns.
function(trov_layer_patterns root out)
  set(patterns "")
  foreach(folder IN LISTS TROV_LAYER_FOLDERS)
    list(APPEND patterns "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
  endforeach()
  set(${out} ${patterns} PARENT_SCOPE)
endfunction()
