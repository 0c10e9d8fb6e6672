# Installation on Windows: one program folder that holds the programs, the
# network module, the help, and everything they load that Windows does not
# have: Qt's libraries and the plugins the programs use, and the MinGW
# runtime. Included by packaging/CMakeLists.txt.

foreach(program IN ITEMS morvane morvane-cli morvane-report morvane-graph)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION .)
    endif()
endforeach()
install(TARGETS morvane_network_module LIBRARY DESTINATION .)
install(FILES ${MORVANE_HELP_FILE} DESTINATION .)

# Qt's plugins, in the folders Qt looks for them beside the program: the
# desktop and the offscreen platform (morvane-report and morvane-graph draw on
# it), the native widget style, the SQLite driver of the list, and TLS by the
# system's Schannel for the update check.
foreach(plugin IN ITEMS
        QWindowsIntegrationPlugin:platforms QOffscreenIntegrationPlugin:platforms
        QWindowsVistaStylePlugin:styles QSQLiteDriverPlugin:sqldrivers QSchannelBackendPlugin:tls)
    string(REPLACE ":" ";" plugin ${plugin})
    list(GET plugin 0 target)
    list(GET plugin 1 folder)
    if(TARGET Qt6::${target})
        install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${folder})
    endif()
endforeach()

# The libraries are found from what each installed file imports, in Qt's
# folder and the compiler's runtime folders.
set(runtime_folders)
foreach(library IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(folder ${path} DIRECTORY)
    list(APPEND runtime_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES runtime_folders)
install(CODE "
    set(FOLDER \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(SEARCH \"$<TARGET_FILE_DIR:Qt6::Core>;${runtime_folders}\")
    set(OBJDUMP \"${CMAKE_OBJDUMP}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/ImportedLibraries.cmake\")")
