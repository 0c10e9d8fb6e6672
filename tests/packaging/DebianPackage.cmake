# Builds the Debian package with CPack and checks its control fields and contents.
#
# Arguments (-D): CPACK, CPACK_CONFIG, WORK_DIR, DPKG_DEB, VERSION, APPSTREAM_ID,
# PROGRAMS (comma-separated).

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb not found")
endif()
execute_process(COMMAND "${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/morvane_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack -G DEB did not make one morvane_${VERSION}_*.deb (${result}):\n${output}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field ${packages} Package Version Section Maintainer Depends
    OUTPUT_VARIABLE fields RESULT_VARIABLE result)
execute_process(COMMAND "${DPKG_DEB}" --contents ${packages} OUTPUT_VARIABLE contents)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${packages}")
endif()

set(failures)
foreach(pattern IN ITEMS
        "Package: morvane\n" "Version: ${VERSION}\n" "Section: math\n"
        "Maintainer: Morvane developers <[^>]+@[^>]+>\n"
        "Depends: .*libqt6sql6-sqlite" "Depends: .*libc6")
    if(NOT fields MATCHES "${pattern}")
        list(APPEND failures "control field missing: ${pattern}")
    endif()
endforeach()
# The window program's Qt libraries must come from dpkg-shlibdeps.
if("morvane" IN_LIST PROGRAMS AND NOT fields MATCHES "Depends: .*libqt6widgets6")
    list(APPEND failures "control field Depends lacks libqt6widgets6")
endif()
set(paths usr/share/applications/morvane.desktop usr/share/icons/hicolor/48x48/apps/morvane.png
    usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml)
if("morvane-cli" IN_LIST PROGRAMS)
    list(APPEND paths usr/bin/morvane-cli)
endif()
if("morvane" IN_LIST PROGRAMS)
    # The window program and its help live together; bin/ holds a link.
    list(APPEND paths usr/bin/morvane usr/libexec/morvane/morvane usr/libexec/morvane/Morvane.html)
endif()
foreach(path IN LISTS paths)
    if(NOT contents MATCHES " \\./${path}( -> [^\n]*)?\n")
        list(APPEND failures "file missing from the package: /${path}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${packages} is wrong:\n  ${report}\nControl fields:\n${fields}")
endif()
message(STATUS "${packages} is complete")
