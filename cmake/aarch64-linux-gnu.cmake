# Cross-build for 64-bit ARM (Debian's g++-aarch64-linux-gnu), the processor of Apple Silicon
# Macs. char is signed there, as on Apple's arm64 and unlike Linux's, so the build says so. The
# tests run under qemu-user: ctest starts every test program through qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(KARVOS_ARM64_PREFIX aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${KARVOS_ARM64_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${KARVOS_ARM64_PREFIX}-g++)
set(CMAKE_C_FLAGS_INIT "-fsigned-char")
set(CMAKE_CXX_FLAGS_INIT "-fsigned-char")

# Only the ARM tree is searched for libraries and headers.
set(CMAKE_FIND_ROOT_PATH /usr/${KARVOS_ARM64_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KARVOS_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static NO_CMAKE_FIND_ROOT_PATH)
if(KARVOS_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KARVOS_QEMU_AARCH64} -L /usr/${KARVOS_ARM64_PREFIX})
endif()
