# `cmake --install BUILD --prefix FOLDER` makes FOLDER a program folder, or brings one up to date.
# The window styles go to FOLDER/../ESTILOS.
set(programs varenso varenso_picture menu_quilmet)
if(BUILD_SHARED_LIBS)
    get_property(layers GLOBAL PROPERTY VARENSO_LAYERS)
    list(APPEND programs launcher ${layers})
    set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/lib")
endif()
install(TARGETS ${programs} RUNTIME DESTINATION . LIBRARY DESTINATION lib)

foreach(name ${shipped})
    varenso_shipped_place(place ${name})
    cmake_path(GET place PARENT_PATH folder)
    if(name MATCHES "(\\.py|\\.tip|\\.mgk|guia\\.html)$")
        install(FILES ${shipped_folder}/${name} DESTINATION ./${folder})
    elseif(name STREQUAL "Settings.ini")
        # It holds the database key and passwords: a new one is its owner's alone, and one that is there
        # keeps its owner's and its group's rights but none for others.
        install(CODE "
            set(settings \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${place}\")
            if(NOT EXISTS \"\${settings}\")
                file(INSTALL \"${shipped_folder}/${name}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\"
                     FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
            endif()
            execute_process(COMMAND chmod o= \"\${settings}\" COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT settings)
    else()
        # Settings, models and pictures belong to the agency once they are installed.
        install(CODE "
            if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${place}\")
                file(INSTALL \"${shipped_folder}/${name}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\")
            endif()")
    endif()
endforeach()
