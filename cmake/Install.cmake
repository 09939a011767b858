# `cmake --install BUILD --prefix FOLDER` makes FOLDER a program folder, or brings one up to date.
# The window styles go to FOLDER/../ESTILOS.
set(programs varenso menu_quilmet)
if(BUILD_SHARED_LIBS)
    get_property(layers GLOBAL PROPERTY VARENSO_LAYERS)
    list(APPEND programs launcher ${layers})
    set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/lib")
endif()
install(TARGETS ${programs} RUNTIME DESTINATION . LIBRARY DESTINATION lib)

foreach(name ${shipped})
    varenso_shipped_place(place ${name})
    cmake_path(GET place PARENT_PATH folder)
    if(name MATCHES "(\\.py|\\.tip|guia\\.html)$")
        install(FILES ${shipped_folder}/${name} DESTINATION ./${folder})
    else()
        # Settings, models and pictures belong to the agency once they are installed.
        install(CODE "
            if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${place}\")
                file(INSTALL \"${shipped_folder}/${name}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\")
            endif()")
    endif()
endforeach()
