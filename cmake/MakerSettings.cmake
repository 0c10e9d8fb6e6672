# The maker's settings: fixed values of a build, chosen by whoever publishes it.
# The generated header also carries the program's version, from project() alone.
set(MORVANE_WEBSITE_ADDRESS "https://morvane.example.org" CACHE STRING "The maker's web page")
set(MORVANE_EMAIL_ADDRESS "support@morvane.example.org" CACHE STRING "The maker's contact e-mail address")
set(MORVANE_UPDATE_INFO_ADDRESS "http://morvane.example.org/version_info.ini"
    CACHE STRING "Where the update check downloads version_info.ini from")
set(MORVANE_COPYRIGHT_TEXT "Copyright (c) 2026 The Morvane developers" CACHE STRING "One line of copyright notice")
# Only the package uses this one: the name software centres know the program by,
# the maker's domain turned round, then the program's name.
set(MORVANE_APPSTREAM_ID "org.example.morvane" CACHE STRING "The AppStream component id (reverse-DNS)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/MakerSettings.h.in ${CMAKE_BINARY_DIR}/generated/MakerSettings.h @ONLY)
add_library(morvane_maker_settings INTERFACE)
target_include_directories(morvane_maker_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
