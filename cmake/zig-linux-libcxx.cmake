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
# exercised as on any user's machine.
set(CMAKE_C_COMPILER_TARGET x86_64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET x86_64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
