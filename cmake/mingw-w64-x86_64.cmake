# Cross-build for the Windows host (x64) with MinGW-w64 (Debian's g++-mingw-w64-x86-64-posix).
# The tests run under Wine: ctest starts every test program through wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(KARVOS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KARVOS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KARVOS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KARVOS_MINGW_PREFIX}-windres)

# Only the MinGW tree is searched for libraries and headers; the machine's own /usr/include
# never joins the include path.
set(CMAKE_FIND_ROOT_PATH /usr/${KARVOS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs wine64 outside PATH.
find_program(KARVOS_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KARVOS_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KARVOS_WINE64})
endif()
