# Installs the build into a fresh prefix and checks what a user would find there:
# the programs, the help document beside the window program's real file, a valid
# desktop entry whose program and icon are installed, valid AppStream metainfo
# that names that entry, the version and the screenshots, the icon at each size, a
# command-line program that solves a problem and hands its report command over
# to the report program beside it, and binaries, installed or in the build
# folder, without a library search path of their own.
#
# Arguments (-D): BUILD_DIR, WORK_DIR, BINDIR, DATADIR, PROGRAMS (comma-separated),
# HELP_SOURCE, DESKTOP_FILE_VALIDATE, APPSTREAMCLI, APPSTREAM_ID, VERSION, WEBSITE,
# SCREENSHOTS_DIR, READELF.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
set(prefix "${WORK_DIR}/prefix")
set(bin "${prefix}/${BINDIR}")
set(data "${prefix}/${DATADIR}")

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(failures)
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

foreach(program IN LISTS PROGRAMS)
    if(NOT EXISTS "${bin}/${program}")
        fail("program ${program} is not in ${BINDIR}/")
    endif()
endforeach()

# The Help Index looks beside the program's real file, so follow the link.
if("morvane" IN_LIST PROGRAMS AND EXISTS "${bin}/morvane")
    file(REAL_PATH "${bin}/morvane" program_file)
    get_filename_component(program_dir "${program_file}" DIRECTORY)
    set(help "${program_dir}/Morvane.html")
    if(NOT EXISTS "${help}")
        fail("help document missing: ${help}")
    else()
        file(SHA256 "${help}" installed_help)
        file(SHA256 "${HELP_SOURCE}" source_help)
        if(NOT installed_help STREQUAL source_help)
            fail("installed help document differs from dialogs/info/Morvane.html")
        endif()
    endif()
    # The update check loads its download from beside the program file.
    if(NOT EXISTS "${program_dir}/morvane-network.so")
        fail("network module missing beside the program: ${program_dir}/morvane-network.so")
    endif()
endif()

set(desktop "${data}/applications/morvane.desktop")
if(NOT EXISTS "${desktop}")
    fail("desktop entry missing: ${desktop}")
else()
    if(NOT DESKTOP_FILE_VALIDATE)
        fail("desktop-file-validate not found (Debian package desktop-file-utils)")
    else()
        execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT result EQUAL 0 OR output MATCHES "error:")
            fail("desktop-file-validate rejects the entry:\n${output}")
        endif()
    endif()
    file(READ "${desktop}" entry)
    foreach(expected IN ITEMS "Name=Morvane" "Exec=morvane" "Icon=morvane" "Categories=Education[;]Math[;]Utility[;]")
        if(NOT entry MATCHES "(^|\n)${expected}\n")
            fail("desktop entry lacks the line ${expected}")
        endif()
    endforeach()
endif()

