# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (the
# posix thread model, which C++ threads and Qt need). Libraries are looked for
# only under CMAKE_FIND_ROOT_PATH, where scripts/windows puts its cross-built
# GMP, MPFR, SQLite and Qt; programs (moc and the other host tools) on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP /usr/bin/${MINGW_TRIPLET}-objdump)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build's own tools (the icon drawing) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
