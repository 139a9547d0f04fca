# Cross-build of the plug-in module for macOS, one architecture per build tree:
#
#   cmake -S . -B build-macos/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/zig-macos.cmake \
#         -DCMAKE_OSX_ARCHITECTURES=arm64 -DKARVOS_ZIG=/path/to/zig -DKARVOS_MODULE_ONLY=ON
#
# zig compiles (clang 16 with macOS 11-13 libc headers and libc++); zig's own Mach-O linker
# makes no bundle and exports every hidden libc++ symbol, so the module is linked by LLVM's
# ld64.lld (see zig-macos-rules.cmake) against the libc++, libc++abi and compiler-rt archives
# zig builds for the target and zig's text stub of libSystem. CoreFoundation comes from our own
# framework folder (macos-frameworks/): a header and a stub of exactly the functions the plug-in
# calls. scripts/macos makes both architectures and joins them into one universal bundle.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_VERSION 20.0)  # Darwin 20 is macOS 11

list(LENGTH CMAKE_OSX_ARCHITECTURES karvos_arch_count)
if(NOT karvos_arch_count EQUAL 1)
    message(FATAL_ERROR "zig builds one architecture at a time: set CMAKE_OSX_ARCHITECTURES to "
                        "x86_64 or arm64 (not '${CMAKE_OSX_ARCHITECTURES}')")
endif()
if(CMAKE_OSX_ARCHITECTURES STREQUAL "x86_64")
    set(CMAKE_SYSTEM_PROCESSOR x86_64)
    set(karvos_zig_arch x86_64)
elseif(CMAKE_OSX_ARCHITECTURES STREQUAL "arm64")
    set(CMAKE_SYSTEM_PROCESSOR arm64)
    set(karvos_zig_arch aarch64)
else()
    message(FATAL_ERROR "CMAKE_OSX_ARCHITECTURES=${CMAKE_OSX_ARCHITECTURES}: x86_64 or arm64")
endif()

# zig's libc has no headers of a macOS before 11, and its x86_64 libc++ calls aligned_alloc
# (macOS 10.15): what it builds runs on macOS 11 and later.
set(KARVOS_MACOS_MINIMUM 11.0)
set(CMAKE_OSX_DEPLOYMENT_TARGET ${KARVOS_MACOS_MINIMUM} CACHE STRING
    "The oldest macOS the plug-in runs on" FORCE)
set(CMAKE_OSX_SYSROOT "" CACHE PATH "No Apple SDK: zig brings the system's headers" FORCE)

include(${CMAKE_CURRENT_LIST_DIR}/zig.cmake)
set(CMAKE_C_COMPILER_TARGET ${karvos_zig_arch}-macos.${KARVOS_MACOS_MINIMUM})
set(CMAKE_CXX_COMPILER_TARGET ${karvos_zig_arch}-macos.${KARVOS_MACOS_MINIMUM})

# Our CoreFoundation for the compiler (-F) and the linker.
set(KARVOS_MACOS_FRAMEWORKS ${CMAKE_CURRENT_LIST_DIR}/macos-frameworks)
set(CMAKE_C_FLAGS_INIT "-F${KARVOS_MACOS_FRAMEWORKS}")
set(CMAKE_CXX_FLAGS_INIT "-F${KARVOS_MACOS_FRAMEWORKS}")

find_program(KARVOS_LD64 NAMES ld64.lld-${KARVOS_LLVM_VERSION} ld64.lld REQUIRED)

# The compilers' checks compile without linking: this build links the module and the tools through
# the rule below.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig-macos-rules.cmake)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