# The signature, width and height of a PNG file, as "signature;width;height".
function(read_png_header file out)
    file(READ "${file}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out} "${signature};${width};${height}" PARENT_SCOPE)
endfunction()

# Software centres read the metainfo: it must validate, name the installed
# desktop entry, programs and version, and show the screenshots the web site
# holds (those of docs/screenshots, at their own size).
set(metainfo "${data}/metainfo/${APPSTREAM_ID}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
    fail("AppStream metainfo missing: ${metainfo}")
else()
    if(NOT APPSTREAMCLI)
        message(STATUS "appstreamcli not found (Debian package appstream): the metainfo is not validated")
    else()
        execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT result EQUAL 0)
            fail("appstreamcli validate rejects the metainfo:\n${output}")
        endif()
    endif()
    file(READ "${metainfo}" component)
    foreach(expected IN ITEMS "<id>${APPSTREAM_ID}</id>" "<release version=\"${VERSION}\""
            "<launchable type=\"desktop-id\">morvane.desktop</launchable>")
        string(FIND "${component}" "${expected}" at)
        if(at EQUAL -1)
            fail("metainfo lacks ${expected}")
        endif()
    endforeach()
    string(REGEX MATCHALL "<binary>[^<]*</binary>" binaries "${component}")
    foreach(binary IN LISTS binaries)
        string(REGEX REPLACE "</?binary>" "" binary "${binary}")
        if(NOT EXISTS "${bin}/${binary}")
            fail("metainfo provides ${binary}, which is not in ${BINDIR}/")
        endif()
    endforeach()
    string(REGEX REPLACE "/+$" "" website "${WEBSITE}")
    string(REGEX MATCHALL "<image [^>]*>[^<]*</image>" images "${component}")
    file(GLOB screenshots RELATIVE "${SCREENSHOTS_DIR}" "${SCREENSHOTS_DIR}/*.png")
    set(shown)
    foreach(image IN LISTS images)
        if(NOT image MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\">([^<]*)<")
            fail("metainfo screenshot without its size: ${image}")
            continue()
        endif()
        set(size "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
        set(url "${CMAKE_MATCH_3}")
        get_filename_component(name "${url}" NAME)
        list(APPEND shown "${name}")
        if(NOT url STREQUAL "${website}/screenshots/${name}" OR NOT name IN_LIST screenshots)
            fail("metainfo screenshot ${url} is not one of docs/screenshots at ${website}/screenshots/")
            continue()
        endif()
        read_png_header("${SCREENSHOTS_DIR}/${name}" png)
        list(SUBLIST png 1 2 png_size)
        string(REPLACE ";" "x" png_size "${png_size}")
        if(NOT png_size STREQUAL size)
            fail("metainfo gives ${name} the size ${size}, the picture is ${png_size}")
        endif()
    endforeach()
    foreach(name IN LISTS screenshots)
        if(NOT name IN_LIST shown)
            fail("docs/screenshots/${name} is not among the metainfo's screenshots")
        endif()
    endforeach()
endif()

# Each icon must be a PNG of exactly its folder's size.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(icon "${data}/icons/hicolor/${size}x${size}/apps/morvane.png")
    if(NOT EXISTS "${icon}")
        fail("icon missing: ${icon}")
        continue()
    endif()
    read_png_header("${icon}" png)
    list(GET png 0 signature)
    list(GET png 1 width)
    list(GET png 2 height)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${icon} is not a ${size}x${size} PNG (${width}x${height})")
    endif()
endforeach()

if("morvane-cli" IN_LIST PROGRAMS AND EXISTS "${bin}/morvane-cli")
    execute_process(COMMAND "${bin}/morvane-cli" --separator . quadratic 1 -3 2
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT output MATCHES "\nX1=2\\.00\nX2=1\\.00\n")
        fail("installed morvane-cli did not solve 1, -3, 2 (exit ${result}):\n${output}${errors}")
    endif()
endif()
# morvane-cli report hands over to the morvane-report installed beside it, which
# starts and finds the list missing (a list of its own: never the user's).
if("morvane-report" IN_LIST PROGRAMS AND EXISTS "${bin}/morvane-cli")
    execute_process(COMMAND "${bin}/morvane-cli" report --db "${WORK_DIR}/missing.sdb" --html "${WORK_DIR}/report.html"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 1 OR NOT errors MATCHES "morvane-cli: The equation list does not exist")
        fail("installed morvane-cli report did not run morvane-report (exit ${result}):\n${output}${errors}")
    endif()
endif()
# morvane-cli graph hands over to the morvane-graph installed beside it, which
# draws without a display.
if("morvane-graph" IN_LIST PROGRAMS AND EXISTS "${bin}/morvane-cli")
    execute_process(COMMAND "${bin}/morvane-cli" graph --png "${WORK_DIR}/graph.png" linear 1 2
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT EXISTS "${WORK_DIR}/graph.png")
        fail("installed morvane-cli graph did not run morvane-graph (exit ${result}):\n${output}${errors}")
    endif()
endif()

# Libraries come from the system's folders only: a search path of a binary's
# own (an empty entry means the current folder) could load another library.
file(GLOB_RECURSE installed_files LIST_DIRECTORIES false "${prefix}/*")
file(GLOB built_files LIST_DIRECTORIES false "${BUILD_DIR}/bin/*")
if(NOT READELF)
    fail("readelf not found (Debian package binutils)")
endif()
foreach(file IN LISTS installed_files built_files)
    if(NOT READELF OR IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(COMMAND "${READELF}" --dynamic "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET)
    if(dynamic MATCHES "Library (runpath|rpath): ([^\n]*)")
        fail("${file} has a library search path: ${CMAKE_MATCH_2}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "The installation in ${prefix} is wrong:\n  ${report}")
endif()
message(STATUS "Installation in ${prefix} is complete")
