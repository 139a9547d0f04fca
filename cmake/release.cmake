# A build for users (scripts/package reads it with -DCMAKE_PROJECT_INCLUDE): what is released
# carries no debug sections and no path of the machine it was built on. Build type Release (no
# -g); names of source files that reach the code (__FILE__) are made relative to the source and
# build folders; and the linker drops symbol tables that only a debugger reads.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    message(FATAL_ERROR "release.cmake is for Release builds, not '${CMAKE_BUILD_TYPE}'")
endif()
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
# The macOS build's linker rules (zig-macos-rules.cmake) drop the debug notes themselves.
if(NOT APPLE)
    add_link_options(-s)
endif()
