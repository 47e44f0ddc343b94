# Desktop entries name the installed programs, so they are written while installing, once the prefix is known, which
# need not be on the desktop's PATH.
set(desktop_entry_writer ${CMAKE_CURRENT_LIST_DIR}/write_desktop_entry.cmake)

# Installs the desktop entry that `template` (a `.desktop.in`) makes for `program` of the prefix's `bin`, and brings
# the desktop's cache of link handlers up to date: a desktop without a session of its own finds the handler of a
# scheme only there, and the game asks it whether the companion is installed.
function(ringlet_install_desktop_entry template program)
    cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
    set(component)
    if(ARG_COMPONENT)
        set(component COMPONENT ${ARG_COMPONENT} EXCLUDE_FROM_ALL)
    endif()
    cmake_path(GET template STEM LAST_ONLY name)
    set(entry ${CMAKE_CURRENT_BINARY_DIR}/${name})
    install(CODE "
        set(template \"${template}\")
        set(entry \"${entry}\")
        set(program \"${program}\")
        include(\"${desktop_entry_writer}\")
    " ${component})
    install(FILES ${entry} DESTINATION share/applications ${component})
    install(CODE "
        find_program(update_database update-desktop-database)
        if(update_database)
            execute_process(COMMAND \${update_database} \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
        else()
            message(WARNING \"update-desktop-database is missing, so links may not reach the programs: install \"
                            \"desktop-file-utils\")
        endif()
    " ${component})
endfunction()
