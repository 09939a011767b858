# A precompiled header of library headers, for other targets to reuse.
function(varenso_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    # The compiled header holds its own path. So it is never cached, and ccache knows it by what went into it.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${arg_HEADERS} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

# Every source below a folder, except those named main.cpp.
function(varenso_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The folder src/<name> as a library that sees the layers declared before it, and no other.
function(varenso_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS" "PUBLIC;PRIVATE")
    varenso_sources(sources ${name})
    if(NOT sources)
        return()
    endif()
    get_property(below GLOBAL PROPERTY VARENSO_TOP_LAYER)
    add_library(varenso_${name} ${sources})
    target_include_directories(varenso_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(varenso_${name} PUBLIC ${below} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(varenso_${name} REUSE_FROM ${arg_HEADERS})
    set_property(GLOBAL PROPERTY VARENSO_TOP_LAYER varenso_${name})
    set_property(GLOBAL APPEND PROPERTY VARENSO_LAYERS varenso_${name})
endfunction()
