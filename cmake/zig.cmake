# Zig's clang as the C and C++ compiler of a build (`zig cc`, `zig c++`), with LLVM's archiver:
# shared by the toolchain files that build with zig. zig is found as KARVOS_ZIG (a cache entry or
# the environment's KARVOS_ZIG; scripts/macos installs it and sets it).
if(NOT KARVOS_ZIG AND DEFINED ENV{KARVOS_ZIG})
    set(KARVOS_ZIG "$ENV{KARVOS_ZIG}")
endif()
if(NOT KARVOS_ZIG OR NOT EXISTS "${KARVOS_ZIG}")
    message(FATAL_ERROR "zig not found: set KARVOS_ZIG to the zig executable (scripts/macos "
                        "installs Zig 0.11.0 and sets it)")
endif()
set(KARVOS_ZIG "${KARVOS_ZIG}" CACHE FILEPATH "The zig executable whose clang compiles this build")
# The test compilations CMake makes while configuring read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KARVOS_ZIG)

set(CMAKE_C_COMPILER "${KARVOS_ZIG}" cc)
set(CMAKE_CXX_COMPILER "${KARVOS_ZIG}" c++)

# GNU ar's archives of Mach-O objects carry no symbol index the Mach-O linker reads; LLVM's
# archiver writes the index of the objects' own format.
if(NOT KARVOS_LLVM_VERSION)
    set(KARVOS_LLVM_VERSION 14)
endif()
find_program(KARVOS_LLVM_AR NAMES llvm-ar-${KARVOS_LLVM_VERSION} llvm-ar REQUIRED)
find_program(KARVOS_LLVM_RANLIB NAMES llvm-ranlib-${KARVOS_LLVM_VERSION} llvm-ranlib REQUIRED)
set(CMAKE_AR "${KARVOS_LLVM_AR}" CACHE FILEPATH "Archiver" FORCE)
set(CMAKE_RANLIB "${KARVOS_LLVM_RANLIB}" CACHE FILEPATH "Archive indexer" FORCE)
