# The whole project for this Linux machine with the C++ library the Mac has: zig's clang 16 and
# libc++ (linked into every program and the module), against zig's own glibc headers. The tests
# then run against libc++ as they would on a Mac, here. GoogleTest is built from its sources
# (/usr/src/googletest) with the same compiler, as in the cross-builds.
#
#   cmake -S . -B build-libcxx -DCMAKE_TOOLCHAIN_FILE=cmake/zig-linux-libcxx.cmake \
#         -DKARVOS_ZIG=/path/to/zig
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

include(${CMAKE_CURRENT_LIST_DIR}/zig.cmake)
# The baseline x86-64 processor, not this machine's: the code's run-time processor checks are
# exercised as on any user's machine. zig links against the glibc version it is told (2.28 if
# not): this machine's own, so that what its glibc has (mallinfo2, 2.33) is there.
execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE karvos_glibc
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REGEX MATCH "[0-9]+\\.[0-9]+" karvos_glibc "${karvos_glibc}")
if(NOT karvos_glibc)
    message(FATAL_ERROR "getconf GNU_LIBC_VERSION names no glibc version: a glibc system is needed")
endif()
set(CMAKE_C_COMPILER_TARGET x86_64-linux-gnu.${karvos_glibc})
set(CMAKE_CXX_COMPILER_TARGET x86_64-linux-gnu.${karvos_glibc})

# Shared objects run their static destructors when unloaded (see the file's comment).
set(karvos_finalize_object ${CMAKE_BINARY_DIR}/CMakeFiles/karvos-module-finalize.o)
if(NOT EXISTS ${karvos_finalize_object})
    execute_process(
        COMMAND ${KARVOS_ZIG} cc --target=${CMAKE_C_COMPILER_TARGET} -O2 -fPIC -c
                ${CMAKE_CURRENT_LIST_DIR}/zig-linux-module-finalize.c -o ${karvos_finalize_object}
        RESULT_VARIABLE karvos_finalize_result)
    if(NOT karvos_finalize_result EQUAL 0)
        message(FATAL_ERROR "zig could not compile zig-linux-module-finalize.c")
    endif()
endif()
set(KARVOS_MODULE_FINALIZE_OBJECT ${karvos_finalize_object})
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig-linux-libcxx-rules.cmake)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
