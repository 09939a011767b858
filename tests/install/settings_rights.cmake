# Installs the settings into a fresh folder, then over one whose Settings.ini others may read and write, and
# checks the rights that each is left with. A permissive umask shows that they do not come from the user's.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(settings "${WORK}/Settings.ini")

function(install_settings)
    execute_process(
        COMMAND sh -c "umask 0 && \"$0\" --install \"$1\" --prefix \"$2\" --component settings"
                ${CMAKE_COMMAND} ${BUILD} ${WORK}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(expect_rights expected)
    execute_process(COMMAND stat -c %a "${settings}" OUTPUT_VARIABLE rights OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    if(NOT rights STREQUAL expected)
        message(FATAL_ERROR "Settings.ini is left ${rights}, not ${expected}")
    endif()
endfunction()

install_settings()
expect_rights(600)

file(WRITE "${settings}" "[Database]\nPassword=KEPT\n")
execute_process(COMMAND chmod 0664 "${settings}" COMMAND_ERROR_IS_FATAL ANY)
install_settings()
expect_rights(660)
file(READ "${settings}" kept)
if(NOT kept MATCHES "Password=KEPT")
    message(FATAL_ERROR "An install overwrote the settings that it found")
endif()
file(REMOVE_RECURSE "${WORK}")
