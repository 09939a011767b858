# Copies install/ beside the programs, so that they run where they are built.
set(shipped_folder ${PROJECT_SOURCE_DIR}/install)
file(GLOB_RECURSE shipped RELATIVE ${shipped_folder} CONFIGURE_DEPENDS ${shipped_folder}/*)

# Where a shipped file goes, from the program folder. The styles lie beside that folder, not in it.
function(varenso_shipped_place variable name)
    string(REGEX REPLACE "^ESTILOS/" "../ESTILOS/" place ${name})
    set(${variable} ${place} PARENT_SCOPE)
endfunction()

set(copies)
foreach(name ${shipped})
    varenso_shipped_place(place ${name})
    cmake_path(SET copy NORMALIZE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${place})
    add_custom_command(OUTPUT ${copy} DEPENDS ${shipped_folder}/${name} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy ${shipped_folder}/${name} ${copy})
    list(APPEND copies ${copy})
endforeach()
add_custom_target(shipped_files ALL DEPENDS ${copies})

# Throw-away installations are made from this link. A path compiled in would keep checkouts from sharing ccache.
file(CREATE_LINK ${shipped_folder} ${PROJECT_BINARY_DIR}/shipped SYMBOLIC)
